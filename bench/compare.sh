# What the benchmark scripts share; sourced, with `work` (a scratch folder)
# and `rounds` set.

# Median of the numbers on standard input.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Runs hyperfine on two commands in `rounds` rounds and prints the median of
# each command's per-round median time, and the median of the per-round
# ratios, as "first second ratio" (seconds).
compare() {
  local dir="$1" runs="$2" first="$3" second="$4"; shift 4
  local csv="$work/round.csv" results="$work/rounds.txt"
  : >"$results"
  for _ in $(seq "$rounds"); do
    (cd "$dir" && hyperfine "$@" --style none --warmup 1 --runs "$runs" --export-csv "$csv" \
      "$first" "$second" >/dev/null 2>&1)
    # CSV columns: command,mean,stddev,median,user,system,min,max
    awk -F, 'NR == 2 { a = $4 } NR == 3 { b = $4 } END { print a, b, b / a }' "$csv" >>"$results"
  done
  echo "$(cut -d' ' -f1 "$results" | median) $(cut -d' ' -f2 "$results" | median) $(cut -d' ' -f3 "$results" | median)"
}
