#!/usr/bin/env bash
# A data file can hold any byte: team names made of the control bytes 0x01-0x1F, DEL,
# 0x9B (a C1 CSI) and escape sequences are drawn as their glyphs and never reach the
# terminal raw. The program runs under `script` inside tmux, so every byte it sends is
# logged; with the names on screen (the Data Entry team list and entry window, a team
# schedule) the log must hold no control byte outside a well-formed sequence, and the
# names' glyphs as one run each. Once in a UTF-8 locale, once in the C locale, where
# the glyphs are ASCII stand-ins.
set -u
source "$(dirname "$0")/lib.sh"

NAMES_AT=78 # TEAMS.DAT: the 13-byte names from this offset, team 1 first
NAMES=$'\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d'
NAMES+=$'\x0e\x0f\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1a'
NAMES+=$'\x1b\x1c\x1d\x1e\x1f\x7f\x9bWolves'
NAMES+=$'\x1b[2J\x9b2J\x1b]0;x\x07'
NAMES+=$'A\rB\x0fC\x1b\x1bD\x7f\x9b\t\nE'
GLYPHS=("☺☻♥♦♣♠•◘○◙♂♀♪" "♫☼►◄↕‼¶§▬↨↑↓→" "←∟↔▲▼⌂¢Wolves" "←[2J¢2J←]0;x•" "A♪B☼C←←D⌂¢○◙E")

season=$(e2e_season)
printf '%s' "$NAMES" | dd of="$season/TEAMS.DAT" bs=1 seek=$NAMES_AT conv=notrunc status=none
validator="$(dirname "$0")/control_bytes.pl"

for locale in C.UTF-8 C; do
  log="$E2E_DIR/terminal-$locale.log"
  e2e_start "$season" TALLYHAWK_DATE=1994-09-10 TALLYHAWK_QUIET=1 LANG=$locale -- \
    script -qefc "$TALLYHAWK_BIN" "$log"
  e2e_wait_for "Press Any Key To Continue" || e2e_fail "$locale: no opening box"
  e2e_keys x Right
  e2e_wait_for "Data Entry..." || e2e_fail "$locale: no Data menu"
  e2e_keys Enter
  e2e_wait_for "Wolves" || e2e_fail "$locale: no team list"
  if [ "$locale" = C.UTF-8 ]; then
    for glyphs in "${GLYPHS[@]}"; do
      e2e_screen | grep -qF "║ $glyphs" || e2e_fail "team list: '$glyphs' not drawn"
    done
  fi
  e2e_keys Enter Enter Enter
  e2e_wait_for "Yards Rushing Offense" || e2e_fail "$locale: no entry window"
  [ "$locale" != C.UTF-8 ] || e2e_screen | grep -qF "Data For:  ${GLYPHS[0]}" ||
    e2e_fail "entry window: the team's name not drawn"
  e2e_keys Escape Escape Escape
  e2e_wait_gone "Wolves" || e2e_fail "$locale: the entry window or the team list stays"
  e2e_keys Down Down Enter
  e2e_wait_for "1994 Schedules" || e2e_fail "$locale: no choice of season for the schedules"
  e2e_keys Enter
  e2e_wait_for "Wolves" || e2e_fail "$locale: no team list for the schedules"
  e2e_keys Down Down Down Enter
  e2e_wait_for "Schedule For" || e2e_fail "$locale: no schedule"
  [ "$locale" != C.UTF-8 ] || e2e_screen | grep -qF "Schedule For ${GLYPHS[3]} " ||
    e2e_fail "schedule: the team's name not drawn"
  e2e_keys F10 y
  e2e_wait_exit || e2e_fail "$locale: F10 y did not end the program"
  [ "$(e2e_exit_status)" = 0 ] || e2e_fail "$locale: exit status $(e2e_exit_status)"

  if [ "$locale" = C.UTF-8 ]; then
    findings=$(perl "$validator" <"$log") || e2e_fail "$locale: raw control bytes: $findings"
    for glyphs in "${GLYPHS[@]}"; do
      grep -qF "$glyphs" "$log" || e2e_fail "'$glyphs' was not sent as one run"
    done
  else
    findings=$(perl "$validator" --ascii <"$log") || e2e_fail "$locale: raw bytes: $findings"
  fi
  echo "ok $locale"
done
echo "control bytes: ok"
