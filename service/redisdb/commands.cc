/*
 * Turns typed Redis calls into argument vectors, sends them through the virtual Do, and decodes
 * the reply with the accessor that fits the return type. Calls with an empty list of keys, fields
 * or values are answered locally and never reach Do. For a single server, Do and both pipelines
 * meet in Run, which borrows one pooled connection for the whole batch and gives it back on
 * return. Do turns an error reply into a failure, whereas Run passes error replies through as
 * replies.
 */
#include "service/redisdb/commands.h"

namespace tavren::redisdb::detail {

namespace {

// The reply of a command read with `read` (Reply::String, ...), or the command's error.
template <class T>
errors::Result<T> Read(errors::Result<Reply> r, errors::Result<T> (Reply::*read)() const) {
  // Two kinds of failure leave here: the one already in `r`, and one reported by the accessor
  // itself, which returns a Result too.
  if (!r) return errors::Fail(r.error());
  return ((*r).*read)();
}

// Success of a command whose reply carries nothing, or its error.
errors::Result<void> Done(const errors::Result<Reply>& r) {
  if (!r) return errors::Fail(r.error());
  return {};
}

}  // namespace

errors::Result<std::optional<std::string>> CommandClient::Get(const Context& ctx, const std::string& key) {
  return Read(Do(ctx, GetArgs(key)), &Reply::String);
}

errors::Result<std::optional<std::string>> CommandClient::HGet(const Context& ctx, const std::string& key,
                                                               const std::string& field) {
  return Read(Do(ctx, HGetArgs(key, field)), &Reply::String);
}

errors::Result<std::vector<std::optional<std::string>>> CommandClient::HMGet(const Context& ctx,
                                                                             const std::string& key,
                                                                             const std::vector<std::string>& fields) {
  // Redis rejects HMGET without fields as a wrong number of arguments, so an empty request gets an
  // empty result without a round trip.
  if (fields.empty()) return std::vector<std::optional<std::string>>{};
  return Read(Do(ctx, HMGetArgs(key, fields)), &Reply::Strings);
}

errors::Result<long long> CommandClient::Del(const Context& ctx, const std::vector<std::string>& keys) {
  if (keys.empty()) return 0;
  return CountKeys(ctx, DelArgs(keys));
}

errors::Result<long long> CommandClient::HDel(const Context& ctx, const std::string& key,
                                              const std::vector<std::string>& fields) {
  if (fields.empty()) return 0;
  return Read(Do(ctx, HDelArgs(key, fields)), &Reply::Integer);
}

errors::Result<void> CommandClient::Set(const Context& ctx, const std::string& key, const std::string& value,
                                        std::chrono::milliseconds expiration) {
  return Done(Do(ctx, SetArgs(key, value, expiration)));
}

errors::Result<long long> CommandClient::HSet(const Context& ctx, const std::string& key, const FieldValues& values) {
  if (values.empty()) return 0;
  return Read(Do(ctx, HSetArgs(key, values)), &Reply::Integer);
}

errors::Result<void> CommandClient::HMSet(const Context& ctx, const std::string& key, const FieldValues& values) {
  if (values.empty()) return {};
  return Done(Do(ctx, HMSetArgs(key, values)));
}

errors::Result<bool> CommandClient::HSetNX(const Context& ctx, const std::string& key, const std::string& field,
                                           const std::string& value) {
  return Read(Do(ctx, HSetNXArgs(key, field, value)), &Reply::Bool);
}

errors::Result<bool> CommandClient::SetNX(const Context& ctx, const std::string& key, const std::string& value,
                                          std::chrono::milliseconds expiration) {
  return Read(Do(ctx, SetNXArgs(key, value, expiration)), &Reply::Bool);
}

errors::Result<std::map<std::string, std::string>> CommandClient::HGetAll(const Context& ctx,
                                                                         const std::string& key) {
  return Read(Do(ctx, HGetAllArgs(key)), &Reply::StringMap);
}

errors::Result<long long> CommandClient::Exists(const Context& ctx, const std::vector<std::string>& keys) {
  if (keys.empty()) return 0;
  return CountKeys(ctx, ExistsArgs(keys));
}

errors::Result<long long> CommandClient::CountKeys(const Context& ctx, const Args& cmd) {
  return Read(Do(ctx, cmd), &Reply::Integer);
}

// ---- single server ----

SingleClient::SingleClient(Address addr, Options opts) : pool_(std::make_shared<Pool>(std::move(addr), opts)) {}

errors::Result<std::vector<Reply>> SingleClient::Run(const Context& ctx, const std::vector<Args>& cmds) {
  // Reads the flag without a lock; a Close that completes between this check and Acquire is caught
  // by the pool's own flag, with the same error.
  if (closed_.load()) return errors::Fail(ErrClosed);
  if (ctx.Done()) return errors::Fail(ctx.Err());
  auto lease = pool_->Acquire(ctx);
  if (!lease) return errors::Fail(lease.error());
  // The lease lives until the return, so no other caller's commands can come between these on the
  // connection, which MULTI and EXEC depend on.
  return (*lease)->Exec(ctx, cmds);
}

errors::Result<Reply> SingleClient::Do(const Context& ctx, const Args& args) {
  if (args.empty()) return errors::Fail(errors::Error::New("redis: empty command"));
  auto r = Run(ctx, {args});
  if (!r) return errors::Fail(r.error());
  // One command went in, so a successful Run holds exactly one reply and front() is valid.
  Reply& reply = r->front();
  if (reply.IsError()) return errors::Fail(reply.Err());
  return std::move(reply);
}

Pipeliner SingleClient::Pipeline() {
  // The captured shared pointer keeps the client and its pool alive for as long as the pipeliner
  // exists, which requires the client itself to be owned by a shared_ptr.
  return Pipeliner([self = shared_from_this()](const Context& ctx, std::vector<Args> cmds) {
    return self->Run(ctx, cmds);
  });
}

Pipeliner SingleClient::TxPipeline() {
  return Pipeliner([self = shared_from_this()](const Context& ctx, std::vector<Args> cmds)
                       -> errors::Result<std::vector<Reply>> {
    // Two queued commands go out as four, MULTI and EXEC included, and give four replies;
    // TxReplies reduces these to the two results inside the EXEC reply.
    cmds.insert(cmds.begin(), Args{"MULTI"});
    cmds.push_back(Args{"EXEC"});
    auto r = self->Run(ctx, cmds);
    if (!r) return errors::Fail(r.error());
    return TxReplies(std::move(*r));
  });
}

errors::Error SingleClient::Close() {
  // The atomic exchange lets one caller close the pool; later or concurrent calls get ErrClosed.
  if (closed_.exchange(true)) return ErrClosed;
  pool_->Close();
  return {};
}

}  // namespace tavren::redisdb::detail
