#!/usr/bin/env bash
# Prepares a fresh Debian 12 machine and builds Quillo.
#   scripts/setup.sh [release|test|clang]
# release builds into build/, test builds the sanitizer configuration into build-test/,
# clang builds the program and its libraries with Clang into build-clang/ (niced, four jobs).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-release}

packages=(
  build-essential cmake ninja-build ccache pkg-config lld clang-format
  # scripts/check-format.sh lists the files to check with git.
  git
  libgtest-dev libbenchmark-dev
  librapidxml-dev libtinyxml-dev libboost-dev
  zlib1g-dev libisal-dev uuid-dev
  libcairo2-dev
  poppler-utils qpdf ghostscript librsvg2-bin libxml2-utils fonts-wqy-zenhei
  libpango1.0-dev fontconfig fonts-liberation2 fonts-dejavu-core fonts-wqy-microhei
  libgdk-pixbuf-2.0-dev libgif-dev libtiff-dev libpng-dev
  emf2svg
  libhunspell-dev hunspell-en-us
  libwxgtk3.2-dev libgtk-3-dev xvfb xauth
  # The ribbon's pictures and the icons its reference pictures were taken
  # with (GTK pulls it in too; the tests rely on it by name).
  adwaita-icon-theme
  unzip zip
  # The desktop's opener of web addresses, exported files and mail.
  xdg-utils
  # Update check, downloads and FTP upload.
  libcurl4-openssl-dev
  # Tests check the installed file types, multi-page TIFF files and uploads
  # against a local FTP server (run by Debian's /usr/bin/python3).
  desktop-file-utils shared-mime-info libtiff-tools python3-pyftpdlib
  # Other programs' readings that tests compare ours with: packaged drawings,
  # workbooks made from tables, and the Office and Visio packages we write.
  libvisio-tools libreoffice-calc-nogui libreoffice-impress-nogui
  libreoffice-writer-nogui libreoffice-draw-nogui python3-docx python3-openpyxl
  # Tests read and write numbers under a decimal-comma locale.
  locales-all
)
if [ "$kind" = clang ]; then packages+=(clang); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

case "$kind" in
  release) dir="$root/build"; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLO_BUILD_TESTS=OFF) ;;
  test)    dir="$root/build-test"; flags=(-DCMAKE_BUILD_TYPE=Debug -DQUILLO_SANITIZE=ON -DQUILLO_STRICT=ON -DQUILLO_BUILD_TESTS=ON) ;;
  clang)   dir="$root/build-clang"; flags=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DQUILLO_STRICT=ON -DQUILLO_BUILD_TESTS=OFF -DQUILLO_BUILD_BENCH=OFF) ;;
  *) echo "usage: $0 [release|test|clang]" >&2; exit 2 ;;
esac

cmake -S "$root" -B "$dir" -G Ninja "${flags[@]}" >/dev/null
if [ "$kind" = clang ]; then
  # Every error at once (-k 0), without crowding a shared machine.
  nice -n 10 cmake --build "$dir" --parallel 4 \
    --target Quillo Glimpser -- -k 0
else
  cmake --build "$dir" --parallel "$(nproc)"
fi
