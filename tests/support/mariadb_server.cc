#include "tests/support/mariadb_server.h"

#include <csignal>
#include <filesystem>

#include "tests/support/postgres_server.h"

namespace tavren::testing {

MariaDBServer::MariaDBServer() {
  const std::string data = dir_ / "data";
  // Temporary tables go to a folder of this server: servers started side by side by
  // parallel tests must not share /tmp names.
  const std::string tmp = dir_ / "tmp";
  std::filesystem::create_directories(data);
  std::filesystem::create_directories(tmp);
  if (auto e = GiveToServerUser(dir_.path()); !e.empty()) {
    error_ = "mariadb: " + e;
    return;
  }
  std::string out;
  int rc = RunCommand(AsServerUser({"mariadb-install-db", "--no-defaults", "--datadir=" + data,
                                    "--auth-root-authentication-method=normal", "--skip-test-db", "--tmpdir=" + tmp,
                                    "--skip-name-resolve"}),
                      &out);
  if (rc != 0) {
    error_ = "mariadb: mariadb-install-db failed (" + std::to_string(rc) + "): " + out;
    return;
  }
  port_ = FreePort();
  const std::string log = dir_ / "mariadb.log";
  process_ = ChildProcess(
      AsServer({"mariadbd", "--no-defaults", "--datadir=" + data, "--port=" + std::to_string(port_),
                    "--bind-address=127.0.0.1", "--socket=" + (dir_ / "mariadb.sock"), "--tmpdir=" + tmp,
                    "--pid-file=" + (dir_ / "mariadb.pid"), "--skip-grant-tables", "--skip-name-resolve",
                    "--innodb-buffer-pool-size=64M", "--innodb-flush-log-at-trx-commit=0", "--skip-log-bin",
                    "--character-set-server=utf8mb4", "--max-connections=200"},
               "TERM"),
      log);
  if (!WaitForPort(port_, std::chrono::seconds(60))) {
    error_ = "mariadb did not start listening on 127.0.0.1:" + std::to_string(port_) + ": " + ReadFile(log);
  }
}

MariaDBServer::~MariaDBServer() {
  if (process_.pid() > 0) {
    process_.Signal(SIGTERM);
    process_.Wait(std::chrono::seconds(20));
  }
}

}  // namespace tavren::testing
