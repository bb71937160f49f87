#!/usr/bin/env bash
# The Debian package, as a user gets it: CPack builds it from this build tree,
# lintian finds nothing to say against it, its control fields name the ncurses
# runtime and a maintainer with an address, dpkg -x unpacks it into a temporary root,
# and the program there answers --version and --help, copies its own sample season
# and starts on it; its season maker builds the sample again from the installed
# sources.
# Usage: package.sh BUILD-DIR   (with TALLYHAWK_VERSION and SEASON_FILES_DIR set)
set -u
build=$1
source "$(dirname "$0")/../e2e/lib.sh"  # its temporary folder goes when the test ends
out="$E2E_DIR/package"
root="$E2E_DIR/root"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$E2E_DIR/cpack.log" 2>&1 ||
  { cat "$E2E_DIR/cpack.log"; fail "cpack"; }
deb="$out/tallyhawk_${TALLYHAWK_VERSION}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb"); made: $(ls "$out")"

[ "$(dpkg-deb -f "$deb" Package)" = tallyhawk ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$TALLYHAWK_VERSION" ] || fail "version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libncursesw6* ]] || fail "Depends names no ncurses runtime: $depends"
[[ $(dpkg-deb -f "$deb" Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^@\>]+\>$ ]] ||
  fail "no maintainer with an address: $(dpkg-deb -f "$deb" Maintainer)"

command -v lintian >/dev/null || fail "lintian is missing; run tools/install-deps.sh"
# Every error and warning fails; root is told lintian would rather not run as root.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$E2E_DIR/lintian.log" 2>&1 ||
  { cat "$E2E_DIR/lintian.log"; fail "lintian"; }
grep -E '^[EW]: ' "$E2E_DIR/lintian.log" && fail "lintian reports errors or warnings"

dpkg -x "$deb" "$root" || fail "dpkg -x"
program="$root/usr/bin/tallyhawk"
for file in usr/bin/tallyhawk usr/share/man/man1/tallyhawk.1.gz usr/bin/tallyhawk-make-season \
  usr/share/man/man1/tallyhawk-make-season.1.gz usr/share/doc/tallyhawk/copyright \
  usr/share/doc/tallyhawk/changelog.gz; do
  [ -f "$root/$file" ] || fail "the package has no /$file"
done

[ "$(env -u TERM "$program" --version </dev/null)" = "tallyhawk $TALLYHAWK_VERSION" ] ||
  fail "--version from the package"
help=$(env -u TERM "$program" --help </dev/null) || fail "--help status"
[[ $help == *"The sample season: $root/usr/share/tallyhawk/sample"* ]] ||
  fail "--help does not find the installed sample"
MANWIDTH=80 MANPAGER=cat man -l "$root/usr/share/man/man1/tallyhawk.1.gz" |
  grep -qF "tallyhawk $TALLYHAWK_VERSION" || fail "the installed man page"

season="$E2E_DIR/my season"  # a blank in the name on purpose
"$program" --new-sample "$season" >/dev/null || fail "--new-sample from the package"
for file in "$SEASON_FILES_DIR"/*; do
  cmp -s "$file" "$season/$(basename "$file")" || fail "the copied $(basename "$file") differs"
done

made="$E2E_DIR/made season"
"$root/usr/bin/tallyhawk-make-season" "$root/usr/share/tallyhawk/sources" "$made" ||
  fail "the packaged season maker"
for file in "$SEASON_FILES_DIR"/*; do
  cmp -s "$file" "$made/$(basename "$file")" || fail "the season made from the sources differs"
done
! "$root/usr/bin/tallyhawk-make-season" "$root/usr/share/tallyhawk/sources" "$season" 2>/dev/null ||
  fail "the season maker wrote over a season"

e2e_start "$E2E_DIR" TALLYHAWK_DATE=1994-09-10 TALLYHAWK_QUIET=1 -- "$program" -C "$season"
e2e_wait_for "Press Any Key To Continue" || e2e_fail "the packaged program does not start"
e2e_keys x
e2e_wait_for "F10=Quit" || e2e_fail "no menu bar"
e2e_keys F10 y
e2e_wait_exit || e2e_fail "F10 y did not end it"
[ "$(e2e_exit_status)" = 0 ] || e2e_fail "exit status $(e2e_exit_status)"
[ -s "$season/CONFIG.DAT" ] || fail "the settings were not written into the season folder"
echo "package: ok"
