#!/usr/bin/env bash
# Sets up, builds and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
if [ -x build/dev/bin/kr9gear ]; then
  exec build/dev/bin/kr9gear "$@"
fi
exec build/dev/bin/kr9gear-cli gears
