#!/usr/bin/env bash
# Installs what building, running and testing Tavrino needs on Debian 12, where missing.
#   scripts/setup.sh          build and run
#   scripts/setup.sh --test   also what the tests use (clang-14 with its fuzzer and sanitizer
#                             runtimes; as root, a private CUPS with a PDF queue and an X
#                             server with a window manager)
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libcups2-dev
  libgtest-dev libbenchmark-dev
  fonts-ipafont-gothic fonts-liberation
  qt6-translations-l10n
)
if [[ "${1:-}" == "--test" ]]; then
  # The fuzz targets; the runtimes are only a recommendation of clang-14.
  packages+=(clang-14 libclang-rt-14-dev)
fi
if [[ "${1:-}" == "--test" && "$(id -u)" == 0 ]]; then
  # The print test drives a cupsd of its own; the PDF backend needs root.
  packages+=(cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils)
  # Window places are tested under a real X server with a reparenting window manager.
  packages+=(xvfb openbox xdotool x11-utils)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ "$(id -u)" == 0 ]] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
  "${missing[@]}"
