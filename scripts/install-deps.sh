#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need, when any is missing;
# with "fuzz", also the compiler and runtime of the libFuzzer harnesses (`make fuzz`).
set -euo pipefail
packages=(cmake make g++ git pkg-config qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libsqlite3-dev
          qt6-translations-l10n libgl-dev poppler-utils xvfb xauth fonts-dejavu-core time util-linux)
if [ "${1:-}" = "fuzz" ]; then
    packages+=(clang libclang-rt-dev)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
    echo "Run as root (or install these packages by hand): ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" > /dev/null
