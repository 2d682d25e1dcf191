#!/usr/bin/env bash
# Runs the benchmarks: makes the company file with a million movements once, then times the
# start-up and the lookups and reports the peak memory of the timed run.
# Usage: bench/run.sh BUILD_DIR   (work folder: BUILD_DIR/bench-work, or ZEB_BENCH_DIR)
set -euo pipefail
if [ $# -ne 1 ]; then
    echo "Uso: $0 CARTELLA_BUILD" >&2
    exit 2
fi
bench="$1/bench/zebbench"
work=${ZEB_BENCH_DIR:-$1/bench-work}
mkdir -p "$work"

"$bench" prepare "$work"
report=$(mktemp)
trap 'rm -f "$report"' EXIT
/usr/bin/time -v -o "$report" "$bench" run "$work"
grep -E 'Maximum resident set size' "$report" | sed 's/^\s*/Memoria massima (run): /'

# The vehicle day sheet: one day switch over 50 days, on a copy of the same file.
QT_QPA_PLATFORM=offscreen /usr/bin/time -v -o "$report" "$1/bench/bench_planning" "$work"
grep -E 'Maximum resident set size' "$report" | sed 's/^\s*/Memoria massima (planning): /'

# The daily rental generation beside the plain insert of the same rows (see README.md).
/usr/bin/time -v -o "$report" "$1/bench/bench_generation" "$work"
grep -E 'Maximum resident set size' "$report" | sed 's/^\s*/Memoria massima (generazione): /'

# The report renderer: 10,000 grouped movements to a PDF (see README-reports.md).
QT_QPA_PLATFORM=offscreen /usr/bin/time -v -o "$report" "$1/bench/bench_reports" "$work/movimenti.pdf"
grep -E 'Maximum resident set size' "$report" | sed 's/^\s*/Memoria massima (stampa): /'
