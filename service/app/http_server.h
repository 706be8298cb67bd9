// The HTTP server of the application host.
//
// InitHttpServer builds the router (profiling endpoints, the request handler chain, the
// route table) and the server, without listening. Start binds and listens; requests are
// read and written by a small pool of I/O threads while every handler runs on the shared
// executor. Stop closes the listener, lets running requests finish within the grace period
// and then closes every connection.
//
// Thread safety: Start, Stop and Port may be called from any thread; Stop is safe to call
// twice and before Start.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "service/config/settings.h"
#include "service/errors/errors.h"
#include "service/httpx/router.h"

namespace tavren::app {

// The HTTP route table as the host sees it.
class IRouter {
 public:
  virtual ~IRouter() = default;
  // Path prefix of every route ("/driver" for this service).
  virtual std::string Prefixes() const = 0;
  // Adds every route to `router`.
  virtual errors::Error Register(httpx::Router& router) = 0;
};

// The HTTP router with the middlewares that run between cross-origin handling and
// compression (the token middleware), and the API document the viewer shows when
// `App.Swagger` is on.
struct Http {
  std::shared_ptr<IRouter> Router;
  std::vector<httpx::HandlerFunc> Middlewares;
  std::string Document;
};

struct HttpServerOptions {
  std::size_t io_threads = 2;
  // Requests whose body exceeds this answer 413.
  std::size_t body_limit = 64u << 20;
  // A keep-alive connection with no request for this long is closed.
  std::chrono::seconds idle_timeout{120};
};

class HttpServer {
 public:
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds "Host:Port" and starts serving. Port 0 picks a free port. Fails when the address
  // cannot be resolved or bound, or when the server was already started or stopped.
  [[nodiscard]] errors::Error Start();
  // The port actually listened on (0 before Start).
  int Port() const;
  // The configured host.
  const std::string& Host() const;
  // Stops accepting: the listener closes, idle connections close now and busy ones after
  // their answer. Does not wait. Safe twice and before Start.
  void StopAccepting();
  // Waits until no request runs or `deadline` passes; true when none runs.
  bool WaitIdle(std::chrono::steady_clock::time_point deadline) const;
  // StopAccepting, waits up to `grace` for running requests, then closes every connection
  // and joins the I/O threads. Safe to call twice and before Start.
  void Stop(std::chrono::milliseconds grace = std::chrono::seconds(10));

  // The router requests are served by (for tests and diagnostics).
  httpx::Router& Router();
  // True on one of the server's I/O threads (handlers never run there).
  bool OnIoThread() const;

  struct Impl;

 private:
  friend errors::Result<std::unique_ptr<HttpServer>> InitHttpServer(const config::Config&, Http,
                                                                     HttpServerOptions);
  explicit HttpServer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// Builds the HTTP server from the settings (RunMode, Server.HTTP, LocaleDir, CORS, GZIP,
// Swagger: the document viewer under <prefix>/swagger/; Metrics: <prefix>/metrics with the
// process's metrics, outside the chain, and request counts for every request that runs the
// chain) and `http`. Fails for an unknown RunMode, a bad locale folder, conflicting cross-origin
// settings, or an error of the route table's Register.
[[nodiscard]] errors::Result<std::unique_ptr<HttpServer>> InitHttpServer(const config::Config& app, Http http,
                                                                         HttpServerOptions options = {});

}  // namespace tavren::app
