#!/usr/bin/env bash
# Cross-builds the search core (calc/) and its exactness tests for 64-bit Windows with MinGW-w64 and runs them under
# wine64: the trains, feeds and twists a Windows build finds must be the Linux build's to the last bit, which holds
# only where long double is the 80-bit x87 type. Outside the normal build and CI; run it by hand:
#   bash scripts/windows-core-check.sh [BUILD_DIR]        (default build/windows)
# Installs the Debian packages it needs when any is missing (as root; otherwise it prints the apt-get command).
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(realpath -m "${1:-$ROOT/build/windows}")
GTEST_SRC=/usr/src/googletest/googletest

# googletest is libgtest-dev's source package: the tests' framework is built from it for Windows too.
bash "$ROOT/scripts/setup.sh" g++-mingw-w64-x86-64-posix wine64 googletest libgtest-dev

# The POSIX-threads flavour: GCC 12's win32 flavour has no std::thread, which the search's worker pool uses.
CXX=(x86_64-w64-mingw32-g++-posix)
command -v ccache >/dev/null && CXX=(ccache "${CXX[@]}")
WINE=$(command -v wine64 || echo /usr/lib/wine/wine64)

# The exactness tests of the core: the fast search against the straight one bit for bit, the worked examples and
# their bounds, the shared steps, the chart's walk, the trains the check passes, and the CSV bytes. None needs Qt
# (test_train_check reads the check's report, which is made on QtCore).
TESTS=(test_calc_shared test_calc_setups test_calc_fast_equal test_search_walk test_setups test_listed_trains_fit
       test_nearest_trains test_csv)

FLAGS=(-std=c++20 -O2 -Wall -Wextra -Werror -Wno-restrict -D_USE_MATH_DEFINES -I"$ROOT" -I"$ROOT/tests/support"
       -I"$ROOT/tests/unit" -isystem "$GTEST_SRC/include")

OBJ="$BUILD/obj"
JOBS=$(nproc)
mkdir -p "$OBJ" "$BUILD/bin"
cd "$ROOT"
sources=()
while IFS= read -r f; do sources+=("$f"); done < <(find calc -name '*.cpp' | sort)
sources+=(tests/support/TestGearset.cpp)
for s in "${sources[@]}"; do mkdir -p "$OBJ/$(dirname "$s")"; done

echo "Compiling the core with $(x86_64-w64-mingw32-g++-posix --version | head -1) (${#sources[@]} files)..."
printf '%s\n' "${sources[@]}" | xargs -P "$JOBS" -I{} "${CXX[@]}" "${FLAGS[@]}" -c {} -o "$OBJ/{}.o"
objects=()
for s in "${sources[@]}"; do objects+=("$OBJ/$s.o"); done
rm -f "$OBJ/libcore.a"
x86_64-w64-mingw32-ar rcs "$OBJ/libcore.a" "${objects[@]}"
for g in gtest-all gtest_main; do
  [ -f "$OBJ/$g.o" ] || "${CXX[@]}" -std=c++20 -O2 -isystem "$GTEST_SRC/include" -I"$GTEST_SRC" \
    -c "$GTEST_SRC/src/$g.cc" -o "$OBJ/$g.o"
done

echo "Building ${#TESTS[@]} test programs..."
# Linked statically: the programs need no MinGW runtime DLL beside them.
printf '%s\n' "${TESTS[@]}" | xargs -P "$JOBS" -I{} "${CXX[@]}" "${FLAGS[@]}" "tests/unit/{}.cpp" "$OBJ/libcore.a" \
  "$OBJ/gtest-all.o" "$OBJ/gtest_main.o" -static -o "$BUILD/bin/{}.exe"

# A prefix of its own, quiet, without a display: the tests are console programs.
export WINEPREFIX="$BUILD/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
"$WINE" wineboot --init >/dev/null 2>&1 || true

failed=()
for t in "${TESTS[@]}"; do
  # A test that hangs (a missed wake-up, say) fails after a quarter of an hour instead of holding the check.
  if timeout 900 "$WINE" "$BUILD/bin/$t.exe" --gtest_brief=1 >"$BUILD/$t.log" 2>&1; then
    echo "PASS  $t ($(grep -o '[0-9]* tests\? from [0-9]* test suites\? ran' "$BUILD/$t.log" | head -1))"
  else
    echo "FAIL  $t (see $BUILD/$t.log)"
    failed+=("$t")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Windows core check: ${#failed[@]} of ${#TESTS[@]} test programs failed: ${failed[*]}" >&2
  exit 1
fi
echo "Windows core check: all ${#TESTS[@]} test programs pass under wine64."
