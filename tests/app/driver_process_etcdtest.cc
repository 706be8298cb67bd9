// The built `driver` program as a process, with a real Redis and a real etcd.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "internal/model/entity/store.h"
#include "sdk/driver_client.h"
#include "service/etcd/etcd.h"
#include "tests/support/driver_settings.h"
#include "tests/support/etcd_server.h"
#include "tests/support/instances.h"
#include "tests/support/process.h"
#include "tests/support/redis_server.h"

namespace tavren {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::Not;

int ListenLoopback(int* port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  // Zeroing the address leaves `sin_port` at 0, which asks bind for any free port; getsockname
  // below then reads back the one that was given.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0) {
    throw std::runtime_error("cannot listen on loopback");
  }
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  *port = ntohs(addr.sin_port);
  return fd;
}

// Returns a connected socket that the caller closes, or -1 when nothing accepts on the port.
// Callers must test for -1 before they read or write.
int ConnectLoopback(int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<uint16_t>(port));
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// A TCP relay in front of etcd that counts the connections made through it.
class CountingProxy {
 public:
  // The listener is opened before the thread starts, so `port()` is valid once the constructor
  // returns, and a client that connects before the first accept waits in the listen backlog.
  explicit CountingProxy(int target) : target_(target) {
    listener_ = ListenLoopback(&port_);
    thread_ = std::thread([this] { AcceptLoop(); });
  }
  // The order matters. `stop_` is set first so that the relays leave their loops, then shutting
  // down the listener wakes a blocked accept. The accept thread is joined before `relays_` is
  // walked, because it is the one that appends to that vector.
  ~CountingProxy() {
    stop_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    thread_.join();
    for (auto& t : relays_) t.join();
  }
  int port() const { return port_; }
  int connections() const { return connections_.load(); }

 private:
  void AcceptLoop() {
    while (!stop_) {
      int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      // Counted before the target is dialled, so a connection counts even when the target cannot
      // be reached.
      ++connections_;
      // A failed dial gives -1, which is still handed to Relay: it skips its loop and closes the
      // client's socket.
      int server = ConnectLoopback(target_);
      relays_.emplace_back([this, client, server] { Relay(client, server); });
    }
  }
  // Copies bytes both ways between two sockets until either side ends, and owns both: they are
  // closed here and nowhere else. An end of stream on one side closes the whole pair, so
  // half-closed connections are not kept.
  void Relay(int a, int b) {
    char buf[16384];
    while (b >= 0 && !stop_) {
      pollfd fds[2] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
      // The 200 ms limit lets an idle relay look at `stop_` again. On a timeout poll returns 0
      // with no events set, both sides are skipped and the loop condition is tested.
      if (::poll(fds, 2, 200) < 0) break;
      bool closed = false;
      for (int i = 0; i < 2 && !closed; ++i) {
        // A hang-up or an error also goes on to the read, whose result of 0 or less ends the
        // relay.
        if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
        // `1 - i` picks the opposite socket: data read from 0 is written to 1, and the reverse. A
        // short write counts as a closed connection, so bytes are not silently dropped from a
        // stream that goes on.
        if (n <= 0 || ::write(fds[1 - i].fd, buf, n) != n) closed = true;
      }
      if (closed) break;
    }
    ::close(a);
    if (b >= 0) ::close(b);
  }

  int target_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::thread thread_;
  std::vector<std::thread> relays_;
};

// `status` stays 0 when the answer is too short to hold a status line.
struct HttpAnswer {
  int status = 0;
  std::string head;
  std::string body;
};

// Reads until the server closes the connection, which is why the request sends `Connection:
// close`; on a kept-alive connection the read loop would wait on. The body is kept as it came,
// with no transfer decoding.
HttpAnswer HttpGet(int port, const std::string& path) {
  int fd = ConnectLoopback(port);
  if (fd < 0) throw std::runtime_error("cannot connect to the HTTP port");
  std::string req = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  (void)::write(fd, req.data(), req.size());
  std::string raw;
  char buf[4096];
  ssize_t n;
  while ((n = ::read(fd, buf, sizeof buf)) > 0) raw.append(buf, n);
  ::close(fd);
  HttpAnswer a;
  auto split = raw.find("\r\n\r\n");
  a.head = raw.substr(0, split);
  a.body = split == std::string::npos ? "" : raw.substr(split + 4);
  // In "HTTP/1.1 404 Not Found" the version and the space take 9 characters, so the three from
  // index 9 are "404".
  if (raw.size() > 12) a.status = std::stoi(raw.substr(9, 3));
  return a;
}

// Throws when no client can be made, so a test gets a usable client or fails at once.
std::shared_ptr<etcd::Client> EtcdClient(const testing::EtcdServer& server) {
  config::EtcdConfig c;
  c.Endpoints = {server.endpoint()};
  c.DialTimeout = 5;
  auto [client, err] = etcd::NewConn(c);
  if (err) throw std::runtime_error(err.Text());
  return client;
}

TEST(DriverProcess, ServesRegistersAndStopsOnSigterm) {
  testing::RedisServer redis;
  testing::EtcdServer etcd;
  testing::TempDir dir;
  auto conf = testing::WriteDriverSettings(dir, "driver-proc", redis.address(), etcd.port());
  std::string log = dir / "driver.log";
  testing::ChildProcess driver({DRIVER_BINARY, "--conf", conf}, log);
  const auto [http_port, grpc_port] = testing::AwaitServicePorts(testing::PortsFile(dir), driver, log);
  EXPECT_THAT(testing::ReadFile(log),
              HasSubstr(fmt::format("listening: http port {}, grpc port {}", http_port, grpc_port)));

  auto answer = HttpGet(http_port, "/driver/x");
  EXPECT_EQ(answer.status, 404);
  EXPECT_THAT(answer.head, HasSubstr("X-Trace-Id: trace-id-"));
  EXPECT_THAT(answer.body, HasSubstr("\"code\":100030003"));
  EXPECT_THAT(answer.body, HasSubstr("未找到请求路由"));

  auto client = EtcdClient(etcd);
  auto prefix = std::string("/microservices/driver-proc/");
  // The registration follows the listeners; watch for it rather than guess a delay.
  auto start = client->Get(Context::Background(), prefix, true);
  ASSERT_TRUE(start.has_value());
  if (start->kvs.empty()) {
    std::promise<void> put;
    std::atomic<bool> once{false};
    // Watching from the revision after the read leaves no gap: if the read saw revision 7, the
    // watch begins at 8 and also delivers a registration written between the two calls.
    auto w = client->Watch(prefix, start->revision + 1, [&](const std::vector<etcd::Event>&) {
      // A second `set_value` on the same promise would throw, so only the first batch of events
      // sets it.
      if (!once.exchange(true)) put.set_value();
    });
    ASSERT_EQ(put.get_future().wait_for(15s), std::future_status::ready) << testing::ReadFile(log);
  }
  auto keys = client->Get(Context::Background(), prefix, true);
  ASSERT_EQ(keys->kvs.size(), 1u);
  EXPECT_THAT(keys->kvs[0].value, HasSubstr(fmt::format("\"grpc://127.0.0.1:{}\"", grpc_port)));

  // A driver of a stored instance connects its six streams; its heartbeat answers SERVING,
  // an unknown id's not.
  config::DatabaseConfig db;
  db.DBType = "sqlite3";
  db.Sqlite3.Path = dir / "data/driver.db";
  // The instance is saved straight into the database file, before the sdk driver that names it
  // connects.
  auto store = sqlstore::NewDB(db);
  ASSERT_TRUE(store) << store.error().Text();
  auto saved = entity::SaveRecord(*store->first, Context::Background(), "project_1",
                                  testing::Instance("instance-1", "one"));
  ASSERT_TRUE(saved) << saved.error().Text();
  store->second();
  sdk::Options o;
  o.target = fmt::format("127.0.0.1:{}", grpc_port);
  o.identity = {"project_1", "modbus", "modbus-driver", "instance-1"};
  o.heartbeat_interval = 0ms;
  sdk::DriverClient sdk_driver(o);
  sdk_driver.Start();
  ASSERT_TRUE(sdk_driver.WaitReady(15s)) << testing::ReadFile(log);
  auto health = sdk_driver.HealthCheck();
  ASSERT_TRUE(health.has_value()) << health.error().Text();
  EXPECT_EQ(health->status(), driver::HealthCheckResponse::SERVING);
  sdk::Options stranger = o;
  // Differs from the connected driver only in its service id, and is never started: the health
  // check is its one call.
  stranger.identity.ServiceId = "not-connected";
  auto unknown = sdk::DriverClient(stranger).HealthCheck();
  ASSERT_TRUE(unknown.has_value());
  EXPECT_EQ(unknown->status(), driver::HealthCheckResponse::SERVICE_UNKNOWN);
  sdk_driver.Stop();

  driver.Signal(SIGTERM);
  EXPECT_EQ(driver.Wait(30s), 0) << testing::ReadFile(log);
  // Read again after the process has ended, so that the lines written during the stop are
  // included.
  auto text = testing::ReadFile(log);
  EXPECT_THAT(text, HasSubstr("接收到信号[terminated]"));
  EXPECT_THAT(text, HasSubstr("服务退出"));
  EXPECT_TRUE(client->Get(Context::Background(), prefix, true)->kvs.empty()) << "the registration is withdrawn";
  EXPECT_FALSE(std::filesystem::exists(testing::PortsFile(dir))) << "the ports file is removed at the stop";
}

TEST(DriverProcess, UnreachableRedisEndsTheStartBeforeTheEtcdClient) {
  testing::EtcdServer etcd;
  // The service is given the proxy's port as its etcd endpoint, so its connections to etcd pass
  // through the counter.
  CountingProxy proxy(etcd.port());
  testing::TempDir dir;
  int dead_redis = testing::FreePort();
  auto conf = testing::WriteDriverSettings(dir, "driver-noredis", "127.0.0.1:" + std::to_string(dead_redis),
                                           proxy.port());
  std::string out;
  int status = testing::RunCommand({DRIVER_BINARY, "--conf", conf}, &out);
  EXPECT_EQ(status, 1) << out;
  EXPECT_THAT(out, HasSubstr("Redis客户端Ping错误"));
  EXPECT_THAT(out, Not(HasSubstr("服务退出")));
  // One connection: the settings pass. The etcd client of the object graph is never built.
  EXPECT_EQ(proxy.connections(), 1) << out;
}

TEST(DriverProcess, UnreachableDatabaseEndsTheStart) {
  testing::RedisServer redis;
  testing::EtcdServer etcd;
  testing::TempDir dir;
  auto conf = testing::WriteDriverSettings(dir, "driver-nodb", redis.address(), etcd.port());
  // Appended with an indent of two, the `database` block joins the last top-level mapping of the
  // written settings, so that file has to end inside `app`.
  std::ofstream(conf, std::ios::app) << "  database:\n    dbType: postgres\n    postgres:\n      host: 127.0.0.1\n"
                                     << "      port: " << testing::FreePort() << "\n      user: x\n      dbName: x\n";
  std::string out;
  EXPECT_EQ(testing::RunCommand({DRIVER_BINARY, "--conf", conf}, &out), 1) << out;
  EXPECT_THAT(out, HasSubstr("gormdb db ping err"));
  EXPECT_THAT(out, Not(HasSubstr("服务退出")));
}

TEST(DriverProcess, RemoteSettings) {
  testing::RedisServer redis;
  testing::EtcdServer etcd;
  testing::TempDir dir;
  auto client = EtcdClient(etcd);
  // etcd sets runMode and the server name; the file sets the server name too and wins.
  ASSERT_FALSE(client->Put(Context::Background(), "/config/driver-remote/app.yaml",
                           "app:\n  runMode: release\n  serverName: from-etcd\n  printConfig: true\n"));
  auto conf = testing::WriteDriverSettings(dir, "driver-remote", redis.address(), etcd.port());
  std::string log = dir / "driver.log";
  testing::ChildProcess driver({DRIVER_BINARY, "--conf", conf}, log);
  // Waiting for the ports means the start has got as far as listening before the log is read.
  testing::AwaitServicePorts(testing::PortsFile(dir), driver, log);
  auto text = testing::ReadFile(log);
  EXPECT_THAT(text, HasSubstr("服务启动，运行模式：release"));
  EXPECT_THAT(text, HasSubstr("\"ServerName\": \"driver-remote\""));
  driver.Signal(SIGTERM);
  EXPECT_EQ(driver.Wait(30s), 0);
}

TEST(DriverProcess, RemoteSettingsFailures) {
  // A running etcd is needed for the empty prefix case too: with a reachable server, the prefix is
  // what makes the start fail.
  testing::EtcdServer etcd;
  testing::TempDir dir;
  struct Case {
    const char* name;
    std::string etcd_config;
    int etcd_port;
    const char* message;
  } cases[] = {
      {"empty prefix", "", etcd.port(), "get etcd config err, path invalid"},
      {"etcd unreachable", "/config/x/", testing::FreePort(), "context deadline exceeded"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = dir / "config.yaml";
    // Opening the stream truncates the file, so each case replaces the settings of the one before.
    std::ofstream(path) << "app:\n  serverName: x\n  etcdConfig: \"" << c.etcd_config << "\"\n"
                        << "  etcd:\n    endpoints: [\"127.0.0.1:" << c.etcd_port << "\"]\n    dialTimeout: 1\n";
    std::string out;
    EXPECT_EQ(testing::RunCommand({DRIVER_BINARY, "--conf", path}, &out), 1);
    EXPECT_THAT(out, HasSubstr(c.message));
    EXPECT_THAT(out, Not(HasSubstr("服务启动"))) << "settings fail before the first log line";
  }
}

}  // namespace
}  // namespace tavren
