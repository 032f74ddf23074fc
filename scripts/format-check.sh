#!/usr/bin/env bash
# Fails when a C++ file of the repository is not laid out as .clang-format says (fix with clang-format -i).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "Format: every C++ file is clang-formatted."
