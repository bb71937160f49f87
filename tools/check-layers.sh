#!/usr/bin/env bash
# The layers of src/ and the one statement of what each may include. A folder
# includes its own headers and those of the layers its line names, nothing else:
#
#   text/          nothing
#   ui/console/    text/                                     (the only curses)
#   ui/            ui/console/, text/
#   season/        text/
#   model/         season/, text/                            (the prediction model)
#   session/       ui/, ui/console/, season/, text/          (the run state)
#   entry/, board/, reports/, accessories/, exchange/        (the commands)
#                  session/, model/, season/, ui/, ui/console/, text/
#                  and never one another
#   app/           everything
#   tools/         season/, text/ and its own headers        (the build's programs)
#
# Curses headers (curses.h, term.h and the rest of the library's) are included
# under ui/console/ alone. A project header counts in either form, "ui/cells.h" or
# <ui/cells.h>, and wherever it is found from: a quoted name beside the including
# file or above it ("../app/main_loop.h") is the file it names.
#
# Fails naming each file and include that breaks a rule.
# Usage: check-layers.sh [ROOT]   (ROOT holds src/ and tools/; default: the project)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}

# The layers a folder may include besides itself (in REPLY); ALL for app/, UNKNOWN
# for a folder that has no rule.
allowed() {
  case $1 in
    text) REPLY="" ;;
    ui/console) REPLY="text" ;;
    ui) REPLY="ui/console text" ;;
    season) REPLY="text" ;;
    model) REPLY="season text" ;;
    session) REPLY="ui ui/console season text" ;;
    entry | board | reports | accessories | exchange) REPLY="session model season ui ui/console text" ;;
    app) REPLY="ALL" ;;
    tools) REPLY="season text" ;;
    *) REPLY="UNKNOWN" ;;
  esac
}

CURSES_HEADER='^(ncursesw?/)?(n?cursesw?|term|termcap|term_entry|unctrl|panel|menu|form|eti|tic|cursesapp|cursesf|cursesm|cursesp|cursslk|etip|ncurses_dll)\.h$'

# The layer of a path below src/, such as "ui/console/key.h" or "season/teams.h";
# a file directly in src/ counts as app/.
layer_of() {
  case $1 in
    ui/console/*) REPLY="ui/console" ;;
    */*) REPLY="${1%%/*}" ;;
    *) REPLY="app" ;;
  esac
}

# Collapses "." and ".." in a path relative to ROOT; REPLY is empty when the path
# climbs out of ROOT.
normalised() {
  local part parts out=()
  IFS=/ read -ra parts <<<"$1"
  for part in "${parts[@]}"; do
    case $part in
      '' | .) ;;
      ..)
        if ((${#out[@]} == 0)); then
          REPLY=""
          return
        fi
        unset 'out[${#out[@]}-1]'
        ;;
      *) out+=("$part") ;;
    esac
  done
  REPLY=""
  for part in "${out[@]}"; do REPLY+=${REPLY:+/}$part; done
}

# The file an include names, as a path relative to ROOT ("src/ui/cells.h",
# "tools/cp437.h"), found the way the compiler finds it: a quoted name beside the
# including file first, then below src/. REPLY is "SYSTEM" for a header of the
# system and "OUTSIDE" for one beyond ROOT.
resolved() {
  local name=$1 quoted=$2 dir=$3 first=${1%%/*}
  if [[ $quoted == yes && ($name == ./* || $name == ../* || -f $root/$dir/$name) ]]; then
    normalised "$dir/$name"
    [[ -n $REPLY ]] || REPLY=OUTSIDE
    return
  fi
  if [[ -f $root/src/$name || ($name == */* && -d $root/src/$first) ]]; then
    normalised "src/$name"
    [[ $REPLY == src/* ]] || REPLY=OUTSIDE
    return
  fi
  REPLY=SYSTEM
}

failures=0
complain() {
  echo "$1"
  failures=$((failures + 1))
}

# One include of FILE (relative to ROOT), whose layer is OWN and whose own rules
# are RULES; LINE is the name with its quotes or angle brackets.
check_include() {
  local file=$1 own=$2 rules=$3 line=$4 name quoted=no target
  name=${line:1:${#line}-2}
  [[ $line == \"* ]] && quoted=yes
  resolved "$name" "$quoted" "${file%/*}"
  case $REPLY in
    SYSTEM)
      if [[ $name =~ $CURSES_HEADER && $own != ui/console ]]; then
        complain "$root/$file: includes $line (curses headers belong in ui/console/ alone)"
      fi
      return
      ;;
    tools/*) target=tools ;;
    src/*) layer_of "${REPLY#src/}" && target=$REPLY ;;
    *)
      complain "$root/$file: includes $line (outside the project's layers)"
      return
      ;;
  esac
  [[ $target == "$own" || $rules == ALL ]] && return
  if [[ " $rules " != *" $target "* ]]; then
    complain "$root/$file: includes $line ($own/ may not include $target/)"
  fi
}

# The layer of each file: its folder below src/, or tools/.
declare -A layer
while IFS= read -r file; do
  rel=${file#"$root"/}
  case $rel in
    tools/*) layer[$rel]=tools ;;
    *) layer_of "${rel#src/}" && layer[$rel]=$REPLY ;;
  esac
done < <(find "$root/src" "$root/tools" -name '*.h' -o -name '*.cpp' 2>/dev/null | sort)

for rel in "${!layer[@]}"; do
  allowed "${layer[$rel]}"
  if [[ $REPLY == UNKNOWN ]]; then
    complain "$root/$rel: folder '${layer[$rel]}' has no layering rule"
  fi
done

# Every include of every file, read in one pass: "FILE<TAB>"NAME"" or "FILE<TAB><NAME>".
while IFS=$'\t' read -r rel line; do
  own=${layer[$rel]}
  allowed "$own"
  [[ $REPLY == UNKNOWN ]] || check_include "$rel" "$own" "$REPLY" "$line"
done < <(cd "$root" && printf '%s\n' "${!layer[@]}" | sort | xargs -r awk '
  match($0, /^[ \t]*#[ \t]*include[ \t]*("[^"]*"|<[^>]*>)/) {
    text = substr($0, RSTART, RLENGTH)
    sub(/^[ \t]*#[ \t]*include[ \t]*/, "", text)
    print FILENAME "\t" text
  }')

if ((failures > 0)); then
  echo "layering: $failures against the rules"
  exit 1
fi
echo "layering: every include goes downward"
