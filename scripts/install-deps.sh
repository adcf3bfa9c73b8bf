#!/usr/bin/env bash
# Installs everything the build, the tests and the program need, from Debian's
# packages only. Safe to run again: packages already present are skipped.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git python3 clang-format
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev
  libgl-dev
  libcurl4-openssl-dev libzip-dev libcups2-dev libxdo-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev lld
  poppler-utils socat python3-aiosmtpd xvfb xauth xdotool xclip fonts-liberation2 xdg-utils
  qt6-qpa-plugins qt6-translations-l10n
  python3-stdnum cups-client cups-daemon python3-vobject unrtf
  qtkeychain-qt6-dev gnome-keyring dbus openssl libsodium-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: alles vorhanden"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
