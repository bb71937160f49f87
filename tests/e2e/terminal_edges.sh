#!/usr/bin/env bash
# Where Tallyhawk cannot run full-screen: standard input or output that is not a
# terminal, and a TERM that is unset, unknown or cannot move the cursor. Each case
# runs the real program in a tmux pane and must answer at once (within a second) with
# its one line on standard error and status 1, leaving the terminal as it found it:
# nothing drawn, no mode changed, nothing written to a redirected output. The actions
# of the command line alone still work without a terminal.
set -u
source "$(dirname "$0")/lib.sh"

LIMIT_MS=1000
needs="ERROR:  Tallyhawk needs a terminal (standard input and output)"
usage="Usage: tallyhawk [-C DIR] [--mono] [--monochrome-scheme] [/B] [/M]"

# Runs a command line in the pane and records its status, its time in milliseconds
# and whether the terminal's modes were the same afterwards.
cat >"$E2E_DIR/case.sh" <<'CASE'
result=$1
before=$(stty -g)
start=$(date +%s%N)
bash -c "$2"
status=$?
end=$(date +%s%N)
[ "$(stty -g)" = "$before" ] && modes=same || modes=changed
echo "$status $(((end - start) / 1000000)) $modes" >"$result"
CASE

out="$E2E_DIR/out.txt"
dir=$(e2e_season)
failures=0

# check NAME SETTING COMMAND-LINE STATUS FIRST-LINE
# The command line sees the program as $TB and a file to write to as $OUT; SETTING is
# one VAR=value for the pane (or - for none).
check() {
  local name=$1 setting=$2 command=$3 status=$4 expected=$5
  local result="$E2E_DIR/result.$name" settings=(TB="$TALLYHAWK_BIN" OUT="$out")
  [ "$setting" = - ] || settings+=("$setting")
  rm -f "$out"
  e2e_start "$dir" "${settings[@]}" -- bash "$E2E_DIR/case.sh" "$result" "$command"
  local problems=() screen
  e2e_wait_exit || problems+=("still running")
  screen=$(e2e_screen)
  local got_status=- took=- modes=-
  [ -e "$result" ] && read -r got_status took modes <"$result"
  local first
  first=$(e2e_lines | head -n 1)
  [ "$got_status" = "$status" ] || problems+=("status $got_status, not $status")
  [ "$first" = "$expected" ] || problems+=("first line '$first'")
  if [ "$status" != 0 ]; then
    [ "$(e2e_lines | wc -l)" -le 1 ] || problems+=("more than its one line on the terminal")
    [ "$took" != - ] && [ "$took" -lt "$LIMIT_MS" ] || problems+=("took $took ms")
    [ ! -s "$out" ] || problems+=("$(wc -c <"$out") bytes written to the output file")
  fi
  [ "$modes" = same ] || problems+=("keyboard modes $modes")
  e2e_terminal_restored || problems+=("terminal modes $(e2e_terminal_modes)")
  if [ ${#problems[@]} -gt 0 ]; then
    echo "FAIL $name: ${problems[*]}" >&2
    sed 's/^/  | /' <<<"$screen" >&2
    failures=$((failures + 1))
  else
    echo "ok $name: status $got_status in $took ms: $first"
  fi
}

check input-null - '"$TB" </dev/null' 1 "$needs"
check input-empty-line - 'echo | "$TB"' 1 "$needs"
check input-blank-line - 'echo " " | "$TB"' 1 "$needs"
check output-file - '"$TB" >"$OUT"' 1 "$needs"
check output-pipe - '"$TB" | cat >"$OUT"; exit "${PIPESTATUS[0]}"' 1 "$needs"
check neither - '"$TB" </dev/null >"$OUT"' 1 "$needs"
check term-dumb TERM=dumb '"$TB"' 1 \
  'ERROR:  Tallyhawk cannot use the terminal "dumb" (TERM): it cannot move the cursor'
check term-unknown TERM=nonesuch '"$TB"' 1 \
  'ERROR:  Tallyhawk cannot use the terminal "nonesuch" (TERM): it is not in the terminal database'
check term-unset - 'env -u TERM "$TB"' 1 'ERROR:  Tallyhawk cannot use the terminal: TERM is not set'
check term-empty TERM= '"$TB"' 1 'ERROR:  Tallyhawk cannot use the terminal: TERM is not set'
check help-without-terminal - '"$TB" --help </dev/null >"$OUT" && head -n 1 "$OUT"' 0 "$usage"

[ "$failures" -eq 0 ] || exit 1
echo "terminal edges: ok"
