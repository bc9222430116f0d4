#!/usr/bin/env bash
# start <dir> | stop <dir>: a private MariaDB server on 127.0.0.1 for tests.
# On start prints the environment the tests read (KV_MYSQL_*).
set -euo pipefail
cmd="$1"; DIR="$2"
case "$cmd" in
start)
  # Temporary tables in a folder of their own, apart from the tests' private
  # servers (with a shared /tmp the server crashed in schema queries under load).
  rm -rf "$DIR"; mkdir -p "$DIR/data" "$DIR/tmp"
  mariadb-install-db --no-defaults --datadir="$DIR/data" --tmpdir="$DIR/tmp" --auth-root-authentication-method=normal \
      --skip-test-db >"$DIR/install.log" 2>&1
  while :; do
    PORT=$(( (RANDOM % 30000) + 20000 ))
    (exec 3<>"/dev/tcp/127.0.0.1/$PORT") 2>/dev/null || break
  done
  mariadbd --no-defaults --datadir="$DIR/data" --socket="$DIR/mysql.sock" --port="$PORT" \
      --bind-address=127.0.0.1 --user=root --pid-file="$DIR/mysqld.pid" --tmpdir="$DIR/tmp" \
      --character-set-server=latin1 --skip-name-resolve --innodb-buffer-pool-size=64M \
      --log-error="$DIR/error.log" >/dev/null 2>&1 &
  for _ in $(seq 1 100); do
    mariadb --no-defaults -uroot --socket="$DIR/mysql.sock" -e 'SELECT 1' >/dev/null 2>&1 && break
    sleep 0.2
  done
  mariadb --no-defaults -uroot --socket="$DIR/mysql.sock" <<SQL
CREATE DATABASE IF NOT EXISTS kvtest;
CREATE USER IF NOT EXISTS 'kvtest'@'127.0.0.1' IDENTIFIED BY 'kvtest';
CREATE USER IF NOT EXISTS 'kvtest'@'localhost' IDENTIFIED BY 'kvtest';
GRANT ALL PRIVILEGES ON *.* TO 'kvtest'@'127.0.0.1' WITH GRANT OPTION;
GRANT ALL PRIVILEGES ON *.* TO 'kvtest'@'localhost' WITH GRANT OPTION;
FLUSH PRIVILEGES;
SQL
  echo "KV_MYSQL_HOST=127.0.0.1 KV_MYSQL_PORT=$PORT KV_MYSQL_USER=kvtest KV_MYSQL_PASSWORD=kvtest KV_MYSQL_DATABASE=kvtest"
  ;;
stop)
  if [ -f "$DIR/mysqld.pid" ]; then
    kill "$(cat "$DIR/mysqld.pid")" 2>/dev/null || true
    for _ in $(seq 1 50); do [ -f "$DIR/mysqld.pid" ] || break; sleep 0.2; done
  fi
  ;;
esac
