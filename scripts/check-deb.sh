#!/usr/bin/env bash
# Installs the package `make deb` built on this machine with apt, runs the
# installed programs, runs lintian and removes the package again.
# Needs root (or sudo). Usage: scripts/check-deb.sh [build-deb/rigmo_*.deb]
set -euo pipefail
deb=${1:-$(ls build-deb/rigmo_*.deb | head -n 1)}
deb=$(readlink -f "$deb")
SUDO=()
[ "$(id -u)" -ne 0 ] && SUDO=(sudo)
export DEBIAN_FRONTEND=noninteractive

if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb"
else
  echo "check-deb: lintian is not installed, skipped"
fi
"${SUDO[@]}" apt-get install -y -qq "$deb"
trap '"${SUDO[@]}" apt-get remove -y -qq rigmo' EXIT
/usr/bin/rigmo --version
/usr/bin/rigmo-peer --help
/usr/bin/rigsim --help >/dev/null
test -f /usr/share/rigmo/MyParts.DEF
test -f /usr/share/applications/rigmo.desktop
man -w rigmo rigmo-peer rigsim
echo "check-deb: $deb installs and runs"
