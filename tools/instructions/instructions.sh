#!/usr/bin/env bash
# make instructions: callgrind's instruction counts for the figures the
# benchmarks time, over the largest season (40 players, 40 games):
#   - the season players report less the roster report, per game-file byte
#     (the cost of reading and using the game files);
#   - the keys of bench/app_bench: opening Hitting Stats and OK of Enter
#     Rating Values, between the benchmark's marks.
# usage: instructions.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: instructions.sh BUILD_DIR}
command -v valgrind >/dev/null || { echo "make instructions needs valgrind (apt-get install valgrind)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/make_demo_season" --big "$work/season" >/dev/null
team="Lakeside Loons"

# Instructions of one run of the program in the season's directory.
count() {
  (cd "$work/season" && valgrind --tool=callgrind --callgrind-out-file="$work/out" "$@" >/dev/null 2>"$work/err") ||
    { cat "$work/err"; exit 1; }
  sed -n 's/^summary: //p' "$work/out" | head -1
}
program=$(cd "$build" && pwd)/scoreloft
players=$(count "$program" report season-players --team "$team")
roster=$(count "$program" report roster --team "$team")
bytes=$(cat "$work"/season/T001G*.SLG | wc -c)
echo "season players report:  $players instructions"
echo "roster report:          $roster instructions"
echo "game files:             $bytes bytes"
awk -v p="$players" -v r="$roster" -v b="$bytes" \
  'BEGIN { printf "per game-file byte:     %.1f instructions (season players less roster)\n", (p - r) / b }'

# A key of the program: the instructions between the benchmark's marks.
key() {
  rm -f "$work"/key*
  valgrind --tool=callgrind --zero-before=benchMarkStart --dump-before=benchMarkEnd \
    --callgrind-out-file="$work/key" "$build/bench/app_bench" --benchmark_filter="$1" \
    --benchmark_min_time=0 >/dev/null 2>"$work/err" || { cat "$work/err"; exit 1; }
  sed -n 's/^summary: //p' "$work/key.1" | head -1
}
if [ -x "$build/bench/app_bench" ]; then
  echo "opening Hitting Stats:  $(key BM_openHittingStats) instructions"
  echo "OK of Enter Rating Values: $(key BM_ratingValuesOK) instructions"
else
  echo "(build the benchmarks for the keys: make bench)"
fi
