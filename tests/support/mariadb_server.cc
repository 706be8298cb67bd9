#include "tests/support/mariadb_server.h"

#include <csignal>
#include <filesystem>

namespace tavren::testing {

MariaDBServer::MariaDBServer() : DatabaseServer("mariadb", SIGTERM, std::chrono::seconds(20)) {
  const std::string data = dir_ / "data";
  // Temporary tables go to a folder of this server: servers started side by side by
  // parallel tests must not share /tmp names.
  const std::string tmp = dir_ / "tmp";
  std::filesystem::create_directories(data);
  std::filesystem::create_directories(tmp);
  if (!GiveFolderToServer()) return;
  if (!RunSetUp("mariadb-install-db",
                {"mariadb-install-db", "--no-defaults", "--datadir=" + data, "--auth-root-authentication-method=normal",
                 "--skip-test-db", "--tmpdir=" + tmp, "--skip-name-resolve"})) {
    return;
  }
  port_ = FreePort();
  Launch({"mariadbd", "--no-defaults", "--datadir=" + data, "--port=" + std::to_string(port_),
          "--bind-address=127.0.0.1", "--socket=" + (dir_ / "mariadb.sock"), "--tmpdir=" + tmp,
          "--pid-file=" + (dir_ / "mariadb.pid"), "--skip-grant-tables", "--skip-name-resolve",
          "--innodb-buffer-pool-size=64M", "--innodb-flush-log-at-trx-commit=0", "--skip-log-bin",
          "--character-set-server=utf8mb4", "--max-connections=200"},
         dir_ / "mariadb.log");
}

}  // namespace tavren::testing
