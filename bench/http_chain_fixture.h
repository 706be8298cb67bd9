// The HTTP handler chain the HTTP chain benchmarks measure: request metrics, trace id, recovery, cross-origin,
// a pass-through middleware in the token slot and gzip, with one route, in release mode, and
// error answers logged as JSON lines to a file (one line per not-found answer, as in the
// service).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "service/app/http_server.h"
#include "service/logger/logger.h"

namespace tavren::bench {

class ChainRoutes : public app::IRouter {
 public:
  std::string Prefixes() const override { return "/driver"; }
  errors::Error Register(httpx::Router& router) override {
    return router.GET("/driver/instance/:id", [](httpx::Request& r) { r.Write(200, "text/plain", "x"); });
  }
};

// Logs at `level` (1: error lines not written) into "<dir>/bench.log"; returns the flush.
inline errors::Result<std::function<void()>> LogToFile(int level, const std::filesystem::path& dir) {
  config::LogConfig log;
  log.Level = level;
  log.Format = "json";
  log.Output = "file";
  log.OutputFile = dir / "bench.log";
  auto [flush, err] = logger::NewLogger(log);
  if (err) return errors::Fail(err);
  return std::function<void()>(flush);
}

// The server with the measured chain, built but not started. `metrics`: the setting
// App.Metrics (on by default, as in the service), which adds request counting in front.
inline errors::Result<std::unique_ptr<app::HttpServer>> BuildChainServer(app::HttpServerOptions options = {},
                                                                         bool metrics = true) {
  config::Config settings;
  settings.Metrics = metrics;
  settings.RunMode = "release";
  settings.Server.HTTP.Host = "127.0.0.1";
  settings.Server.HTTP.Port = 0;
  settings.CORS.Enable = true;
  settings.CORS.AllowOrigins = {"http://localhost"};
  settings.GZIP.Enable = true;
  app::Http http{std::make_shared<ChainRoutes>(), {[](httpx::Request& r) { r.Next(); }}, {}};
  return app::InitHttpServer(settings, http, options);
}

}  // namespace tavren::bench
