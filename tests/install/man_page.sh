#!/usr/bin/env bash
# The manual page as the build makes it: clean for mandoc's lint, groff and
# lexgrog, with every section a reader looks for; and the one table of settings and
# the ten data files told alike by the man page, the README and --help.
# The season maker's page is held to the same lint.
# Usage: man_page.sh MAN-PAGE README MAKE-SEASON-PAGE
#        (with TALLYHAWK_BIN and SEASON_FILES_DIR set)
set -u
page=$1
readme=$2
maker_page=$3
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

for tool in man mandoc lexgrog; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing; run tools/install-deps.sh"; exit 1; }
done

for checked in "$page" "$maker_page"; do
  lint=$(mandoc -T lint -W warning "$checked" 2>&1)
  [ $? -eq 0 ] && [ -z "$lint" ] || fail "mandoc lint of $checked: $lint"
  name=$(lexgrog "$checked") || fail "lexgrog finds no NAME line in $checked"
  [[ $name == *'"'"$(basename "$checked" .1)"' - '* ]] || fail "lexgrog reads: $name"
done

rendered=$(MANWIDTH=80 MANPAGER=cat man --warnings -l "$page" 2>"$page.warnings")
[ ! -s "$page.warnings" ] || fail "man -l warns: $(cat "$page.warnings")"
rm -f "$page.warnings"

# section NAME: the rendered text of one section, without its heading.
section() { awk -v s="$1" '/^[A-Z]/ { inside = ($0 == s); next } inside' <<<"$rendered"; }

for heading in NAME SYNOPSIS DESCRIPTION OPTIONS COMMANDS KEYS ENVIRONMENT FILES \
  "EXIT STATUS" EXAMPLES; do
  [ -n "$(section "$heading")" ] || fail "no section $heading"
done
for key in F1 F10 Esc Enter; do
  section KEYS | grep -qw -- "$key" || fail "KEYS does not name $key"
done
for option in --help --version --mono --monochrome-scheme --season --new-sample /B /M -C; do
  { section SYNOPSIS; section OPTIONS; section COMMANDS; } | grep -qF -- "$option" ||
    fail "the options do not name $option"
done
for example in "make run" "--new-sample" "-C ~/season" "|lp"; do
  section EXAMPLES | grep -qF -- "$example" || fail "EXAMPLES lacks $example"
done
for status in 0 1 2; do
  section "EXIT STATUS" | grep -qE "^ +$status +" || fail "EXIT STATUS lacks $status"
done

help=$("$TALLYHAWK_BIN" --help)
for setting in TALLYHAWK_DATE TALLYHAWK_TIME TALLYHAWK_QUIET TALLYHAWK_PRINTER \
  TALLYHAWK_PRINTER_CHARSET NO_COLOR; do
  section ENVIRONMENT | grep -qE "^ +$setting\$" || fail "the man page does not list $setting"
  grep -qE "^\| \`$setting[=\`]" "$readme" || fail "the README's table does not list $setting"
  grep -qE "^  $setting\b" <<<"$help" || fail "--help does not list $setting"
done
files=0
for file in "$SEASON_FILES_DIR"/*; do
  name=$(basename "$file")
  files=$((files + 1))
  section FILES | grep -qE "^ +$name " || fail "FILES has no line for $name"
  grep -qF "\`$name\`" "$readme" || fail "the README does not name $name"
  grep -qw -- "$name" <<<"$help" || fail "--help does not name $name"
done
[ "$files" = 10 ] || fail "the sample season has $files files, not ten"

if [ "$failures" -gt 0 ]; then
  echo "man page: $failures failed"
  exit 1
fi
echo "man page: ok"
