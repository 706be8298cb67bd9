#include "service/app/http_server.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "service/app/pprof.h"
#include "service/executor/executor.h"
#include "service/httpx/respond.h"
#include "service/i18n/bundle.h"
#include "service/logger/logger.h"
#include "service/middleware/middleware.h"

namespace tavren::app {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

constexpr std::size_t kHeaderLimit = 64u << 10;

std::string SimpleErrorBody(int code, std::string_view message, std::string_view detail) {
  return httpx::EncodeJSON(httpx::ErrorItem{code, std::string(message), "", std::string(detail)});
}

}  // namespace

// Shared by the server and every connection: connections (and handlers still running on the
// executor) keep it alive after the server object is gone.
struct ServerState {
  asio::io_context ioc;
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
  tcp::acceptor acceptor{ioc};
  std::shared_ptr<const httpx::Router> router;
  std::chrono::seconds timeout{0};
  HttpServerOptions options;

  std::mutex mu;  // guards sessions, finished
  std::unordered_map<void*, std::function<void(bool force)>> sessions;  // closers, by session
  bool finished = false;                                                  // no more posts to ioc

  std::atomic<int> active{0};  // requests whose handler runs
  std::mutex active_mu;
  std::condition_variable active_cv;
  std::atomic<bool> stopping{false};
};

namespace {

class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(std::shared_ptr<ServerState> state, tcp::socket socket)
      : state_(std::move(state)), stream_(std::move(socket)) {}

  ~Session() {
    std::lock_guard lock(state_->mu);
    state_->sessions.erase(this);
  }

  void Start() {
    {
      std::lock_guard lock(state_->mu);
      if (state_->finished) return;
      std::weak_ptr<Session> weak = weak_from_this();
      auto exec = stream_.get_executor();
      state_->sessions[this] = [weak, exec](bool force) {
        asio::post(exec, [weak, force] {
          if (auto self = weak.lock()) self->CloseIfIdle(force);
        });
      };
    }
    asio::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->DoRead(); });
  }

 private:
  void CloseIfIdle(bool force) {
    close_after_answer_ = true;
    if ((busy_ || writing_) && !force) return;
    if (force && cancel_) cancel_();
    beast::error_code ec;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ec);
    stream_.close();
  }

  void DoRead() {
    if (state_->stopping || close_after_answer_) {
      Close();
      return;
    }
    parser_.emplace();
    parser_->body_limit(state_->options.body_limit);
    parser_->header_limit(kHeaderLimit);
    stream_.expires_after(state_->options.idle_timeout);
    http::async_read_header(stream_, buffer_, *parser_,
                            beast::bind_front_handler(&Session::OnHeader, shared_from_this()));
  }

  // Answers "Expect: 100-continue" before reading the body, so clients do not wait for it.
  void OnHeader(beast::error_code ec, std::size_t n) {
    if (ec) return OnRead(ec, n);
    const auto& header = parser_->get();
    auto expect = header[http::field::expect];
    if (beast::iequals(expect, "100-continue") && !parser_->is_done()) {
      auto cont = std::make_shared<http::response<http::empty_body>>(http::status::continue_, header.version());
      http::async_write(stream_, *cont, [self = shared_from_this(), cont](beast::error_code wec, std::size_t) {
        if (wec) return self->Close();
        self->ReadBody();
      });
      return;
    }
    ReadBody();
  }

  void ReadBody() {
    http::async_read(stream_, buffer_, *parser_, beast::bind_front_handler(&Session::OnRead, shared_from_this()));
  }

  void OnRead(beast::error_code ec, std::size_t) {
    if (ec == http::error::body_limit) {
      WriteDirect(http::status::payload_too_large,
                  SimpleErrorBody(413, "request body too large",
                                  fmt::format("request body exceeds {} bytes", state_->options.body_limit)));
      return;
    }
    if (ec == http::error::header_limit) {
      WriteDirect(http::status::request_header_fields_too_large,
                  SimpleErrorBody(431, "request header fields too large", ec.message()));
      return;
    }
    if (ec == http::error::end_of_stream || ec == beast::error::timeout || ec == asio::error::operation_aborted ||
        ec == asio::error::eof || ec == asio::error::connection_reset) {
      Close();
      return;
    }
    if (ec) {
      if (ec == http::error::partial_message) {
        Close();
        return;
      }
      WriteDirect(http::status::bad_request, SimpleErrorBody(400, "请求发生错误", ec.message()));
      return;
    }
    stream_.expires_never();
    Dispatch(parser_->release());
  }

  void Dispatch(http::request<http::string_body> req) {
    keep_alive_ = req.keep_alive();
    version_ = req.version();
    httpx::Headers headers;
    for (const auto& field : req) headers.Add(std::string(field.name_string()), std::string(field.value()));

    auto [base, cancel_base] = WithCancel(Context::Background());
    Context ctx = base;
    CancelFunc cancel_deadline;
    if (state_->timeout.count() > 0) {
      auto [with_deadline, cancel] = WithTimeout(base, state_->timeout);
      ctx = with_deadline;
      cancel_deadline = cancel;
    }
    cancel_ = cancel_base;

    auto request = httpx::Request::Make(std::string(req.method_string()), req.target(), std::move(headers),
                                        std::move(req.body()), ctx);
    if (!request) {
      cancel_base();
      if (cancel_deadline) cancel_deadline();
      cancel_ = nullptr;
      WriteDirect(http::status::bad_request, SimpleErrorBody(400, "请求发生错误", request.error().Text()));
      return;
    }
    beast::error_code ec;
    auto remote = stream_.socket().remote_endpoint(ec);
    if (!ec) request->SetRemoteAddress(remote.address().to_string() + ":" + std::to_string(remote.port()));

    busy_ = true;
    state_->active.fetch_add(1);
    WatchDisconnect();

    auto self = shared_from_this();
    Executor::Shared().Post([self, r = std::make_shared<httpx::Request>(std::move(*request)), cancel_base,
                             cancel_deadline]() mutable {
      try {
        self->state_->router->Serve(*r);
      } catch (const std::exception& ex) {
        logger::WithContext(r->Context()).Errorf("[panic]: {}", ex.what());
        r->ResponseBody().clear();
        httpx::ResError(*r, errors::ErrInternalServer);
      } catch (...) {
        logger::WithContext(r->Context()).Errorf("[panic]: {}", "unknown failure");
        r->ResponseBody().clear();
        httpx::ResError(*r, errors::ErrInternalServer);
      }
      cancel_base();
      if (cancel_deadline) cancel_deadline();
      auto& state = *self->state_;
      {
        std::lock_guard lock(state.mu);
        if (!state.finished) {
          asio::post(self->stream_.get_executor(), [self, r] { self->OnHandled(*r); });
        }
      }
      if (state.active.fetch_sub(1) == 1) {
        std::lock_guard lock(state.active_mu);
        state.active_cv.notify_all();
      }
    });
  }

  // While the handler runs, a readable socket with nothing to read means the client closed
  // the connection: the request's Context ends. Pipelined data stops the watch.
  void WatchDisconnect() {
    stream_.socket().async_wait(tcp::socket::wait_read, [self = shared_from_this()](beast::error_code ec) {
      if (!self->busy_) return;
      if (ec) {
        if (ec != asio::error::operation_aborted && self->cancel_) self->cancel_();
        return;
      }
      char byte;
      beast::error_code peek_ec;
      std::size_t n = self->stream_.socket().receive(asio::buffer(&byte, 1), tcp::socket::message_peek, peek_ec);
      if (peek_ec == asio::error::would_block || peek_ec == asio::error::try_again) {
        self->WatchDisconnect();
        return;
      }
      if ((peek_ec || n == 0) && self->cancel_) self->cancel_();
    });
  }

  void OnHandled(httpx::Request& r) {
    busy_ = false;
    cancel_ = nullptr;
    auto res = std::make_shared<http::response<http::string_body>>();
    res->version(version_);
    int status = r.Status();
    if (status < 100 || status > 999) status = 500;
    res->result(static_cast<unsigned>(status));
    for (const auto& [name, value] : r.ResponseHeaders().All()) res->insert(name, value);
    if (status != 204 && status != 304 && status >= 200) res->body() = std::move(r.ResponseBody());
    res->keep_alive(keep_alive_ && !state_->stopping && !close_after_answer_);
    res->prepare_payload();
    Write(res);
  }

  void WriteDirect(http::status status, std::string body) {
    auto res = std::make_shared<http::response<http::string_body>>(status, version_ ? version_ : 11);
    res->set(http::field::content_type, "application/json; charset=utf-8");
    res->body() = std::move(body);
    res->keep_alive(false);
    res->prepare_payload();
    Write(res);
  }

  void Write(std::shared_ptr<http::response<http::string_body>> res) {
    stream_.expires_after(std::chrono::seconds(60));
    bool close = !res->keep_alive();
    writing_ = true;
    http::async_write(stream_, *res, [self = shared_from_this(), res, close](beast::error_code ec, std::size_t) {
      self->writing_ = false;
      self->stream_.expires_never();
      if (ec || close) {
        self->Close();
        return;
      }
      self->DoRead();
    });
  }

  void Close() {
    beast::error_code ec;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
    stream_.close();
  }

  std::shared_ptr<ServerState> state_;
  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  bool keep_alive_ = false;
  unsigned version_ = 11;
  bool busy_ = false;     // the handler runs
  bool writing_ = false;  // an answer is being written
  bool close_after_answer_ = false;
  CancelFunc cancel_;  // ends the running request's Context
};

void DoAccept(const std::shared_ptr<ServerState>& state) {
  state->acceptor.async_accept(asio::make_strand(state->ioc), [state](beast::error_code ec, tcp::socket socket) {
    if (ec == asio::error::operation_aborted || !state->acceptor.is_open()) return;
    if (!ec) {
      beast::error_code opt_ec;
      socket.set_option(tcp::no_delay(true), opt_ec);
      // The disconnect watch peeks synchronously; it must never block an I/O thread.
      socket.non_blocking(true, opt_ec);
      std::make_shared<Session>(state, std::move(socket))->Start();
    } else {
      logger::Errorf("http accept: {}", ec.message());
    }
    DoAccept(state);
  });
}

}  // namespace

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

HttpServer::~HttpServer() { Stop(std::chrono::seconds(0)); }

int HttpServer::Port() const { return impl_->port.load(); }
const std::string& HttpServer::Host() const { return impl_->host; }
httpx::Router& HttpServer::Router() { return *impl_->router; }
bool HttpServer::OnIoThread() const { return impl_->state->ioc.get_executor().running_in_this_thread(); }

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
    endpoint = tcp::endpoint(tcp::v6(), static_cast<unsigned short>(impl_->configured_port));
  } else {
    tcp::resolver resolver(state.ioc);
    auto results = resolver.resolve(host, std::to_string(impl_->configured_port),
                                    tcp::resolver::passive | tcp::resolver::numeric_service, ec);
    if (ec || results.empty()) {
      return errors::Newf("listen tcp {}: {}", address, ec ? ec.message() : "no address");
    }
    endpoint = results.begin()->endpoint();
  }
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
  if (ec) {
    beast::error_code ignored;
    state.acceptor.close(ignored);
    return errors::Newf("listen tcp {}: {}", address, ec.message());
  }
  impl_->port = state.acceptor.local_endpoint().port();
  state.work.emplace(state.ioc.get_executor());
  DoAccept(impl_->state);
  for (std::size_t i = 0; i < std::max<std::size_t>(1, state.options.io_threads); ++i) {
    impl_->threads.emplace_back([s = impl_->state] { s->ioc.run(); });
  }
  impl_->phase = Impl::Phase::kRunning;
  logger::Infof("HTTP server is running at {}:{}", host, impl_->port.load());
  return {};
}

void HttpServer::Stop(std::chrono::milliseconds grace) {
  std::lock_guard lock(impl_->mu);
  if (impl_->phase == Impl::Phase::kStopped) return;
  bool was_running = impl_->phase == Impl::Phase::kRunning;
  impl_->phase = Impl::Phase::kStopped;
  if (!was_running) return;
  auto state = impl_->state;
  state->stopping = true;
  asio::post(state->ioc, [state] {
    beast::error_code ec;
    state->acceptor.close(ec);
  });
  auto close_all = [&](bool force) {
    std::vector<std::function<void(bool)>> closers;
    {
      std::lock_guard l(state->mu);
      for (auto& [_, closer] : state->sessions) closers.push_back(closer);
    }
    for (auto& c : closers) c(force);
  };
  // Idle connections go now; busy ones after their answer or when the grace period ends.
  close_all(false);
  {
    std::unique_lock l(state->active_mu);
    state->active_cv.wait_for(l, grace, [&] { return state->active.load() == 0; });
  }
  close_all(true);
  {
    std::lock_guard l(state->mu);
    state->finished = true;
  }
  state->work.reset();
  // Let the closes run, then stop the loop.
  asio::post(state->ioc, [state] { state->ioc.stop(); });
  for (auto& t : impl_->threads) t.join();
  impl_->threads.clear();
  // Release connections whose aborted operations are still queued.
  state->ioc.restart();
  state->ioc.poll();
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

  router->Use(middleware::Trace(prefix));
  router->Use(middleware::Recovery());
  std::error_code fs_ec;
  if (!app.LocaleDir.empty() && std::filesystem::is_directory(app.LocaleDir, fs_ec)) {
    auto bundle = i18n::Bundle::Load(app.LocaleDir);
    if (!bundle) return errors::Fail(bundle.error());
    router->Use(middleware::Localize(std::make_shared<const i18n::Bundle>(std::move(*bundle))));
  }
  if (app.CORS.Enable) {
    auto cors = middleware::CORS(app.CORS);
    if (!cors) return errors::Fail(cors.error());
    router->Use(std::move(*cors));
  }
  for (auto& m : http.Middlewares) {
    if (m) router->Use(std::move(m));
  }
  if (app.GZIP.Enable) router->Use(middleware::Gzip(app.GZIP));

  if (auto e = http.Router->Register(*router)) return errors::Fail(e);
  if (app.Swagger) logger::Infof("API document viewer is not part of this build; App.Swagger is ignored");

  auto state = std::make_shared<ServerState>();
  state->router = router;
  state->timeout = std::chrono::seconds(app.Server.HTTP.Timeout);
  state->options = options;

  auto impl = std::make_unique<HttpServer::Impl>();
  impl->host = app.Server.HTTP.Host;
  impl->configured_port = app.Server.HTTP.Port;
  impl->router = router;
  impl->state = state;
  return std::unique_ptr<HttpServer>(new HttpServer(std::move(impl)));
}

}  // namespace tavren::app
