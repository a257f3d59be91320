#!/usr/bin/env bash
# Builds the tests of the code that runs on worker threads with ThreadSanitizer in build/tsan
# and runs them: the copy queue and its passes (also through the windows, the keys and the
# faulting media), the tree engine's worker pool, the archive control's packing and unpacking
# threads and the host folder's listing on both cores. A race or a lock-order inversion ends
# that test program and fails the run; tests/tsan/qt.supp silences Qt's own internals only.
# The exit status is the result.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

tests=(
  fileops_core_tests
  fileops_window_tests
  archive_core_tests
  archive_window_tests
  panes_window_tests
  end_to_end_tests
  fault_tests
  drive_layer_tests
)

./scripts/deps.sh
build=$root/build/tsan
launcher=()
if [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] && command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZR_SANITIZE=thread "${launcher[@]}"
cmake --build "$build" -j2 --target "${tests[@]}"

export QT_QPA_PLATFORM=offscreen TZ=Europe/Berlin LC_ALL=C.UTF-8
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$root/tests/tsan/qt.supp"
failed=()
for test in "${tests[@]}"; do
  echo "== $test"
  "$build/tests/$test" --gtest_brief=1 || failed+=("$test")
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "failed: ${failed[*]}" >&2
  exit 1
fi
echo "ThreadSanitizer found nothing in: ${tests[*]}"
