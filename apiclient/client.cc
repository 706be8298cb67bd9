/*
 * Turns each platform operation into one blocking gRPC call and hands back the answer's result
 * bytes, a count or a job. A public method checks its arguments, encodes documents as JSON and
 * goes through Call, or straight to Send where the answer needs other handling. Send takes the
 * service's connection from its SubClient, adds the project and token metadata, picks a channel,
 * makes the call and counts it. The token comes from TokenSource, whose fetch callback goes
 * through Send again. NewClientWithRegistry must dial the sub-clients before it hands the client
 * out, and after Close the calls return errors.
 */
#include <chrono>
#include <exception>
#include <map>
#include <mutex>

#include <fmt/format.h>
#include <grpcpp/grpcpp.h>
#include <grpcpp/impl/client_unary_call.h>
#include <grpcpp/impl/codegen/proto_utils.h>
#include <grpcpp/impl/rpc_method.h>

#include "api.pb.h"
#include "apiclient/conn.h"
#include "apiclient/etcd_registry.h"
#include "apiclient/metadata.h"
#include "apiclient/new_client.h"
#include "core/core.pb.h"
#include "engine/engine.pb.h"
#include "service/logger/logger.h"
#include "service/metrics/metrics.h"

namespace tavren::apiclient {
namespace {

// Full method paths; the credential hook recognises the two token methods by them.
constexpr const char* kTableSchemaGet = "/core.TableSchemaService/Get";
constexpr const char* kTableSchemaQueryDevice = "/core.TableSchemaService/QueryDeviceByDriverAndGroup";
constexpr const char* kTableDataQuery = "/core.TableDataService/Query";
constexpr const char* kTableDataQueryByTableId = "/core.TableDataService/QueryByTableId";
constexpr const char* kTableDataGet = "/core.TableDataService/Get";
constexpr const char* kTableDataUpdate = "/core.TableDataService/Update";
constexpr const char* kUserGet = "/core.UserService/Get";
constexpr const char* kUserQuery = "/core.UserService/Query";
constexpr const char* kLogCreate = "/core.LogService/Create";
constexpr const char* kDeptGet = "/core.DeptService/Get";
constexpr const char* kSystemVariableGet = "/core.SystemVariableService/Get";
// Send compares the path with this constant and kSpmGetToken to decide whether to ask for a token.
// A further token method must be added to that comparison, or fetching its token would ask for a
// token again without end.
constexpr const char* kCoreGetToken = "/core.AppService/GetToken";
constexpr const char* kSpmGetToken = "/spm.UserService/GetToken";
constexpr const char* kFlowQuery = "/flow.FlowService/Query";
constexpr const char* kFlowUpdate = "/flow.FlowService/Update";
constexpr const char* kEngineRun = "/engine.EngineService/Run";

// What a transport failure's text starts with: "请求错误, rpc error: ...", for flow runs
// "流程执行错误,rpc error: ...". Added once, where the failure happens.
constexpr std::string_view kRequestFailed = "请求错误, ";
constexpr std::string_view kRunFailed = "流程执行错误,";

// A sub-client: the connection of one service, made again on first use when missing.
class SubClient {
 public:
  // Only stores its arguments; the registry is first used by Dial or Get.
  SubClient(std::string name, std::shared_ptr<Registry> registry, NodeFilter filter)
      : name_(std::move(name)), registry_(std::move(registry)), filter_(std::move(filter)) {}

  // Dials even when a connection is already present and then replaces it, whereas Get dials only
  // when there is none.
  errors::Error Dial() {
    std::lock_guard lock(mu_);
    return DialLocked();
  }

  errors::Result<std::shared_ptr<ServiceConn>> Get() {
    std::lock_guard lock(mu_);
    // A failed dial leaves conn_ null, so the next call tries again. The lock is held while
    // dialing, so concurrent callers wait for one dial instead of each starting a watch.
    if (!conn_) {
      if (auto err = DialLocked()) return errors::Fail(errors::Newf("获取客户端错误,{}", err.Text()));
    }
    // The caller gets shared ownership, so a connection that Close drops meanwhile stays alive
    // until the running call has finished with it.
    return conn_;
  }

  void Close() {
    std::shared_ptr<ServiceConn> conn;
    {
      std::lock_guard lock(mu_);
      // The move leaves conn_ null, so a second Close finds nothing to close.
      conn = std::move(conn_);
      closed_ = true;
    }
    // Runs outside mu_ because closing a connection stops its watch and waits for a running
    // callback. Callers of Get are not held up by that wait and fail at once on closed_.
    if (conn) conn->Close();
  }

 private:
  errors::Error DialLocked() {
    // Keeps a late Get from starting a new watch after Close, which nobody would then stop.
    if (closed_) return errors::Error::New("client closed");
    auto conn = ServiceConn::Dial(*registry_, name_, filter_);
    if (!conn) return conn.error();
    // Reached only after a successful dial, so conn_ is either null or a connection whose watch
    // was started.
    conn_ = std::move(*conn);
    return {};
  }

  const std::string name_;
  const std::shared_ptr<Registry> registry_;
  const NodeFilter filter_;
  std::mutex mu_;
  std::shared_ptr<ServiceConn> conn_;  // guarded by mu_
  // Set once by Close and not reset, so a closed sub-client cannot be dialled again.
  bool closed_ = false;                // guarded by mu_
};

// These names end up both in error texts and in the outcome label of the call counter, so
// respelling one changes both. CANCELLED, for example, is written "Canceled" with one l.
std::string_view CodeName(grpc::StatusCode code) {
  switch (code) {
    case grpc::StatusCode::OK: return "OK";
    case grpc::StatusCode::CANCELLED: return "Canceled";
    case grpc::StatusCode::UNKNOWN: return "Unknown";
    case grpc::StatusCode::INVALID_ARGUMENT: return "InvalidArgument";
    case grpc::StatusCode::DEADLINE_EXCEEDED: return "DeadlineExceeded";
    case grpc::StatusCode::NOT_FOUND: return "NotFound";
    case grpc::StatusCode::ALREADY_EXISTS: return "AlreadyExists";
    case grpc::StatusCode::PERMISSION_DENIED: return "PermissionDenied";
    case grpc::StatusCode::RESOURCE_EXHAUSTED: return "ResourceExhausted";
    case grpc::StatusCode::FAILED_PRECONDITION: return "FailedPrecondition";
    case grpc::StatusCode::ABORTED: return "Aborted";
    case grpc::StatusCode::OUT_OF_RANGE: return "OutOfRange";
    case grpc::StatusCode::UNIMPLEMENTED: return "Unimplemented";
    case grpc::StatusCode::INTERNAL: return "Internal";
    case grpc::StatusCode::UNAVAILABLE: return "Unavailable";
    case grpc::StatusCode::DATA_LOSS: return "DataLoss";
    case grpc::StatusCode::UNAUTHENTICATED: return "Unauthenticated";
    // A value without its own case shares the text of UNKNOWN, which also keeps the set of metric
    // labels fixed.
    default: return "Unknown";
  }
}

// For example, a pick for core without instances gives "rpc error: code = Unavailable desc = no
// instance of service core available", and Send puts its failure prefix in front of that.
std::string StatusText(const grpc::Status& s) {
  return fmt::format("rpc error: code = {} desc = {}", CodeName(s.error_code()), s.error_message());
}

// One platform call, by service, method and outcome ("ok" or the gRPC status code's name).
// The method names are the client's own constants, so the label sets stay bounded.
void CountCall(std::string_view service, std::string_view method, const grpc::Status& status,
               std::chrono::steady_clock::duration took) {
  // The static references are set up once, on the first call, and that setup is thread-safe by the
  // language's rules. Later calls only look up a label set.
  static auto& total = metrics::Default().CounterFamily(
      "platform_calls_total", "Calls to platform services, by service, method and outcome.",
      {"service", "method", "outcome"});
  static auto& duration = metrics::Default().HistogramFamily(
      "platform_call_duration_seconds", "Time of calls to platform services, by service.", {"service"});
  // The values must stand in the order of the label names above. Success is written "ok" here, not
  // "OK" as CodeName would give it.
  total.With({service, method, status.ok() ? std::string_view("ok") : std::string_view(CodeName(status.error_code()))})
      .Inc();
  // Converts to fractional seconds, so 250 ms is observed as 0.25. Failed calls are observed as
  // well.
  duration.With({service}).Observe(std::chrono::duration<double>(took).count());
}

// JSON text of a document argument; invalid UTF-8 inside strings is the usual failure.
errors::Result<std::string> Encode(const nlohmann::json& doc) {
  try {
    // A null document does not fail here but becomes the text "null". Operations that must refuse
    // null therefore test is_null() before encoding.
    return doc.dump();
  } catch (const std::exception& e) {
    return errors::Fail(errors::Error::New(e.what()));
  }
}

// The error of an answer with `status` false: its `info`, or "响应不成功, <detail>" when
// `info` is empty.
errors::Error Unsuccessful(const api::Response& resp) {
  if (!resp.info().empty()) return errors::Error::New(resp.info());
  return errors::Newf("响应不成功, {}", resp.detail());
}

// Has no lock of its own: settings_, timeout_ and the subs_ map stay unchanged after construction,
// and each SubClient locks for itself. Concurrent calls also share tokens_, so TokenSource has to
// cope with concurrent Get calls.
class GrpcClient : public Client {
 public:
  // Creates the sub-clients without dialing them; DialAll does that. The timeout is read from
  // settings_ and not from the parameter, which has been moved from by then.
  GrpcClient(std::shared_ptr<Registry> registry, config::APIConfig settings, Clock clock)
      : settings_(std::move(settings)), timeout_(std::chrono::seconds(settings_.Timeout)) {
    for (const char* name : kServices)
      subs_.emplace(name, std::make_unique<SubClient>(name, registry, NodeFilter::For(settings_, name)));
    // The callback captures this, so the client must stay at the same address for as long as
    // tokens_ exists.
    tokens_ = std::make_unique<TokenSource>([this](const Context& ctx) { return FetchToken(ctx); }, std::move(clock));
  }

  // Stops at the first service that fails and leaves the earlier ones connected, so the caller has
  // to call Close after an error. A service without instances does not fail here; its calls fail
  // later.
  errors::Error DialAll() {
    const std::string settings_text = SettingsText(settings_);
    for (const char* name : kServices) {
      logger::Infof("grpc create conn,serviceName: {} config: {}", name, settings_text);
      if (auto err = subs_.at(name)->Dial()) return errors::Newf("grpc.Dial error: {}", err.Text());
    }
    return {};
  }

  // Also works after a partly failed DialAll: a sub-client without a connection is only marked
  // closed.
  void Close() {
    for (const char* name : kServices) subs_.at(name)->Close();
  }

  errors::Result<std::string> GetTableSchema(const Context& ctx, const std::string& project, const std::string& id,
                                             const Decoder& result) override {
    return GetById(ctx, kTableSchemaGet, project, id, result);
  }

  errors::Result<std::string> QueryTableSchemaDeviceByDriverAndGroup(const Context& ctx, const std::string& project,
                                                                     const std::string& driver,
                                                                     const std::string& group,
                                                                     const Decoder& result) override {
    // Only the group is checked; an empty driver is sent as it is.
    if (group.empty()) return errors::Fail(errors::Error::New("groupId is empty"));
    core::GetDeviceRequest req;
    req.set_driver(driver);
    req.set_group(group);
    return Call(ctx, "core", kTableSchemaQueryDevice, project, req, result);
  }

  errors::Result<std::string> QueryTableData(const Context& ctx, const std::string& project, const std::string& table,
                                             const nlohmann::json& query, const Decoder& result) override {
    if (table.empty()) return errors::Fail(errors::Error::New("表为空"));
    return QueryData(ctx, kTableDataQuery, project, table, query, result);
  }

  errors::Result<std::string> QueryTableDataByTableId(const Context& ctx, const std::string& project,
                                                      const std::string& table, const nlohmann::json& query,
                                                      const Decoder& result) override {
    if (table.empty()) return errors::Fail(errors::Error::New("记录id为空"));
    // The table id travels in the request's table field, so only the method path differs from
    // QueryTableData.
    return QueryData(ctx, kTableDataQueryByTableId, project, table, query, result);
  }

  errors::Result<std::string> GetTableData(const Context& ctx, const std::string& project, const std::string& table,
                                           const std::string& id, const Decoder& result) override {
    if (table.empty()) return errors::Fail(errors::Error::New("表为空"));
    if (id.empty()) return errors::Fail(errors::Error::New("id为空"));
    core::GetOrDeleteDataRequest req;
    req.set_table(table);
    req.set_id(id);
    return Call(ctx, "core", kTableDataGet, project, req, result);
  }

  errors::Result<std::string> UpdateTableData(const Context& ctx, const std::string& project,
                                              const std::string& table, const std::string& id,
                                              const nlohmann::json& data, const Decoder& result) override {
    if (table.empty()) return errors::Fail(errors::Error::New("表为空"));
    // The order of the checks decides which error the caller sees: null data together with an
    // empty id reports the data here, while UpdateFlow reports the id.
    if (data.is_null()) return errors::Fail(errors::Error::New("更新数据为空"));
    if (id.empty()) return errors::Fail(errors::Error::New("id为空"));
    auto bytes = Encode(data);
    // Encode's own error text is not passed on here, unlike in QueryUser, which appends it.
    if (!bytes) return errors::Fail(errors::Error::New("marshal 更新数据为空"));
    core::UpdateDataRequest req;
    req.set_table(table);
    req.set_id(id);
    req.set_data(std::move(*bytes));
    return Call(ctx, "core", kTableDataUpdate, project, req, result);
  }

  errors::Result<std::string> GetUser(const Context& ctx, const std::string& project, const std::string& id,
                                      const Decoder& result) override {
    return GetById(ctx, kUserGet, project, id, result);
  }

  errors::Result<std::string> QueryUser(const Context& ctx, const std::string& project, const nlohmann::json& query,
                                        const Decoder& result) override {
    // A null query is not refused and goes out as the JSON text "null".
    auto bytes = Encode(query);
    if (!bytes) return errors::Fail(errors::Newf("序列化查询参数为空, {}", bytes.error().Text()));
    api::QueryRequest req;
    req.set_query(std::move(*bytes));
    return Call(ctx, "core", kUserQuery, project, req, result);
  }

  errors::Result<std::string> CreateLog(const Context& ctx, const std::string& project, const nlohmann::json& data,
                                        const Decoder& result) override {
    if (data.is_null()) return errors::Fail(errors::Error::New("插入数据为空"));
    auto bytes = Encode(data);
    if (!bytes) return errors::Fail(errors::Error::New("marshal 插入数据为空"));
    api::CreateRequest req;
    req.set_data(std::move(*bytes));
    return Call(ctx, "core", kLogCreate, project, req, result);
  }

  errors::Result<std::string> GetDept(const Context& ctx, const std::string& project, const std::string& id,
                                      const Decoder& result) override {
    return GetById(ctx, kDeptGet, project, id, result);
  }

  errors::Result<std::string> GetSystemVariable(const Context& ctx, const std::string& project,
                                                const std::string& id, const Decoder& result) override {
    return GetById(ctx, kSystemVariableGet, project, id, result);
  }

  // Calls Send directly instead of Call because it needs the answer's count and its own form of
  // error for an unsuccessful answer.
  errors::Result<std::int64_t> QueryFlow(const Context& ctx, const std::string& project,
                                         const nlohmann::json& query, const Decoder& result) override {
    auto bytes = Encode(query);
    if (!bytes) return errors::Fail(errors::Newf("序列化查询参数为空, {}", bytes.error().Text()));
    api::QueryRequest req;
    req.set_query(std::move(*bytes));
    api::Response resp;
    if (auto err = Send(ctx, "flow", kFlowQuery, ProjectHeader(project), req, &resp)) return errors::Fail(err);
    // Passes on the answer's code and detail; info is not used here, unlike in Unsuccessful.
    if (!resp.status())
      return errors::Fail(errors::NewResponse(400, resp.code(), nlohmann::json::object(),
                                              fmt::format("响应不成功, {}", resp.detail())));
    // A result that cannot be decoded fails the whole query, and the count is then not returned.
    if (auto err = DecodeResult(resp, result)) return errors::Fail(err);
    return resp.count();
  }

  errors::Result<std::string> UpdateFlow(const Context& ctx, const std::string& project, const std::string& id,
                                         const nlohmann::json& data, const Decoder& result) override {
    if (id.empty()) return errors::Fail(errors::Error::New("id为空"));
    if (data.is_null()) return errors::Fail(errors::Error::New("更新数据为空"));
    auto bytes = Encode(data);
    if (!bytes) return errors::Fail(errors::Error::New("序列化更新数据为空"));
    api::UpdateRequest req;
    req.set_id(id);
    req.set_data(std::move(*bytes));
    return Call(ctx, "flow", kFlowUpdate, project, req, result);
  }

  errors::Result<RunResult> Run(const Context& ctx, const std::string& project, const std::string& config,
                                const std::string& element, const nlohmann::json& variables) override {
    auto bytes = Encode(variables);
    if (!bytes) return errors::Fail(errors::Newf("序列化变量错误,{}", bytes.error().Text()));
    engine::RunRequest req;
    // The project travels twice, in the request body and in the project header that Send sets.
    req.set_projectid(project);
    req.set_config(config);
    req.set_element(element);
    req.set_variables(std::move(*bytes));
    // This answer type has no status check here, so a run fails only through encoding or through
    // Send.
    engine::RunResponse resp;
    // Flow runs send the project unchanged, even when empty.
    if (auto err = Send(ctx, "flow-engine", kEngineRun, project, req, &resp, kRunFailed)) return errors::Fail(err);
    return RunResult{resp.job()};
  }

 private:
  // Maps "" to "default" and leaves other names alone. Run is the exception that passes its
  // project to Send without this step.
  static std::string ProjectHeader(const std::string& project) { return project.empty() ? "default" : project; }

  // Shared by the lookups of table schemas, users, departments and system variables, which differ
  // only in the method path. The service is fixed to core.
  errors::Result<std::string> GetById(const Context& ctx, const char* method, const std::string& project,
                                      const std::string& id, const Decoder& result) {
    if (id.empty()) return errors::Fail(errors::Error::New("id为空"));
    api::GetOrDeleteRequest req;
    req.set_id(id);
    return Call(ctx, "core", method, project, req, result);
  }

  // Does not check the table itself: its two callers do so first, each with its own error text.
  errors::Result<std::string> QueryData(const Context& ctx, const char* method, const std::string& project,
                                        const std::string& table, const nlohmann::json& query,
                                        const Decoder& result) {
    auto bytes = Encode(query);
    if (!bytes) return errors::Fail(errors::Newf("序列化查询参数为空, {}", bytes.error().Text()));
    core::QueryDataRequest req;
    req.set_table(table);
    req.set_query(std::move(*bytes));
    return Call(ctx, "core", method, project, req, result);
  }

  static errors::Error DecodeResult(const api::Response& resp, const Decoder& result) {
    // Without a decoder the bytes are neither parsed nor checked, and the caller just receives
    // them raw.
    if (!result) return {};
    if (auto err = result(resp.result())) return errors::Newf("解析请求结果错误, {}", err.Text());
    return {};
  }

  // Steps of a call after the argument checks: send, turn a transport failure and an
  // unsuccessful answer into errors, decode the result.
  template <class Req>
  errors::Result<std::string> Call(const Context& ctx, const char* service, const char* method,
                                   const std::string& project, const Req& req, const Decoder& result) {
    api::Response resp;
    if (auto err = Send(ctx, service, method, ProjectHeader(project), req, &resp)) return errors::Fail(err);
    if (!resp.status()) return errors::Fail(Unsuccessful(resp));
    // Must come before the move below, since the decoder reads a view into resp. An error here
    // means the remote side has already answered with success, so an update may have taken effect
    // although the caller sees a failure.
    if (auto err = DecodeResult(resp, result)) return errors::Fail(err);
    return std::move(*resp.mutable_result());
  }

  // Sends one request with the call metadata set to exactly "x-request-project" (plus the
  // credential hook's "authorization"). Every error is final: connection and token
  // failures as they are, transport failures as `failed` followed by the status text.
  template <class Req, class Resp>
  errors::Error Send(const Context& ctx, const char* service, const char* method, const std::string& project_header,
                     const Req& req, Resp* resp, std::string_view failed = kRequestFailed) {
    // The service name must be one of kServices: at() throws for an unknown name, and this line
    // stands outside the try block.
    auto conn = subs_.at(service)->Get();
    if (!conn) return conn.error();
    try {
      std::map<std::string, std::string> metadata{{std::string(kProjectKey), project_header}};
      // Credential hook: every method except the two token methods carries the service's token.
      if (std::string_view(method) != kSpmGetToken && std::string_view(method) != kCoreGetToken) {
        // May run FetchToken, which enters Send a second time for a token method. That inner call
        // skips this block, which ends the recursion.
        auto token = tokens_->Get(ctx);
        if (!token) return token.error();
        metadata.emplace("authorization", std::move(*token));
      }
      // The time limit below is counted from here, after the token is at hand. A call that first
      // fetches a token can thus take about two limits, such as 240 seconds with the default of
      // 120, unless the caller's own deadline comes earlier.
      auto cc = GetGrpcContext(ctx, metadata);
      // The per-call bound of the settings caps the caller's deadline.
      if (auto limit = std::chrono::system_clock::now() + timeout_; cc->deadline() > limit) cc->set_deadline(limit);
      // A context that is already finished ends here, before a channel is picked, and is not
      // counted in the metrics.
      if (ctx.Done()) return errors::Newf("{}{}", failed, ctx.Err().Text());
      // The callback holds a raw pointer to the gRPC context. The registration is declared after
      // cc and so destroyed before it; keep that order, and keep the registration alive until the
      // blocking call returns.
      auto cancel = ctx.OnDone([call = cc.get()] { call->TryCancel(); });

      std::shared_ptr<grpc::Channel> channel;
      // Starts after the token step, so the time of a token fetch is measured only in that fetch's
      // own call.
      const auto start = std::chrono::steady_clock::now();
      // Finding no instance gives an UNAVAILABLE status, which is then counted and reported just
      // like a failure of the remote call.
      grpc::Status status = (*conn)->Pick(ctx, &channel);
      if (status.ok())
        status = grpc::internal::BlockingUnaryCall(channel.get(),
                                                   grpc::internal::RpcMethod(method, grpc::internal::RpcMethod::NORMAL_RPC),
                                                   cc.get(), req, resp);
      // Stands before the error return so that failed calls are counted too. Token fetches pass
      // through here as well.
      CountCall(service, method, status, std::chrono::steady_clock::now() - start);
      if (!status.ok()) return errors::Newf("{}{}", failed, StatusText(status));
      return {};
    } catch (const std::exception& e) {
      // Recovery: nothing inside the call chain may escape as an exception.
      return errors::Newf("{}{}", failed, e.what());
    }
  }

  // Runs within the caller's context, so a refresh never outlasts the call that needs it.
  errors::Result<std::string> FetchToken(const Context& ctx) {
    api::TokenRequest req;
    req.set_ak(settings_.AK);
    req.set_sk(settings_.SK);
    api::Response resp;
    errors::Error err;
    // The type selects both the issuing service and the project header: "tenant" asks spm under
    // the fixed project "default", "project" asks core under the configured ProjectId.
    if (settings_.Type == "tenant") {
      err = Send(ctx, "spm", kSpmGetToken, "default", req, &resp);
    } else if (settings_.Type == "project") {
      err = Send(ctx, "core", kCoreGetToken, ProjectHeader(settings_.ProjectId), req, &resp);
    } else {
      // The type is checked only when a token is fetched, so creating the client succeeds with an
      // unknown type and the calls that need a token then fail.
      return errors::Fail(errors::Error::New("未知ak、sk类型"));
    }
    if (err) return errors::Fail(err);
    // Reports info and detail together, unlike Unsuccessful, which uses detail only when info is
    // empty.
    if (!resp.status()) return errors::Fail(errors::Newf("响应不成功, {} {}", resp.info(), resp.detail()));
    // The result bytes are handed to TokenSource as they are, without JSON decoding.
    return std::move(*resp.mutable_result());
  }

  // Must stay declared before timeout_, because members are initialised in declaration order and
  // timeout_ reads it.
  const config::APIConfig settings_;
  const std::chrono::seconds timeout_;
  std::map<std::string, std::unique_ptr<SubClient>, std::less<>> subs_;  // fixed after construction
  // Declared last and so destroyed first, while the settings_ and subs_ used by its fetch callback
  // still exist.
  std::unique_ptr<TokenSource> tokens_;
};

}  // namespace

// DialAll writes this text to the log, and AK and SK do not appear in it. A new setting that holds
// a secret has to be kept out as well.
std::string SettingsText(const config::APIConfig& s) {
  std::string services = "map[";
  bool first = true;
  for (const auto& [name, entry] : s.Services) {
    // The space goes before every entry but the first, so services a and b give
    // "map[a:{Metadata:...} b:{Metadata:...}]" and no services give "map[]".
    services += (first ? "" : " ") + name + ":{Metadata:" + MapText(entry.Metadata) + "}";
    first = false;
  }
  services += "]";
  return fmt::format("{{Metadata:{} Services:{} Type:{} ProjectId:{} Timeout:{}}}", MapText(s.Metadata), services,
                     s.Type, s.ProjectId, s.Timeout);
}

std::tuple<std::shared_ptr<Client>, std::function<void()>, errors::Error> NewClientWithRegistry(
    std::shared_ptr<Registry> registry, config::APIConfig settings, ClientOptions options) {
  // Zero stands for the default of 120 seconds. Passed on unchanged it would set each call's
  // deadline to the current moment, and calls would time out at once.
  if (settings.Timeout == 0) settings.Timeout = 120;
  // An empty std::function would throw when called, so a missing clock is replaced before it
  // reaches TokenSource.
  if (!options.clock) options.clock = SystemSeconds;
  auto client = std::make_shared<GrpcClient>(std::move(registry), std::move(settings), std::move(options.clock));
  if (auto err = client->DialAll()) {
    // Stops the watches of the services that were dialled before the failing one.
    client->Close();
    // The cleanup function does nothing but is not empty, so a caller may run it without looking
    // at the error first.
    return {nullptr, [] {}, err};
  }
  // The cleanup function shares ownership, so the client lives at least as long as that function
  // does. After it has run, the client object is still valid but its calls return errors.
  return {client, [client] { client->Close(); }, {}};
}

std::tuple<std::shared_ptr<Client>, std::function<void()>, errors::Error> NewClient(
    std::shared_ptr<etcd::Client> etcd, config::APIConfig settings, ClientOptions options) {
  // Differs from NewClientWithRegistry only in building the registry from etcd; defaults, dialing
  // and cleanup are the same.
  return NewClientWithRegistry(NewEtcdRegistry(std::move(etcd)), std::move(settings), std::move(options));
}

}  // namespace tavren::apiclient
