#!/usr/bin/env bash
# Fuzzes the graph file readers and writers with libFuzzer for SECONDS in all (default 60), split
# between the three targets: TGF, DOT and GraphML. Each starts from our seed corpus (fuzz/corpus/,
# fuzz/corpus_dot/, fuzz/corpus_graphml/, copied to a scratch folder so the repository stays clean).
# Fails on any finding; the input that caused it is kept in build-fuzz/findings/.
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"

# The libraries get coverage and the sanitizers too, not only the fuzz targets.
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_FUZZ=ON -DORVANE_GUI=OFF -DORVANE_BENCH=OFF \
  "-DCMAKE_C_FLAGS=$flags" "-DCMAKE_CXX_FLAGS=$flags"
cmake --build "$build" --target fuzz_tgf fuzz_dot fuzz_graphml

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$build/findings"

targets=(tgf:corpus dot:corpus_dot graphml:corpus_graphml)
share=$(( seconds / ${#targets[@]} ))
[ "$share" -ge 1 ] || share=1
for entry in "${targets[@]}"; do
  target=${entry%%:*}
  corpus="$scratch/$target"
  mkdir -p "$corpus"
  cp "$root/fuzz/${entry#*:}"/* "$corpus"/
  echo "Fuzzing the $target reader and writer for $share s"
  # Every load frees a half-megabyte graph; a small quarantine keeps those from costing page faults.
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=16 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/fuzz/fuzz_$target" -max_total_time="$share" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$target-" "$corpus"
done
