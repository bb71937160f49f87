# shellcheck shell=bash
# Record-by-record checks of a season folder against two images of it, for the kill
# test: every file whole records, and every record holding either its value in the
# "before" folder or its value in the "after" folder. Source it after lib.sh.
#
#   season_mixtures "$killed" "$before" "$after"   # one line per problem; none: all is well

SEASON_UNWRITTEN="TEAMS.DAT ZEB1993.DAT ZEB.IDX ZEB.TXT ZEB-OPN.DAT"
SEASON_FILES="SCHED94P.DAT POST94.DAT BETS94P.DAT PICKS94P.DAT CONFIG.DAT $SEASON_UNWRITTEN"
# Each file's runs of records: FILE:LENGTH:FIRST-BYTE:BYTES (none: to the end). The
# schedule starts with 2-byte records (the home-field advantages; the week dates,
# never written, are compared in the same steps).
SEASON_RECORDS="SCHED94P.DAT:2:0:288 SCHED94P.DAT:24:288: POST94.DAT:24:0: BETS94P.DAT:22:0:
PICKS94P.DAT:20:0:"

# The records of a run, one line of hex each: _records LENGTH FIRST BYTES FILE.
_records() {
  [ -e "$4" ] || return 0
  od -An -v -tx1 -w"$1" -j "$2" ${3:+-N "$3"} "$4"
}

# _mixed LENGTH FIRST BYTES KILLED BEFORE AFTER: the numbers (from 1, in records of
# LENGTH) of the records that hold neither value; a record a file does not have
# counts as the value "not there".
_mixed() {
  local length=$1 first=$2 bytes=$3
  paste -d'|' <(_records "$length" "$first" "$bytes" "$4") \
    <(_records "$length" "$first" "$bytes" "$5") <(_records "$length" "$first" "$bytes" "$6") |
    awk -F'|' -v base=$((first / length)) '$1 != $2 && $1 != $3 { printf "%d ", NR + base }'
}

_size() { if [ -e "$1" ]; then stat -c %s "$1"; else echo missing; fi; }

# season_mixtures KILLED BEFORE AFTER: one line per problem found.
season_mixtures() {
  local killed=$1 before=$2 after=$3 name run file length first bytes bad
  for name in $SEASON_UNWRITTEN; do
    cmp -s "$killed/$name" "$before/$name" || echo "$name changed"
  done
  [ "$(_size "$killed/SCHED94P.DAT")" = 11040 ] ||
    echo "SCHED94P.DAT is $(_size "$killed/SCHED94P.DAT") bytes"
  [ "$(_size "$killed/POST94.DAT")" = 528 ] || echo "POST94.DAT is $(_size "$killed/POST94.DAT") bytes"
  for name in BETS94P.DAT:22 PICKS94P.DAT:20; do
    length=$(_size "$killed/${name%:*}")
    [ "$length" != missing ] && [ $((length % ${name#*:})) = 0 ] ||
      echo "${name%:*} is $length bytes, not whole records"
  done
  cmp -s "$killed/CONFIG.DAT" "$before/CONFIG.DAT" || cmp -s "$killed/CONFIG.DAT" "$after/CONFIG.DAT" ||
    echo "CONFIG.DAT is neither as before nor as after"
  for run in $SEASON_RECORDS; do
    IFS=: read -r file length first bytes <<<"$run"
    bad=$(_mixed "$length" "$first" "$bytes" "$killed/$file" "$before/$file" "$after/$file")
    [ -z "$bad" ] || echo "$file: the $length-byte records $bad are neither old nor new"
  done
  for name in "$killed"/*; do
    name=${name##*/}
    case $name in CONFIG.DAT.??????) continue ;; esac  # a replacement the kill left unused
    case " $SEASON_FILES " in *" $name "*) ;; *) echo "a stray file $name" ;; esac
  done
}
