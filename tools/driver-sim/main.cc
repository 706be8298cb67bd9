// driver-sim: simulated driver processes on the driver SDK, for demos and load tests.
//
//   driver-sim --target 127.0.0.1:9090 --service 64b0c0ffee0123456789abcd --driver modbus
//              [--project default] [--name "Simulated driver"] [--rules rules.json]
//              [--count N] [--heartbeat 10000]
//
// With --count N, N drivers run in this process, with the service ids <service>-0 ...
// <service>-(N-1), each with a connection of its own. "ready N" is printed once all are
// connected; SIGINT or SIGTERM stops them, also while they are still connecting.
#include <atomic>
#include <fstream>
#include <iostream>
#include <memory>
#include <thread>

#include <CLI/CLI.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include "tools/driver-sim/rules.h"
#include "tools/simcommon/recorder.h"

namespace {

using tavren::driversim::Rule;
using tavren::driversim::Rules;

void Answer(const Rule& rule, const tavren::sdk::Answer& answer) {
  switch (rule.action) {
    case Rule::Action::kResult: answer.Reply(rule.result); break;
    case Rule::Action::kError: answer.Fail(rule.code, rule.text); break;
    case Rule::Action::kRaw: answer.SendRaw(rule.text); break;
    case Rule::Action::kSilent: break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string target, project = "default", driver = "driver-sim", name = "Simulated driver", service, rules_path;
  int count = 1;
  long long heartbeat_ms = 10000;
  CLI::App app("Simulated driver processes");
  app.add_option("--target", target, "service address host:port")->required();
  app.add_option("--service", service, "service (driver instance) id; with --count, the prefix")->required();
  app.add_option("--driver", driver, "driver type id")->capture_default_str();
  app.add_option("--project", project, "project id")->capture_default_str();
  app.add_option("--name", name, "driver name")->capture_default_str();
  app.add_option("--rules", rules_path, "JSON file of answer rules");
  app.add_option("--count", count, "drivers to run in this process")->check(CLI::Range(1, 100000));
  app.add_option("--heartbeat", heartbeat_ms, "heartbeat period in ms, 0: none")->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  Rules rules;
  if (!rules_path.empty()) {
    std::ifstream in(rules_path);
    if (!in) {
      std::cerr << "cannot read " << rules_path << std::endl;
      return 2;
    }
    try {
      rules = Rules::Parse(nlohmann::json::parse(in));
    } catch (const std::exception& e) {
      std::cerr << "bad rules file " << rules_path << ": " << e.what() << std::endl;
      return 2;
    }
  }

  // Block the stop signals before any thread starts; wait for them at the end.
  tavren::sim::BlockStopSignals();

  // Delayed answers wait on timers of one thread.
  boost::asio::io_context io;
  auto guard = boost::asio::make_work_guard(io);
  std::thread timer_thread([&] { io.run(); });

  auto handler = [&](const tavren::sdk::Request& req, tavren::sdk::Answer answer) {
    auto rule = rules.Match(req);
    if (!rule) {
      answer.Reply(tavren::driversim::Echo(req));
      return;
    }
    if (rule->delay.count() <= 0) {
      Answer(*rule, answer);
      return;
    }
    auto timer = std::make_shared<boost::asio::steady_timer>(io, rule->delay);
    timer->async_wait([timer, rule = *rule, answer](const boost::system::error_code&) { Answer(rule, answer); });
  };

  std::vector<std::unique_ptr<tavren::sdk::DriverClient>> drivers;
  for (int i = 0; i < count; ++i) {
    tavren::sdk::Options o;
    o.target = target;
    o.identity = {project, driver, name, count == 1 ? service : service + "-" + std::to_string(i)};
    o.handler = handler;
    o.heartbeat_interval = std::chrono::milliseconds(heartbeat_ms);
    o.on_health = [id = o.identity.ServiceId](const driver::HealthCheckResponse& r) {
      for (const auto& e : r.errors()) std::cerr << id << ": " << e.message() << std::endl;
    };
    drivers.push_back(std::make_unique<tavren::sdk::DriverClient>(o));
    drivers.back()->Start();
  }
  // Readiness is awaited beside the stop signal: a signal stops the drivers, which ends
  // the wait at once.
  std::atomic<bool> stopping{false};
  std::thread readiness([&] {
    int ready = 0;
    for (auto& d : drivers) ready += d->WaitReady(std::chrono::seconds(120)) ? 1 : 0;
    if (!stopping) std::cout << "ready " << ready << std::endl;
  });

  tavren::sim::WaitForStopSignal();
  stopping = true;
  for (auto& d : drivers) d->Stop();
  readiness.join();
  drivers.clear();
  guard.reset();
  io.stop();
  timer_thread.join();
  return 0;
}
