#!/usr/bin/env bash
# Runs the benchmarks: makes the company file with a million movements once, then times the
# start-up and the lookups and reports the peak memory of the timed run. Then the same lookups,
# day switch and generation on a throw-away PostgreSQL cluster holding a copy of the same file,
# when PostgreSQL is installed.
# Usage: bench/run.sh BUILD_DIR   (work folder: BUILD_DIR/bench-work, or ZEB_BENCH_DIR;
# ZEB_BENCH_RUNS: how many times the generation bench takes each figure, 5 by default)
set -euo pipefail
if [ $# -ne 1 ]; then
    echo "Uso: $0 CARTELLA_BUILD" >&2
    exit 2
fi
bench="$1/bench/zebbench"
scripts=$(cd "$(dirname "$0")/../scripts" && pwd)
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

# The same measurements on PostgreSQL, on a copy of the same file made by the program's own copy.
bindir=${PG_BINDIR:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)}
if [ -z "$bindir" ] || [ ! -x "$bindir/initdb" ]; then
    echo "PostgreSQL non installato: parte su PostgreSQL saltata (scripts/install-deps.sh lo installa)"
    exit 0
fi
cluster=$(mktemp -d /tmp/zeb-bench-pg-XXXXXX)
trap 'rm -f "$report"; "$scripts/test-postgresql.sh" stop "$cluster"' EXIT
"$scripts/test-postgresql.sh" start "$cluster"
location() { echo "postgresql://postgres@/$1?host=$cluster"; }
# Statistics for the planner, as a server keeps them for data it holds for some time.
analyze() { "$bindir/psql" -q -X -h "$cluster" -U postgres -d "$1" -c ANALYZE; }

echo "--- PostgreSQL $("$bindir/postgres" --version | awk '{print $3}'): lookups, day switch, generation ---"
bench_db=$(location zebbench)
ZEB2019_SETTINGS="$work/zeb2019.ini" "$1/tools/zebadmin" copia "$work/bench.az" "$bench_db" | tail -n 1
analyze zebbench
/usr/bin/time -v -o "$report" "$bench" run "$work" "$bench_db"
grep -E 'Maximum resident set size' "$report" | sed 's/^\s*/Memoria massima (run, PostgreSQL): /'

planning_db=$(location planning)
ZEB2019_SETTINGS="$work/zeb2019.ini" "$1/tools/zebadmin" copia "$work/bench.az" "$planning_db" | tail -n 1
analyze planning
QT_QPA_PLATFORM=offscreen /usr/bin/time -v -o "$report" "$1/bench/bench_planning" "$work" "$planning_db"
grep -E 'Maximum resident set size' "$report" | sed 's/^\s*/Memoria massima (planning, PostgreSQL): /'

/usr/bin/time -v -o "$report" "$1/bench/bench_generation" "$work" "$(location generation)"
grep -E 'Maximum resident set size' "$report" | sed 's/^\s*/Memoria massima (generazione, PostgreSQL): /'
