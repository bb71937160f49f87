#!/usr/bin/env bash
# Fails when a source file includes a project header from a layer it may not use.
# Each folder of src/ depends only on the layers below it:
#   text/          nothing outside itself
#   ui/console/    text/
#   ui/            ui/console/, text/
#   season/        text/
#   session/       ui/, ui/console/, season/, text/        (the run state)
#   model/         season/, text/                          (the prediction model)
#   board/         model/, session/, season/, ui/, ui/console/, text/
#   entry/, reports/, accessories/
#                  model/, session/, season/, ui/, ui/console/, text/
#   app/           everything (and only app/ includes app/)
#   tools/         season/, text/ and its own headers
# Usage: check-layers.sh [ROOT]   (ROOT holds src/ and tools/; default: the project)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}

# The layers a folder may include besides itself.
allowed() {
  case $1 in
    text) echo "" ;;
    ui/console) echo "text" ;;
    ui) echo "ui/console text" ;;
    season) echo "text" ;;
    session) echo "ui ui/console season text" ;;
    model) echo "season text" ;;
    board) echo "model session season ui ui/console text" ;;
    entry | reports | accessories) echo "model session season ui ui/console text" ;;
    app) echo "ALL" ;;
    tools) echo "season text" ;;
    *) echo "UNKNOWN" ;;
  esac
}

# The layer of a project path such as "ui/console/key.h" or "season/teams.h".
layer_of() {
  case $1 in
    ui/console/*) echo "ui/console" ;;
    */*) echo "${1%%/*}" ;;
    *) echo "" ;;  # a header beside the including file
  esac
}

failures=0
check_file() {
  local file=$1 own=$2 rules included target
  rules=$(allowed "$own")
  if [[ $rules == UNKNOWN ]]; then
    echo "$file: folder '$own' has no layering rule"
    failures=$((failures + 1))
    return
  fi
  while IFS= read -r included; do
    target=$(layer_of "$included")
    [[ -z $target || $target == "$own" || $rules == ALL ]] && continue
    if [[ " $rules " != *" $target "* ]]; then
      echo "$file: includes \"$included\" ($own/ may not include $target/)"
      failures=$((failures + 1))
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
}

while IFS= read -r file; do
  rel=${file#"$root"/src/}
  own=$(layer_of "$rel")
  [[ $own == "$rel" || -z $own ]] && own=app  # a file directly in src/
  check_file "$file" "$own"
done < <(find "$root/src" -name '*.h' -o -name '*.cpp' | sort)

if [[ -d $root/tools ]]; then
  while IFS= read -r file; do check_file "$file" tools; done \
    < <(find "$root/tools" -name '*.h' -o -name '*.cpp' | sort)
fi

if ((failures > 0)); then
  echo "layering: $failures forbidden include(s)"
  exit 1
fi
echo "layering: every include goes downward"
