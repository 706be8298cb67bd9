/*
 * Opens blocking hiredis connections, runs batches of commands on them and shares them through a
 * bounded pool. Acquire hands out a Lease around an idle or newly dialled Conn; the caller runs
 * Exec on it, and the Lease's destructor passes it to Put, which keeps it or drops it when broken.
 * A context that ends during Exec shuts the socket down through the shared Guard, which unblocks
 * the read and leaves the Conn broken. The pool's `open_` count has to follow each connection from
 * before the dial until it is dropped, or the size limit no longer holds.
 */
#include "service/redisdb/conn.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <thread>

#include <hiredis/hiredis.h>

namespace tavren::redisdb::detail {

const errors::Error& ErrClosed = errors::Forever(errors::Error::New("redis: client is closed"));
const errors::Error& ErrPoolTimeout = errors::Forever(errors::Error::New("redis: connection pool timeout"));

std::string Address::Text() const {
  if (host.find(':') != std::string::npos) return fmt::format("[{}]:{}", host, port);
  return fmt::format("{}:{}", host, port);
}

// "[::1]:6380" gives host "::1" and port 6380, while "[::1]", "host" and "host:" keep the default
// port. Without brackets the last colon starts the port, so an IPv6 host has to be bracketed.
errors::Result<Address> ParseAddress(const std::string& text) {
  Address a;
  std::string_view port;
  if (!text.empty() && text.front() == '[') {
    auto close = text.find(']');
    if (close == std::string::npos) return errors::Fail(errors::Newf("redis: bad address \"{}\"", text));
    a.host = text.substr(1, close - 1);
    std::string_view rest = std::string_view(text).substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return errors::Fail(errors::Newf("redis: bad address \"{}\"", text));
      port = rest.substr(1);
    }
  } else if (auto colon = text.rfind(':'); colon != std::string::npos) {
    a.host = text.substr(0, colon);
    port = std::string_view(text).substr(colon + 1);
  } else {
    a.host = text;
  }
  if (a.host.empty()) return errors::Fail(errors::Newf("redis: bad address \"{}\"", text));
  if (!port.empty()) {
    int p = 0;
    auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), p);
    // Requiring `end` to reach the end of the text rejects trailing characters, as in "6379x",
    // which from_chars alone would accept as 6379.
    if (ec != std::errc() || end != port.data() + port.size() || p <= 0 || p > 65535) {
      return errors::Fail(errors::Newf("redis: bad port in address \"{}\"", text));
    }
    a.port = p;
  }
  return a;
}

std::size_t DefaultPoolSize() {
  // hardware_concurrency may return 0 when the count is unknown; that is treated as one core,
  // giving 10 connections.
  unsigned cores = std::thread::hardware_concurrency();
  return 10 * static_cast<std::size_t>(cores == 0 ? 1 : cores);
}

namespace {

timeval ToTimeval(std::chrono::milliseconds d) {
  // The time left until a deadline can be zero or negative here, and a zero timeval on a socket
  // means no timeout at all, so 1 ms is the floor. 1500 ms becomes 1 s and 500000 us.
  if (d < std::chrono::milliseconds(1)) d = std::chrono::milliseconds(1);
  timeval tv{};
  tv.tv_sec = static_cast<time_t>(d.count() / 1000);
  tv.tv_usec = static_cast<suseconds_t>((d.count() % 1000) * 1000);
  return tv;
}

// Copies the reply deeply, recursing into arrays, so the caller can free the hiredis object
// straight away. Copying by length keeps zero bytes inside strings. Types without a case of their
// own, nil among them, become kNil.
Reply Convert(const redisReply* r) {
  Reply out;
  switch (r->type) {
    case REDIS_REPLY_STRING:
      out.kind = Reply::Kind::kString;
      out.str.assign(r->str, r->len);
      break;
    case REDIS_REPLY_STATUS:
      out.kind = Reply::Kind::kStatus;
      out.str.assign(r->str, r->len);
      break;
    case REDIS_REPLY_ERROR:
      out.kind = Reply::Kind::kError;
      out.str.assign(r->str, r->len);
      break;
    case REDIS_REPLY_INTEGER:
      out.kind = Reply::Kind::kInteger;
      out.integer = r->integer;
      break;
    case REDIS_REPLY_ARRAY:
      out.kind = Reply::Kind::kArray;
      out.elements.reserve(r->elements);
      for (std::size_t i = 0; i < r->elements; ++i) out.elements.push_back(Convert(r->element[i]));
      break;
    default:
      out.kind = Reply::Kind::kNil;
      break;
  }
  return out;
}

// The text of a hiredis I/O failure. A socket timeout shows up as EAGAIN.
std::string IOErrorText(const redisContext* c) {
  if (c->err == REDIS_ERR_IO &&
      (errno == EAGAIN || errno == EWOULDBLOCK || std::string_view(c->errstr) == std::strerror(EAGAIN))) {
    return "i/o timeout";
  }
  return c->errstr;
}

}  // namespace

// Shared between a Conn and the context callback that may interrupt it: the callback
// shuts the socket down only while a command is in flight (`active`), under `mu`, so it
// never touches a descriptor that was closed and reused.
struct Conn::Guard {
  std::mutex mu;
  int fd = -1;
  bool active = false;       // guarded by mu
  bool interrupted = false;  // guarded by mu
};

Conn::Conn(redisContext* c) : c_(c), guard_(std::make_shared<Guard>()) { guard_->fd = c->fd; }

Conn::~Conn() {
  if (c_ != nullptr) redisFree(c_);
}

errors::Result<std::unique_ptr<Conn>> Conn::Dial(const Context& ctx, const Address& addr, const Options& opts) {
  if (ctx.Done()) return errors::Fail(ctx.Err());
  auto timeout = opts.dial_timeout;
  if (auto deadline = ctx.Deadline()) {
    // The dial gets the shorter of the two limits: with a 10 s dial timeout and a deadline 3 s
    // away, it may take 3 s.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Context::Clock::now());
    timeout = std::min(timeout, left);
  }
  redisContext* c = redisConnectWithTimeout(addr.host.c_str(), addr.port, ToTimeval(timeout));
  if (c == nullptr) return errors::Fail(errors::Newf("redis: dial {}: out of memory", addr.Text()));
  if (c->err != 0) {
    auto e = errors::Newf("redis: dial {}: {}", addr.Text(), IOErrorText(c));
    redisFree(c);
    return errors::Fail(e);
  }
  if (redisSetTimeout(c, ToTimeval(opts.io_timeout)) != REDIS_OK || redisEnableKeepAlive(c) != REDIS_OK) {
    auto e = errors::Newf("redis: dial {}: {}", addr.Text(), c->errstr);
    redisFree(c);
    return errors::Fail(e);
  }
  // From here the Conn owns the context, so the early returns below free it; the failure paths
  // above have to call redisFree themselves, after reading the error text.
  std::unique_ptr<Conn> conn(new Conn(c));
  if (!opts.password.empty()) {
    auto r = conn->Exec(ctx, {Args{"AUTH", opts.password}});
    if (!r) return errors::Fail(r.error());
    if (r->front().IsError()) return errors::Fail(errors::Newf("redis: auth {}: {}", addr.Text(), r->front().str));
  }
  return conn;
}

errors::Result<std::vector<Reply>> Conn::Exec(const Context& ctx, const std::vector<Args>& cmds) {
  // Replies to an earlier batch may still be unread on a broken connection and would be taken for
  // the replies to this one.
  if (broken_) return errors::Fail(errors::Error::New("redis: connection is broken"));
  if (ctx.Done()) return errors::Fail(ctx.Err());
  {
    std::lock_guard lock(guard_->mu);
    // Set before the callback is registered, because the callback may run at once and would skip
    // the shutdown if it found `active` false. The lock is released first, since the callback
    // takes the same mutex.
    guard_->active = true;
    guard_->interrupted = false;
  }
  DoneRegistration reg = ctx.OnDone([g = guard_] {
    std::lock_guard lock(g->mu);
    if (g->active) {
      ::shutdown(g->fd, SHUT_RDWR);
      g->interrupted = true;
    }
  });

  // Each exit after this point goes through here, because clearing `active` under the lock is what
  // stops a late callback from touching the socket. An interruption breaks the connection even if
  // the batch succeeded, and the context's error replaces the I/O error that the shutdown caused.
  auto finish = [&](errors::Error e) -> errors::Result<std::vector<Reply>> {
    bool interrupted;
    {
      std::lock_guard lock(guard_->mu);
      guard_->active = false;
      interrupted = guard_->interrupted;
    }
    if (!e && !interrupted) return {};
    broken_ = true;
    if (!e) return {};  // every reply arrived before the socket was shut down
    if (interrupted && ctx.Done()) return errors::Fail(ctx.Err());
    return errors::Fail(e);
  };

  std::vector<const char*> argv;
  std::vector<size_t> lens;
  for (const Args& cmd : cmds) {
    argv.clear();
    lens.clear();
    for (const std::string& a : cmd) {
      argv.push_back(a.data());
      lens.push_back(a.size());
    }
    // This only formats the command into hiredis's output buffer; the first redisGetReply below
    // writes the whole batch. The lengths make arguments binary-safe, and both vectors can be
    // reused for the next command because the bytes have been copied.
    if (redisAppendCommandArgv(c_, static_cast<int>(argv.size()), argv.data(), lens.data()) != REDIS_OK) {
      return finish(errors::Newf("redis: {}", c_->errstr));
    }
  }
  std::vector<Reply> replies;
  replies.reserve(cmds.size());
  for (std::size_t i = 0; i < cmds.size(); ++i) {
    void* raw = nullptr;
    if (redisGetReply(c_, &raw) != REDIS_OK || raw == nullptr) {
      return finish(errors::Newf("redis: {}", IOErrorText(c_)));
    }
    replies.push_back(Convert(static_cast<redisReply*>(raw)));
    freeReplyObject(raw);
  }
  // Success has to pass through `finish` as well, to clear `active`; its own value is an empty
  // vector, so only a failure is returned from it.
  if (auto done = finish({}); !done) return done;
  return replies;
}

bool Conn::IdleHealthy() const {
  if (broken_) return false;
  // An idle connection has nothing to read: readable means closed by the server.
  pollfd p{};
  p.fd = c_->fd;
  p.events = POLLIN;
  // A zero timeout makes poll return at once. Hang-ups and socket errors are reported even though
  // only POLLIN was requested, so they count as unhealthy too, as does a failing poll.
  return ::poll(&p, 1, 0) == 0;
}

// ---- Lease ----

Lease& Lease::operator=(Lease&& o) noexcept {
  if (this != &o) {
    // Gives back the connection held so far; overwriting it would destroy the Conn without
    // lowering the pool's `open_`, and that place would be lost for good.
    Return();
    pool_ = std::move(o.pool_);
    conn_ = std::move(o.conn_);
  }
  return *this;
}

Lease::~Lease() { Return(); }

void Lease::Return() {
  if (pool_ && conn_) pool_->Put(std::move(conn_));
  pool_.reset();
  conn_.reset();
}

// ---- Pool ----

Pool::Pool(Address addr, Options opts)
    : addr_(std::move(addr)),
      opts_(std::move(opts)),
      size_(opts_.pool_size == 0 ? DefaultPoolSize() : opts_.pool_size) {}

errors::Result<Lease> Pool::Acquire(const Context& ctx, bool* dial_failed) {
  if (dial_failed != nullptr) *dial_failed = false;
  if (ctx.Done()) return errors::Fail(ctx.Err());
  // A weak pointer, so that the registered callback does not prolong the pool's life.
  std::weak_ptr<Pool> weak = weak_from_this();
  // Wakes the wait below when the caller's context ends. Registered before taking mu_,
  // since it runs at once (on this thread) when the context has already ended.
  DoneRegistration reg = ctx.OnDone([weak] {
    if (auto p = weak.lock()) {
      std::lock_guard lock(p->mu_);
      p->cv_.notify_all();
    }
  });
  // Fixed once for the whole call, so waking up and losing the free connection to another caller
  // does not extend the wait.
  const auto give_up = std::chrono::steady_clock::now() + opts_.pool_timeout;

  // Declared before `lock`, so on the early returns it is also destroyed after the lock.
  std::vector<std::unique_ptr<Conn>> stale;  // closed after the lock is released
  std::unique_lock lock(mu_);
  for (;;) {
    if (closed_) return errors::Fail(ErrClosed);
    if (ctx.Done()) return errors::Fail(ctx.Err());
    while (!idle_.empty()) {
      std::unique_ptr<Conn> c = std::move(idle_.back());
      idle_.pop_back();
      if (c->IdleHealthy()) return Lease(shared_from_this(), std::move(c));
      --open_;
      stale.push_back(std::move(c));
    }
    if (open_ < size_) {
      // The place is reserved before unlocking so that callers dialling in parallel cannot exceed
      // `size_`. With size 2 and one open, the first caller raises the count to 2 and the next one
      // waits.
      ++open_;
      lock.unlock();
      stale.clear();
      auto conn = Conn::Dial(ctx, addr_, opts_);
      if (!conn) {
        lock.lock();
        --open_;
        // The failed dial freed a place, so one waiter may now try a dial of its own.
        cv_.notify_one();
        if (dial_failed != nullptr) *dial_failed = true;
        return errors::Fail(conn.error());
      }
      return Lease(shared_from_this(), std::move(*conn));
    }
    if (cv_.wait_until(lock, give_up) == std::cv_status::timeout) {
      // The timeout can coincide with a change of state, so anything that would let the loop
      // finish gets one more pass before giving up.
      if (closed_ || ctx.Done() || !idle_.empty() || open_ < size_) continue;
      return errors::Fail(ErrPoolTimeout);
    }
  }
}

void Pool::Put(std::unique_ptr<Conn> conn) {
  std::unique_lock lock(mu_);
  if (closed_ || conn->Broken()) {
    --open_;
    cv_.notify_one();
    lock.unlock();
    conn.reset();
    return;
  }
  // `open_` stays as it is, since it counts idle and leased connections alike.
  idle_.push_back(std::move(conn));
  cv_.notify_one();
}

void Pool::Close() {
  std::vector<std::unique_ptr<Conn>> idle;
  {
    std::lock_guard lock(mu_);
    closed_ = true;
    idle.swap(idle_);
    // Leased connections stay counted until Put sees `closed_` and drops them. The idle ones are
    // closed when `idle` goes out of scope, after the lock is released.
    open_ -= idle.size();
    cv_.notify_all();
  }
}

// ---- transactions ----

errors::Result<std::vector<Reply>> TxReplies(std::vector<Reply> replies) {
  if (replies.size() < 2) return errors::Fail(errors::Error::New("redis: incomplete transaction reply"));
  if (replies.front().IsError()) return errors::Fail(replies.front().Err());
  Reply exec = std::move(replies.back());
  if (exec.IsError()) {
    // EXECABORT: name the first command the server refused to queue.
    for (std::size_t i = 1; i + 1 < replies.size(); ++i) {
      if (replies[i].IsError()) {
        // The reply to MULTI is at index 0, so `i - 1` is the zero-based position in the caller's
        // own list: an error in replies[2] is reported as command 1.
        return errors::Fail(errors::Newf("{} (command {}: {})", exec.str, i - 1, replies[i].str));
      }
    }
    return errors::Fail(exec.Err());
  }
  // Redis answers EXEC with nil when a watched key has changed, and then none of the commands were
  // run.
  if (exec.IsNil()) return errors::Fail(errors::Error::New("redis: transaction failed"));
  // Three queued commands give five replies, so the EXEC array has to hold 5 - 2 = 3 elements. A
  // command that failed while running stays in the result as an error reply.
  if (exec.kind != Reply::Kind::kArray || exec.elements.size() != replies.size() - 2) {
    return errors::Fail(errors::Error::New("redis: unexpected EXEC reply"));
  }
  return std::move(exec.elements);
}

}  // namespace tavren::redisdb::detail
