#!/usr/bin/env bash
# Runs clang-tidy, with the checks .clang-tidy names, over the sources of the core and the data layer (calc/, data/);
# any finding fails. Reads the dev build's compile_commands.json, so run it after a dev build (CI does). The window's
# and the command line's sources are left to a run by hand (bash scripts/tidy-check.sh ui/*.cpp ...): on CI's two
# cores the whole tree would add more than the few minutes the core and the data layer take.
# Arguments, when given, are the files to check instead (e.g. the ones a change touches).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh clang-tidy
BUILD=build/dev
[ -f "$BUILD/compile_commands.json" ] || { echo "no $BUILD/compile_commands.json: configure and build the dev preset first" >&2; exit 1; }
if [ $# -gt 0 ]; then
  FILES=("$@")
else
  mapfile -t FILES < <(git ls-files 'calc/*.cpp' 'data/*.cpp')
fi
# -Wno-unknown-warning-option: the build's GCC flags (-Wno-restrict) are unknown to clang. The count of diagnostics
# in system headers that clang-tidy prints per file says nothing: it is left out.
status=0
printf '%s\0' "${FILES[@]}" |
  xargs -0 -n 4 -P 2 clang-tidy -p "$BUILD" --quiet --use-color=false --extra-arg=-Wno-unknown-warning-option 2>&1 |
  { grep -Ev '^[0-9]+ (warning|error)s? (and [0-9]+ errors? )?generated\.$' || true; } || status=$?
if [ "$status" -ne 0 ]; then
  echo "clang-tidy: findings above (checks in .clang-tidy)" >&2
  exit 1
fi
echo "clang-tidy: no finding in ${#FILES[@]} files."
