#!/usr/bin/env bash
# Plays a month of autoplay for each of a range of seeds with --check (Release build) and prints
# one line per run: whether it passed, its wall time, and how the shop ended (cash, level,
# licences and sections owned, customers served, days after the second without a sale, and the
# lowest closing cash). Each run's output, report and chart go to the output folder. MONTH_ARGS
# adds options to every run, e.g. MONTH_ARGS="--content-dir DIR" to try other data files.
#   scripts/month.sh [FIRST_SEED LAST_SEED [DAYS [PARALLEL [OUT_DIR]]]]
set -euo pipefail
cd "$(dirname "$0")/.."
first=${1:-1} last=${2:-20} days=${3:-30} parallel=${4:-3} out=${5:-build/month}
extra=${MONTH_ARGS:-}
cmake --preset release >/dev/null
cmake --build --preset release --target shop-sim >/dev/null
mkdir -p "$out"
run() {
  local seed=$1
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ./build/release/app/shop-sim --autoplay --check --days "$days" \
    --seed "$seed" --chart "$out/seed$seed.svg" $extra >"$out/seed$seed.out" 2>"$out/seed$seed.err" || true
  tail -n 1 "$out/seed$seed.out" >"$out/seed$seed.json"
}
export -f run
export days out extra
seq "$first" "$last" | xargs -P "$parallel" -I{} bash -c 'run {}'
printf '%-5s %-6s %7s %6s %9s %5s %8s %8s %6s %9s %12s\n' seed passed wall s/day cash level licences sections served "no-sale" "lowest cash"
for seed in $(seq "$first" "$last"); do
  jq -r --arg seed "$seed" '
    [ $seed,
      (if .invariantFailures == 0 and .saveFailures == 0 and (.autoplay.stuckGoal // "") == "" then "yes" else "NO" end),
      (.wallSeconds | floor), ((.wallSeconds / .days * 100 | floor) / 100),
      .cash.end, .storeLevel, .licencesOwned, .sectionsOwned, .customers.served,
      ([.dayReports | to_entries[] | select(.key >= 2 and .value.served == 0)] | length),
      ([.dayReports[].cashEnd] | min)
    ] | @tsv' "$out/seed$seed.json" 2>/dev/null |
    awk -F'\t' '{ printf "%-5s %-6s %7s %6s %9s %5s %8s %8s %6s %9s %12s\n", $1,$2,$3,$4,$5,$6,$7,$8,$9,$10,$11 }' ||
    echo "$seed    (no report: see $out/seed$seed.err)"
done
# The median run and how many runs reach the month's targets (level 10, 4 licences, 2 sections,
# a sale every day after the second).
for seed in $(seq "$first" "$last"); do cat "$out/seed$seed.json" 2>/dev/null; done | jq -rs '
  def median: sort | if length % 2 == 1 then .[length / 2 | floor] else (.[length / 2 - 1] + .[length / 2]) / 2 end;
  def nosale: [.dayReports | to_entries[] | select(.key >= 2 and .value.served == 0)] | length;
  select(length > 0) |
  "median: cash \(map(.cash.end) | median), level \(map(.storeLevel) | median), licences \(map(.licencesOwned) | median), sections \(map(.sectionsOwned) | median), served \(map(.customers.served) | median), no-sale \(map(nosale) | median), lowest cash \(map([.dayReports[].cashEnd] | min) | median)",
  "of \(length) runs: \(map(select(.storeLevel >= 10)) | length) reach level 10, \(map(select(.licencesOwned >= 4)) | length) own 4 licences, \(map(select(.sectionsOwned >= 2)) | length) own 2 sections, \(map(select(nosale == 0)) | length) sell every day after the second"'
