#!/usr/bin/env bash
# Runs `scripts/run --demo` on the programs of a build (a fresh data folder; the service and
# the simulators on ports they pick themselves, read back from the lines printed), runs
# the curl lines it prints exactly as printed and checks their answers, then sends SIGINT to
# the script as Ctrl-C would and checks that everything stopped cleanly, the service first.
#
#   run_demo_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail

SRC="$1"
BUILD="$2"
WORK="$(mktemp -d)"
demo_pid=""
finish() {
  if [ -n "$demo_pid" ] && kill -0 "$demo_pid" 2>/dev/null; then kill -TERM "$demo_pid" 2>/dev/null || true; fi
  rm -rf "$WORK"
}
trap finish EXIT
fail() {
  echo "FAIL: $*" >&2
  echo "--- demo output" >&2
  cat "$WORK/out" >&2 || true
  echo "--- service log" >&2
  tail -40 "$WORK/run/logs/driver.log" >&2 || true
  exit 1
}

# Redis and etcd need their ports up front; the service and the simulators take port 0.
read -r REDIS_PORT ETCD_PORT ETCD_PEER_PORT < <(/usr/bin/python3 -c '
import socket
socks = [socket.socket() for _ in range(3)]
for s in socks: s.bind(("127.0.0.1", 0))
print(" ".join(str(s.getsockname()[1]) for s in socks))')
export REDIS_PORT ETCD_PORT ETCD_PEER_PORT HTTP_PORT=0 GRPC_PORT=0 PLATFORM_PORT=0 OPS_PORT=0
export RUN_DIR="$WORK/run" BUILD_DIR="$BUILD" SKIP_BUILD=1

# Started from a script, a background job ignores SIGINT, and bash cannot trap a signal
# ignored on entry: the wrapper gives the demo SIGINT's default back, as a terminal would.
exec 3< <(exec /usr/bin/python3 -c 'import os, signal, sys
signal.signal(signal.SIGINT, signal.SIG_DFL)
os.execvp(sys.argv[1], sys.argv[1:])' "$SRC/scripts/run" --demo 2>&1)
demo_pid=$!

# Reads the demo's output until the last curl line is printed.
: >"$WORK/out"
while IFS= read -r -t 180 line <&3; do
  echo "$line" >>"$WORK/out"
  if [[ "$line" =~ ^curl\ -s\ http://127\.0\.0\.1:[0-9]+/driver/metrics$ ]]; then break; fi
done
grep -Eq "^curl -s http://127.0.0.1:[0-9]+/driver/metrics$" "$WORK/out" || fail "the demo printed no curl lines"
# The ports the programs bound, as the demo reports them.
port_of() { sed -n "s|^scripts/run: $1 on [a-z:/]*127.0.0.1:\([0-9][0-9]*\).*|\1|p" "$WORK/out" | head -1; }
HTTP_PORT="$(port_of driver)"
GRPC_PORT="$(sed -n 's|^scripts/run: driver on .* and grpc://127.0.0.1:\([0-9][0-9]*\).*|\1|p' "$WORK/out" | head -1)"
PLATFORM_PORT="$(port_of platform-sim)"
OPS_PORT="$(port_of ops-sim)"
for port in "$HTTP_PORT" "$GRPC_PORT" "$PLATFORM_PORT" "$OPS_PORT"; do
  [[ "$port" =~ ^[1-9][0-9]*$ ]] || fail "the demo did not name the ports it bound"
done

# The settings written by scripts/run hold secrets: readable by their owner only.
mode="$(stat -c %a "$WORK/run/config.yaml")"
[ "$mode" = 600 ] || fail ".run/config.yaml has mode $mode, not 600"

# The token is printed once, as a line to paste; the curl lines name it as $TOKEN.
[ "$(grep -c '^TOKEN=' "$WORK/out")" = 1 ] || fail "the demo did not print TOKEN=... exactly once"
TOKEN="$(sed -n 's/^TOKEN=//p' "$WORK/out")"
[ -n "$TOKEN" ] || fail "the printed token is empty"
! grep '^curl ' "$WORK/out" | grep -qF -- "$TOKEN" || fail "a curl line spells the token out"
[ "$(grep '^curl ' "$WORK/out" | grep -cF 'Bearer $TOKEN')" = 6 ] || fail "not every API line uses \$TOKEN"
export TOKEN

# Runs the printed line that contains $1 in a shell that has TOKEN set, as after pasting the
# TOKEN= line; its answer goes to stdout.
run_line() {
  local line
  line="$(grep -F -- "$1" "$WORK/out" | grep '^curl ' | head -1)"
  [ -n "$line" ] || fail "no printed line with $1"
  bash -c "$line"
}

status="$(run_line /driver/driver/status)"
echo "$status" | grep -q '"driverType":"modbus"' || fail "status: $status"
schema="$(run_line /driver/modbus/schema)"
echo "$schema" | grep -q '设备地址' || fail "schema: $schema"
# Each driver operation is answered by the simulated driver by its rules.
answer="$(run_line /driver/driver/command)"
[ "$answer" = '{"executed":true,"message":"pump started"}' ] || fail "command: $answer"
answer="$(run_line /tag)"
[ "$answer" = '{"written":true}' ] || fail "tag write: $answer"
answer="$(run_line /driver/driver/batchRun)"
echo "$answer" | grep -q '^"[0-9a-f-]\{36\}"$' || fail "batch: $answer"
# The command and the tag write left their records, each with a successful log entry, and
# the list joins the platform's table.
records="$(run_line /driver/instruct)"
echo "$records" | /usr/bin/python3 -c '
import json, sys
records = json.load(sys.stdin)
command = [r for r in records if (r.get("command") or {}).get("name") == "start"]
tag = [r for r in records if (r.get("tag") or {}).get("id") == "temperature"]
done = lambda r: r["table"]["name"] == "水泵" and [l["status"] for l in r.get("logs", [])] == ["成功"]
assert any(map(done, command)) and all(map(done, tag)), records
' || fail "instruction records: $records"
metrics="$(run_line /driver/metrics)"
echo "$metrics" | grep -q '^driver_connected 1$' || fail "metrics: no connected driver"
echo "$metrics" | grep -q 'driver_requests_total{kind="schema",outcome="ok"} 1' || fail "metrics: schema request not counted"
echo "$metrics" | grep -q 'driver_commands_total{op="command",outcome="ok"} 1' || fail "metrics: command not counted"
! echo "$metrics" | grep -q "$(cut -c1-20 "$WORK/run/signing-key")" || fail "metrics show the signing key"

# Ctrl-C: the service stops first and leaves etcd in order; the script ends.
kill -INT "$demo_pid"
cat <&3 >>"$WORK/out" || true
wait "$demo_pid" 2>/dev/null || true
demo_pid=""
grep -q "服务退出" "$WORK/run/logs/driver.log" || fail "the service did not stop cleanly"
! grep -q "Deadline Exceeded" "$WORK/run/logs/driver.log" || fail "deregistration ran into a stopped etcd"
for port in "$HTTP_PORT" "$GRPC_PORT" "$ETCD_PORT" "$REDIS_PORT" "$PLATFORM_PORT" "$OPS_PORT"; do
  ! (echo >"/dev/tcp/127.0.0.1/$port") 2>/dev/null || fail "port $port still open after Ctrl-C"
done
echo "demo: ok"
