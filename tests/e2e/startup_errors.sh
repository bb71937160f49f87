#!/usr/bin/env bash
# The start-up checks end the program with one message on standard error.
set -u
source "$(dirname "$0")/lib.sh"

# expect_stop SETTING EXPECTED-MESSAGE [FOLDER]
expect_stop() {
  local setting=$1 message=$2 dir=${3:-$(e2e_season)}
  e2e_start "$dir" "$setting" TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
  e2e_wait_exit || e2e_fail "still running with $setting"
  [ "$(e2e_exit_status)" = 1 ] || e2e_fail "status $(e2e_exit_status) for: $message"
  e2e_wait_for "$message" || e2e_fail "no message: $message"
  e2e_terminal_restored || e2e_fail "terminal not restored: $(e2e_terminal_modes)"
  [ ! -e "$dir/CONFIG.DAT" ] || [ ! -s "$dir/CONFIG.DAT" ] || e2e_fail "CONFIG.DAT written"
}

expect_stop TALLYHAWK_DATE=1994-02-15 "ERROR:  Please Correct The System Date & Restart Tallyhawk"

missing=$(e2e_season)
rm "$missing/ZEB1993.DAT"
expect_stop TALLYHAWK_DATE=1994-09-10 "ERROR:  File < ZEB1993.DAT > Is Not Found On Disk!" "$missing"

if [ "$(id -u)" -ne 0 ]; then
  locked=$(e2e_season)
  chmod a-w "$locked"
  expect_stop TALLYHAWK_DATE=1994-09-10 "ERROR:  Disk Is Write Protected.  Please Correct ..." "$locked"
  chmod u+w "$locked"
else
  echo "skipping the write-protected folder: root may write to any folder"
fi

# With the machine's own date the system starts.
e2e_start "$(e2e_season)" TALLYHAWK_QUIET=1 -- "$TALLYHAWK_BIN"
e2e_wait_for "Press Any Key To Continue" || e2e_fail "today's date does not start the system"
echo "start-up errors: ok"
