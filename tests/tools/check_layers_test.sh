#!/usr/bin/env bash
# The layering check on a copy of the project's own sources: it passes on them as
# they are, and each forbidden include planted in one file makes it fail with one
# complaint naming that file and that include.
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
check=$project/tools/check-layers.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cp -R "$project/src" "$project/tools" "$tree/"

failed=0
fail() {
  echo "FAIL: $*"
  failed=$((failed + 1))
}

out=$("$check" "$tree") || fail "the project's own sources were refused: $out"

# file | the include planted in it | why the check refuses it
cases=(
  'src/ui/menu_bar.cpp|#include <curses.h>|curses headers belong in ui/console/ alone'
  'src/season/weeks.cpp|#include "ncursesw/term.h"|curses headers belong in ui/console/ alone'
  'src/entry/week_list.cpp|#include <app/main_loop.h>|entry/ may not include app/'
  'src/text/dates.cpp|#include "../ui/cells.h"|text/ may not include ui/'
  'src/reports/report_view.cpp|#include "board/game_board.h"|reports/ may not include board/'
  'src/board/game_board.cpp|#include "entry/team_list.h"|board/ may not include entry/'
  'src/exchange/import_plan.cpp|#include "entry/settle_game.h"|exchange/ may not include entry/'
  'src/model/ratings.cpp|#include "ui/cells.h"|model/ may not include ui/'
  'src/model/pick_record.h|#include <session/context.h>|model/ may not include session/'
  'src/ui/windows.cpp|#include "session/context.h"|ui/ may not include session/'
  'tools/make_season.cpp|#include "ui/console/key.h"|tools/ may not include ui/console/'
)
for c in "${cases[@]}"; do
  IFS='|' read -r file include why <<<"$c"
  cp "$tree/$file" "$tree/kept"
  echo "$include" >>"$tree/$file"
  if out=$("$check" "$tree"); then
    fail "$include in $file passed"
  else
    expected="$tree/$file: includes ${include#\#include } ($why)"
    grep -qxF "$expected" <<<"$out" || fail "$include in $file: got: $out"
    [[ $(grep -c ': includes ' <<<"$out") == 1 ]] || fail "$include in $file: more than one complaint: $out"
  fi
  mv "$tree/kept" "$tree/$file"
done

((failed == 0)) || exit 1
echo "$((${#cases[@]} + 1)) passed, 0 failed"
