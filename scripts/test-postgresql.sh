#!/usr/bin/env bash
# A throw-away PostgreSQL cluster for the tests: made in FOLDER by initdb, reached only through
# a Unix socket in FOLDER, removed whole by "stop". The server never runs as root: when the
# tests run as root it runs as the "postgres" user.
# Usage: scripts/test-postgresql.sh start|stop FOLDER
set -euo pipefail
if [ $# -ne 2 ] || { [ "$1" != start ] && [ "$1" != stop ]; }; then
    echo "Uso: $0 start|stop CARTELLA" >&2
    exit 2
fi
action=$1
folder=$2

bindir=${PG_BINDIR:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)}
if [ -z "$bindir" ] || [ ! -x "$bindir/initdb" ]; then
    echo "PostgreSQL non installato (manca initdb): eseguire scripts/install-deps.sh" >&2
    exit 1
fi

as_server() {
    if [ "$(id -u)" -eq 0 ]; then
        runuser -u postgres -- "$@"
    else
        "$@"
    fi
}

stop_server() {
    if [ -f "$folder/data/postmaster.pid" ]; then
        as_server "$bindir/pg_ctl" -D "$folder/data" -m immediate -w stop > /dev/null 2>&1 || true
    fi
    rm -rf "$folder"
}

if [ "$action" = stop ]; then
    stop_server
    exit 0
fi

# A folder left by a run that was stopped half way.
stop_server
mkdir -p "$folder"
chmod 700 "$folder"
[ "$(id -u)" -eq 0 ] && chown postgres: "$folder"

# Speed over durability: the cluster lives for one test run.
as_server "$bindir/initdb" -D "$folder/data" -U postgres -A trust -E UTF8 --locale=C.UTF-8 --no-sync \
    > "$folder/initdb.log" 2>&1 || { cat "$folder/initdb.log" >&2; exit 1; }
if ! as_server "$bindir/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 \
        -o "-c listen_addresses='' -k $folder -c fsync=off -c synchronous_commit=off -c full_page_writes=off \
            -c max_connections=200 -c shared_buffers=64MB" start > /dev/null; then
    cat "$folder/server.log" >&2
    exit 1
fi
echo "PostgreSQL di prova avviato in $folder"
