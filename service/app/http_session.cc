#include "service/app/http_session.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <optional>

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "service/context/context.h"
#include "service/executor/executor.h"
#include "service/httpx/respond.h"
#include "service/logger/logger.h"

namespace tavren::app {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kHeaderLimit = 64u << 10;
constexpr auto kWriteTimeout = std::chrono::seconds(60);
// How long a connection closing with a request body left unread drops what still arrives.
constexpr auto kLingerTime = std::chrono::seconds(1);

std::string SimpleErrorBody(int code, std::string_view message, std::string_view detail) {
  return httpx::EncodeJSON(httpx::ErrorItem{code, std::string(message), "", std::string(detail)});
}

bool IsPeerGone(const beast::error_code& ec) {
  return ec == http::error::end_of_stream || ec == http::error::partial_message || ec == asio::error::eof ||
         ec == asio::error::connection_reset || ec == asio::error::operation_aborted;
}

// An answer and its serializer (which refers to the answer, so both live together).
struct Outgoing {
  http::response<http::string_body> res;
  http::response_serializer<http::string_body> sr{res};
  explicit Outgoing(http::response<http::string_body> r) : res(std::move(r)) {}
};

// "ip:port" of a peer. An IPv4 caller of the dual-stack listener arrives as ::ffff:a.b.c.d
// and is written a.b.c.d, as it would be on an IPv4 listener.
std::string PeerText(const tcp::endpoint& peer) {
  auto address = peer.address();
  if (address.is_v6() && address.to_v6().is_v4_mapped()) {
    address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
  }
  return address.to_string() + ":" + std::to_string(peer.port());
}

// The connection's life, by thread:
//  - The connection's event loop (the socket's executor, one I/O thread) reads, starts every
//    asynchronous operation and is the only place the socket is closed.
//  - A request's body is read only when its handler first asks for it (Request::Body, through
//    PendingBody), unless it arrived with the header: a request refused on its header (no
//    route, no valid token) never makes the server read or hold its body, and the connection
//    closes after that answer, gently (Linger) so that a client still sending is not reset.
//  - While a handler runs on the executor, the next read is already waiting (once the body
//    is in): it sees the client leave (and ends the request's Context), or holds a pipelined
//    request until the answer is out.
//  - The executor thread that ran the handler writes the answer itself with a non-blocking
//    send, so a request costs one hand-off instead of two. When the socket cannot take the
//    whole answer at once, the rest is written asynchronously from the event loop.
//  - One timer per connection enforces the keep-alive idle limit, the write limit and the read
//    limits (a header within `header_timeout` of a new connection or of a request's first
//    byte; a body within the idle limit of being asked for). It is set when it fires, not per
//    request: it compares the time of the last answer.
class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(std::shared_ptr<ServerState> state, tcp::socket socket)
      : state_(std::move(state)), socket_(std::move(socket)), timer_(socket_.get_executor()),
        fd_(socket_.native_handle()) {
    idle_since_ = Clock::now().time_since_epoch().count();
    beast::error_code ec;
    auto remote = socket_.remote_endpoint(ec);
    if (!ec) remote_ = PeerText(remote);
  }

  ~Session() {
    bool resume = false;
    {
      std::lock_guard lock(state_->mu);
      state_->sessions.erase(this);
      // The connection cap paused accepting: this close makes room for the next one.
      if (state_->accept_paused && !state_->finished && state_->sessions.size() < state_->max_connections) {
        state_->accept_paused = false;
        resume = true;
      }
    }
    if (resume) state_->PostUnlessFinished(state_->acceptor.get_executor(), [state = state_] { AcceptNext(state); });
  }

  void Start() {
    {
      std::lock_guard lock(state_->mu);
      if (state_->finished) return;
      std::weak_ptr<Session> weak = weak_from_this();
      auto exec = socket_.get_executor();
      state_->sessions[this] = [weak, exec](bool force) {
        asio::post(exec, [weak, force] {
          if (auto self = weak.lock()) self->CloseIfIdle(force);
        });
      };
    }
    asio::dispatch(socket_.get_executor(), [self = shared_from_this()] {
      // A new connection's first header is due from the accept on.
      self->SetReadDeadline(self->state_->header_timeout);
      self->ArmTimer(self->NextCheck(Clock::now()));
      self->ReadHeader();
    });
  }

 private:
  // ---- the connection's event loop

  void CloseIfIdle(bool force) {
    CancelFunc cancel;
    {
      std::lock_guard lock(mu_);
      close_after_answer_ = true;
      if (busy_ && !force) return;
      if (force) cancel = cancel_;
    }
    if (!writing_ || force) {
      if (cancel) cancel();
      Close();
    }
  }

  void ReadHeader() {
    parser_.emplace();
    parser_->body_limit(state_->options.body_limit);
    parser_->header_limit(kHeaderLimit);
    if (buffer_.size() > 0 || read_deadline_) return ReadHeaderNow();
    // A kept-alive connection may idle (the idle limit applies); the header limit runs from
    // the request's first byte.
    socket_.async_wait(tcp::socket::wait_read, [self = shared_from_this()](beast::error_code ec) {
      if (ec) return self->OnHeader(ec, 0);
      self->ReadHeaderNow();
    });
  }

  void ReadHeaderNow() {
    if (!read_deadline_) SetReadDeadline(state_->header_timeout);
    http::async_read_header(socket_, buffer_, *parser_,
                            beast::bind_front_handler(&Session::OnHeader, shared_from_this()));
  }

  // A read that ends while a handler runs is held until its answer is out.
  bool HoldWhileBusy(const beast::error_code& ec) {
    CancelFunc cancel;
    {
      std::lock_guard lock(mu_);
      if (!busy_) return false;
      held_ = ec;
      // The client went away: the running request's Context ends.
      if (ec && ec != asio::error::operation_aborted) cancel = cancel_;
    }
    if (cancel) cancel();
    return true;
  }

  void OnHeader(beast::error_code ec, std::size_t) {
    read_deadline_.reset();
    if (HoldWhileBusy(ec)) return;
    if (ec) return OnReadError(ec);
    AfterHeader();
  }

  // A body that arrived with its header is taken at once; any other is read when the handler
  // asks for it (PendingBody).
  void AfterHeader() {
    if (Closed()) return;
    parser_->eager(true);
    while (!parser_->is_done() && buffer_.size() > 0) {
      beast::error_code ec;
      std::size_t used = parser_->put(buffer_.data(), ec);
      buffer_.consume(used);
      if (ec == http::error::need_more) break;
      if (ec) return OnReadError(ec);
      if (used == 0) break;
    }
    Dispatch(!parser_->is_done());
  }

  // ---- the body, read when the handler asks for it

  // What the handler's thread waits on while the event loop reads the body.
  struct BodyWait {
    std::mutex mu;
    std::condition_variable cv;
    std::optional<errors::Result<std::string>> result;  // guarded by mu
    void Deliver(errors::Result<std::string> r) {
      std::lock_guard lock(mu);
      if (!result) result = std::move(r);
      cv.notify_all();
    }
  };

  class PendingBody final : public httpx::BodyReader {
   public:
    explicit PendingBody(std::weak_ptr<Session> session) : session_(std::move(session)) {}
    errors::Result<std::string> Read(const Context& ctx) override {
      auto wait = std::make_shared<BodyWait>();
      auto session = session_.lock();
      if (!session) return errors::Fail(ConnectionGone());
      auto exec = session->socket_.get_executor();
      bool posted = session->state_->PostUnlessFinished(exec, [session, wait] { session->ReadPendingBody(wait); });
      session.reset();
      if (!posted) return errors::Fail(ConnectionGone());
      // The request's end (client gone, deadline, server stop) ends the wait too.
      auto woken = ctx.OnDone([wait, ctx] {
        auto why = ctx.Err();
        wait->Deliver(errors::Fail(why ? why : ConnectionGone()));
      });
      std::unique_lock lock(wait->mu);
      wait->cv.wait(lock, [&] { return wait->result.has_value(); });
      return std::move(*wait->result);
    }

   private:
    std::weak_ptr<Session> session_;
  };

  static errors::Error ConnectionGone() {
    return errors::Error::New("the connection ended before the request body arrived");
  }

  // Answers "Expect: 100-continue" first (the client holds the body back until then), then
  // reads the body within the idle limit.
  void ReadPendingBody(const std::shared_ptr<BodyWait>& wait) {
    if (Closed()) return wait->Deliver(errors::Fail(ConnectionGone()));
    body_reading_ = true;
    const auto& header = parser_->get();
    if (beast::iequals(header[http::field::expect], "100-continue")) {
      auto cont = std::make_shared<http::response<http::empty_body>>(http::status::continue_, header.version());
      StartWriteTimer();
      http::async_write(socket_, *cont, [self = shared_from_this(), cont, wait](beast::error_code ec, std::size_t) {
        self->EndWrite();
        if (ec) {
          self->body_reading_ = false;
          self->Close();
          return wait->Deliver(errors::Fail(ConnectionGone()));
        }
        self->ReadBodyRest(wait);
      });
      return;
    }
    ReadBodyRest(wait);
  }

  void ReadBodyRest(const std::shared_ptr<BodyWait>& wait) {
    SetReadDeadline(state_->options.idle_timeout);
    http::async_read(socket_, buffer_, *parser_, [self = shared_from_this(), wait](beast::error_code ec, std::size_t) {
      self->read_deadline_.reset();
      self->body_reading_ = false;
      if (ec) return wait->Deliver(errors::Fail(self->BodyFailure(ec)));
      self->unread_body_ = false;
      {
        std::lock_guard lock(self->mu_);
        self->body_pending_ = false;
      }
      wait->Deliver(std::move(self->parser_->get().body()));
      // The body is in: watch for the client leaving and for a pipelined request.
      if (!self->Closed()) self->ReadHeader();
    });
  }

  // The error a handler sees for a body that could not be read.
  errors::Error BodyFailure(const beast::error_code& ec) const {
    if (ec == http::error::body_limit) {
      return errors::WrapResponseWithField(
          errors::Newf("request body exceeds {} bytes", state_->options.body_limit), 413, "", 413, nullptr,
          "request body too large");
    }
    if (IsPeerGone(ec) || ec == asio::error::bad_descriptor) return ConnectionGone();
    return errors::WrapResponseWithField(errors::Error::New(ec.message()), 400, "", 400, nullptr, "请求发生错误");
  }

  void OnReadError(beast::error_code ec) {
    if (ec == http::error::body_limit) {
      unread_body_ = true;  // the client may still be sending it
      return WriteDirect(http::status::payload_too_large,
                         SimpleErrorBody(413, "request body too large",
                                         fmt::format("request body exceeds {} bytes", state_->options.body_limit)));
    }
    if (ec == http::error::header_limit) {
      return WriteDirect(http::status::request_header_fields_too_large,
                         SimpleErrorBody(431, "request header fields too large", ec.message()));
    }
    if (IsPeerGone(ec) || Closed()) return Close();
    WriteDirect(http::status::bad_request, SimpleErrorBody(400, "请求发生错误", ec.message()));
  }

  // Continues with a read that ended while the previous handler ran.
  void ResumeHeld() {
    beast::error_code ec;
    {
      std::lock_guard lock(mu_);
      if (!held_) return;
      ec = *held_;
      held_.reset();
    }
    if (ec) return OnReadError(ec);
    AfterHeader();
  }

  // Hands the request to the executor; with `body_pending` its body is read later, when the
  // handler asks for it.
  void Dispatch(bool body_pending) {
    auto& req = parser_->get();
    const bool keep_alive = req.keep_alive();
    const unsigned version = req.version();
    version_ = version;
    httpx::Headers headers;
    for (const auto& field : req) headers.Add(std::string(field.name_string()), std::string(field.value()));
    std::string body = body_pending ? std::string() : std::move(req.body());

    // One reading of the clock serves the request's deadline, its hand-off to the executor
    // and its received time (request metrics).
    const auto received = Clock::now();
    auto [base, cancel_base] = WithCancel(Context::Background());
    Context ctx = base;
    CancelFunc cancel_deadline;
    if (state_->timeout.count() > 0) {
      auto [with_deadline, cancel] = WithDeadline(base, received + state_->timeout);
      ctx = with_deadline;
      cancel_deadline = cancel;
    }
    auto request = httpx::Request::Make(std::string(req.method_string()), req.target(), std::move(headers),
                                        std::move(body), ctx);
    if (!request) {
      cancel_base();
      if (cancel_deadline) cancel_deadline();
      return WriteDirect(http::status::bad_request, SimpleErrorBody(400, "请求发生错误", request.error().Text()));
    }
    if (!remote_.empty()) request->SetRemoteAddress(remote_);
    request->SetReceivedAt(received);
    if (body_pending) request->SetBodyReader(std::make_shared<PendingBody>(weak_from_this()));

    {
      std::lock_guard lock(mu_);
      busy_ = true;
      body_pending_ = body_pending;
      cancel_ = cancel_base;
    }
    unread_body_ = body_pending;
    state_->active.Enter();
    // The next request, or the client leaving; with the body still to come, once it is in.
    if (!body_pending) ReadHeader();

    Executor::Shared().Post([self = shared_from_this(), r = std::make_shared<httpx::Request>(std::move(*request)),
                             cancel_base, cancel_deadline, keep_alive, version]() mutable {
      self->Serve(*r);
      // A streamed body is made while it is sent, under the request's Context.
      const bool streamed = static_cast<bool>(r->StreamedBody());
      if (streamed) self->AnswerStream(*r, keep_alive, version);
      cancel_base();
      if (cancel_deadline) cancel_deadline();
      if (!streamed) self->Answer(*r, keep_alive, version);
    }, received);
  }

  void WriteDirect(http::status status, std::string body) {
    http::response<http::string_body> res(status, version_);
    res.set(http::field::content_type, "application/json; charset=utf-8");
    res.body() = std::move(body);
    res.keep_alive(false);
    res.prepare_payload();
    out_.emplace(std::move(res));
    WriteRest(true);
  }

  // Writes what remains of `out_` asynchronously; ends the request that produced it.
  void WriteRest(bool close) {
    if (Closed()) {
      out_.reset();
      return Answered(true);
    }
    StartWriteTimer();
    http::async_write(socket_, out_->sr, [self = shared_from_this(), close](beast::error_code ec, std::size_t) {
      self->EndWrite();
      self->out_.reset();
      self->Answered(ec || close);
    });
  }

  // After an answer went out (or could not): the connection closes, continues with a held
  // read, or simply waits on the read that is already under way.
  void Answered(bool close) {
    bool resume = false;
    {
      std::lock_guard lock(mu_);
      if (busy_) EndRequest();
      close = close || close_after_answer_;
      resume = held_.has_value();
    }
    if (close) return unread_body_ && !body_reading_ ? Linger() : Close();
    if (resume) ResumeHeld();
  }

  // Closes after an answer that left (part of) a request body unread. Closing with unread
  // bytes would reset the connection, and a client still sending its body would see the
  // reset instead of the answer. So the sending side closes first, and what still arrives
  // is read and dropped (never held) until the client closes or kLingerTime has passed.
  void Linger() {
    {
      std::lock_guard lock(mu_);
      if (closed_) return;
      beast::error_code ec;
      socket_.shutdown(tcp::socket::shutdown_send, ec);
    }
    read_deadline_ = Clock::now() + kLingerTime;  // the timer closes it then (nothing is busy)
    ArmTimer(*read_deadline_);
    Drain(std::make_shared<std::array<char, 16384>>());
  }

  void Drain(std::shared_ptr<std::array<char, 16384>> scratch) {
    socket_.async_read_some(asio::buffer(*scratch), [self = shared_from_this(), scratch](beast::error_code ec,
                                                                                           std::size_t) {
      if (ec || self->Closed()) return self->Close();
      self->Drain(std::move(scratch));
    });
  }

  void Close() {
    {
      std::lock_guard lock(mu_);
      if (closed_) return;
      closed_ = true;
      beast::error_code ec;
      socket_.shutdown(tcp::socket::shutdown_send, ec);
      socket_.close(ec);
    }
    timer_.cancel();
  }

  bool Closed() {
    std::lock_guard lock(mu_);
    return closed_;
  }

  void StartWriteTimer() {
    writing_ = true;
    write_deadline_ = Clock::now() + kWriteTimeout;
    if (timer_.expiry() > write_deadline_) ArmTimer(write_deadline_);
  }

  // The timer may still be set for the write's deadline, later than its next check.
  void EndWrite() {
    writing_ = false;
    auto next = NextCheck(Clock::now());
    if (timer_.expiry() > next && !Closed()) ArmTimer(next);
  }

  // A read (a header, a body) must end within `limit` from now; 0: no limit. The timer is
  // not re-armed for it: it looks at least every `header_timeout` anyway (NextCheck), so a
  // deadline is kept to within that much. Re-arming per request would cost the event loop
  // an extra wake-up (the cancelled wait) for every request.
  void SetReadDeadline(std::chrono::seconds limit) {
    if (limit.count() > 0) read_deadline_ = Clock::now() + limit;
  }

  // When the timer should look again, writes aside: the idle limit (from now while busy),
  // the read deadline, and at least every `header_timeout`, whichever comes first.
  Clock::time_point NextCheck(Clock::time_point now) {
    bool busy;
    {
      std::lock_guard lock(mu_);
      busy = busy_;
    }
    auto next = busy ? now + state_->options.idle_timeout
                     : Clock::time_point(Clock::duration(idle_since_.load())) + state_->options.idle_timeout;
    if (read_deadline_) next = std::min(next, *read_deadline_);
    if (state_->header_timeout.count() > 0) next = std::min(next, now + state_->header_timeout);
    return next;
  }

  void ArmTimer(Clock::time_point at) {
    timer_.expires_at(at);
    timer_.async_wait([self = shared_from_this()](beast::error_code ec) {
      if (!ec) self->OnTimer();
    });
  }

  void OnTimer() {
    if (Closed()) return;
    auto now = Clock::now();
    if (writing_) {
      if (now >= write_deadline_) return Close();
      return ArmTimer(write_deadline_);
    }
    bool busy, reading_body;
    {
      std::lock_guard lock(mu_);
      busy = busy_;
      reading_body = body_pending_;
    }
    if (read_deadline_ && now >= *read_deadline_) {
      read_deadline_.reset();
      // A header or body too slow to arrive. A pipelined header behind a running request
      // closes the connection after that request's answer.
      if (!busy || reading_body) return Close();
      std::lock_guard lock(mu_);
      close_after_answer_ = true;
    }
    if (!busy && now >= Clock::time_point(Clock::duration(idle_since_.load())) + state_->options.idle_timeout) {
      return Close();
    }
    ArmTimer(NextCheck(now));
  }

  // ---- executor thread

  // The outer catch, for what escapes the chain's own recovery layer.
  void Serve(httpx::Request& r) {
    std::string what;
    try {
      state_->router->Serve(r);
      return;
    } catch (const std::exception& ex) {
      what = ex.what();
    } catch (...) {
      what = "unknown failure";
    }
    logger::WithContext(r.Context()).Errorf("[panic]: {}", what);
    r.ResponseBody().clear();
    httpx::ResError(r, errors::ErrInternalServer);
  }

  void Answer(httpx::Request& r, bool keep_alive, unsigned version) {
    http::response<http::string_body> res;
    res.version(version);
    int status = r.Status();
    if (status < 100 || status > 999) status = 500;
    res.result(static_cast<unsigned>(status));
    for (const auto& [name, value] : r.ResponseHeaders().All()) res.insert(name, value);
    if (status != 204 && status != 304 && status >= 200) res.body() = std::move(r.ResponseBody());

    std::unique_lock lock(mu_);
    // A body left unread (or failed) leaves the connection mid-request: it closes.
    const bool close = !keep_alive || close_after_answer_ || body_pending_ || state_->stopping;
    res.keep_alive(!close);
    res.prepare_payload();
    if (closed_) return EndRequest();
    out_.emplace(std::move(res));
    auto sent = SendNow(out_->sr);
    if (sent == Sent::kAll && !close && !held_) {
      // The common case: the read for the next request is already waiting.
      out_.reset();
      return EndRequest();
    }
    lock.unlock();
    auto self = shared_from_this();
    if (sent == Sent::kSome) {
      state_->PostUnlessFinished(socket_.get_executor(), [self, close] { self->WriteRest(close); });
    } else {
      state_->PostUnlessFinished(socket_.get_executor(), [self, failed = sent == Sent::kFailed, close] {
        self->out_.reset();
        self->Answered(failed || close);
      });
    }
  }

  // Writes a streamed answer from this executor thread: the header, then each piece as
  // the client takes it (chunked for HTTP/1.1; an HTTP/1.0 body ends with the
  // connection). The socket is written through a duplicate of its descriptor, so that the
  // event loop may close the connection meanwhile (the client left, the server stops):
  // the writes then fail and the stream ends. A piece the client does not take within the
  // write limit, and a failing stream, cut the answer: the connection is closed without
  // ending the body.
  void AnswerStream(httpx::Request& r, bool keep_alive, unsigned version) {
    int status = r.Status();
    if (status < 100 || status > 999) status = 500;
    const bool chunked = version >= 11;
    bool close = false;
    int fd = -1;
    {
      std::lock_guard lock(mu_);
      close = !keep_alive || close_after_answer_ || state_->stopping || !chunked;
      if (!closed_) fd = ::dup(fd_);
    }
    std::string head = fmt::format("HTTP/{}.{} {} {}\r\n", version / 10, version % 10, status,
                                   std::string_view(http::obsolete_reason(static_cast<http::status>(status))));
    for (const auto& [name, value] : r.ResponseHeaders().All()) {
      if (beast::iequals(name, "Content-Length") || beast::iequals(name, "Transfer-Encoding") ||
          beast::iequals(name, "Connection"))
        continue;
      head += name + ": " + value + "\r\n";
    }
    if (chunked) head += "Transfer-Encoding: chunked\r\n";
    head += close ? "Connection: close\r\n\r\n" : "\r\n";
    const auto deadline = r.Context().Deadline();
    auto send = [&](std::string_view bytes) { return SendAll(fd, bytes, deadline); };
    bool ok = fd >= 0 && send(head);
    std::string piece;
    while (ok) {
      piece.clear();
      errors::Result<bool> more = false;
      try {
        more = r.StreamedBody()(piece);
      } catch (const std::exception& ex) {
        more = errors::Fail(errors::Error::New(ex.what()));
      }
      if (!more) {
        logger::WithContext(r.Context()).Errorf("answer cut short after its start: {}", more.error().Text());
        ok = false;
        break;
      }
      // An empty chunk would end the body.
      if (!piece.empty()) {
        ok = (!chunked || send(fmt::format("{:x}\r\n", piece.size()))) && send(piece) && (!chunked || send("\r\n"));
      }
      if (!*more) break;
    }
    if (ok && chunked) ok = send("0\r\n\r\n");
    if (fd >= 0) ::close(fd);
    r.StreamedBody() = nullptr;  // what the stream held (a database cursor) goes now

    std::unique_lock lock(mu_);
    if (closed_) return EndRequest();
    if (ok && !close && !held_) return EndRequest();
    lock.unlock();
    state_->PostUnlessFinished(socket_.get_executor(),
                               [self = shared_from_this(), close = close || !ok] { self->Answered(close); });
  }

  // Sends all of `bytes` on `fd`, waiting for the client to take them at most the write
  // limit each time it takes nothing, and never past the request's deadline. False when
  // the connection failed or stalled, or the deadline passed.
  static bool SendAll(int fd, std::string_view bytes, std::optional<Context::Clock::time_point> deadline) {
    while (!bytes.empty()) {
      const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      if (sent > 0) {
        bytes.remove_prefix(static_cast<std::size_t>(sent));
        continue;
      }
      if (sent < 0 && errno == EINTR) continue;
      if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
      pollfd p{fd, POLLOUT, 0};
      int ready = 0;
      do {
        auto wait = std::chrono::milliseconds(kWriteTimeout);
        if (deadline) {
          wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(*deadline - Context::Clock::now()));
          if (wait.count() <= 0) return false;
        }
        ready = ::poll(&p, 1, static_cast<int>(wait.count()));
      } while (ready < 0 && errno == EINTR);
      if (ready <= 0 || (p.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) return false;
    }
    return true;
  }

  enum class Sent { kAll, kSome, kFailed };

  // Sends as much of the answer as the socket takes now, without blocking.
  // REQUIRES: mu_ held and the socket open.
  Sent SendNow(http::response_serializer<http::string_body>& sr) {
    while (!sr.is_done()) {
      beast::error_code ec;
      ssize_t sent = 0;
      sr.next(ec, [&](beast::error_code&, const auto& buffers) {
        std::array<iovec, 16> iov;
        std::size_t n = 0;
        for (auto it = asio::buffer_sequence_begin(buffers); it != asio::buffer_sequence_end(buffers) && n < iov.size();
             ++it) {
          asio::const_buffer b = *it;
          iov[n++] = {const_cast<void*>(b.data()), b.size()};
        }
        msghdr msg{};
        msg.msg_iov = iov.data();
        msg.msg_iovlen = n;
        do {
          sent = ::sendmsg(fd_, &msg, MSG_NOSIGNAL | MSG_DONTWAIT);
        } while (sent < 0 && errno == EINTR);
      });
      if (ec) return Sent::kFailed;
      if (sent < 0) return (errno == EAGAIN || errno == EWOULDBLOCK) ? Sent::kSome : Sent::kFailed;
      sr.consume(static_cast<std::size_t>(sent));
    }
    return Sent::kAll;
  }

  // The running request is over: the connection is idle from now on.
  // REQUIRES: mu_ held and busy_.
  void EndRequest() {
    busy_ = false;
    cancel_ = nullptr;
    idle_since_ = Clock::now().time_since_epoch().count();
    state_->active.Leave();
  }

  std::shared_ptr<ServerState> state_;
  tcp::socket socket_;
  asio::steady_timer timer_;
  const int fd_;  // the socket's descriptor, for sends off the event loop while !closed_
  std::string remote_;  // the client's "address:port"

  // Event loop only.
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  unsigned version_ = 11;
  bool writing_ = false;  // an asynchronous write is under way
  Clock::time_point write_deadline_;
  std::optional<Clock::time_point> read_deadline_;  // a header or body read under way must end by then
  bool unread_body_ = false;   // the current request's body has not been read (whole)
  bool body_reading_ = false;  // a read of the current request's body is under way

  // Event loop, or the executor thread that owns the running request (handed over by posting).
  std::optional<Outgoing> out_;

  std::atomic<Clock::rep> idle_since_;  // when the connection last became idle

  std::mutex mu_;
  bool closed_ = false;                          // guarded by mu_
  bool busy_ = false;                            // guarded by mu_: a request is running or being answered
  bool close_after_answer_ = false;              // guarded by mu_
  bool body_pending_ = false;                    // guarded by mu_: the running request's body is not read (yet)
  std::optional<beast::error_code> held_;        // guarded by mu_: a read that ended while busy
  CancelFunc cancel_;                            // guarded by mu_: ends the running request's Context
};

}  // namespace

void StartSession(std::shared_ptr<ServerState> state, tcp::socket socket) {
  std::make_shared<Session>(std::move(state), std::move(socket))->Start();
}

}  // namespace tavren::app
