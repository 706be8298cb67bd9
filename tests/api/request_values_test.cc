// What handlers read from a request beside its body: the trigger type and the client's IP.
#include <gtest/gtest.h>

#include "internal/api/request_values.h"

namespace tavren::api {
namespace {

// Checks, on requests built in memory without a server, what TriggerType takes from the headers
// and ClientIP from the peer address. Header names match in any case, and an empty Request-Type
// counts as absent.
httpx::Request Make(httpx::Headers headers = {}) {
  auto r = httpx::Request::Make("POST", "/driver/driver/command", std::move(headers), "", Context::Background());
  EXPECT_TRUE(r.has_value());
  return std::move(*r);
}

TEST(RequestValues, TriggerTypeDefaultsToUser) {
  EXPECT_EQ(TriggerType(Make()), "user");
  httpx::Headers empty;
  empty.Set("Request-Type", "");
  EXPECT_EQ(TriggerType(Make(empty)), "user");
  httpx::Headers service;
  service.Set("request-type", "service");
  EXPECT_EQ(TriggerType(Make(service)), "service");
}

TEST(RequestValues, ClientIPIsThePeersAddress) {
  // The port is what follows the last colon, so unbracketed IPv6 peers keep their inner colons:
  // "::1:8080" gives "::1". An empty address stays empty.
  struct Case {
    const char* remote;
    const char* ip;
  } cases[] = {
      {"10.1.2.3:51234", "10.1.2.3"},
      {"::1:8080", "::1"},
      {"fe80::1:2:3:4:443", "fe80::1:2:3:4"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.remote);
    httpx::Headers forwarded;
    forwarded.Set("X-Forwarded-For", "203.0.113.9");  // never consulted
    auto r = Make(forwarded);
    r.SetRemoteAddress(c.remote);
    EXPECT_EQ(ClientIP(r), c.ip);
  }
}

}  // namespace
}  // namespace tavren::api
