/*
 * Assembles the HTTP route table and middleware chain, listens on a TCP port and spreads accepted
 * connections over several event loops. InitHttpServer prepares everything without touching the
 * network; Start binds, queues the first accept and gives each loop a thread. Accept callbacks,
 * loop threads and the stop code share one ServerState, kept alive by shared pointers while
 * callbacks are pending. The phase moves from built to running to stopped and never back. Stop
 * lets busy connections finish up to its deadline, forces the rest closed, and then stops and
 * joins the loops.
 */
#include "service/app/http_server.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>

#include "service/app/http_session.h"
#include "service/app/pprof.h"
#include "service/httpx/respond.h"
#include "service/i18n/bundle.h"
#include "service/logger/logger.h"
#include "service/metrics/exposition.h"
#include "service/metrics/metrics.h"
#include "service/middleware/metrics.h"
#include "service/middleware/middleware.h"
#include "service/swagger/swagger.h"

namespace tavren::app {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;

// Used when the setting is 0; a negative setting does not select it. The same holds for the header
// timeout below.
constexpr std::size_t kDefaultMaxConnections = 1024;
constexpr std::chrono::seconds kDefaultReadHeaderTimeout{10};

}  // namespace

// Keeps one accept pending at a time: each completion queues the next, and the sequence ends when
// the acceptor is closed.
void AcceptNext(const std::shared_ptr<ServerState>& state) {
  if (!state->acceptor.is_open()) return;
  {
    std::lock_guard lock(state->mu);
    // A cap of 0 means no limit. With a cap of 1024, the accept after the 1024th open session is
    // not queued. The count and the pause flag are handled under one hold of the lock, so they
    // agree with each other.
    if (state->max_connections > 0 && state->sessions.size() >= state->max_connections) {
      // Further connections wait in the listen queue; the session that closes next resumes.
      if (!state->accept_paused) {
        // Logged only on the change to paused, so repeated calls at the cap do not flood the log.
        logger::Warnf("http: {} connections open, the cap (App.Server.HTTP.MaxConnections); new connections wait",
                      state->sessions.size());
      }
      state->accept_paused = true;
      return;
    }
  }
  // Round robin: with 4 loops, successive connections go to loops 0, 1, 2, 3, 0. The new socket
  // belongs to the chosen loop, whichever loop runs the accept callback.
  auto& ioc = *state->iocs[state->next_ioc++ % state->iocs.size()];
  state->acceptor.async_accept(ioc, [state](beast::error_code ec, tcp::socket socket) {
    // Closing the acceptor completes the pending accept with operation_aborted. The second test
    // catches an accept that had already completed when the close ran.
    if (ec == asio::error::operation_aborted || !state->acceptor.is_open()) return;
    if (!ec) {
      beast::error_code opt_ec;
      socket.set_option(tcp::no_delay(true), opt_ec);
      // Answers are sent from executor threads without waiting: a full socket must not block them.
      socket.non_blocking(true, opt_ec);
      StartSession(state, std::move(socket));
    } else {
      logger::Errorf("http accept: {}", ec.message());
    }
    // Also reached after a failed accept, so that one bad connection attempt does not end
    // listening.
    AcceptNext(state);
  });
}

// Start and Stop hold `mu` for their whole run, including the wait for busy connections; `port` is
// atomic so that Port can answer without the lock.
struct HttpServer::Impl {
  std::string host;
  int configured_port = 0;
  std::atomic<int> port{0};
  std::shared_ptr<httpx::Router> router;
  std::shared_ptr<ServerState> state;
  std::vector<std::thread> threads;
  std::mutex mu;  // guards phase, threads
  enum class Phase { kBuilt, kRunning, kStopped } phase = Phase::kBuilt;
};

HttpServer::HttpServer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Joins the loop threads through Stop, so the object must not be destroyed on one of them: a
// thread cannot join itself.
HttpServer::~HttpServer() { Stop(std::chrono::seconds(0)); }

int HttpServer::Port() const { return impl_->port.load(); }
const std::string& HttpServer::Host() const { return impl_->host; }
httpx::Router& HttpServer::Router() { return *impl_->router; }
bool HttpServer::OnIoThread() const { return impl_->state->OnIoThread(); }

errors::Error HttpServer::Start() {
  std::lock_guard lock(impl_->mu);
  if (impl_->phase != Impl::Phase::kBuilt) return errors::Error::New("http server: already started or stopped");
  auto& state = *impl_->state;
  std::string host = impl_->host;
  std::string address = (host.find(':') != std::string::npos ? "[" + host + "]" : host) + ":" +
                        std::to_string(impl_->configured_port);
  beast::error_code ec;
  tcp::endpoint endpoint;
  if (host.empty()) {
    // The IPv6 wildcard address, with v6_only turned off below, takes IPv4 connections on the same
    // socket.
    endpoint = tcp::endpoint(tcp::v6(), static_cast<unsigned short>(impl_->configured_port));
  } else {
    // The synchronous resolve needs no running loop, so it works before the threads exist. Only
    // the first address found is used.
    tcp::resolver resolver(*state.iocs.front());
    auto results = resolver.resolve(host, std::to_string(impl_->configured_port),
                                    tcp::resolver::passive | tcp::resolver::numeric_service, ec);
    if (ec || results.empty()) {
      return errors::Newf("listen tcp {}: {}", address, ec ? ec.message() : "no address");
    }
    endpoint = results.begin()->endpoint();
  }
  // Closes the acceptor first because a second attempt may follow with another protocol. The
  // options must be set before bind to take effect; a failure to set one is not reported, since
  // bind overwrites the error code.
  auto open_and_bind = [&](const tcp::endpoint& ep) -> beast::error_code {
    beast::error_code e;
    if (state.acceptor.is_open()) state.acceptor.close(e);
    state.acceptor.open(ep.protocol(), e);
    if (e) return e;
    state.acceptor.set_option(asio::socket_base::reuse_address(true), e);
    if (ep.protocol() == tcp::v6()) state.acceptor.set_option(asio::ip::v6_only(false), e);
    state.acceptor.bind(ep, e);
    if (e) return e;
    state.acceptor.listen(asio::socket_base::max_listen_connections, e);
    return e;
  };
  ec = open_and_bind(endpoint);
  if (ec && host.empty()) {
    // No IPv6 on this machine: all IPv4 interfaces.
    ec = open_and_bind(tcp::endpoint(tcp::v4(), static_cast<unsigned short>(impl_->configured_port)));
  }
  // The phase is still kBuilt here, so Start may be tried again after a failure, for example when
  // the port was in use.
  if (ec) {
    beast::error_code ignored;
    state.acceptor.close(ignored);
    return errors::Newf("listen tcp {}: {}", address, ec.message());
  }
  // With a configured port of 0 the system picks one; asking the socket gives the real number.
  impl_->port = state.acceptor.local_endpoint().port();
  // A loop without pending work returns from run() at once. The guards keep the loops alive until
  // connections are assigned to them.
  for (auto& ioc : state.iocs) state.work.push_back(asio::make_work_guard(*ioc));
  AcceptNext(impl_->state);
  for (auto& ioc : state.iocs) {
    // The captured state keeps the loop alive for as long as its thread runs.
    impl_->threads.emplace_back([s = impl_->state, loop = ioc.get()] { loop->run(); });
  }
  impl_->phase = Impl::Phase::kRunning;
  logger::Infof("HTTP server is running at {}:{}", host, impl_->port.load());
  return {};
}

namespace {

// Asks every connection to close: idle ones now, busy ones after their answer (`force`:
// now, ending their requests' Contexts).
void CloseConnections(ServerState& state, bool force) {
  // The closers are copied under the lock and called without it, so one that takes the same lock
  // or removes its session neither deadlocks nor breaks the iteration.
  std::vector<std::function<void(bool)>> closers;
  {
    std::lock_guard l(state.mu);
    for (auto& [_, closer] : state.sessions) closers.push_back(closer);
  }
  for (auto& c : closers) c(force);
}

}  // namespace

void HttpServer::StopAccepting() {
  std::lock_guard lock(impl_->mu);
  // The exchange lets only the first call on a running server go on. Before Start the flag stays
  // untouched, because the phase is tested first.
  if (impl_->phase != Impl::Phase::kRunning || impl_->state->stopping.exchange(true)) return;
  auto state = impl_->state;
  // Posted to a loop rather than closed here, because an asio acceptor must not be used by several
  // threads at once and the accept callback may be using it.
  asio::post(*state->iocs.front(), [state] {
    beast::error_code ec;
    state->acceptor.close(ec);
  });
  CloseConnections(*state, false);
}

bool HttpServer::WaitIdle(std::chrono::steady_clock::time_point deadline) const {
  return impl_->state->active.WaitIdle(deadline);
}

void HttpServer::Stop(std::chrono::milliseconds grace) {
  // Taken before the lock is requested, so time spent waiting for it counts towards the grace.
  const auto deadline = std::chrono::steady_clock::now() + grace;
  StopAccepting();
  std::lock_guard lock(impl_->mu);
  if (impl_->phase == Impl::Phase::kStopped) return;
  bool was_running = impl_->phase == Impl::Phase::kRunning;
  // A server that never ran is marked too, which makes a later Start fail. A concurrent second
  // Stop waits on the lock and then finds this phase.
  impl_->phase = Impl::Phase::kStopped;
  if (!was_running) return;
  auto state = impl_->state;
  // Busy connections close after their answer or when the grace period ends.
  state->active.WaitIdle(deadline);
  CloseConnections(*state, true);
  {
    std::lock_guard l(state->mu);
    state->finished = true;
  }
  // Dropping the guards would not end a loop that still has pending operations, so an explicit
  // stop is posted as well.
  state->work.clear();
  // Let the closes run, then stop the loops.
  for (auto& ioc : state->iocs) asio::post(*ioc, [loop = ioc.get()] { loop->stop(); });
  for (auto& t : impl_->threads) t.join();
  impl_->threads.clear();
  // Release connections whose aborted operations are still queued.
  for (auto& ioc : state->iocs) {
    // After stop(), poll() would run nothing until restart() is called. It runs the ready handlers
    // on this thread without blocking, and the loop threads are already joined, so nothing runs
    // beside them.
    ioc->restart();
    ioc->poll();
  }
  logger::Infof("HTTP server stopped");
}

errors::Result<std::unique_ptr<HttpServer>> InitHttpServer(const config::Config& app, Http http,
                                                           HttpServerOptions options) {
  const std::string& mode = app.RunMode;
  if (!mode.empty() && mode != "debug" && mode != "release" && mode != "test") {
    return errors::Fail(errors::Newf("unknown run mode: {} (available modes: debug release test)", mode));
  }
  if (!http.Router) return errors::Fail(errors::Error::New("http server: no route table"));

  auto router = std::make_shared<httpx::Router>();
  router->NoRoute(httpx::NotFound);
  router->NoMethod([](httpx::Request& r) { httpx::ResError(r, errors::ErrMethodNotAllow); });

  const std::string prefix = http.Router->Prefixes();
  // Registered before the chain: the profiling endpoints bypass it.
  if (auto e = RegisterPprof(*router, prefix + "/pprof")) return errors::Fail(e);
  if (app.Metrics) {
    // Also before the chain: scrapers carry no token, and scrapes are not counted.
    auto scrape = router->GET(prefix + "/metrics", [](httpx::Request& r) {
      r.Write(200, std::string(metrics::kContentType), metrics::Default().Expose());
      r.Abort();
    });
    if (scrape) return errors::Fail(scrape);
    // First in the chain, so its time covers the whole chain.
    router->Use(middleware::HttpMetrics(metrics::Default()));
  }

  // The order of Use is the order in the chain: metrics when enabled, trace, recovery,
  // localization, CORS, the caller's middlewares, then gzip next to the handlers. Recovery
  // therefore encloses everything from localization inwards.
  router->Use(middleware::Trace(prefix));
  router->Use(middleware::Recovery());
  std::error_code fs_ec;
  // An absent folder only leaves localization out, while one that exists but does not load fails
  // the construction.
  if (!app.LocaleDir.empty() && std::filesystem::is_directory(app.LocaleDir, fs_ec)) {
    auto bundle = i18n::Bundle::Load(app.LocaleDir);
    if (!bundle) return errors::Fail(bundle.error());
    router->Use(middleware::Localize(std::make_shared<const i18n::Bundle>(std::move(*bundle))));
  }
  if (app.CORS.Enable) {
    // Placed ahead of the caller's middlewares, because browsers send preflight requests without
    // credentials and a token check would otherwise see them first.
    auto cors = middleware::CORS(app.CORS);
    if (!cors) return errors::Fail(cors.error());
    router->Use(std::move(*cors));
  }
  for (auto& m : http.Middlewares) {
    // Empty entries are skipped, so a caller may leave an optional middleware unset.
    if (m) router->Use(std::move(m));
  }
  if (app.GZIP.Enable) router->Use(middleware::Gzip(app.GZIP));

  // Must follow the Use calls: routes registered earlier bypass the chain, as the profiling
  // endpoints do.
  if (auto e = http.Router->Register(*router)) return errors::Fail(e);
  // The viewer is no route of the table: without a token the token middleware lets it pass.
  if (app.Swagger) {
    if (auto e = router->HandleExtra("GET", prefix + "/swagger/*any", {swagger::Handler(http.Document)})) {
      return errors::Fail(e);
    }
  }

  auto state = std::make_shared<ServerState>(options.io_threads);
  state->router = router;
  state->timeout = std::chrono::seconds(app.Server.HTTP.Timeout);
  state->options = options;
  const auto& limits = app.Server.HTTP;
  // Three cases: 0 gives the default of 1024, a positive value such as 200 is taken as it is, and
  // a negative one leaves the initial value of ServerState.
  if (limits.MaxConnections >= 0) {
    state->max_connections =
        limits.MaxConnections == 0 ? kDefaultMaxConnections : static_cast<std::size_t>(limits.MaxConnections);
  }
  // Same three cases in seconds: 0 gives 10, a positive value is used directly, a negative one
  // changes nothing.
  if (limits.ReadHeaderTimeout >= 0) {
    state->header_timeout =
        limits.ReadHeaderTimeout == 0 ? kDefaultReadHeaderTimeout : std::chrono::seconds(limits.ReadHeaderTimeout);
  }

  // Nothing is bound yet: an address that cannot be resolved or a port in use is reported by
  // Start, not here.
  auto impl = std::make_unique<HttpServer::Impl>();
  impl->host = app.Server.HTTP.Host;
  impl->configured_port = app.Server.HTTP.Port;
  impl->router = router;
  impl->state = state;
  return std::unique_ptr<HttpServer>(new HttpServer(std::move(impl)));
}

}  // namespace tavren::app
