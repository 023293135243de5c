#!/usr/bin/env bash
# Installs, with apt-get, whatever the build, the game, the tests and the
# benchmarks need and this machine does not have yet, and any packages named
# as arguments. Safe to run again: installs only what is missing. The
# windows are laid out with exactly two fonts, Comic Neue and DejaVu Sans.
set -euo pipefail

packages=(cmake g++ make pkg-config qt6-base-dev libsdl2-mixer-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-comic-neue fonts-dejavu-core fontconfig xvfb xauth "$@")

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
