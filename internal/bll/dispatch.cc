/*
 * Sends requests to driver processes over their streams and turns the answers into JSON results or
 * numbered errors. Calls by service id build a protobuf request and pass through dispatch, which
 * times and counts it, to roundTrip, which finds the process here or hands the request to another
 * replica. RoundTrip then pairs request and answer by a fresh id in the table of that stream kind.
 * Schema requests take their own path, since they look a process up by project and driver id.
 * Requests coming from another replica enter by DispatchHere and SchemaHere, which do not forward
 * them again.
 */
#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "internal/bll/driver.h"
#include "internal/bll/driver_instance.h"
#include "internal/bll/driver_metrics.h"
#include "service/ids/ids.h"
#include "service/jsonx/jsonx.h"
#include "service/logger/logger.h"

namespace tavren::bll {

const errors::Error& ErrReplicaUnreachable = errors::Forever(errors::Error::New("the replica holding the process did not answer"));

namespace {

using model::StreamKind;
using model::StreamTraits;

// Debug answers carry their JSON in data, the other kinds in message. This plain overload wins
// over the template for a Debug, so roundTrip can read either through one name.
const std::string& AnswerBytes(const driver::Debug& a) { return a.data(); }
template <class A>
const std::string& AnswerBytes(const A& a) {
  return a.message();
}

// Why a round trip did not bring an answer. kStreamEnded: the stream ended after the request
// was queued or written, so no answer can come.
enum class Stage { kNoStream, kSend, kStreamEnded, kContextEnded };
// A failed round trip. The cause is empty for kNoStream, the send or stream error for kSend and
// kStreamEnded, and the context's error for kContextEnded, so code that prints it must look at the
// stage first.
struct Failure {
  Stage stage;
  errors::Error cause;
};

// Sends `request` on slot K of `service` and waits for its answer or the end of `ctx`.
// The request id is in the table before the send and removed on every way out.
template <StreamKind K>
std::expected<typename StreamTraits<K>::Answer, Failure> RoundTrip(const Context& ctx, model::Service& service,
                                                                     typename StreamTraits<K>::Request request) {
  auto stream = service.Stream<K>();
  if (!stream) return std::unexpected(Failure{Stage::kNoStream, {}});
  auto& table = service.Table<K>();
  const std::string id = ids::NewUUID();
  // Added before Send because the answer may arrive on another thread before Send returns, and it
  // needs a slot to land in.
  auto slot = table.Add(id, stream.get());
  // Declared after id, so it is destroyed first and its reference to id still holds when the entry
  // is deleted.
  struct Cleanup {
    decltype(table)& t;
    const std::string& id;
    ~Cleanup() { t.Delete(id); }
  } cleanup{table, id};
  request.set_request(id);
  if (auto err = stream->Send(request)) return std::unexpected(Failure{Stage::kSend, err});
  // The stream holds the request's encoded bytes now: a large one (a configuration) is not
  // kept twice while the answer is awaited.
  request = {};
  auto answer = slot->Wait(ctx);
  if (!answer) {
    // The two ways a wait fails are told apart by stream_end: when it is set the process's stream
    // is gone, otherwise the context ran out or was cancelled. The stages lead to different error
    // codes and metrics.
    if (answer.error().stream_end) return std::unexpected(Failure{Stage::kStreamEnded, answer.error().stream_end});
    return std::unexpected(Failure{Stage::kContextEnded, ctx.Err()});
  }
  // The answer is moved into the return value before the local destructors run, so deleting the
  // table entry cannot disturb it.
  return std::move(*answer);
}

// Commands and tag writes travel in the same request message.
driver::RunRequest RunRequestOf(const std::string& table_id, const std::string& id, const std::string& serial_no,
                                const std::string& command) {
  driver::RunRequest req;
  req.set_tableid(table_id);
  req.set_id(id);
  req.set_serialno(serial_no);
  req.set_command(command);
  return req;
}

// The schema text of a schema round trip, or why there is none.
errors::Result<std::string> SchemaOf(const std::expected<driver::SchemaResult, Failure>& answer) {
  // These errors carry plain text without a code of their own; Schema puts status 400 and code
  // 130010013 around them. An answer can still fail after it has arrived: by bad JSON, by a code
  // other than 200, or by a result that is not a string.
  if (!answer) {
    switch (answer.error().stage) {
      case Stage::kNoStream:
        return errors::Fail(errors::Error::New("服务为空"));
      case Stage::kSend:
      case Stage::kStreamEnded:
        return errors::Fail(errors::Newf("请求错误, {}", answer.error().cause.Text()));
      case Stage::kContextEnded:
        return errors::Fail(errors::Error::New("请求超时"));
    }
  }
  auto result = DecodeGrpcResult(answer->message());
  if (!result) return errors::Fail(errors::Newf("序列化返回值错误, {}", result.error().Text()));
  if (result->Code != 200) return errors::Fail(errors::Error::New(result->Error));
  if (!result->Result.is_string()) return errors::Fail(errors::Error::New("返回数据格式非字符串"));
  return result->Result.get<std::string>();
}

}  // namespace

// Reads the JSON envelope that drivers answer with. Only its shape is judged here; whether the
// code means success is left to the caller. A missing key leaves the field at its default, and a
// null "error" counts as missing. Exceptions from the JSON library are turned into errors, so none
// of them reaches the request path.
errors::Result<grpcResult> DecodeGrpcResult(const std::string& message) {
  nlohmann::json doc;
  try {
    doc = jsonx::Parse(message);
  } catch (const std::exception& e) {  // malformed, or nested too deep to handle
    return errors::Fail(errors::Error::New(e.what()));
  }
  if (!doc.is_object()) return errors::Fail(errors::Newf("answer is a JSON {}, not an object", doc.type_name()));
  grpcResult out;
  try {
    if (auto code = jsonx::FindInteger<long long>(doc, "code")) out.Code = *code;
  } catch (const nlohmann::json::exception& e) {
    return errors::Fail(errors::Newf("answer key \"code\": {}", e.what()));
  }
  if (auto it = doc.find("error"); it != doc.end() && !it->is_null()) {
    if (!it->is_string())
      return errors::Fail(errors::Newf("answer key \"error\" is a JSON {}, not a string", it->type_name()));
    out.Error = it->get<std::string>();
  }
  // Numbers keep the kind the driver wrote: 5 stays an integer, 2.5 a float.
  if (auto it = doc.find("result"); it != doc.end()) out.Result = std::move(*it);
  return out;
}

// Members are initialised in the order the class declares them, not in the order of this list. Two
// entries depend on that: AutoReloadConfig reads the member Cron, which must be set by then, and
// it copies deps.Guard, which groupGuard moves away, so groupGuard has to be declared after it.
Driver::Driver(DriverDeps deps)
    : sharedRoutes(std::move(deps.Routes)),
      Service(std::make_shared<model::DriverService>()),
      Error(std::make_shared<model::DriverError>()),
      DriverInstanceBaseBll(std::move(deps.DriverInstanceBaseBll)),
      CacheCli(std::move(deps.CacheCli)),
      Cron(std::move(deps.Cron)),
      DriverInstructBll(std::move(deps.DriverInstructBll)),
      DriverInstructLogBll(std::move(deps.DriverInstructLogBll)),
      Platform(std::move(deps.Platform)),
      Script(std::move(deps.Script)),
      TriggerExecCmdFlow(deps.TriggerExecCmdFlow ? std::move(deps.TriggerExecCmdFlow)
                                                 : CmdFlowTrigger([](const Context& ctx, const std::string&,
                                                                     const std::string&, const std::string&,
                                                                     const nlohmann::json&) {
                                                     // Used when deps brings no trigger: it reports
                                                     // success, so callers can invoke the member without
                                                     // testing it for empty.
                                                     logger::WithContext(ctx).Debugf("指令流程触发未开启");
                                                     return errors::Error();
                                                   })),
      Settings(deps.Settings),
      batchRunLog(deps.BatchLogExpiry),
      sharedBatchLog(std::move(deps.SharedBatchLog)),
      batchLane(std::make_shared<Lane>(Executor::Shared(),
                                       Lane::Options{.max_workers = deps.BatchConcurrency,
                                                     .max_per_key = deps.BatchDriverConcurrency,
                                                     .max_queued_per_key = deps.BatchQueue})),
      BatchTimeout(deps.BatchTimeout),
      OutcomeTimeout(deps.OutcomeTimeout),
      AutoReloadConfig(Cron, deps.Guard),
      ReloadTimeout(deps.ReloadTimeout),
      reloadTurns(deps.ReloadTimeout),
      groupGuard(std::move(deps.Guard)),
      memoryTrim(std::chrono::seconds(10)),
      Operation(std::move(deps.Operation)),
      Remote(std::move(deps.Remote)) {
  ExposeRegistry(Service);
}

std::shared_ptr<Driver> NewDriver(DriverDeps deps) { return std::make_shared<Driver>(std::move(deps)); }

// Wraps roundTrip so that each request is counted once here with its outcome and duration,
// whichever way it ends. The time includes a hop to another replica when the request is forwarded.
// The result passes through unchanged.
template <StreamKind K>
errors::Result<nlohmann::json> Driver::dispatch(const Context& ctx, const std::string& service_id,
                                                typename StreamTraits<K>::Request request,
                                                const std::string& project_id) {
  const auto start = std::chrono::steady_clock::now();
  auto result = roundTrip<K>(ctx, service_id, std::move(request), project_id);
  CountRequest(K, result ? RequestOutcome::kOk : RequestOutcomeOf(result.error()),
               std::chrono::steady_clock::now() - start);
  return result;
}

// Gives each way of failing its own code: 130010026 for no stream, 130010027 for a failed send or
// ended stream, 130010028 for an ended context, 130010029 for an unreadable answer, 130010030 for
// a driver's refusal. For example, {"code":500,"error":"busy"} decodes well, is not 200, and comes
// back as 130010030 with the text "busy".
template <StreamKind K>
errors::Result<nlohmann::json> Driver::roundTrip(const Context& ctx, const std::string& service_id,
                                                 typename StreamTraits<K>::Request request,
                                                 const std::string& project_id) {
  auto service = Service->GetServiceById(service_id);
  if (!service) {
    // The one place a request finds no process here: another replica may hold it.
    if (Remote && !project_id.empty()) {
      // Forwarding needs a project id. DispatchHere passes an empty one, which stops a forwarded
      // request from travelling between replicas without end. When Remote gives no answer to use,
      // the local lookup error is returned instead.
      if (auto forwarded = Remote->Dispatch(ctx, K, project_id, service_id, request.SerializeAsString()))
        return std::move(*forwarded);
    }
    return errors::Fail(service.error());
  }
  auto answer = RoundTrip<K>(ctx, **service, std::move(request));
  if (!answer) {
    switch (answer.error().stage) {
      case Stage::kNoStream:
        return errors::Fail(errors::New400Response(130010026, "服务为空"));
      case Stage::kSend:
      case Stage::kStreamEnded:
        return errors::Fail(errors::Wrapf(answer.error().cause, 400, 130010027, "{}", answer.error().cause.Text()));
      case Stage::kContextEnded:
        return errors::Fail(errors::New400Response(130010028, "发送grpc请求响应超时"));
    }
  }
  auto result = DecodeGrpcResult(AnswerBytes(*answer));
  if (!result) return errors::Fail(errors::Wrapf(result.error(), 400, 130010029, "{}", result.error().Text()));
  if (result->Code != 200) return errors::Fail(errors::New400Response(130010030, result->Error));
  return std::move(result->Result);
}

errors::Error Driver::GrpcStart(const Context& ctx, const std::string& service_id, std::string config,
                                const std::string& project_id) {
  driver::StartRequest req;
  req.set_config(std::move(config));
  auto r = dispatch<StreamKind::kStart>(ctx, service_id, std::move(req), project_id);
  errors::Error err = r ? errors::Error() : r.error();
  CountPush(err);
  // Looked up again, since the process may have left during the push or may live on another
  // replica. In the second case nothing is recorded here; DispatchHere does it where the process
  // is.
  if (auto service = Service->GetServiceById(service_id)) (*service)->RecordPush(!err, err.Text());
  return err;
}

errors::Result<nlohmann::json> Driver::GrpcRun(const Context& ctx, const std::string& service_id,
                                               const std::string& table_id, const std::string& id,
                                               const std::string& serial_no, const std::string& command,
                                               const std::string& project_id) {
  return dispatch<StreamKind::kRun>(ctx, service_id, RunRequestOf(table_id, id, serial_no, command), project_id);
}

errors::Result<nlohmann::json> Driver::GrpcWriteTag(const Context& ctx, const std::string& service_id,
                                                    const std::string& table_id, const std::string& id,
                                                    const std::string& serial_no, const std::string& tag,
                                                    const std::string& project_id) {
  // The tag text travels in the command field; only the stream kind tells a tag write from a
  // command.
  return dispatch<StreamKind::kWriteTag>(ctx, service_id, RunRequestOf(table_id, id, serial_no, tag), project_id);
}

errors::Result<nlohmann::json> Driver::GrpcBatchRun(const Context& ctx, const std::string& service_id,
                                                    const std::string& table_id, const std::vector<std::string>& ids,
                                                    const std::string& serial_no, const std::string& command,
                                                    const std::string& project_id) {
  // All ids share one request and therefore one answer: a failure is reported for the whole batch,
  // not for a single id.
  driver::BatchRunRequest req;
  req.set_tableid(table_id);
  for (const auto& id : ids) req.add_id(id);
  req.set_serialno(serial_no);
  req.set_command(command);
  return dispatch<StreamKind::kBatchRun>(ctx, service_id, std::move(req), project_id);
}

errors::Result<nlohmann::json> Driver::GrpcDebug(const Context& ctx, const std::string& service_id,
                                                 const std::string& data, const std::string& project_id) {
  driver::Debug req;
  req.set_data(data);
  return dispatch<StreamKind::kDebug>(ctx, service_id, std::move(req), project_id);
}

// Turns a stream kind known only at run time into the template argument dispatch needs. The kind
// also decides which message type the bytes are parsed as, so sender and receiver must agree on
// it. Bytes that do not parse are refused before dispatch and do not enter the request metrics.
errors::Result<nlohmann::json> Driver::DispatchHere(const Context& ctx, StreamKind kind, const std::string& service_id,
                                                    const std::string& request) {
  auto run = [&]<StreamKind K>() -> errors::Result<nlohmann::json> {
    typename StreamTraits<K>::Request req;
    if (!req.ParseFromString(request))
      return errors::Fail(errors::Newf("cannot parse the forwarded {} request", StreamTraits<K>::kName));
    auto result = dispatch<K>(ctx, service_id, std::move(req), {});
    // A configuration push shows in the status of the process, as a local one does.
    if constexpr (K == StreamKind::kStart) {
      errors::Error err = result ? errors::Error() : result.error();
      CountPush(err);
      // Repeats the bookkeeping of GrpcStart, because this path calls dispatch directly.
      if (auto service = Service->GetServiceById(service_id)) (*service)->RecordPush(!err, err.Text());
    }
    return result;
  };
  switch (kind) {
    case StreamKind::kStart:
      return run.template operator()<StreamKind::kStart>();
    case StreamKind::kRun:
      return run.template operator()<StreamKind::kRun>();
    case StreamKind::kWriteTag:
      return run.template operator()<StreamKind::kWriteTag>();
    case StreamKind::kBatchRun:
      return run.template operator()<StreamKind::kBatchRun>();
    case StreamKind::kDebug:
      return run.template operator()<StreamKind::kDebug>();
    case StreamKind::kSchema:
      break;
  }
  return errors::Fail(errors::Error::New("schema requests are not dispatched by service id"));
}

// Asks a process of this replica only, and counts the request itself because it bypasses dispatch.
// A missing process is counted with a zero duration, as nothing was sent.
errors::Result<std::string> Driver::SchemaHere(const Context& ctx, const std::string& project_id,
                                               const std::string& driver_id) {
  auto service = Service->GetService(project_id, driver_id);
  if (!service) {
    CountRequest(StreamKind::kSchema, RequestOutcome::kNoStream, {});
    return errors::Fail(service.error());
  }
  const auto start = std::chrono::steady_clock::now();
  auto answer = RoundTrip<StreamKind::kSchema>(ctx, **service, driver::SchemaRequest());
  auto result = SchemaOf(answer);
  RequestOutcome outcome = RequestOutcome::kOk;
  if (!answer) {
    // An ended context counts as a timeout, and every other failure without an answer as no
    // stream. An answer that SchemaOf rejects counts as a driver error, even when the cause is
    // malformed JSON.
    outcome = answer.error().stage == Stage::kContextEnded ? RequestOutcome::kTimeout : RequestOutcome::kNoStream;
  } else if (!result) {
    outcome = RequestOutcome::kDriverError;
  }
  CountRequest(StreamKind::kSchema, outcome, std::chrono::steady_clock::now() - start);
  return result;
}

errors::Result<std::string> Driver::GrpcSchema(const Context& ctx, const std::string& project_id,
                                               const std::string& driver_id) {
  // No process of the type here: another replica may hold one.
  if (Remote && !Service->GetService(project_id, driver_id)) {
    if (auto forwarded = Remote->Schema(ctx, project_id, driver_id)) return std::move(*forwarded);
  }
  // Reached with a local process, without Remote, or when Remote brought nothing. SchemaHere
  // repeats the lookup, so a process that left in between gives the ordinary not-found error.
  return SchemaHere(ctx, project_id, driver_id);
}

errors::Result<std::string> Driver::Schema(const Context& ctx, const std::string& project_id,
                                           const std::string& driver_id) {
  auto schema = GrpcSchema(ctx, project_id, driver_id);
  if (!schema) return errors::Fail(errors::Wrapf(schema.error(), 400, 130010013, "{}", schema.error().Text()));
  return schema;
}

// Uses the first instance of the group that is not disabled, in the order the query returned them.
// A query error passes unchanged and a group with none enabled gives the not-found error; only a
// failed request is wrapped in 130010013. A timeout, for instance, starts as 130010028 in
// roundTrip and leaves here inside 130010013 with its text kept.
errors::Result<nlohmann::json> Driver::Debug(const Context& ctx, const std::string& project_id,
                                             const std::string& group_id, const std::string& data) {
  auto instances = DriverInstanceBaseBll->QueryOneOrClusterInstance(ctx, project_id, group_id);
  if (!instances) return errors::Fail(instances.error());
  auto enabled = std::ranges::find_if(*instances, [](const auto& i) { return !i.Disable; });
  if (enabled == instances->end()) return errors::Fail(model::ErrServiceNotFound());
  auto result = GrpcDebug(ctx, enabled->ID, data, project_id);
  if (!result) return errors::Fail(errors::Wrapf(result.error(), 400, 130010013, "{}", result.error().Text()));
  return result;
}

std::vector<entity::Driver> Driver::FindDrivers(const std::string& project_id) { return Service->Drivers(project_id); }

}  // namespace tavren::bll
