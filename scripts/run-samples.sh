#!/usr/bin/env bash
# Sets everything up, builds, and runs the main job on the built-in samples: the sample code-table
# file is built from samples/codetables and shown with the office's codetable tool.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
tool=build/samples/codetable/codetable
data=build/samples/Const2013.dat
echo "== Built $data from samples/codetables"
for t in 1 4 10 18 19 21 22; do
  echo "== table $t (first records)"
  # sed reads to the end, so the tool never writes into a closed pipe.
  "$tool" dump "$data" "$t" | sed -n '1,8p'
done
echo "== lookup of organisation 51027501"
"$tool" lookup "$data" 7 51027501 --by code
echo "== organisations whose name holds 中山"
"$tool" search-org "$data" 中山
