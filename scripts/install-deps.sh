#!/usr/bin/env bash
# Installs every Debian package that building, testing and running the service needs.
# Idempotent and non-interactive; nothing else is downloaded by the build.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build ccache pkg-config git
  # libraries
  libgrpc++-dev libgrpc-dev protobuf-compiler-grpc libprotobuf-dev protobuf-compiler
  libboost1.81-dev libboost-url1.81-dev libcurl4-openssl-dev nlohmann-json3-dev libyaml-cpp-dev
  libcli11-dev libspdlog-dev libfmt-dev libsoci-dev libsqlite3-dev libpq-dev libmariadb-dev
  libhiredis-dev libcpp-jwt-dev libssl-dev libgmp-dev duktape-dev
  libgoogle-perftools-dev zlib1g-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # servers the tests and the run script start on loopback
  redis-server redis-tools etcd-server etcd-client postgresql mariadb-server mariadb-client sqlite3
  # the Prometheus text parser the metrics test scrapes with
  python3 python3-prometheus-client
  # load generator for the HTTP benchmark; curl for the run script
  wrk curl procps
  # a real browser for the tests of the API document viewer (headless)
  chromium
  # the fuzzing build (scripts/fuzz.sh): clang with libFuzzer and the sanitizer runtimes, and
  # llvm-symbolizer for readable crash stacks. Version 16, because clang 14 cannot compile
  # libstdc++'s std::expected, which every layer returns (docs/fuzzing.md).
  clang-16 libclang-rt-16-dev libfuzzer-16-dev llvm-16
)

# PostgreSQL and MariaDB refuse to run as root: tests started as root run them as this
# unprivileged account (needs the passwd package's useradd, present on every Debian).
if ! id -u tavren-test >/dev/null 2>&1; then
  if [ "$(id -u)" -eq 0 ]; then useradd --system --no-create-home --shell /usr/sbin/nologin tavren-test
  else sudo useradd --system --no-create-home --shell /usr/sbin/nologin tavren-test; fi
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"

# The packaged database and cache servers must not run as system services here:
# tests start their own instances on free loopback ports.
for svc in redis-server postgresql mariadb etcd; do
  if command -v systemctl >/dev/null 2>&1; then $SUDO systemctl disable --now "$svc" >/dev/null 2>&1 || true; fi
done
