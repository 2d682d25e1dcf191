#!/usr/bin/env bash
# Runs every libFuzzer harness of a fuzzing build for a bounded time over its seed corpus.
# Usage: scripts/run-fuzzers.sh BUILD_DIR SECONDS
# New inputs go to BUILD_DIR/corpus/<name> (the seeds in fuzz/corpus stay as they are); an
# input that crashes a harness is left in BUILD_DIR/crashes and stops the run.
set -euo pipefail
if [ $# -ne 2 ]; then
    echo "Uso: $0 CARTELLA_BUILD SECONDI" >&2
    exit 2
fi
build=$1
seconds=$2
source_dir=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$build/crashes"
for name in formula definition startup daterule number; do
    work="$build/corpus/$name"
    mkdir -p "$work"
    seeds=("$source_dir/fuzz/corpus/$name")
    # The built-in report definitions are seeds of the definition reader too.
    [ "$name" = definition ] && seeds+=("$source_dir/reports/definitions")
    echo "fuzz_$name: ${seconds} s"
    "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
        -artifact_prefix="$build/crashes/${name}-" "$work" "${seeds[@]}" 2> "$build/fuzz_$name.log" \
        || { tail -n 40 "$build/fuzz_$name.log"; echo "fuzz_$name: errore, l'input è in $build/crashes" >&2; exit 1; }
    grep -E "^Done [0-9]+ runs" "$build/fuzz_$name.log" || true
done
