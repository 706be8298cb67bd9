// Connections to one Redis server and their pool (internal to the Redis client).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "service/context/context.h"
#include "service/errors/errors.h"
#include "service/redisdb/redisdb.h"

struct redisContext;

namespace tavren::redisdb::detail {

// "host:port", "[v6]:port" or "host" (port 6379).
struct Address {
  std::string host;
  int port = 6379;
  std::string Text() const;  // "host:port", with the host bracketed when it holds ":"
};
errors::Result<Address> ParseAddress(const std::string& text);

struct Options {
  std::string password;
  std::size_t pool_size = 0;  // per server; 0: 10 per CPU core
  std::chrono::milliseconds dial_timeout = std::chrono::seconds(10);
  std::chrono::milliseconds io_timeout = std::chrono::seconds(10);  // read and write
  // How long Acquire waits for a free connection when the pool is at its size.
  std::chrono::milliseconds pool_timeout = std::chrono::seconds(11);
};

// The pool size used when `PoolSize` is 0.
std::size_t DefaultPoolSize();

// One open connection (hiredis, blocking mode). Used by one thread at a time.
class Conn {
 public:
  // Connects, then authenticates when a password is set.
  static errors::Result<std::unique_ptr<Conn>> Dial(const Context& ctx, const Address& addr, const Options& opts);
  ~Conn();
  Conn(const Conn&) = delete;
  Conn& operator=(const Conn&) = delete;

  // Writes every command, then reads one reply per command, in order. Error replies are
  // returned as replies. Fails when the connection fails or `ctx` ends meanwhile; the
  // connection is then broken. A command is never written on an ended context.
  errors::Result<std::vector<Reply>> Exec(const Context& ctx, const std::vector<Args>& cmds);

  // True once an I/O error or an abandoned reply left the connection unusable.
  bool Broken() const { return broken_; }
  // False when the server closed the connection while it sat idle (or sent something
  // unasked); checked without blocking before an idle connection is reused.
  bool IdleHealthy() const;

 private:
  struct Guard;  // lets a context's end interrupt a blocked read safely
  explicit Conn(redisContext* c);
  redisContext* c_;
  std::shared_ptr<Guard> guard_;
  bool broken_ = false;
};

class Pool;

// A connection borrowed from a pool; returned on destruction (or dropped when broken).
class Lease {
 public:
  Lease() = default;
  Lease(std::shared_ptr<Pool> pool, std::unique_ptr<Conn> conn) : pool_(std::move(pool)), conn_(std::move(conn)) {}
  Lease(Lease&&) noexcept = default;
  Lease& operator=(Lease&& o) noexcept;
  ~Lease();
  Conn* operator->() const { return conn_.get(); }

 private:
  void Return();
  std::shared_ptr<Pool> pool_;
  std::unique_ptr<Conn> conn_;
};

// At most `pool_size` connections to one server, opened on demand. Broken connections
// are dropped and replaced by fresh ones on the next demand.
// Thread safety: all members may be called from any thread; mu_ guards the state.
class Pool : public std::enable_shared_from_this<Pool> {
 public:
  Pool(Address addr, Options opts);

  // A connection, waiting for one to come free when all are in use (up to the pool
  // timeout or the end of `ctx`). Fails with the dial error when a new connection cannot
  // be opened; `dial_failed` (when given) then tells the caller that nothing was sent
  // and the server may be gone.
  errors::Result<Lease> Acquire(const Context& ctx, bool* dial_failed = nullptr);
  // Closes the idle connections; leased ones are closed when they come back.
  void Close();

  const Address& address() const { return addr_; }

 private:
  friend class Lease;
  void Put(std::unique_ptr<Conn> conn);

  const Address addr_;
  const Options opts_;
  const std::size_t size_;  // opts_.pool_size, or the default when 0
  std::mutex mu_;
  std::condition_variable cv_;
  std::vector<std::unique_ptr<Conn>> idle_;  // guarded by mu_
  std::size_t open_ = 0;                     // guarded by mu_: idle + leased + being dialled
  bool closed_ = false;                      // guarded by mu_
};

// Errors of this package that callers may test with Is().
extern const errors::Error& ErrClosed;       // "redis: client is closed"
extern const errors::Error& ErrPoolTimeout;  // "redis: connection pool timeout"

// Turns the replies of MULTI, the queued commands and EXEC (the last reply) into the
// replies of the queued commands, or the reason the transaction was not applied.
errors::Result<std::vector<Reply>> TxReplies(std::vector<Reply> replies);

}  // namespace tavren::redisdb::detail
