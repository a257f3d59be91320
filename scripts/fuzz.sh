#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer, UBSan, coverage) in build/fuzz and
# runs one target or all of them for SECONDS each, one after the other, niced and in one
# process each. A target grows its corpus in build/fuzz/corpus/TARGET, seeded from
# fuzz/corpus/TARGET, and writes its log to build/fuzz/logs/TARGET.log; an input that fails is
# kept as build/fuzz/findings/TARGET/crash-* (or timeout-*, oom-*, slow-unit-*).
#
#   scripts/fuzz.sh TARGET|all SECONDS [libFuzzer options...]
#
# Needs clang (Debian package clang). The exit status is 1 when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
# Absolute paths throughout: the targets that read through the drive layer change folders.
root=$PWD

targets=(
  fuzz_profile_files
  fuzz_type_files
  fuzz_ini_text
  fuzz_autorun_inf
  fuzz_diskette_copy_list
  fuzz_free_space_answer
  fuzz_date_time_request
  fuzz_removal_log
  fuzz_zip_archive
  fuzz_help_file
  fuzz_rich_text
)

if [ $# -lt 2 ] || ! [[ "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: $0 TARGET|all SECONDS [libFuzzer options...]" >&2
  echo "targets: ${targets[*]}" >&2
  exit 2
fi
which="$1"
seconds="$2"
shift 2
if [ "$which" = all ]; then
  chosen=("${targets[@]}")
elif [[ " ${targets[*]} " == *" $which "* ]]; then
  chosen=("$which")
else
  echo "unknown target $which; targets: ${targets[*]}" >&2
  exit 2
fi
command -v clang++ >/dev/null || { echo "clang++ is missing: apt-get install clang" >&2; exit 2; }

build=$root/build/fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
  -DZR_BUILD_TESTS=OFF -DZR_BUILD_FUZZ=ON >/dev/null
nice -n 10 cmake --build "$build" -j2 --target "${chosen[@]}"

mkdir -p "$build/logs"
found=0
printf '%-26s %12s %8s %10s  %s\n' target executions seconds 'exec/s' result
for target in "${chosen[@]}"; do
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  seeds=()
  [ -d "$root/fuzz/corpus/$target" ] && seeds=("$root/fuzz/corpus/$target")
  log="$build/logs/$target.log"
  start=$(date +%s)
  status=0
  QT_QPA_PLATFORM=offscreen nice -n 10 "$build/fuzz/$target" "$corpus" "${seeds[@]}" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$@" >"$log" 2>&1 || status=$?
  elapsed=$(( $(date +%s) - start ))
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n1)
  result=ok
  if [ "$status" -ne 0 ] || ls "$findings" | grep -q .; then
    result="FOUND: see $log and $findings"
    found=1
  fi
  printf '%-26s %12s %8s %10s  %s\n' "$target" "${runs:-?}" "$elapsed" "${speed:-?}" "$result"
done
exit $found
