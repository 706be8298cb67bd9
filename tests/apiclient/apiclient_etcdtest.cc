// The platform client against platform-sim registered in a real etcd.
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <grpcpp/grpcpp.h>

#include "api.pb.h"
#include "apiclient/data_aquisition.h"
#include "core/core.grpc.pb.h"
#include "spm/spm.grpc.pb.h"
#include "apiclient/new_client.h"
#include "service/etcd/etcd.h"
#include "tests/support/etcd_server.h"
#include "tests/support/platform_sim.h"

namespace tavren::apiclient {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// These ids must exist in the example fixture, since the expected names, groups and counts below
// come from its rows.
constexpr const char* kTable = "650000000000000000000001";
constexpr const char* kRecord1 = "650000000000000000000101";
constexpr const char* kRecord2 = "650000000000000000000102";
constexpr const char* kGroup = "650000000000000000000a01";

// The example fixture plus answers that stand for the platform's failures and malformed answers.
std::string WriteFixture(const testing::TempDir& dir) {
  std::ifstream in(testing::PlatformSim::ExampleFixture());
  json fixture = json::parse(in);
  // Each entry is tied to one method and one id or project, so other requests keep their ordinary
  // answers. A test picks a failure just by asking for that id or project, such as table "denied"
  // or project "broken".
  fixture["answers"] = json::array({
      {{"method", "/core.TableSchemaService/Get"}, {"id", "denied"}, {"status", false}, {"code", 403},
       {"info", "无权访问工作表"}, {"detail", "no right"}},
      {{"method", "/core.TableSchemaService/Get"}, {"id", "noinfo"}, {"status", false}, {"detail", "boom"}},
      {{"method", "/core.TableSchemaService/Get"}, {"id", "badjson"}, {"result", "{not json"}},
      {{"method", "/core.TableSchemaService/Get"}, {"id", "wrongshape"}, {"result", json{{"id", 5}}}},
      {{"method", "/flow.FlowService/Query"}, {"project", "broken"}, {"status", false}, {"code", 500},
       {"info", "流程服务错误"}, {"detail", "db down"}},
      {{"method", "/core.AppService/GetToken"}, {"project", "badtoken"}, {"result", "garbage"}},
      {{"method", "/flow.FlowService/Query"}, {"project", "down"},
       {"rpcError", {{"code", 14}, {"message", "flow service down"}}}},
      {{"method", "/core.TableSchemaService/Get"}, {"id", "down"},
       {"rpcError", {{"code", 4}, {"message", "core too slow"}}}},
  });
  std::string path = dir / "fixture.json";
  // The temporary stream is closed at the end of this statement, so the file is complete before a
  // simulator reads it.
  std::ofstream(path) << fixture.dump(2);
  return path;
}

// A typed destination for Into. Unlike plain json, it can reject an answer that is valid JSON of
// the wrong shape.
struct Table {
  std::string id;
  json device;
};
void from_json(const json& j, Table& t) {
  // Throws when "id" is absent or not a string. The "wrongshape" answer {"id": 5} fails here,
  // which the client must report as a decoding error.
  j.at("id").get_to(t.id);
  // A table without device settings is accepted and leaves null here.
  t.device = j.value("device", json());
}

// Waits until `ok` holds (discovery is pushed by an etcd watch, so it lands shortly after).
bool Eventually(const std::function<bool()>& ok) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    if (ok()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // One last try after the deadline, so a condition that came true during the final sleep still
  // counts.
  return ok();
}

// Gives each test its own etcd server object, fixture file and list of client cleanups. Simulators
// are locals of the test bodies, so they are gone before TearDown runs. Members are destroyed in
// reverse order, which leaves the etcd server and the directory until after the connection.
class PlatformClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture_ = WriteFixture(dir_);
    config::EtcdConfig settings;
    settings.Endpoints = {etcd_server_.endpoint()};
    auto [etcd, cleanup, err] = etcd::New(settings);
    ASSERT_FALSE(err) << "etcd at " << etcd_server_.endpoint() << ": " << err.Text();
    etcd_ = etcd;
    etcd_cleanup_ = cleanup;
  }
  void TearDown() override {
    // Clients go first because they were built on the etcd connection that the next step closes.
    for (auto& c : client_cleanups_) c();
    // Still empty when SetUp stopped at a failed connection.
    if (etcd_cleanup_) etcd_cleanup_();
  }

  std::unique_ptr<testing::PlatformSim> StartSim(std::map<std::string, std::string> metadata = {}) {
    testing::PlatformSim::Options options;
    options.etcd_endpoint = etcd_server_.endpoint();
    options.fixture_path = fixture_;
    // The same pair as the default in NewTestClient; with a different one the token request is
    // refused, as the "wrong key pair" case shows.
    options.ak = "ak-1";
    options.sk = "sk-1";
    options.metadata = std::move(metadata);
    return std::make_unique<testing::PlatformSim>(options);
  }

  std::shared_ptr<Client> NewTestClient(config::APIConfig settings = {}, Clock clock = {}) {
    // Only empty fields are filled, so a case can set one wrong value and leave the rest usable:
    // type "other" with empty keys still gets "ak-1" and "sk-1", and fails for its type alone.
    if (settings.Type.empty()) settings.Type = "tenant";
    if (settings.AK.empty()) settings.AK = "ak-1";
    if (settings.SK.empty()) settings.SK = "sk-1";
    auto [client, cleanup, err] = NewClient(etcd_, settings, ClientOptions{std::move(clock)});
    EXPECT_FALSE(err) << err.Text();
    // Kept until TearDown, since several tests drop the returned client at the end of the
    // statement that made it.
    client_cleanups_.push_back(cleanup);
    return client;
  }

  testing::EtcdServer etcd_server_;
  testing::TempDir dir_;
  std::string fixture_;
  std::shared_ptr<etcd::Client> etcd_;
  std::function<void()> etcd_cleanup_;
  std::vector<std::function<void()>> client_cleanups_;
};

TEST_F(PlatformClientTest, ReadsAndWritesThePlatform) {
  auto sim = StartSim();
  auto client = NewTestClient();
  auto ctx = Context::Background();

  Table table;
  ASSERT_TRUE(client->GetTableSchema(ctx, "p1", kTable, Into(table)));
  EXPECT_EQ(table.id, kTable);
  EXPECT_EQ(table.device["driver"], "modbus");

  json tables;
  ASSERT_TRUE(client->QueryTableSchemaDeviceByDriverAndGroup(ctx, "p1", "modbus", kGroup, Into(tables)));
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0]["devices"].size(), 2u);
  EXPECT_EQ(tables[0]["devices"][0]["device"]["settings"]["slave"], 1);

  json records;
  // The id filter is a list here and a single string in the projection query below; both forms
  // must find the record.
  ASSERT_TRUE(client->QueryTableData(ctx, "p1", kTable, {{"filter", {{"id", {kRecord2}}}}}, Into(records)));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["name"], "2号泵");
  ASSERT_TRUE(client->QueryTableDataByTableId(ctx, "p1", kTable, {{"filter", {{"name", "1号泵"}}}}, Into(records)));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["id"], kRecord1);
  // A record's device settings come back where the platform keeps them, under "_settings".
  ASSERT_TRUE(client->QueryTableDataByTableId(
      ctx, "p1", kTable, {{"filter", {{"id", kRecord2}}}, {"project", {{"id", 1}, {"name", 1}, {"device", 1}}}},
      Into(records)));
  EXPECT_EQ(records, json::parse(R"([{"id":"650000000000000000000102","name":"2号泵","_settings":{"device":
      {"driver":"modbus","groupId":"650000000000000000000a01","settings":{"slave":2}}}}])"));

  json updated;
  ASSERT_TRUE(client->UpdateTableData(ctx, "p1", kTable, kRecord1, {{"temperature", 30}}, Into(updated)));
  EXPECT_EQ(updated["temperature"], 30);
  json record;
  // Reads the record again, to show that the update was stored and not merely echoed in its
  // answer.
  ASSERT_TRUE(client->GetTableData(ctx, "p1", kTable, kRecord1, Into(record)));
  EXPECT_EQ(record["temperature"], 30);

  json user, users, dept, variable;
  ASSERT_TRUE(client->GetUser(ctx, "p1", "650000000000000000000u01", Into(user)));
  EXPECT_EQ(user["name"], "admin");
  ASSERT_TRUE(client->QueryUser(
      ctx, "p1",
      {{"filter", {{"id", {"650000000000000000000u01", "650000000000000000000u02"}}}}, {"project", {{"name", 1}}}},
      Into(users)));
  EXPECT_EQ(users, json::parse(R"([{"id":"650000000000000000000u01","name":"admin"},
                                   {"id":"650000000000000000000u02","name":"operator"}])"));
  ASSERT_TRUE(client->GetDept(ctx, "p1", "650000000000000000000d01", Into(dept)));
  EXPECT_EQ(dept["name"], "运维部");
  ASSERT_TRUE(client->GetSystemVariable(ctx, "p1", "650000000000000000000s01", Into(variable)));
  EXPECT_EQ(variable["value"], "plant-1");

  json inserted;
  ASSERT_TRUE(client->CreateLog(ctx, "p1", {{"type", "发送指令"}, {"message", "发送指令"}}, Into(inserted)));
  EXPECT_EQ(inserted["InsertedID"].get<std::string>().size(), 24u);

  json flows;
  // The result holds the count, while the rows are decoded into the destination.
  auto count = client->QueryFlow(ctx, "p1", {{"filter", {{"type", "指令事件"}}}}, Into(flows));
  ASSERT_TRUE(count) << count.error().Text();
  EXPECT_EQ(*count, 1);
  EXPECT_EQ(flows[0]["id"], "650000000000000000000f01");
  ASSERT_TRUE(client->UpdateFlow(ctx, "p1", "650000000000000000000f01", {{"invalid", true}}));

  auto job = client->Run(ctx, "p1", R"([{"id":"node-1"}])", R"({"id":"650000000000000000000f01"})",
                         {{"#project", "p1"}});
  ASSERT_TRUE(job) << job.error().Text();
  EXPECT_EQ(job->job.size(), 36u);
  // Looks at the request as the simulator received it, because the returned job says nothing about
  // the variables that were sent.
  auto run = sim->Calls("/engine.EngineService/Run");
  ASSERT_EQ(run.size(), 1u);
  EXPECT_EQ(run[0]["request"]["variables"], json({{"#project", "p1"}}));
}

TEST_F(PlatformClientTest, RefusesBeforeAnyCall) {
  auto sim = StartSim();
  auto client = NewTestClient();
  auto ctx = Context::Background();
  struct Case {
    const char* text;
    std::function<errors::Error()> call;
  };
  // Turns a success into an empty error, so a call that wrongly goes through fails the ASSERT_TRUE
  // in the loop.
  auto err = [](const auto& r) { return r ? errors::Error() : r.error(); };
  // Covers empty ids and null data, one bad argument at a time. The wording differs by method: an
  // empty table id is "表为空" for QueryTableData but "记录id为空" for QueryTableDataByTableId. Callers
  // see these texts, so the comparison is exact.
  const Case cases[] = {
      {"id为空", [&] { return err(client->GetTableSchema(ctx, "p1", "")); }},
      {"groupId is empty", [&] { return err(client->QueryTableSchemaDeviceByDriverAndGroup(ctx, "p1", "modbus", "")); }},
      {"表为空", [&] { return err(client->QueryTableData(ctx, "p1", "", json::object())); }},
      {"记录id为空", [&] { return err(client->QueryTableDataByTableId(ctx, "p1", "", json::object())); }},
      {"表为空", [&] { return err(client->GetTableData(ctx, "p1", "", "r")); }},
      {"id为空", [&] { return err(client->GetTableData(ctx, "p1", "t", "")); }},
      {"表为空", [&] { return err(client->UpdateTableData(ctx, "p1", "", "r", {{"a", 1}})); }},
      {"更新数据为空", [&] { return err(client->UpdateTableData(ctx, "p1", "t", "r", nullptr)); }},
      {"id为空", [&] { return err(client->UpdateTableData(ctx, "p1", "t", "", {{"a", 1}})); }},
      {"id为空", [&] { return err(client->GetUser(ctx, "p1", "")); }},
      {"插入数据为空", [&] { return err(client->CreateLog(ctx, "p1", nullptr)); }},
      {"id为空", [&] { return err(client->GetDept(ctx, "p1", "")); }},
      {"id为空", [&] { return err(client->GetSystemVariable(ctx, "p1", "")); }},
      {"id为空", [&] { return err(client->UpdateFlow(ctx, "p1", "", {{"a", 1}})); }},
      {"更新数据为空", [&] { return err(client->UpdateFlow(ctx, "p1", "f", nullptr)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto e = c.call();
    ASSERT_TRUE(e);
    EXPECT_EQ(e.Text(), c.text);
  }
  EXPECT_EQ(sim->Calls().size(), 0u) << "a refused call reached the platform (not even a token request)";
}

TEST_F(PlatformClientTest, UnsuccessfulAndMalformedAnswers) {
  auto sim = StartSim();
  auto client = NewTestClient();
  auto ctx = Context::Background();
  Table table;
  struct Case {
    const char* id;
    const char* text_prefix;
  };
  // A non-empty info becomes the text by itself ("denied"); without one the text is built from the
  // detail, giving "响应不成功, boom" for "noinfo". "nosuchtable" has no entry in the answers, so the
  // simulator's own lookup refuses it. The last two end with the JSON library's message, hence the
  // prefix comparison.
  const Case cases[] = {
      {"denied", "无权访问工作表"},
      {"noinfo", "响应不成功, boom"},
      {"nosuchtable", "工作表不存在"},
      {"badjson", "解析请求结果错误, "},
      {"wrongshape", "解析请求结果错误, "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    auto got = client->GetTableSchema(ctx, "p1", c.id, Into(table));
    ASSERT_FALSE(got);
    EXPECT_THAT(got.error().Text(), StartsWith(c.text_prefix));
  }
  // Without a destination the raw bytes come back undecoded.
  auto raw = client->GetTableSchema(ctx, "p1", "badjson");
  ASSERT_TRUE(raw);
  EXPECT_EQ(*raw, "{not json");

  // The project selects the scripted answer here, not an id.
  auto flows = client->QueryFlow(ctx, "broken", json::object());
  ASSERT_FALSE(flows);
  const auto* record = flows.error().Response();
  ASSERT_NE(record, nullptr);
  // The status is 400 although the platform's answer carried 500, which is kept separately in
  // Code. The message is worded from the detail "db down", not from the info "流程服务错误".
  EXPECT_EQ(record->StatusCode, 400);
  EXPECT_EQ(record->Code, 500);
  EXPECT_EQ(record->Message, "响应不成功, db down");
}

// A transport failure's text carries the prefix of the operation that failed, once; the
// data-acquisition client puts its own in front of that.
TEST_F(PlatformClientTest, TransportFailuresCarryTheirPrefixOnce) {
  auto sim = StartSim();
  auto client = NewTestClient();
  // Wraps the same client, so the last two cases repeat the failures above them with one more
  // prefix in front.
  DataAquisitionClient data(client);
  auto ctx = Context::Background();
  json doc;
  struct Case {
    const char* name;
    std::function<errors::Error()> call;
    const char* text;
  };
  // For calls that return a result. data.Get returns its error directly and needs no conversion.
  auto error_of = [](const auto& result) { return result ? errors::Error() : result.error(); };
  // "down" is a project for the flow calls and a table id for the table calls, as in the fixture.
  // The scripted rpc codes 14 and 4 appear by name as Unavailable and DeadlineExceeded. The Run
  // case is refused by the simulator, since its text arrives as an rpc error.
  const Case cases[] = {
      {"Run", [&] { return error_of(client->Run(ctx, "p1", "not json", "{}", json::object())); },
       "流程执行错误,rpc error: code = InvalidArgument desc = config is not JSON"},
      {"QueryFlow", [&] { return error_of(client->QueryFlow(ctx, "down", json::object())); },
       "请求错误, rpc error: code = Unavailable desc = flow service down"},
      {"GetTableSchema", [&] { return error_of(client->GetTableSchema(ctx, "p1", "down")); },
       "请求错误, rpc error: code = DeadlineExceeded desc = core too slow"},
      {"data Query flow", [&] { return error_of(data.Query(ctx, "flow", "down", json::object(), Into(doc))); },
       "调用流程grpc错误,请求错误, rpc error: code = Unavailable desc = flow service down"},
      {"data Get table", [&] { return data.Get(ctx, "table", "p1", "down", Into(doc)); },
       "调用工作表详情grpc错误,请求错误, rpc error: code = DeadlineExceeded desc = core too slow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.call().Text(), c.text);
  }
}

// An account service whose token requests wait until the test lets them go, noting the
// deadline each one arrived with.
class HeldTokenService final : public spm::UserService::Service {
 public:
  grpc::Status GetToken(grpc::ServerContext* ctx, const api::TokenRequest*, api::Response* resp) override {
    std::unique_lock lock(mu_);
    deadlines_.push_back(ctx->deadline());
    // Wakes FirstDeadline, which shares this condition variable with the held requests; each side
    // checks its own predicate, so a wake-up meant for the other does no harm.
    cv_.notify_all();
    // Gives up the lock while waiting, so other requests can arrive and Release can get in. Once
    // released, later requests pass straight through.
    cv_.wait(lock, [&] { return released_; });
    // An unsuccessful answer ends the released caller at once with a recognisable text, so the
    // test needs no table service.
    resp->set_status(false);
    resp->set_info("held");
    return grpc::Status::OK;
  }
  // The deadline of the first token request, once it has arrived.
  std::optional<std::chrono::system_clock::time_point> FirstDeadline(std::chrono::seconds wait) {
    std::unique_lock lock(mu_);
    // Gives nullopt when no request came within the wait, so the test fails instead of hanging.
    if (!cv_.wait_for(lock, wait, [&] { return !deadlines_.empty(); })) return std::nullopt;
    return deadlines_.front();
  }
  // Must be called before the server is shut down, because Shutdown waits for handlers that are
  // still running.
  void Release() {
    std::lock_guard lock(mu_);
    released_ = true;
    cv_.notify_all();
  }

 private:
  std::mutex mu_;
  std::condition_variable cv_;
  std::vector<std::chrono::system_clock::time_point> deadlines_;
  bool released_ = false;
};

TEST_F(PlatformClientTest, TokenRefreshEndsWithTheCallersContext) {
  HeldTokenService spm;
  int port = 0;
  grpc::ServerBuilder builder;
  // Port 0 lets the system choose a free port; the number is written to `port` by BuildAndStart,
  // so the registration has to come after it.
  builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port);
  builder.RegisterService(&spm);
  auto server = builder.BuildAndStart();
  ASSERT_TRUE(server);
  // Registered before the client is built, whose first registry read then finds it.
  ASSERT_FALSE(etcd_->Put(Context::Background(), "/microservices/spm/held-1",
                          json{{"id", "held-1"}, {"name", "spm"}, {"version", ""}, {"metadata", nullptr},
                               {"endpoints", {"grpc://127.0.0.1:" + std::to_string(port)}}}
                              .dump()));
  auto client = NewTestClient();  // the settings' call bound: 120 seconds

  // The first caller refreshes the token; its request carries the caller's deadline.
  const auto first_deadline = std::chrono::system_clock::now() + std::chrono::seconds(30);
  auto [first_ctx, cancel_first] = WithTimeout(Context::Background(), std::chrono::seconds(30));
  // Runs on its own thread because the call blocks in the held token request until Release.
  auto first = std::async(std::launch::async, [&, ctx = first_ctx] { return client->GetTableSchema(ctx, "p1", kTable); });
  // Also fixes the order: once the request has arrived, the refresh is under way and the second
  // caller is bound to find it so.
  auto seen = spm.FirstDeadline(std::chrono::seconds(10));
  ASSERT_TRUE(seen) << "the token request never arrived";
  // The caller allows 30 seconds and the settings 120. A request that took the settings' bound
  // would arrive with a deadline about 90 seconds too late, far beyond the one second of
  // tolerance.
  EXPECT_LE(*seen, first_deadline + std::chrono::seconds(1)) << "the token request outlives its caller";

  // A second caller waits for that refresh only as long as its own context lasts.
  auto [second_ctx, cancel_second] = WithTimeout(Context::Background(), std::chrono::milliseconds(200));
  auto second = std::async(std::launch::async, [&, ctx = second_ctx] { return client->GetTableSchema(ctx, "p1", kTable); });
  // Far longer than the second caller's 200 milliseconds, so a slow machine does not fail the
  // test, while a caller stuck behind the refresh still does.
  bool second_returned = second.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  // Comes before the check and the get() calls: if the second caller were stuck, get() would
  // otherwise never return.
  spm.Release();
  EXPECT_TRUE(second_returned) << "the second caller was held by the first caller's refresh";
  auto second_result = second.get();
  ASSERT_FALSE(second_result);
  // The second caller ends with its own deadline, not with the "held" answer that the first one
  // receives.
  EXPECT_EQ(second_result.error().Text(), "请求错误, context deadline exceeded");
  auto first_result = first.get();
  ASSERT_FALSE(first_result);
  EXPECT_THAT(first_result.error().Text(), StartsWith("响应不成功, held"));
  cancel_first();
  cancel_second();
  server->Shutdown();
}

TEST_F(PlatformClientTest, TokenFetchedOnceAndRefreshedAtExpiry) {
  auto sim = StartSim();
  // The client's clock, in seconds since the epoch. At 0 it is far before any real expiry, so the
  // first token stays valid until the test moves the clock.
  std::atomic<std::int64_t> now{0};
  auto client = NewTestClient({}, [&] { return now.load(); });
  auto ctx = Context::Background();
  // 16 concurrent first calls wait for one token request.
  std::vector<std::thread> threads;
  std::atomic<int> ok{0};
  for (int i = 0; i < 16; ++i)
    threads.emplace_back([&] {
      if (client->GetTableSchema(ctx, "p1", kTable)) ++ok;
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(ok, 16);
  auto tokens = sim->Calls("/spm.UserService/GetToken");
  // Calls that each fetched their own token would show up here as up to 16 requests.
  ASSERT_EQ(tokens.size(), 1u);
  EXPECT_EQ(tokens[0]["request"], json({{"ak", "ak-1"}, {"sk", "sk-1"}}));

  // The simulator's tokens live an hour from the real clock; one second before that the
  // token is reused, at that second a new one is fetched first.
  now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count() + 3600 - 5;
  // The clock now stands 5 seconds short of an hour from the present. The token was issued a
  // moment earlier and so expires a moment sooner; the 5 seconds cover that gap.
  ASSERT_TRUE(client->GetTableSchema(ctx, "p1", kTable));
  EXPECT_EQ(sim->Calls("/spm.UserService/GetToken").size(), 1u);
  // Moves the clock to about 5 seconds past the hour, beyond the expiry of the first token.
  now += 10;
  ASSERT_TRUE(client->GetTableSchema(ctx, "p1", kTable));
  EXPECT_EQ(sim->Calls("/spm.UserService/GetToken").size(), 2u);
}

TEST_F(PlatformClientTest, TokenSources) {
  auto sim = StartSim();
  auto ctx = Context::Background();

  config::APIConfig project;
  project.Type = "project";
  project.ProjectId = "p9";
  // The call is for project p1, but a client of type "project" asks for its token under its own
  // ProjectId, p9.
  ASSERT_TRUE(NewTestClient(project)->GetUser(ctx, "p1", "650000000000000000000u01"));
  auto calls = sim->Calls("/core.AppService/GetToken");
  ASSERT_EQ(calls.size(), 1u);
  // Exact equality: the token request carries the project and no authorization, as there is no
  // token yet.
  EXPECT_EQ(calls[0]["metadata"], json({{"x-request-project", "p9"}}));

  auto api = [](std::string type, std::string ak, std::string sk, std::string project_id) {
    config::APIConfig s;
    s.Type = std::move(type);
    s.AK = std::move(ak);
    s.SK = std::move(sk);
    s.ProjectId = std::move(project_id);
    return s;
  };
  struct Case {
    const char* name;
    config::APIConfig settings;
    const char* text_prefix;
  };
  // "badtoken" is given as the ProjectId, which selects the scripted "garbage" answer to the token
  // request.
  const Case cases[] = {
      {"unknown type", api("other", "", "", ""), "未知ak、sk类型"},
      {"wrong key pair", api("tenant", "ak-1", "wrong", ""), "响应不成功, ak或sk错误 "},
      {"malformed token", api("project", "", "", "badtoken"), "解析 token 请求结果错误, "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = NewTestClient(c.settings)->GetUser(ctx, "p1", "650000000000000000000u01");
    ASSERT_FALSE(got);
    EXPECT_THAT(got.error().Text(), StartsWith(c.text_prefix));
  }
}

TEST_F(PlatformClientTest, CallMetadataIsExactlyProjectAndServiceToken) {
  auto sim = StartSim();
  auto client = NewTestClient();
  // A value of this name in the caller's context must not travel with the call; the client sends
  // its own service token instead.
  auto ctx = Context::Background().WithValue("authorization", "user-token");
  ASSERT_TRUE(client->GetTableSchema(ctx, "p1", kTable));
  // An empty project is sent as "default" by the table call, while Run passes it on empty in both
  // metadata and request.
  ASSERT_TRUE(client->GetTableSchema(ctx, "", kTable));
  ASSERT_TRUE(client->Run(ctx, "", "[]", "{}", json::object()));

  auto calls = sim->Calls("/core.TableSchemaService/Get");
  ASSERT_EQ(calls.size(), 2u);
  // Taken from the first call and expected in the other two, which also shows that one token
  // serves all three. Comparing whole objects makes any additional metadata entry a failure.
  std::string token = calls[0]["metadata"].value("authorization", "");
  EXPECT_FALSE(token.empty());
  EXPECT_NE(token, "user-token");
  EXPECT_EQ(calls[0]["metadata"], json({{"authorization", token}, {"x-request-project", "p1"}}));
  EXPECT_EQ(calls[1]["metadata"], json({{"authorization", token}, {"x-request-project", "default"}}));
  auto run = sim->Calls("/engine.EngineService/Run");
  ASSERT_EQ(run.size(), 1u);
  EXPECT_EQ(run[0]["metadata"], json({{"authorization", token}, {"x-request-project", ""}}));
  EXPECT_EQ(run[0]["request"]["projectId"], "");
}

TEST_F(PlatformClientTest, NodeFilterChoosesInstances) {
  auto zone_a = StartSim({{"zone", "a"}});
  auto zone_b = StartSim({{"zone", "b"}});
  auto bare = StartSim();
  // Has the wanted zone plus one more entry, to tell an exact match of metadata from a partial
  // one.
  auto extra = StartSim({{"zone", "a"}, {"rack", "1"}});
  auto ctx = Context::Background();

  config::APIConfig settings;
  settings.Metadata = {{"zone", "a"}};
  // A service's own entry takes precedence over the shared filter for that service.
  settings.Services["core"].Metadata = {{"zone", "b"}};
  auto client = NewTestClient(settings);
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(client->GetTableSchema(ctx, "p1", kTable));
  ASSERT_TRUE(client->QueryFlow(ctx, "p1", json::object()));

  // core follows its own entry (zone b); spm and flow the shared filter (zone a).
  EXPECT_EQ(zone_b->Calls("/core.TableSchemaService/Get").size(), 6u);
  EXPECT_EQ(zone_a->Calls("/spm.UserService/GetToken").size(), 1u);
  EXPECT_EQ(zone_a->Calls("/flow.FlowService/Query").size(), 1u);
  EXPECT_EQ(zone_a->Calls("/core.TableSchemaService/Get").size(), 0u);
  EXPECT_EQ(bare->Calls().size(), 0u);
  // Stays unused although its zone is "a": the additional "rack" entry is enough to rule it out.
  EXPECT_EQ(extra->Calls().size(), 0u);

  // Without filter metadata calls spread over every instance.
  auto open = NewTestClient();
  // Eight calls over four instances make two each.
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(open->GetTableSchema(ctx, "p1", kTable));
  // zone_b already had 6 table calls from the filtered client, so its total of 8 counts as 2; the
  // others start from 0.
  for (auto* sim : {zone_a.get(), zone_b.get(), bare.get(), extra.get()})
    EXPECT_EQ(sim->Calls("/core.TableSchemaService/Get").size() - (sim == zone_b.get() ? 6 : 0), 2u);
}

TEST_F(PlatformClientTest, DiscoveryFollowsInstancesComingAndGoing) {
  auto client = NewTestClient();
  auto ctx = Context::Background();
  // With nothing registered the call has to fail as Unavailable and not hang.
  auto first = client->GetTableSchema(ctx, "p1", kTable);
  ASSERT_FALSE(first);
  EXPECT_THAT(first.error().Text(), StartsWith("请求错误, rpc error: code = Unavailable"));

  auto a = StartSim();
  ASSERT_TRUE(Eventually([&] { return client->GetTableSchema(ctx, "p1", kTable).has_value(); }))
      << "the client never saw the instance that registered after it was built";
  auto b = StartSim();
  // The results do not matter here: repeated calls spread over the known instances, so b is
  // reached once the client has learned of it.
  ASSERT_TRUE(Eventually([&] {
    (void)client->GetTableSchema(ctx, "p1", kTable);
    return b->Calls("/core.TableSchemaService/Get").size() > 0;
  }));

  a->Stop();  // withdraws its registration
  b->ResetCalls();
  ASSERT_TRUE(Eventually([&] {
    // A single success could have come from b while a was still in the client's list. Four in a
    // row make that unlikely, as calls are spread over the known instances.
    for (int i = 0; i < 4; ++i)
      if (!client->GetTableSchema(ctx, "p1", kTable)) return false;
    return true;
  })) << "calls still went to the instance that went away";
  b->Stop();
  // With the last instance withdrawn, calls must fail again and not be served from anything
  // remembered.
  ASSERT_TRUE(Eventually([&] { return !client->GetTableSchema(ctx, "p1", kTable).has_value(); }));
}

TEST_F(PlatformClientTest, SimulatorRefusesCallsWithoutItsToken) {
  auto sim = StartSim();
  // A plain stub bypasses the client, which would add a valid token by itself.
  auto stub = core::TableSchemaService::NewStub(grpc::CreateChannel(sim->address(), grpc::InsecureChannelCredentials()));
  for (const char* token : {"", "forged", "9999999999:00.0000"}) {
    SCOPED_TRACE(token);
    grpc::ClientContext ctx;
    // The empty entry stands for a call without the header.
    if (*token) ctx.AddMetadata("authorization", token);
    api::GetOrDeleteRequest req;
    req.set_id(kTable);
    api::Response resp;
    EXPECT_EQ(stub->Get(&ctx, req, &resp).error_code(), grpc::StatusCode::UNAUTHENTICATED);
  }
  // A token of another simulator with the same key pair is accepted.
  auto other = StartSim();
  auto client = NewTestClient();
  ASSERT_TRUE(client->GetTableSchema(Context::Background(), "p1", kTable));
  // Refused calls are recorded too: three from the stub and one from the client make 4. Both
  // simulators are added up because the client's call may land on either.
  EXPECT_EQ(sim->Calls("/core.TableSchemaService/Get").size() + other->Calls("/core.TableSchemaService/Get").size(),
            4u);
}

TEST_F(PlatformClientTest, DataAquisitionKinds) {
  auto sim = StartSim();
  DataAquisitionClient data(NewTestClient());
  auto ctx = Context::Background();
  json doc;
  struct Case {
    const char* kind;
    const char* id;
    const char* want_error;  // nullptr: success
  };
  // Each text is the prefix of the data-acquisition client followed by the platform client's own
  // message. The empty systemVariable id fails the argument check, so its message is the "id为空"
  // seen earlier.
  const Case cases[] = {
      {"table", kTable, nullptr},
      {"table", "denied", "调用工作表详情grpc错误,无权访问工作表"},
      {"user", "nobody", "调用用户详情grpc错误,用户不存在"},
      {"dept", "nodept", "调用部门详情grpc错误,部门不存在"},
      {"systemVariable", "", "调用系统变量详情grpc错误,id为空"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + "/" + c.id);
    auto e = data.Get(ctx, c.kind, "p1", c.id, Into(doc));
    if (c.want_error) {
      EXPECT_EQ(e.Text(), c.want_error);
    } else {
      EXPECT_FALSE(e) << e.Text();
    }
  }
  EXPECT_EQ(data.GetData(ctx, "p1", kTable, "none", Into(doc)).Text(), "调用工作表记录详情grpc错误,记录不存在");
  // The message "表为空" is the one QueryTableData gives for an empty table id.
  EXPECT_EQ(data.QueryData(ctx, "p1", "", json::object(), Into(doc)).Text(), "调用工作表记录grpc错误,表为空");
  EXPECT_EQ(data.Update(ctx, "flow", "p1", "", {{"a", 1}}, Into(doc)).Text(), "调用流程修改grpc错误,id为空");
  auto count = data.Query(ctx, "flow", "p1", {{"filter", {{"type", "驱动事件"}}}}, Into(doc));
  ASSERT_TRUE(count);
  EXPECT_EQ(*count, 1);
  EXPECT_EQ(data.Query(ctx, "flow", "broken", json::object(), Into(doc)).error().Text(),
            "调用流程grpc错误,响应不成功, db down");

  // Kinds the client does not know do nothing.
  sim->ResetCalls();
  // Doing nothing means no error and, for Query, a count of 0. Which kinds are known depends on
  // the operation: "table" works for Get above but is ignored by Query and Update.
  EXPECT_FALSE(data.Get(ctx, "role", "p1", "x", Into(doc)));
  EXPECT_EQ(data.Query(ctx, "table", "p1", json::object(), Into(doc)).value(), 0);
  EXPECT_FALSE(data.Update(ctx, "table", "p1", "x", {{"a", 1}}, Into(doc)));
  EXPECT_EQ(sim->Calls().size(), 0u);
}

}  // namespace
}  // namespace tavren::apiclient
