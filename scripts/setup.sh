#!/usr/bin/env bash
# Installs the Debian packages Tallyroot needs when they are missing (with
# apt-get when run as root; otherwise prints the exact command and stops),
# then configures and builds into build/.
# Usage: scripts/setup.sh [--tests]
set -euo pipefail
cd "$(dirname "$0")/.."

# cups-client brings lp, the print spooler's command that "Printer and Screen" uses;
# libutf8proc-dev and libzip-dev the NFC and the GEDZIP archives of GEDCOM files.
packages=(g++ cmake make pkgconf libncurses-dev ncurses-base cups-client libutf8proc-dev libzip-dev)
build_options=(-DTALLYROOT_TESTS=OFF -DTALLYROOT_BENCHMARKS=OFF)
if [ "${1:-}" = "--tests" ]; then
  # dpkg-dev, lintian and man-db build and check the Debian package;
  # bash-completion gives the completion's test the helpers it calls.
  # python3-pyte is a terminal model without the repeat sequence, for the screen tests.
  # chromium, nodejs and npm run the html page's browser test (puppeteer-core
  # from tests/browser/package-lock.json); libxml2-utils checks the svg is
  # well formed.
  packages+=(googletest libgtest-dev libbenchmark-dev tmux clang libclang-rt-dev clang-format
    clang-tidy groff-base librsvg2-bin dpkg-dev lintian man-db bash-completion python3-pyte
    chromium libxml2-utils nodejs)
  # Some Node.js builds carry npm within them; Debian's has it apart.
  command -v npm >/dev/null || packages+=(npm)
  build_options=(-DTALLYROOT_TESTS=ON -DTALLYROOT_BENCHMARKS=ON -DTALLYROOT_WERROR=ON)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
  else
    # The commands as root runs them: sudo is not on every Debian machine.
    echo "Tallyroot needs these Debian packages. As root, install them with:" >&2
    echo "  apt-get update" >&2
    echo "  apt-get install -y --no-install-recommends ${missing[*]}" >&2
    echo "then run this again." >&2
    exit 1
  fi
fi

if [ "${1:-}" = "--tests" ]; then
  npm ci --prefix tests/browser --no-audit --no-fund --loglevel=error
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${build_options[@]}" >/dev/null
cmake --build build -j "$(nproc)"
