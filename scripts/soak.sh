#!/usr/bin/env bash
# Builds zr_soak in build/test and runs N random file operations (default 2000) from SEED
# (default 1) in batches of 250, each batch a process of its own with the seed SEED + its
# number, so that a crash is counted and the rest still runs. Every operation is checked
# against the soak's model; the first difference in a batch ends that batch with its seed and
# operation number. Prints the figures of every batch and their sums.
#
#   scripts/soak.sh [N] [SEED]
#
# Needs root for the faulting media, a full small tmpfs and the FUSE fault file system (EIO,
# ENOSPC or the medium vanishing after some bytes of a file); a medium that cannot be had is
# left out, said once at the start and named in the figures. ZR_SOAK_KEEP=DIR keeps the drives
# of a failing batch in DIR.
# The exit status is 1 when anything was lost, differed or crashed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

operations=${1:-2000}
seed=${2:-1}
batch=250
if ! [[ "$operations" =~ ^[0-9]+$ && "$seed" =~ ^[0-9]+$ ]]; then
  echo "usage: $0 [N] [SEED]" >&2
  exit 2
fi

build=$root/build/test
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZR_SANITIZE=ON "${launcher[@]}" >/dev/null
cmake --build "$build" -j2 --target zr_soak >/dev/null
program=$build/tests/zr_soak

export QT_QPA_PLATFORM=offscreen TZ=Europe/Berlin LC_ALL=C.UTF-8
# A sanitizer's finding ends the batch like a crash.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# A crashed batch leaves its drives behind, the full-disk tmpfs still mounted.
clear_up() {
  local base
  base=$(sed -n 's/^SOAK-BASE //p' "$1" | head -n1)
  case "$base" in
    /*/*)
      grep -F " $base/" /proc/self/mountinfo | cut -d' ' -f5 | sort -r |
        while read -r point; do umount -l "$point" || true; done
      rm -rf -- "$base"
      ;;
  esac
}
field() { sed -n "s/.* $1=\([0-9]*\).*/\1/p" <<<"$line"; }
logs=$build/soak
mkdir -p "$logs"
declare -A by_kind=()
told=0
done_ops=0 ran=0 moved=0 injected=0 met=0 dialogs=0 lost=0 crashes=0 failures=0 batches=0
start=$(date +%s)
number=0
while [ "$done_ops" -lt "$operations" ] || [ "$batches" -eq 0 ]; do
  count=$(( operations - done_ops < batch ? operations - done_ops : batch ))
  batch_seed=$(( seed + number ))
  log="$logs/batch-$batch_seed.log"
  status=0
  "$program" "$count" "$batch_seed" >"$log" 2>&1 || status=$?
  line=$(grep '^SOAK ' "$log" | tail -n1 || true)
  if [ "$told" -eq 0 ]; then
    grep '^fault medium .* left out' "$log" || true
    told=1
  fi
  if [ -z "$line" ] || [ "$status" -gt 128 ] || grep -q -e 'runtime error' -e 'Sanitizer' "$log"; then
    crashes=$(( crashes + 1 ))
    if [ "$status" -gt 128 ]; then
      how="signal $(kill -l $(( status - 128 )) 2>/dev/null || echo $(( status - 128 )))"
    else
      how=$(grep -m1 -e '^SUMMARY' -e 'runtime error' "$log" || echo "exit status $status")
    fi
    echo "batch seed=$batch_seed: CRASH ($how); see $log"
    clear_up "$log"
    # The operations of a crashed batch are counted as planned, so that the run still ends.
    done_ops=$(( done_ops + count ))
  else
    ops=$(field operations)
    done_ops=$(( done_ops + count ))
    ran=$(( ran + ops ))
    moved=$(( moved + $(field bytes_moved) ))
    injected=$(( injected + $(field faults_injected) ))
    kinds=$(sed -n 's/.* faults=\([^ ]*\).*/\1/p' <<<"$line")
    IFS=, read -ra pairs <<<"$kinds"
    for pair in "${pairs[@]}"; do
      by_kind[${pair%%:*}]=$(( ${by_kind[${pair%%:*}]:-0} + ${pair##*:} ))
    done
    met=$(( met + $(field faults_met) ))
    dialogs=$(( dialogs + $(field error_dialogs) ))
    lost=$(( lost + $(field bytes_lost) ))
    if [ "$status" -ne 0 ]; then
      failures=$(( failures + 1 ))
      echo "batch seed=$batch_seed: DIFFERENCE after $ops operations; see $log"
      grep -A12 '^MISMATCH' "$log" | head -n 14
    fi
    medium=$(sed -n 's/.*medium="\(.*\)"/\1/p' <<<"$line")
  fi
  batches=$(( batches + 1 ))
  number=$(( number + 1 ))
  [ "$count" -eq 0 ] && break
done
seconds=$(( $(date +%s) - start ))

echo "soak: seed $seed, $batches batches of up to $batch in $seconds s; fault medium: ${medium:-?}"
rows=(operations "$ran" 'bytes moved' "$moved" 'faults injected' "$injected")
for kind in $(printf '%s\n' "${!by_kind[@]}" | sort); do
  rows+=("  $kind" "${by_kind[$kind]}")
done
rows+=('faults met' "$met" 'error dialogs' "$dialogs" differences "$failures" 'bytes lost' "$lost"
  crashes "$crashes")
printf '%-18s %s\n' "${rows[@]}"
[ "$lost" -eq 0 ] && [ "$crashes" -eq 0 ] && [ "$failures" -eq 0 ]
