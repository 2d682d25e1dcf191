#!/usr/bin/env bash
# Starts the program on the demo company file, making the file first when it is missing.
# Usage: scripts/run-demo.sh BUILD_DIR DEMO_DB
set -euo pipefail
if [ $# -ne 2 ]; then
    echo "Uso: $0 CARTELLA_BUILD FILE_DEMO" >&2
    exit 2
fi
build=$1
demo_db=$(realpath -m -- "$2")

if [ ! -e "$demo_db" ]; then
    mkdir -p "$(dirname "$demo_db")"
    "$build/tools/zebadmin" demo "$demo_db"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Nessun display disponibile: il programma non è stato avviato (provare: xvfb-run -a make demo)."
    exit 0
fi

# The accounting suite's argument: request word, nine digits, operator, working date, file.
exec "$build/app/zeb2019" "NEW00000000001$(date +%d/%m/%Y)$demo_db"
