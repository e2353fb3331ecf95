#!/usr/bin/env bash
# Installs what the build, the game and the tests need (Debian 12), and copies
# the fonts from Debian's font packages into data/Fonts with their licences.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ make pkg-config libsdl2-dev libglew-dev libgl-dev libgl1-mesa-dri libimgui-dev
          nlohmann-json3-dev libstb-dev libmpg123-dev googletest libgtest-dev libgmock-dev libbenchmark-dev
          xvfb xauth xdotool imagemagick zenity fonts-open-sans fonts-dejavu-core clang-format
          libbox2d-dev)  # the collision benchmark's yardstick; nothing else links it
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

fonts=data/Fonts
mkdir -p "$fonts"
copy_font() {  # source, target name, licence file
  [ -f "$fonts/$2" ] && cmp -s "$1" "$fonts/$2" || cp "$1" "$fonts/$2"
  cp "$3" "$fonts/${2%.ttf}-LICENSE.txt"
}
copy_font /usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf OpenSans-Regular.ttf \
          /usr/share/doc/fonts-open-sans/copyright
copy_font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf Xtra.ttf /usr/share/doc/fonts-dejavu-core/copyright
