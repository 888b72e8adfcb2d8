#!/usr/bin/env bash
# Runs a command under an X server of its own and ends the server after it.
#   scripts/with-own-x-server.sh <command> [arguments...]
# The server picks a free display number itself (-displayfd), so any number
# of these can start at once; xvfb-run -a picks one from the lock files first
# and races with another started at the same moment. The server takes only
# clients that show its cookie, written for every display number because the
# number is not known before the server starts.
set -euo pipefail
(($#)) || { echo "usage: $0 <command> [arguments...]" >&2; exit 2; }

work=$(mktemp -d)
server=""
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# An authority entry of family "wild" (0xffff) with an empty address and an
# empty display number matches every display; then MIT-MAGIC-COOKIE-1 and
# its sixteen bytes.
cookie=$(mcookie)
{
  printf '\xff\xff\x00\x00\x00\x00\x00\x12MIT-MAGIC-COOKIE-1\x00\x10'
  printf "$(sed 's/../\\x&/g' <<<"$cookie")"
} >"$work/Xauthority"

Xvfb -displayfd 3 -auth "$work/Xauthority" -nolisten tcp -screen 0 1600x1200x24 \
  3>"$work/display" 2>"$work/server.log" &
server=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "$0: the X server did not start:" >&2
  cat "$work/server.log" >&2
  exit 1
fi

status=0
DISPLAY=":$(head -n1 "$work/display")" XAUTHORITY="$work/Xauthority" "$@" || status=$?
exit "$status"
