// What the started `driver` program's HTTP server holds for callers it does not know: a
// request is refused on its header (no route, no valid token) before its body is read, open
// connections are capped, and a header must arrive in time. Raw sockets, so that the test
// controls exactly which bytes are sent when.
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/driver_process.h"
#include "tests/support/etcd_server.h"
#include "tests/support/redis_server.h"
#include "tests/support/token.h"

namespace tavren {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// One client connection; reads give up after 20 s, so that a server that waits for bytes
// never sent fails the test instead of hanging it.
class Connection {
 public:
  explicit Connection(int port) : fd_(testing::ConnectLoopback(port)) {
    if (fd_ < 0) throw std::runtime_error("cannot connect");
    timeval limit{20, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  }
  ~Connection() { Close(); }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  void Send(const std::string& bytes) { ASSERT_TRUE(TrySend(bytes)); }
  // False when the connection has been reset.
  bool TrySend(const std::string& bytes) {
    return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
  }
  // Reads until `text` has arrived or the server closed the connection; what arrived.
  std::string ReadUntil(const std::string& text) {
    while (received_.find(text) == std::string::npos && Fill()) {
    }
    return received_;
  }
  // Reads until `n` whole answers (with a Content-Length) have arrived; false when the
  // connection ended first.
  bool ReadAnswers(int n) {
    while (CompleteAnswers() < n) {
      if (!Fill()) return false;
    }
    return true;
  }
  // Reads until the server closes the connection; false when it did not within the limit.
  bool ReadToEnd() {
    while (Fill()) {
    }
    return closed_;
  }
  // True when bytes (or the end) can be read within `wait`.
  bool Readable(std::chrono::milliseconds wait) {
    pollfd p{fd_, POLLIN, 0};
    return ::poll(&p, 1, static_cast<int>(wait.count())) > 0;
  }
  const std::string& received() const { return received_; }

 private:
  int CompleteAnswers() const {
    int n = 0;
    for (std::size_t at = 0;; ++n) {
      auto head_end = received_.find("\r\n\r\n", at);
      if (head_end == std::string::npos) return n;
      auto length_at = received_.find("Content-Length: ", at);
      std::size_t length = 0;
      if (length_at != std::string::npos && length_at < head_end) length = std::stoul(received_.substr(length_at + 16));
      if (received_.size() < head_end + 4 + length) return n;
      at = head_end + 4 + length;
    }
  }
  bool Fill() {
    char buf[4096];
    ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
    if (n > 0) {
      received_.append(buf, n);
      return true;
    }
    closed_ = n == 0;
    return false;
  }
  int fd_;
  std::string received_;
  bool closed_ = false;
};

// The body of the last answer in `raw` as JSON.
nlohmann::json LastBody(const std::string& raw) {
  auto at = raw.rfind("\r\n\r\n");
  return nlohmann::json::parse(at == std::string::npos ? "" : raw.substr(at + 4), nullptr, false);
}

class HttpLimits : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    servers_ = new Servers();
    testing::DriverProcess::Options o;
    o.redis = servers_->redis.address();
    o.etcd = servers_->etcd.endpoint();
    o.extra_app = {{"server", {{"http", {{"maxConnections", 2}, {"readHeaderTimeout", 1}}}}}};
    driver_ = new testing::DriverProcess(o);
  }
  static void TearDownTestSuite() {
    delete driver_;
    delete servers_;
  }
  static std::string Token() { return testing::MintToken({}); }

  struct Servers {
    testing::RedisServer redis;
    testing::EtcdServer etcd;
  };
  static inline Servers* servers_ = nullptr;
  static inline testing::DriverProcess* driver_ = nullptr;
};

// The header alone decides: each request announces a 10 MiB body that never comes, and is
// answered at once; the connection then closes (the body stays unread). "Expect:
// 100-continue" gets no "100 Continue" first, so a client never sends the body.
TEST_F(HttpLimits, RefusedOnTheHeaderBeforeTheBody) {
  struct Case {
    const char* name;
    std::string target;
    std::string authorization;
    std::size_t body_sent;  // bytes of the body sent with the header
    int status;
    long long code;
  } cases[] = {
      {"no token", "/driver/driverInstance", "", 0, 401, 401},
      {"a bad token", "/driver/driverInstance", "Bearer not.a.token", 0, 401, 100010001},
      {"no route", "/driver/nowhere", "Bearer " + Token(), 0, 404, 100030003},
      // The part of the body already sent is not read; the answer still reaches the client
      // (a close with unread bytes would reset the connection and lose it).
      {"no token, body on its way", "/driver/driverInstance", "", 256 << 10, 401, 401},
  };
  for (const auto& c : cases) {
    for (bool expect_continue : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (expect_continue ? ", Expect: 100-continue" : ""));
      Connection conn(driver_->http_port());
      std::string head = "POST " + c.target + " HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n" +
                         "Content-Length: 10485760\r\n";
      if (!c.authorization.empty()) head += "Authorization: " + c.authorization + "\r\n";
      if (expect_continue) head += "Expect: 100-continue\r\n";
      conn.Send(head + "\r\n" + std::string(c.body_sent, 'x'));
      ASSERT_TRUE(conn.ReadToEnd()) << "the server waited for the body: " << conn.received();
      EXPECT_THAT(conn.received(), StartsWith("HTTP/1.1 " + std::to_string(c.status)));
      EXPECT_THAT(conn.received(), Not(HasSubstr("100 Continue")));
      EXPECT_EQ(LastBody(conn.received())["code"], c.code);
      // A client still sending its body is not reset under it.
      if (c.body_sent > 0) EXPECT_TRUE(conn.TrySend(std::string(64 << 10, 'x'))) << "the connection was reset";
    }
  }
}

// With a valid token on a route, the body is read once the handler asks for it: after
// "100 Continue" for a client that waits for it, and the answer reflects the body sent.
TEST_F(HttpLimits, AdmittedRequestsReadTheirBodyWhenAskedFor) {
  const std::string body = "{not json";
  Connection conn(driver_->http_port());
  conn.Send("POST /driver/driverInstance HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
            "Authorization: Bearer " + Token() + "\r\nExpect: 100-continue\r\nContent-Length: " +
            std::to_string(body.size()) + "\r\n\r\n");
  ASSERT_THAT(conn.ReadUntil("\r\n\r\n"), StartsWith("HTTP/1.1 100 Continue"));
  conn.Send(body);
  ASSERT_TRUE(conn.ReadAnswers(2)) << conn.received();  // "100 Continue" and the answer
  EXPECT_THAT(conn.received(), HasSubstr("HTTP/1.1 400"));
  EXPECT_EQ(LastBody(conn.received())["code"], 100020001) << "the body was parsed";

  // Bodies that arrive with their header, pipelined on a kept-alive connection: each is
  // answered, and the connection stays open.
  Connection kept(driver_->http_port());
  std::string request = "POST /driver/driverInstance HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + Token() +
                        "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
                        "\r\n\r\n" + body;
  kept.Send(request + request);
  ASSERT_TRUE(kept.ReadAnswers(2)) << kept.received();
  EXPECT_EQ(LastBody(kept.received())["code"], 100020001);
  EXPECT_FALSE(kept.Readable(0ms)) << "closed after the answers";
}

// Two connections are the cap of this program: a third waits until one of them closes.
TEST_F(HttpLimits, ConnectionsBeyondTheCapWaitForOneToClose) {
  const std::string request = "GET /driver/nowhere HTTP/1.1\r\nHost: x\r\n\r\n";
  Connection first(driver_->http_port()), second(driver_->http_port());
  for (auto* c : {&first, &second}) {
    c->Send(request);
    ASSERT_TRUE(c->ReadAnswers(1)) << c->received();
    ASSERT_THAT(c->received(), StartsWith("HTTP/1.1 404"));
  }
  // Accepting paused when the second connection was accepted, before it was answered.
  Connection third(driver_->http_port());  // queued by the system, not accepted
  third.Send(request);
  EXPECT_FALSE(third.Readable(300ms)) << "answered beyond the cap";
  first.Close();
  ASSERT_TRUE(third.ReadAnswers(1)) << third.received();
  EXPECT_THAT(third.received(), StartsWith("HTTP/1.1 404"));
  EXPECT_GE(driver_->AwaitLog("connections open, the cap (App.Server.HTTP.MaxConnections)"), 1u);
}

// A header has a second to arrive; a kept-alive connection may idle longer than that
// between requests.
TEST_F(HttpLimits, HeaderReadTimeLimit) {
  Connection slow(driver_->http_port());
  slow.Send("GET /driver/nowhere HTTP/1.1\r\nHost:");
  // Closed long before the 120-second idle limit (the read gives up after 20 s).
  EXPECT_TRUE(slow.ReadToEnd()) << "the connection was not closed";
  EXPECT_EQ(slow.received(), "") << "closed without an answer";

  Connection idle(driver_->http_port());
  const std::string request = "GET /driver/nowhere HTTP/1.1\r\nHost: x\r\n\r\n";
  idle.Send(request);
  ASSERT_TRUE(idle.ReadAnswers(1)) << idle.received();
  std::this_thread::sleep_for(1500ms);  // the client idles past the header limit
  idle.Send(request);
  ASSERT_TRUE(idle.ReadAnswers(2)) << idle.received();
  EXPECT_NE(idle.received().find("HTTP/1.1 404", 1), std::string::npos) << idle.received();
}

}  // namespace
}  // namespace tavren
