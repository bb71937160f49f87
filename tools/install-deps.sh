#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
set -euo pipefail
# man-db and mandoc check the manual page; dpkg-dev (dpkg-shlibdeps) and file let
# CPack state the Debian package's library dependencies, and lintian checks the
# package as a distribution would; strace lets the kill test stop the program at its
# very writes. With --fuzz: clang and libFuzzer, which only make fuzz needs.
packages=(g++ make cmake ninja-build libncurses-dev libgtest-dev tmux strace man-db mandoc dpkg-dev
  file lintian)
[ "${1:-}" = "--fuzz" ] && packages=(clang libclang-rt-14-dev libfuzzer-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
