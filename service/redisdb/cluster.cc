/*
 * Sends commands to the cluster node that owns each key's hash slot. A key is hashed to a slot,
 * the slot map names the node, and that node's pool lends a connection. Redirect and retry replies
 * choose a new target, often after the map is reloaded with CLUSTER SLOTS. Map, pools and refresh
 * have a mutex each, and the map is replaced as a whole, so a reader keeps a consistent snapshot.
 * A pipeline is split by node, while a transaction has to stay in one slot.
 */
#include <algorithm>
#include <charconv>
#include <map>

#include <boost/crc.hpp>

#include "service/redisdb/commands.h"

namespace tavren::redisdb::detail {

// Hashes only the text between the first '{' and the next '}' when there is any: "{user1}.a" and
// "{user1}.b" both hash "user1" and share a slot, while "{}x" is hashed whole.
int KeySlot(std::string_view key) {
  if (auto open = key.find('{'); open != std::string_view::npos) {
    if (auto close = key.find('}', open + 1); close != std::string_view::npos && close > open + 1) {
      key = key.substr(open + 1, close - open - 1);
    }
  }
  // CRC-16/XMODEM: polynomial 0x1021, initial value 0, no reflection, no final xor.
  boost::crc_optimal<16, 0x1021, 0, 0, false, false> crc;
  crc.process_bytes(key.data(), key.size());
  // The mask works as a modulo only for a power of two, which Redis Cluster's 16384 slots are.
  return crc.checksum() & (kSlots - 1);
}

namespace {

bool IEquals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Commands whose first argument is not a key.
constexpr std::string_view kKeyless[] = {
    "PING",     "ECHO",    "INFO",   "DBSIZE", "FLUSHALL", "FLUSHDB", "TIME",     "CLUSTER", "CONFIG",
    "CLIENT",   "COMMAND", "SCRIPT", "SAVE",   "BGSAVE",   "LASTSAVE", "ROLE",    "MULTI",   "EXEC",
    "DISCARD",  "ASKING",  "READONLY", "READWRITE", "AUTH", "HELLO",  "SELECT",   "WAIT",    "RANDOMKEY",
    "KEYS",     "SCAN",    "MEMORY", "SLOWLOG", "LATENCY", "DEBUG",  "FUNCTION", "PUBLISH", "PUBSUB",
};

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Errors after which the same command may succeed shortly (a slot being moved, a
// cluster that is re-forming).
bool Retryable(const Reply& r) {
  return r.IsError() && (StartsWith(r.str, "TRYAGAIN") || StartsWith(r.str, "CLUSTERDOWN"));
}

// The pause before a retry after TRYAGAIN or CLUSTERDOWN: 10 ms, doubling up to 320 ms.
// True when `ctx` ended meanwhile.
bool BackOff(const Context& ctx, int attempt) {
  return ctx.WaitFor(std::chrono::milliseconds(10) * (1 << std::min(attempt, 5)));
}

}  // namespace

// Finds the one argument that decides the routing; no value means any node will do. A command
// missing from kKeyless is taken to have its key in args[1], so a new command without a leading
// key has to be listed there. Further keys are not looked at.
std::optional<std::string_view> CommandKey(const Args& args) {
  if (args.size() < 2) return std::nullopt;
  const std::string& name = args[0];
  for (std::string_view k : kKeyless) {
    if (IEquals(name, k)) return std::nullopt;
  }
  if (IEquals(name, "EVAL") || IEquals(name, "EVALSHA") || IEquals(name, "EVAL_RO") || IEquals(name, "EVALSHA_RO") ||
      IEquals(name, "FCALL") || IEquals(name, "FCALL_RO")) {
    // The layout is name, script or function, key count, first key: {"EVAL", script, "1", "k"}
    // yields "k", and a count of "0" yields no key.
    if (args.size() < 4 || args[2] == "0") return std::nullopt;
    return std::string_view(args[3]);
  }
  return std::string_view(args[1]);
}

// Reads "MOVED 3999 node-a:6381" as slot 3999 and address "node-a:6381"; the ASK form also sets
// ask. Malformed text gives no value, and callers then handle the reply as an ordinary error.
std::optional<Redirect> ParseRedirect(const Reply& r) {
  if (!r.IsError()) return std::nullopt;
  Redirect red;
  std::string_view s = r.str;
  if (StartsWith(s, "MOVED ")) {
    s.remove_prefix(6);
  } else if (StartsWith(s, "ASK ")) {
    red.ask = true;
    s.remove_prefix(4);
  } else {
    return std::nullopt;
  }
  auto space = s.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  auto [end, ec] = std::from_chars(s.data(), s.data() + space, red.slot);
  if (ec != std::errc() || end != s.data() + space || red.slot < 0 || red.slot >= kSlots) return std::nullopt;
  std::string_view addr = s.substr(space + 1);
  if (addr.empty()) return std::nullopt;
  // Redis writes IPv6 hosts without brackets ("::1:7000"): normalise to our form.
  if (auto colon = addr.rfind(':'); colon != std::string_view::npos && addr.front() != '[' &&
                                     addr.substr(0, colon).find(':') != std::string_view::npos) {
    // The last colon separates the port, so "::1:7000" becomes "[::1]:7000".
    red.addr = fmt::format("[{}]{}", addr.substr(0, colon), addr.substr(colon));
  } else {
    red.addr = std::string(addr);
  }
  return red;
}

// ---- cluster client ----

ClusterClient::ClusterClient(std::vector<Address> seeds, Options opts) : seeds_(std::move(seeds)), opts_(opts) {
  // With every slot at -1 and no nodes, Map() has something to return from the start and Route
  // falls back to the first seed until a refresh succeeds.
  auto empty = std::make_shared<SlotMap>();
  empty->owner.fill(-1);
  map_ = std::move(empty);
}

std::shared_ptr<const ClusterClient::SlotMap> ClusterClient::Map() const {
  // Only the pointer is copied under the lock. A published map is not modified again, so callers
  // read it without locking.
  std::shared_lock lock(map_mu_);
  return map_;
}

std::string ClusterClient::NodeForSlot(int slot) const {
  // The slot is used as an index without a check and must lie in 0 to kSlots - 1. An unowned slot
  // gives an empty string.
  auto map = Map();
  int i = map->owner[slot];
  return i < 0 ? std::string() : map->nodes[i];
}

errors::Result<std::shared_ptr<Pool>> ClusterClient::PoolFor(const std::string& addr) {
  std::lock_guard lock(pools_mu_);
  if (closed_) return errors::Fail(ErrClosed);
  // This inserts a null entry for a new address. It has to be erased when the address does not
  // parse, or Refresh and Close would later call through a null pool.
  auto& pool = pools_[addr];
  if (!pool) {
    auto parsed = ParseAddress(addr);
    if (!parsed) {
      pools_.erase(addr);
      return errors::Fail(parsed.error());
    }
    pool = std::make_shared<Pool>(std::move(*parsed), opts_);
  }
  return pool;
}

// Prefers the slot's owner. A keyless command or an unowned slot takes the known nodes in turn,
// and without any nodes the first seed is used. An empty result means there is no address at all.
std::string ClusterClient::Route(const SlotMap& map, std::optional<int> slot) {
  if (slot) {
    if (int i = map.owner[*slot]; i >= 0) return map.nodes[i];
  }
  if (!map.nodes.empty()) return map.nodes[round_robin_.fetch_add(1) % map.nodes.size()];
  return seeds_.empty() ? std::string() : seeds_.front().Text();
}

errors::Error ClusterClient::LoadSlots(const Context& ctx) { return Refresh(ctx, Generation()); }

// Installs a new slot map from the first node that gives a usable answer. The caller passes the
// generation it has seen: if three threads arrive with 7, the first through the mutex loads the
// map and raises it to 8, and the other two return at once.
errors::Error ClusterClient::Refresh(const Context& ctx, std::uint64_t seen) {
  std::lock_guard refresh(refresh_mu_);
  if (generation_.load() != seen) return {};  // someone else refreshed meanwhile

  // Known nodes are asked first; the seeds follow as a way back in when none of those answers.
  std::vector<std::string> candidates = Map()->nodes;
  for (const Address& a : seeds_) {
    std::string t = a.Text();
    if (std::find(candidates.begin(), candidates.end(), t) == candidates.end()) candidates.push_back(t);
  }
  errors::Error last = errors::Error::New("redis: no cluster address");
  for (const std::string& addr : candidates) {
    if (ctx.Done()) return ctx.Err();
    auto pool = PoolFor(addr);
    if (!pool) return pool.error();
    auto lease = (*pool)->Acquire(ctx);
    if (!lease) {
      last = lease.error();
      continue;
    }
    auto r = (*lease)->Exec(ctx, {Args{"CLUSTER", "SLOTS"}});
    if (!r) {
      last = r.error();
      continue;
    }
    const Reply& slots = r->front();
    if (slots.IsError()) {
      last = errors::Newf("redis: CLUSTER SLOTS at {}: {}", addr, slots.str);
      continue;
    }
    auto next = std::make_shared<SlotMap>();
    // Built privately and published only after the whole reply has been checked, so a bad answer
    // leaves the old map in use.
    next->owner.fill(-1);
    const std::string asked_host = (*pool)->address().host;
    bool ok = slots.kind == Reply::Kind::kArray;
    for (const Reply& range : slots.elements) {
      if (!ok) break;
      // A range is first slot, last slot, master, then any replicas, and only the master is read.
      // One malformed range rejects this node's entire answer.
      if (range.kind != Reply::Kind::kArray || range.elements.size() < 3 ||
          range.elements[0].kind != Reply::Kind::kInteger || range.elements[1].kind != Reply::Kind::kInteger ||
          range.elements[2].kind != Reply::Kind::kArray || range.elements[2].elements.size() < 2) {
        ok = false;
        break;
      }
      const Reply& master = range.elements[2];
      Address node;
      node.host = master.elements[0].str;
      // An empty or "?" host means "the address you reached me on".
      if (node.host.empty() || node.host == "?") node.host = asked_host;
      node.port = static_cast<int>(master.elements[1].integer);
      std::string text = node.Text();
      // A master that owns several ranges is stored once, and all its slots share that index.
      auto it = std::find(next->nodes.begin(), next->nodes.end(), text);
      auto index = static_cast<std::int16_t>(it - next->nodes.begin());
      if (it == next->nodes.end()) next->nodes.push_back(text);
      // Clamping keeps the writes inside the owner table whatever numbers the reply holds; a
      // reversed range fills nothing.
      long long from = std::clamp<long long>(range.elements[0].integer, 0, kSlots - 1);
      long long to = std::clamp<long long>(range.elements[1].integer, 0, kSlots - 1);
      for (long long s = from; s <= to; ++s) next->owner[s] = index;
    }
    if (!ok || next->nodes.empty()) {
      last = errors::Newf("redis: unexpected CLUSTER SLOTS reply from {}", addr);
      continue;
    }
    std::vector<std::shared_ptr<Pool>> dropped;
    {
      std::lock_guard lock(map_mu_);
      map_ = next;
    }
    {
      // Pools of nodes that left the cluster; connections in use close when returned.
      std::lock_guard lock(pools_mu_);
      for (auto it = pools_.begin(); it != pools_.end();) {
        if (std::find(next->nodes.begin(), next->nodes.end(), it->first) == next->nodes.end()) {
          dropped.push_back(std::move(it->second));
          it = pools_.erase(it);
        } else {
          ++it;
        }
      }
    }
    // Closed after pools_mu_ is released, so that PoolFor does not wait for it.
    for (auto& p : dropped) p->Close();
    // Raised last: whoever reads the new generation finds the new map already in place.
    generation_.fetch_add(1);
    return {};
  }
  return errors::Error::Wrap(last, "redis: cannot read the cluster slots");
}

void ClusterClient::RefreshSeen(const Context& ctx, std::uint64_t& seen) {
  (void)Refresh(ctx, seen);  // on failure the old map stays in use
  // Taken even after a failed refresh, so the next call can try again unless another thread has
  // refreshed since.
  seen = Generation();
}

// Ends in one of three ways: a lease, an error, or an empty optional. The empty one means that
// dialing failed and target now names another node, so the caller should spend its next attempt
// there.
errors::Result<std::optional<Lease>> ClusterClient::LeaseFor(const Context& ctx, std::optional<int> slot,
                                                             bool last_attempt, std::string& target,
                                                             std::uint64_t& seen) {
  auto pool = PoolFor(target);
  if (!pool) return errors::Fail(pool.error());
  bool dial_failed = false;
  auto lease = (*pool)->Acquire(ctx, &dial_failed);
  if (lease) return std::optional<Lease>(std::move(*lease));
  // Nothing was sent: the node may have gone; re-read the map and try its successor.
  if (!dial_failed || last_attempt) return errors::Fail(lease.error());
  RefreshSeen(ctx, seen);
  std::string next = Route(*Map(), slot);
  // The map still names the node that could not be dialed, so another attempt would only repeat
  // the failure.
  if (next == target) return errors::Fail(lease.error());
  target = next;
  return std::optional<Lease>();
}

// Follows one command through the cluster for at most kMaxRedirects + 1 attempts. An error reply
// that is neither a redirect nor retryable comes back as a reply: Do turns it into a failure,
// while RunPipeline stores it at the command's position.
errors::Result<Reply> ClusterClient::RunOne(const Context& ctx, const Args& args) {
  std::optional<int> slot;
  if (auto key = CommandKey(args)) slot = KeySlot(*key);
  std::uint64_t seen = Generation();
  std::string target = Route(*Map(), slot);
  bool asking = false;
  Reply last;
  for (int attempt = 0; attempt <= kMaxRedirects; ++attempt) {
    if (ctx.Done()) return errors::Fail(ctx.Err());
    if (target.empty()) return errors::Fail(errors::Error::New("redis: no cluster node known"));
    auto lease = LeaseFor(ctx, slot, attempt == kMaxRedirects, target, seen);
    if (!lease) return errors::Fail(lease.error());
    if (!*lease) {
      // The new target comes from the map, not from an ASK reply, so the permission no longer
      // applies.
      asking = false;
      continue;
    }
    std::vector<Args> cmds;
    // ASKING covers only the next command on the same connection, so both go out in one Exec. The
    // command's own reply is then the last one.
    if (asking) cmds.push_back(Args{"ASKING"});
    cmds.push_back(args);
    auto r = (**lease)->Exec(ctx, cmds);
    if (!r) return errors::Fail(r.error());
    last = std::move(r->back());
    if (auto red = ParseRedirect(last)) {
      // MOVED reports a lasting change of owner and calls for a new map. ASK concerns this command
      // during a migration, when the map is still right.
      if (!red->ask) {
        RefreshSeen(ctx, seen);
      }
      target = red->addr;
      asking = red->ask;
      continue;
    }
    // On the last attempt the TRYAGAIN or CLUSTERDOWN reply itself is returned.
    if (Retryable(last) && attempt < kMaxRedirects) {
      // The slot is being migrated or the cluster is re-forming: back off briefly.
      if (BackOff(ctx, attempt)) return errors::Fail(ctx.Err());
      RefreshSeen(ctx, seen);
      target = Route(*Map(), slot);
      asking = false;
      continue;
    }
    return last;
  }
  return errors::Fail(errors::Newf("redis: too many cluster redirects (last: {})", last.str));
}

errors::Result<Reply> ClusterClient::Do(const Context& ctx, const Args& args) {
  if (args.empty()) return errors::Fail(errors::Error::New("redis: empty command"));
  auto r = RunOne(ctx, args);
  if (!r) return errors::Fail(r.error());
  if (r->IsError()) return errors::Fail(r->Err());
  return std::move(*r);
}

// Sends one batch per node and afterwards, one at a time, the commands that were redirected,
// refused for now or never sent. Queue order holds only within a batch: commands on different
// nodes, and those sent again, may run in another order.
errors::Result<std::vector<Reply>> ClusterClient::RunPipeline(const Context& ctx, const std::vector<Args>& cmds) {
  if (ctx.Done()) return errors::Fail(ctx.Err());
  std::vector<Reply> replies(cmds.size());
  std::vector<std::size_t> again;  // commands to send one by one (redirected, node unreachable)

  // One batch per node, in queue order within the node.
  std::map<std::string, std::vector<std::size_t>> batches;
  {
    auto map = Map();
    for (std::size_t i = 0; i < cmds.size(); ++i) {
      std::optional<int> slot;
      if (auto key = CommandKey(cmds[i])) slot = KeySlot(*key);
      batches[Route(*map, slot)].push_back(i);
    }
  }
  errors::Error failure;
  for (const auto& [addr, indexes] : batches) {
    auto pool = PoolFor(addr);
    if (!pool) return errors::Fail(pool.error());
    bool dial_failed = false;
    auto lease = (*pool)->Acquire(ctx, &dial_failed);
    if (!lease) {
      if (!dial_failed) return errors::Fail(lease.error());
      again.insert(again.end(), indexes.begin(), indexes.end());
      continue;
    }
    std::vector<Args> batch;
    batch.reserve(indexes.size());
    for (std::size_t i : indexes) batch.push_back(cmds[i]);
    auto r = (*lease)->Exec(ctx, batch);
    if (!r) {
      // Some of these may have been applied: report the failure rather than resend.
      if (!failure) failure = r.error();
      continue;
    }
    // Maps batch positions back to queue positions: if commands 0 and 2 went to this node, its
    // second reply (k = 1) belongs in replies[2].
    for (std::size_t k = 0; k < indexes.size(); ++k) {
      Reply& reply = (*r)[k];
      if (ParseRedirect(reply) || Retryable(reply)) {
        again.push_back(indexes[k]);
      } else {
        replies[indexes[k]] = std::move(reply);
      }
    }
  }
  if (failure) return errors::Fail(failure);
  // Batches were visited in address order, so the leftovers are put back into queue order before
  // they are sent.
  std::sort(again.begin(), again.end());
  for (std::size_t i : again) {
    auto r = RunOne(ctx, cmds[i]);
    if (!r) return errors::Fail(r.error());
    replies[i] = std::move(*r);
  }
  return replies;
}

// Sends the commands between MULTI and EXEC on one connection. Keyless commands do not influence
// the slot, and keys in different slots are refused before anything is sent.
errors::Result<std::vector<Reply>> ClusterClient::RunTx(const Context& ctx, const std::vector<Args>& cmds) {
  std::optional<int> slot;
  for (const Args& cmd : cmds) {
    auto key = CommandKey(cmd);
    if (!key) continue;
    int s = KeySlot(*key);
    if (slot && *slot != s) {
      return errors::Fail(errors::Error::New(
          "redis: a cluster transaction must keep all its keys in one hash slot; give them a common hash tag "
          "such as {id}"));
    }
    slot = s;
  }
  std::uint64_t seen = Generation();
  std::string target = Route(*Map(), slot);
  bool asking = false;
  std::string last;
  for (int attempt = 0; attempt <= kMaxRedirects; ++attempt) {
    if (ctx.Done()) return errors::Fail(ctx.Err());
    auto lease = LeaseFor(ctx, slot, attempt == kMaxRedirects, target, seen);
    if (!lease) return errors::Fail(lease.error());
    if (!*lease) {
      asking = false;
      continue;
    }
    // ASKING stays in force for the whole MULTI ... EXEC block.
    std::vector<Args> wrapped;
    if (asking) wrapped.push_back(Args{"ASKING"});
    wrapped.push_back(Args{"MULTI"});
    wrapped.insert(wrapped.end(), cmds.begin(), cmds.end());
    wrapped.push_back(Args{"EXEC"});
    auto r = (**lease)->Exec(ctx, wrapped);
    if (!r) return errors::Fail(r.error());
    // Without the ASKING reply, index 0 is MULTI's and the last is EXEC's in both cases.
    if (asking) r->erase(r->begin());
    // A queued command refused with a redirect aborts the transaction: nothing was
    // applied, so it can be sent again where the slot now lives.
    std::optional<Redirect> red;
    bool retry = false;
    // Two commands give four replies, and i visits 1 and 2, the answers to queueing. A redirect
    // ends the scan and takes precedence over a retry.
    for (std::size_t i = 1; i + 1 < r->size(); ++i) {
      if ((red = ParseRedirect((*r)[i]))) break;
      if (Retryable((*r)[i])) retry = true;
    }
    if (red) {
      last = red->addr;
      if (!red->ask) {
        RefreshSeen(ctx, seen);
      }
      target = red->addr;
      asking = red->ask;
      continue;
    }
    if (retry && attempt < kMaxRedirects) {
      if (BackOff(ctx, attempt)) return errors::Fail(ctx.Err());
      target = Route(*Map(), slot);
      asking = false;
      continue;
    }
    return TxReplies(std::move(*r));
  }
  return errors::Fail(errors::Newf("redis: too many cluster redirects (last: {})", last));
}

Pipeliner ClusterClient::Pipeline() {
  // The callback owns a reference to the client, so the pipeline still works after the caller
  // drops its own. The client itself must be held by a shared_ptr.
  return Pipeliner([self = shared_from_this()](const Context& ctx, std::vector<Args> cmds) {
    return self->RunPipeline(ctx, cmds);
  });
}

Pipeliner ClusterClient::TxPipeline() {
  return Pipeliner([self = shared_from_this()](const Context& ctx, std::vector<Args> cmds) {
    return self->RunTx(ctx, cmds);
  });
}

// Splits a multi-key command by slot, since a node refuses keys of different slots in one command.
// {"DEL", "{a}1", "{a}2", "b"} becomes DEL {a}1 {a}2 and DEL b; replies 2 and 1 give 3.
errors::Result<long long> ClusterClient::CountKeys(const Context& ctx, const Args& cmd) {
  // One command per slot, sent as one pipeline; the counts add up.
  std::map<int, Args> per_slot;
  for (std::size_t i = 1; i < cmd.size(); ++i) {
    Args& a = per_slot[KeySlot(cmd[i])];
    if (a.empty()) a.push_back(cmd[0]);
    a.push_back(cmd[i]);
  }
  std::vector<Args> cmds;
  cmds.reserve(per_slot.size());
  for (auto& [slot, a] : per_slot) cmds.push_back(std::move(a));
  auto replies = RunPipeline(ctx, cmds);
  if (!replies) return errors::Fail(replies.error());
  long long total = 0;
  for (const Reply& r : *replies) {
    auto n = r.Integer();
    // One reply without a number fails the whole count, although the commands for other slots may
    // already have taken effect.
    if (!n) return errors::Fail(n.error());
    total += *n;
  }
  return total;
}

// The first call closes the pools and later ones return ErrClosed. The flag is set and the pools
// are taken under one lock, so PoolFor cannot add a pool that this call would miss.
errors::Error ClusterClient::Close() {
  std::unordered_map<std::string, std::shared_ptr<Pool>> pools;
  {
    std::lock_guard lock(pools_mu_);
    if (closed_) return ErrClosed;
    closed_ = true;
    pools.swap(pools_);
  }
  for (auto& [addr, pool] : pools) pool->Close();
  return {};
}

}  // namespace tavren::redisdb::detail
