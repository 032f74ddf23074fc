#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each for a bounded time.
#   tests/fuzz/run.sh [seconds per target] [target...]
# Findings land in build-fuzz/findings/<target>/; the corpus grows in build-fuzz/corpus/<target>/, seeded from
# tests/fuzz/corpus/<target>/ (the seeds in the tree are never changed).
set -euo pipefail
SECONDS_PER_TARGET=${1:-60}
shift || true
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD=${KR9_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}
ALL_TARGETS=(fuzz_gears fuzz_machine fuzz_settings fuzz_numbers)
TARGETS=("$@")
[ ${#TARGETS[@]} -eq 0 ] && TARGETS=("${ALL_TARGETS[@]}")

# libFuzzer ships in clang's runtime package; only this script needs it, so it installs it itself.
if ! command -v clang++ >/dev/null || ! dpkg-query -W -f='${Status}' libclang-rt-dev 2>/dev/null | grep -q "install ok installed"; then
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends clang libclang-rt-dev
  else
    echo "Needs clang and libclang-rt-dev: sudo apt-get install -y clang libclang-rt-dev" >&2
    exit 1
  fi
fi

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DKR9_BUILD_FUZZ=ON -DKR9_BUILD_TESTS=OFF -DKR9_BUILD_GUI=OFF \
  -DKR9_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j2 --target "${TARGETS[@]}"

status=0
for t in "${TARGETS[@]}"; do
  corpus="$BUILD/corpus/$t"
  findings="$BUILD/findings/$t"
  mkdir -p "$corpus" "$findings"
  echo "== $t for ${SECONDS_PER_TARGET}s"
  # Short inputs keep each run quick; a 64 KiB file still holds long lines and many records.
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "$BUILD/bin/$t" "$corpus" "$ROOT/tests/fuzz/corpus/$t" -max_total_time="$SECONDS_PER_TARGET" \
      -max_len=65536 -timeout=30 -rss_limit_mb=2048 -artifact_prefix="$findings/" -print_final_stats=1; then
    echo "!! $t found a fault; see $findings" >&2
    status=1
  fi
done
exit $status
