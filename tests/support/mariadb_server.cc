/*
 * Fills a fresh data folder with mariadb-install-db and starts mariadbd on it; Execute then runs
 * SQL through the command-line client. The steps depend on each other: folders, hand-over to the
 * server's user, set-up, launch. A failed preparation step ends the constructor early without an
 * exception, leaving no server launched.
 */
#include "tests/support/mariadb_server.h"

#include <csignal>
#include <filesystem>

namespace tavren::testing {

MariaDBServer::MariaDBServer(Access access) : DatabaseServer("mariadb", SIGTERM, std::chrono::seconds(20)) {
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
  // Drawn after the set-up, close to the launch, which leaves less time for another process to
  // take the port.
  port_ = FreePort();
  std::vector<std::string> argv = {
      "mariadbd", "--no-defaults", "--datadir=" + data, "--port=" + std::to_string(port_),
      "--bind-address=127.0.0.1", "--socket=" + (dir_ / "mariadb.sock"), "--tmpdir=" + tmp,
      "--pid-file=" + (dir_ / "mariadb.pid"), "--skip-name-resolve", "--innodb-buffer-pool-size=64M",
      "--innodb-flush-log-at-trx-commit=0", "--skip-log-bin", "--character-set-server=utf8mb4",
      "--max-connections=200"};
  // mariadb-install-db with --skip-name-resolve made root@127.0.0.1 without a password.
  if (access == Access::kAnyUser) argv.push_back("--skip-grant-tables");
  // Socket, pid file and log lie in this server's own folder, so servers running side by side do
  // not collide.
  Launch(std::move(argv), dir_ / "mariadb.log");
}

std::string MariaDBServer::Execute(const std::string& sql) const {
  std::string out;
  const int rc = RunCommand({"mariadb", "--no-defaults", "--protocol=tcp", "-h", "127.0.0.1", "-P",
                             std::to_string(port_), "-u", user(), "-e", sql},
                            &out);
  // The status is part of the text, so a client that fails without printing anything still yields
  // a non-empty result.
  return rc == 0 ? std::string() : "mariadb client failed (" + std::to_string(rc) + "): " + out;
}

}  // namespace tavren::testing
