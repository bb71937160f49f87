#!/usr/bin/env bash
# The layering check on a small tree: it passes while every include goes downward
# and fails, naming the file and the include, on one forbidden include.
set -euo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/tools/check-layers.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree"/src/{text,ui/console,season,entry,app}
echo '#include <string>' >"$tree/src/text/dates.h"
echo '#include "text/dates.h"' >"$tree/src/ui/console/key.h"
echo '#include "text/dates.h"' >"$tree/src/season/teams.h"
printf '#include "season/teams.h"\n#include "ui/console/key.h"\n' >"$tree/src/entry/data_entry.cpp"
echo '#include "entry/data_entry.h"' >"$tree/src/app/main.cpp"

"$check" "$tree" >/dev/null || { echo "FAIL: a clean tree was refused"; exit 1; }

echo '#include "app/main_loop.h"' >>"$tree/src/entry/data_entry.cpp"
if out=$("$check" "$tree"); then
  echo "FAIL: an include of app/ from entry/ passed"
  exit 1
fi
expected="$tree/src/entry/data_entry.cpp: includes \"app/main_loop.h\" (entry/ may not include app/)"
grep -qxF "$expected" <<<"$out" || { echo "FAIL: got: $out"; exit 1; }
[[ $(grep -c 'includes' <<<"$out") == 1 ]] || { echo "FAIL: more than one complaint: $out"; exit 1; }
echo "1 passed, 0 failed"
