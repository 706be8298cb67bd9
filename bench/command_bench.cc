// The HTTP command path of the started service (POST /driver/driver/command: platform-sim
// reads the table and the record, the SDK driver answers at once, the instruct record,
// relation and log entry go to SQLite, the operation log to platform-sim) against the floor
// of the same work done bare in the same run:
//   one HTTP round trip through the same server and client (GET /driver/driver/list),
//   the same three platform calls through the platform client straight to platform-sim,
//   one bare gRPC bidi round trip (an echo server in this process),
//   the same three SQLite inserts into a database of this process.
// Concurrency 1 and 64; p50/p99 and the service's CPU time per command, and the CPU time the
// floor's work costs (this process's, which runs the floor's clients, echo server and
// inserts, and the service's for the HTTP round trip): what the same work costs at the least
// on this machine. Figures are printed, not asserted.
//
//   command_bench [seconds per measurement, default 5]
#include <unistd.h>

#include <sys/resource.h>

#include <fstream>
#include <sstream>

#include "apiclient/new_client.h"
#include "bench/driver_bench_util.h"
#include "internal/model/entity/records.h"
#include "internal/model/entity/store.h"
#include "service/etcd/etcd.h"
#include "service/ids/ids.h"
#include "tests/commands/command_fixture.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using tavren::Context;
using tavren::bench::EchoOp;
using tavren::bench::Measure;
namespace entity = tavren::entity;
namespace ts = tavren::testing;

const json kCommand = {
    {"table", ts::kTable}, {"tableData", ts::kRecord}, {"name", "start"}, {"params", {{"v", 1}}}};

// User plus system CPU seconds of process `pid`.
double CpuSeconds(int pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string skip;
  for (int i = 3; i < 14; ++i) fields >> skip;  // fields 3..13
  long utime = 0, stime = 0;
  fields >> utime >> stime;
  return static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// User plus system CPU seconds of this process.
double OwnCpuSeconds() {
  rusage u{};
  ::getrusage(RUSAGE_SELF, &u);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(u.ru_utime) + seconds(u.ru_stime);
}

struct CommandOp {
  ts::CommandProgram* program;
  int Prepare() { return 0; }
  bool Call(int&) { return program->Post("/driver/driver/command", kCommand).status == 200; }
};

struct FloorOp {
  ts::CommandProgram* program;
  tavren::apiclient::Client* platform;
  tavren::sqlstore::Client* db;
  EchoOp echo;

  auto Prepare() { return echo.Prepare(); }
  bool Call(std::shared_ptr<EchoOp::State>& stream) {
    const auto ctx = Context::Background();
    const std::string& project = program->project();
    if (program->Request("GET", "/driver/driver/list").status != 200) return false;
    if (!platform->GetTableSchema(ctx, project, ts::kTable)) return false;
    const json query{{"filter", {{"id", ts::kRecord}}}, {"project", {{"id", 1}, {"name", 1}, {"device", 1}}}};
    if (!platform->QueryTableDataByTableId(ctx, project, ts::kTable, query)) return false;
    if (!echo.Call(stream)) return false;
    entity::DriverInstruct instruct;
    instruct.ID = tavren::ids::NewObjectID();
    instruct.Command = kCommand.dump();
    entity::DriverInstructRelation relation;
    relation.ID = tavren::ids::NewObjectID();
    relation.InstructID = instruct.ID;
    relation.SerialNo = tavren::ids::NewUUID();
    entity::DriverInstructLog log;
    log.ID = tavren::ids::NewObjectID();
    log.SerialNo = relation.SerialNo;
    log.Type = "驱动管理";
    log.Status = "成功";
    if (!entity::SaveRecord(*db, ctx, project, instruct) || !entity::SaveRecord(*db, ctx, project, relation) ||
        !entity::SaveRecord(*db, ctx, project, log)) {
      return false;
    }
    return bool(platform->CreateLog(ctx, project, {{"type", "发送指令"}, {"message", "floor"}}));
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::chrono::seconds duration(argc > 1 ? std::atoi(argv[1]) : 5);
  ts::CommandProgram program("sqlite3");
  program.ConnectDriver();

  // The floor's own pieces: the platform client, an echo server, a SQLite database.
  tavren::config::EtcdConfig etcd_settings;
  etcd_settings.Endpoints = {program.env().etcd.endpoint()};
  auto [etcd, etcd_cleanup, etcd_err] = tavren::etcd::New(etcd_settings);
  tavren::config::APIConfig api;
  api.Type = "tenant";
  api.AK = "ak";
  api.SK = "sk";
  api.Timeout = 10;
  auto [platform, platform_cleanup, platform_err] = tavren::apiclient::NewClient(etcd, api);
  if (etcd_err || platform_err) {
    fmt::print(stderr, "platform client: {}{}\n", etcd_err.Text(), platform_err.Text());
    return 1;
  }
  tavren::bench::EchoServer echo;
  ts::TempDir dir;
  tavren::config::DatabaseConfig db_settings;
  db_settings.DBType = "sqlite3";
  db_settings.Sqlite3.Path = dir / "floor.db";
  auto db = tavren::sqlstore::NewDB(db_settings);
  if (!db) {
    fmt::print(stderr, "floor database: {}\n", db.error().Text());
    return 1;
  }

  fmt::print("HTTP command path vs. its floor (same run), {} s per measurement\n", duration.count());
  for (int threads : {1, 64}) {
    const double cpu_before = CpuSeconds(program.program().pid());
    auto c = Measure(threads, duration, CommandOp{&program});
    const double cpu = CpuSeconds(program.program().pid()) - cpu_before;
    const double floor_service_before = CpuSeconds(program.program().pid());
    const double floor_own_before = OwnCpuSeconds();
    auto f = Measure(threads, duration, FloorOp{&program, platform.get(), db->first.get(), EchoOp{echo.stub.get()}});
    const double floor_own = OwnCpuSeconds() - floor_own_before;
    const double floor_service = CpuSeconds(program.program().pid()) - floor_service_before;
    const double floor_calls = static_cast<double>(std::max<std::size_t>(f.calls, 1));
    fmt::print("concurrency {:>2}: command p50 {:8.0f} us  p99 {:8.0f} us  {:7.0f}/s  service CPU {:6.0f} us/command\n",
               threads, c.p50, c.p99, c.per_second, cpu * 1e6 / static_cast<double>(std::max<std::size_t>(c.calls, 1)));
    fmt::print("concurrency {:>2}: floor   p50 {:8.0f} us  p99 {:8.0f} us  {:7.0f}/s\n", threads, f.p50, f.p99,
               f.per_second);
    fmt::print("concurrency {:>2}: floor   CPU {:6.0f} us/op (this process {:.0f}, service {:.0f} for the HTTP trip)\n",
               threads, (floor_own + floor_service) * 1e6 / floor_calls, floor_own * 1e6 / floor_calls,
               floor_service * 1e6 / floor_calls);
    fmt::print("concurrency {:>2}: ratio p50 {:.2f}x  p99 {:.2f}x  (targets 1.5x, 2x)\n", threads, c.p50 / f.p50,
               c.p99 / f.p99);
  }
  db->second();
  platform_cleanup();
  etcd_cleanup();
  return 0;
}
