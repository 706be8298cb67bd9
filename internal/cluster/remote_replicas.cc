/*
 * Reaches driver processes held by other replicas, using the ownership keys to find where to call.
 * Dispatch resolves one process through a small cache of owners, while Schema, Processes, Drivers
 * and TellStartError read the project's keys afresh. Calls go through CallReplica, over a stub
 * kept per address, and failures become either numbered errors, plain errors or log lines,
 * depending on the operation. An empty optional tells the caller that no other replica could be
 * named, which differs from a replica that answered with an error. Entries naming this replica are
 * skipped throughout, so a request is not sent back to itself.
 */
#include "internal/cluster/remote_replicas.h"

#include <algorithm>

#include <grpcpp/grpcpp.h>

#include <fmt/format.h>

#include "internal/cluster/outcome_codec.h"
#include "internal/cluster/replica_auth.h"
#include "service/logger/logger.h"
#include "service/metrics/metrics.h"

namespace tavren::cluster {
namespace {

namespace pb = driver::cluster;
using namespace std::chrono_literals;

// Bound of asking one replica for its drivers (a list request waits for every replica).
constexpr auto kListTimeout = 3s;
// Bound of reading a project's owners for a reload: with etcd away the reload goes on with
// this replica's processes after this long.
constexpr auto kOwnersReadTimeout = 1s;

pb::Kind KindOf(model::StreamKind kind) {
  switch (kind) {
    case model::StreamKind::kSchema: return pb::SCHEMA;
    case model::StreamKind::kStart: return pb::START;
    case model::StreamKind::kRun: return pb::RUN;
    case model::StreamKind::kWriteTag: return pb::WRITE_TAG;
    case model::StreamKind::kBatchRun: return pb::BATCH_RUN;
    case model::StreamKind::kDebug: return pb::DEBUG;
  }
  return pb::RUN;
}

// Runs one call to another replica with the caller's deadline and cancellation and the
// replica authentication of `method`.
template <class Call>
grpc::Status CallReplica(const Context& ctx, const std::string& secret, std::string_view method, Call&& call) {
  grpc::ClientContext cc;
  // `method` must name the RPC that `call` makes, since the signature is computed for that name.
  cc.AddMetadata(std::string(kReplicaAuthKey), SignReplicaCall(secret, method));
  // The remaining time is moved onto the system clock: with 2 s left in the context, the call's
  // deadline is 2 s from now.
  if (auto d = ctx.Deadline()) cc.set_deadline(std::chrono::system_clock::now() + (*d - Context::Clock::now()));
  // A context that has already ended makes no call at all, and CallError reports it as a timeout.
  if (ctx.Done()) return grpc::Status(grpc::StatusCode::CANCELLED, "context ended");
  // Released before `cc` goes; its release waits for a cancel already running.
  auto cancel = ctx.OnDone([&cc] { cc.TryCancel(); });
  // The call must be synchronous, because `cc` and the cancel hook end with this function.
  return call(cc);
}

// Forwarded requests by stream kind, the replica they went to and how the hop ended: "ok"
// (the holding replica answered, whatever its answer), "timeout" (the caller's time ran
// out), "unreachable" (no answer from the replica).
void CountForward(model::StreamKind kind, const std::string& replica, std::string_view outcome) {
  // Static, so the family is looked up once and shared by later calls.
  static auto& family = metrics::Default().CounterFamily(
      "driver_forwarded_requests_total", "Requests forwarded to the replica holding the driver process.",
      {"kind", "replica", "outcome"});
  family.With({std::string(model::kStreamNames[static_cast<std::size_t>(kind)]), replica, std::string(outcome)}).Inc();
}

// The error of a call that brought no answer.
errors::Error CallError(const Context& ctx, const std::string& replica, const grpc::Status& status) {
  // The context is checked before the status, so a caller's cancellation counts as a timeout too.
  // Both branches give a numbered error, which Dispatch relies on when it reads Response()->Code.
  if (ctx.Done() || status.error_code() == grpc::StatusCode::DEADLINE_EXCEEDED)
    return errors::New400Response(130010028, "发送grpc请求响应超时");
  auto cause =
      errors::Error::Wrap(bll::ErrReplicaUnreachable, fmt::format("replica {}: {}", replica, status.error_message()));
  return errors::Wrapf(cause, 400, 130010027, "{}", cause.Text());
}

}  // namespace

pb::Replica::Stub& RemoteReplicas::StubFor(const std::string& address) {
  std::lock_guard lock(mu_);
  // Creates an empty slot for a new address, filled just below. Stubs are not removed and map
  // nodes do not move, so the returned reference stays valid after the lock is released.
  auto& stub = stubs_[address];
  if (!stub) {
    grpc::ChannelArguments args;
    // -1 lifts gRPC's message size limit, as answers and schemas can be large.
    args.SetMaxReceiveMessageSize(-1);
    args.SetMaxSendMessageSize(-1);
    stub = pb::Replica::NewStub(grpc::CreateCustomChannel(address, grpc::InsecureChannelCredentials(), args));
  }
  return *stub;
}

std::optional<std::string> RemoteReplicas::OwnerOf(const Context& ctx, const std::string& project,
                                                   const std::string& service_id, bool fresh) {
  const auto key = std::make_pair(project, service_id);
  if (!fresh) {
    std::lock_guard lock(mu_);
    if (auto it = owners_.find(key); it != owners_.end()) return it->second;
  }
  // Read without mu_, so a slow etcd does not hold up forwards whose owner is already remembered.
  auto owner = ownership_->Owner(ctx, project, service_id);
  if (!owner) {
    logger::WithContext(ctx).Warnf("owner of {} not read from etcd: {}", service_id, owner.error().Text());
    // The remembered owner is left in place, because a failed read says nothing about it.
    return std::nullopt;
  }
  std::lock_guard lock(mu_);
  // Only other replicas are remembered. An absent, empty or own address also clears an older
  // entry, so a process that moved here is no longer forwarded.
  if (!*owner || (*owner)->Replica.empty() || (*owner)->Replica == Self()) {
    owners_.erase(key);
    return std::nullopt;
  }
  owners_[key] = (*owner)->Replica;
  return (*owner)->Replica;
}

void RemoteReplicas::Forget(const std::string& project, const std::string& service_id, const std::string& replica) {
  std::lock_guard lock(mu_);
  auto it = owners_.find({project, service_id});
  // Erased only if it still names the replica that failed. If another request has meanwhile stored
  // "B", a late failure of "A" leaves "B" alone.
  if (it != owners_.end() && it->second == replica) owners_.erase(it);
}

std::optional<errors::Result<nlohmann::json>> RemoteReplicas::Dispatch(const Context& ctx, model::StreamKind kind,
                                                                       const std::string& project,
                                                                       const std::string& service_id,
                                                                       const std::string& request) {
  pb::DispatchRequest req;
  req.set_project(project);
  req.set_service_id(service_id);
  req.set_kind(KindOf(kind));
  req.set_request(request);
  // Two rounds at most: a remembered owner that no longer holds the process, then the owner
  // etcd names now.
  for (bool fresh : {false, true}) {
    auto replica = OwnerOf(ctx, project, service_id, fresh);
    // In the second round this means etcd no longer names another replica, and the caller handles
    // it as a local miss.
    if (!replica) return std::nullopt;
    pb::Outcome out;
    auto status = CallReplica(ctx, secret_, "/driver.cluster.Replica/Dispatch", [&](grpc::ClientContext& cc) {
      return StubFor(*replica).Dispatch(&cc, req, &out);
    });
    if (!status.ok()) {
      // The request is not sent again, because a failed call does not tell whether the driver
      // already received it. Forgetting the owner makes the next request read etcd.
      Forget(project, service_id, *replica);
      auto err = CallError(ctx, *replica, status);
      CountForward(kind, *replica, err.Response()->Code == 130010028 ? "timeout" : "unreachable");
      return errors::Result<nlohmann::json>(errors::Fail(err));
    }
    CountForward(kind, *replica, "ok");
    auto result = DecodeOutcome(out);
    // Other errors are the driver's real answer and go back unchanged. Only 130010012 shows that
    // the request reached no driver and may be repeated.
    const bool not_there = !result && result.error().Response() && result.error().Response()->Code == 130010012;
    if (!not_there) return result;
    // Suppose "A" is remembered but the process moved to "B". "A" answers 130010012 and is
    // forgotten, the second round reads "B" from etcd, and the answer of "B" is returned whatever
    // it is.
    Forget(project, service_id, *replica);
    if (fresh) return result;
  }
  return std::nullopt;
}

std::optional<errors::Result<std::string>> RemoteReplicas::Schema(const Context& ctx, const std::string& project,
                                                                  const std::string& driver_id) {
  auto owners = ownership_->Owners(ctx, project);
  if (!owners) {
    logger::WithContext(ctx).Warnf("owners of project {} not read from etcd: {}", project, owners.error().Text());
    return std::nullopt;
  }
  const std::string self = Self();
  const OwnerRecord* owner = nullptr;
  for (const auto& o : *owners) {
    if (o.DriverId == driver_id && !o.Replica.empty() && o.Replica != self) {
      // Points into `owners`, which must outlive the call below. The first match in key order is
      // taken, since any process of that driver type can supply the schema.
      owner = &o;
      break;
    }
  }
  if (!owner) return std::nullopt;
  pb::SchemaRequest req;
  req.set_project(project);
  req.set_driver_id(driver_id);
  pb::Outcome out;
  auto status = CallReplica(ctx, secret_, "/driver.cluster.Replica/Schema", [&](grpc::ClientContext& cc) {
    return StubFor(owner->Replica).Schema(&cc, req, &out);
  });
  // The schema path answers plain errors; the asking replica numbers them.
  if (!status.ok()) {
    if (ctx.Done() || status.error_code() == grpc::StatusCode::DEADLINE_EXCEEDED)
      return errors::Result<std::string>(errors::Fail(errors::Error::New("请求超时")));
    return errors::Result<std::string>(
        errors::Fail(errors::Newf("请求错误, replica {} did not answer: {}", owner->Replica, status.error_message())));
  }
  auto decoded = DecodeOutcome(out);
  if (!decoded) return errors::Result<std::string>(errors::Fail(decoded.error()));
  // The schema travels as a JSON string, so an object or number is refused here.
  if (!decoded->is_string()) return errors::Result<std::string>(errors::Fail(errors::Error::New("返回数据格式非字符串")));
  return errors::Result<std::string>(decoded->get<std::string>());
}

std::map<std::string, std::string> RemoteReplicas::Processes(const Context& ctx, const std::string& project) {
  std::map<std::string, std::string> out;
  // The shorter limit covers only this read. The caller's own context keeps its remaining time for
  // the rest of the reload.
  auto [rctx, cancel] = WithTimeout(ctx, kOwnersReadTimeout);
  auto owners = ownership_->Owners(rctx, project);
  cancel();
  if (!owners) {
    logger::WithContext(ctx).Warnf("owners of project {} not read from etcd: {}", project, owners.error().Text());
    // An empty map looks the same as no remote processes, so the log line is the only sign of the
    // failed read.
    return out;
  }
  // Not remembered as owners: a request for a process this replica never forwarded to reads
  // its owner when it comes, and so does not go to a replica that has since stopped.
  const std::string self = Self();
  for (const auto& o : *owners)
    if (!o.Replica.empty() && o.Replica != self) out[o.ServiceId] = o.Replica;
  return out;
}

std::vector<bll::ReplicaDrivers> RemoteReplicas::Drivers(const Context& ctx, const std::string& project) {
  std::vector<bll::ReplicaDrivers> out;
  auto owners = ownership_->Owners(ctx, project);
  if (!owners) {
    logger::WithContext(ctx).Warnf("owners of project {} not read from etcd: {}", project, owners.error().Text());
    return out;
  }
  const std::string self = Self();
  std::vector<std::string> replicas;
  for (const auto& o : *owners) {
    if (o.Replica.empty() || o.Replica == self) continue;
    // Keys are per process, so a replica with three processes appears three times but must be
    // asked once.
    if (std::ranges::find(replicas, o.Replica) == replicas.end()) replicas.push_back(o.Replica);
  }
  for (const auto& replica : replicas) {
    // Each replica gets its own limit and they are asked in turn, so two silent ones can take 6 s
    // unless the caller's context ends sooner.
    auto [lctx, cancel] = WithTimeout(ctx, kListTimeout);
    pb::DriversRequest req;
    req.set_project(project);
    pb::DriversReply reply;
    auto status = CallReplica(lctx, secret_, "/driver.cluster.Replica/Drivers", [&](grpc::ClientContext& cc) {
      return StubFor(replica).Drivers(&cc, req, &reply);
    });
    cancel();
    if (!status.ok()) {
      logger::WithContext(ctx).Warnf("drivers of replica {} not listed: {}", replica, status.error_message());
      // One silent replica is left out, and the others are still listed.
      continue;
    }
    bll::ReplicaDrivers r;
    r.Replica = replica;
    r.Drivers = nlohmann::json::parse(reply.drivers(), nullptr, false);
    r.Status = nlohmann::json::parse(reply.status(), nullptr, false);
    // Unparsable text gives a discarded value, which is not an array either. The replica then
    // stays in the list with an empty array, and callers can iterate without checking.
    if (!r.Drivers.is_array()) r.Drivers = nlohmann::json::array();
    if (!r.Status.is_array()) r.Status = nlohmann::json::array();
    out.push_back(std::move(r));
  }
  return out;
}

void RemoteReplicas::TellStartError(const std::string& project, const std::string& driver_id,
                                    const std::string& message) {
  // One limit covers the owner read and all the calls together. Once it has passed, CallReplica
  // returns at once for the replicas still left.
  auto [ctx, cancel] = WithTimeout(Context::Background(), kListTimeout);
  auto owners = ownership_->Owners(ctx, project);
  if (!owners) {
    logger::Warnf("owners of project {} not read from etcd: {}", project, owners.error().Text());
    cancel();
    return;
  }
  const std::string self = Self();
  std::vector<std::string> replicas;
  for (const auto& o : *owners) {
    // Only replicas holding a process of this driver type are told, each of them once.
    if (o.DriverId != driver_id || o.Replica.empty() || o.Replica == self) continue;
    if (std::ranges::find(replicas, o.Replica) == replicas.end()) replicas.push_back(o.Replica);
  }
  pb::StartErrorRequest req;
  req.set_project(project);
  req.set_driver_id(driver_id);
  req.set_message(message);
  for (const auto& replica : replicas) {
    pb::StartErrorReply reply;
    auto status = CallReplica(ctx, secret_, "/driver.cluster.Replica/TellStartError", [&](grpc::ClientContext& cc) {
      return StubFor(replica).TellStartError(&cc, req, &reply);
    });
    // A failure is logged and the loop goes on, so the remaining replicas still get the message.
    if (!status.ok())
      logger::Warnf("start error of project {} not told to replica {}: {}", project, replica, status.error_message());
  }
  cancel();
}

}  // namespace tavren::cluster
