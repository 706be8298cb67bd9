// Raw HTTP requests through the service's own handler chain and route table: request
// metrics, trace id, recovery, localisation, cross-origin handling, the token middleware,
// compression and the handlers of every route family with their JSON body readers, over the
// object graph BuildObjects makes for the service (with the fakes of http_fakes.h in place
// of Redis, the database and the platform's services; the operation service is never
// reached, as the operation client has no key to sign with).
//
// An input is what a client writes on one connection: up to kMaxRequests requests, read as
// the HTTP server reads them (Beast's parser with the server's limits) and built into a
// Request as the server builds it. The store is emptied before each input, so that a request
// may read what an earlier one of the same input wrote and an input's outcome is its own.
// Paths naming "pprof" are not served: the CPU profile endpoint blocks for its duration.
//
// Properties of every answer: an answer declared as JSON parses (after gzip when
// compressed), an error answer carries an integer "code", and a request for a route of the
// table (the metrics endpoint aside) without a token never gets past the token middleware
// (401, or 403 from the cross-origin check in front of it).
//
// The harness signs nothing: tokens in the corpus are signed with kSigningKey.
#include <unistd.h>
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include <boost/asio/buffer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <nlohmann/json.hpp>

#include "fuzz/check.h"
#include "fuzz/http_fakes.h"
#include "internal/apidoc/apidoc.h"
#include "internal/config/config.h"
#include "internal/injector.h"
#include "service/app/http_server.h"
#include "service/auth/auth.h"
#include "service/cron/cron.h"
#include "service/httpx/request.h"
#include "service/httpx/respond.h"
#include "service/logger/logger.h"
#include "service/middleware/token.h"

namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace fs = std::filesystem;
using nlohmann::json;
using namespace tavren;

constexpr int kMaxRequests = 8;
// The key the corpus's tokens are signed with (HS512); see docs/fuzzing.md.
constexpr const char* kSigningKey = "fuzz-signing-key";

// Translations of a few codes, so that localisation and its placeholders take part.
void WriteLocales(const fs::path& dir) {
  fs::create_directories(dir);
  std::ofstream(dir / "en.yaml") << "401: \"token not found\"\n100020001: \"bad request {{.Field}}\"\n"
                                    "100030003:\n  other: \"no route\"\n";
  std::ofstream(dir / "zh-CN.yaml") << "401: \"未找到令牌\"\n";
}

struct Service {
  std::shared_ptr<fuzz::MemoryStore> store = std::make_shared<fuzz::MemoryStore>();
  std::unique_ptr<app::HttpServer> server;  // built, never started: only its router serves
};

Service& TheService() {
  static Service* service = [] {
    auto* s = new Service;
    auto locales = fs::temp_directory_path() / ("http-fuzz-locales-" + std::to_string(::getpid()));
    WriteLocales(locales);

    auto& c = config::C;
    c.App.ServerName = "driver";
    c.App.RunMode = "release";
    c.App.Swagger = true;
    c.App.Metrics = true;
    c.App.LocaleDir = locales.string();
    c.App.Server.HTTP.Host = "127.0.0.1";
    c.App.JWTAuth.SigningKey = kSigningKey;
    c.App.JWTAuth.Expired = 3600;
    c.App.JWTAuth.RedisPrefix = "fuzz:";
    c.App.Root.UserName = "root";
    c.App.CORS.Enable = true;
    c.App.CORS.AllowOrigins = {"http://localhost", "https://*.example.com"};
    c.App.CORS.AllowCredentials = true;
    c.App.CORS.MaxAge = 600;
    c.App.GZIP.Enable = true;
    c.App.GZIP.ExcludedExtentions = {".png"};
    c.Service.Timeout = 60;
    c.Service.ScriptTimeout = 5;
    c.Service.ScriptMemoryLimit = 64;
    c.Service.BatchLogExpiry = 2;  // batch logs of earlier inputs do not pile up
    c.Service.BatchConcurrency = 64;

    // Debug lines written and thrown away: their formatting takes part too.
    FUZZ_CHECK(std::freopen("/dev/null", "w", stdout) != nullptr, "stdout to /dev/null");
    config::LogConfig log;
    log.Level = logger::kDebug;
    log.Format = "json";
    log.Output = "stdout";
    FUZZ_CHECK(!logger::NewLogger(log).second, "the logger");

    internal::Injector inj;
    inj.RedisDB = std::make_shared<fuzz::BlankRedis>();
    inj.Auth = auth::NewAuth(inj.RedisDB, c.App.JWTAuth);
    inj.Cron = cron::InitCron().first;
    inj.APIClient = std::make_shared<fuzz::CannedPlatform>();
    inj.DB = s->store;
    auto built = internal::BuildObjects(inj);
    FUZZ_CHECK(!built, built.Text());

    app::Http chain{inj.HttpRouter, {middleware::TokenMiddleware(inj.Auth, c.App.Root.UserName, {})},
                    std::string(apidoc::Document())};
    auto server = app::InitHttpServer(c.App, std::move(chain));
    FUZZ_CHECK(server.has_value(), server ? "" : server.error().Text());
    s->server = std::move(*server);
    return s;
  }();
  return *service;
}

std::string Gunzip(const std::string& in) {
  z_stream z{};
  FUZZ_CHECK(inflateInit2(&z, 15 + 16) == Z_OK, "inflateInit2");
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  z.avail_in = static_cast<uInt>(in.size());
  std::string out;
  char chunk[16384];
  int rc = Z_OK;
  while (rc == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(chunk);
    z.avail_out = sizeof chunk;
    rc = inflate(&z, Z_NO_FLUSH);
    out.append(chunk, sizeof chunk - z.avail_out);
  }
  inflateEnd(&z);
  FUZZ_CHECK(rc == Z_STREAM_END, "a compressed answer that does not inflate");
  return out;
}

void CheckAnswer(const httpx::Request& r, bool had_token) {
  // The metrics endpoint is served in front of the chain, without a token (docs/operations.md).
  if (r.OnTableRoute() && !had_token && r.FullPath() != "/driver/metrics") {
    FUZZ_CHECK(r.Status() == 401 || r.Status() == 403,
               "a table route answered " + std::to_string(r.Status()) + " without a token: " + r.Target());
  }
  const auto& headers = r.ResponseHeaders();
  if (!headers.Get("Content-Type").starts_with("application/json") || r.ResponseBody().empty()) return;
  const std::string body =
      headers.Get("Content-Encoding") == "gzip" ? Gunzip(r.ResponseBody()) : r.ResponseBody();
  const json answer = json::parse(body, nullptr, false);
  FUZZ_CHECK(!answer.is_discarded(), "a JSON answer that does not parse: " + body);
  if (r.Status() >= 400) {
    FUZZ_CHECK(answer.is_object() && answer.contains("code") && answer["code"].is_number_integer(),
               "an error answer without a code: " + body);
  }
}

// Makes a streamed body piece by piece into the response body, as the server sends it
// (a throwing stream, like a failing one, cuts the answer). False when it was cut.
bool Drain(httpx::Request& r) {
  std::string piece;
  for (;;) {
    piece.clear();
    errors::Result<bool> more = false;
    try {
      more = r.StreamedBody()(piece);
    } catch (const std::exception& ex) {
      more = errors::Fail(errors::Error::New(ex.what()));
    }
    if (!more) return false;
    r.ResponseBody() += piece;
    if (!*more) return true;
  }
}

// Serves one parsed request as the HTTP server does. False when the connection would close.
bool Serve(const Service& service, http::request<http::string_body>& req) {
  httpx::Headers headers;
  for (const auto& field : req) headers.Add(std::string(field.name_string()), std::string(field.value()));
  auto [ctx, cancel] = WithCancel(Context::Background());
  auto request = httpx::Request::Make(std::string(req.method_string()), req.target(), std::move(headers),
                                      std::move(req.body()), ctx);
  if (!request) return false;  // answered 400, and the connection closes
  if (request->Path().find("pprof") != std::string::npos) return req.keep_alive();
  request->SetRemoteAddress("127.0.0.1:40000");
  const bool had_token = !httpx::GetToken(*request).empty();
  service.server->Router().Serve(*request);
  // A streamed body is made after the chain, under the request's Context, as the server
  // makes it; one the stream cuts short is not a whole answer to check.
  const bool whole = !request->StreamedBody() || Drain(*request);
  cancel();
  if (whole) CheckAnswer(*request, had_token);
  return req.keep_alive();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  TheService();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Service& service = TheService();
  service.store->Reset();
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (int n = 0; n < kMaxRequests && !rest.empty(); ++n) {
    http::request_parser<http::string_body> parser;
    parser.eager(true);
    parser.body_limit(64u << 20);
    parser.header_limit(64u << 10);
    beast::error_code ec;
    std::size_t used = 0;
    for (;;) {
      const std::size_t taken = parser.put(boost::asio::buffer(rest.data() + used, rest.size() - used), ec);
      used += taken;
      if (ec != http::error::need_more || taken == 0 || used == rest.size() || parser.is_done()) break;
      ec = {};
    }
    if (ec || !parser.is_done()) return 0;  // the server answers 400 or waits for more
    rest.remove_prefix(used);
    auto req = parser.release();
    if (!Serve(service, req)) return 0;
  }
  return 0;
}
