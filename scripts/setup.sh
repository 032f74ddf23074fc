#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, or those named as arguments, when any is missing.
set -euo pipefail
PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-base-dev-tools libgtest-dev libbenchmark-dev
          xvfb xauth fonts-dejavu-core libgl1-mesa-dev dpkg-dev file poppler-utils clang-format clang-tidy
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
if [ $# -gt 0 ]; then
  PACKAGES=("$@")
fi
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them with:  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
