// A minimal driver on the SDK: answers schema requests with a fixed schema, runs and tag
// writes by echoing what it was asked, and reports one event after connecting.
//
//   sdk-example-driver --target 127.0.0.1:9090 --project default --driver modbus \
//                      --name "Modbus TCP" --service 64b0c0ffee0123456789abcd
#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>

#include "sdk/driver_client.h"

int main(int argc, char** argv) {
  tavren::sdk::Options options;
  CLI::App app("example driver");
  app.add_option("--target", options.target, "service address host:port")->required();
  app.add_option("--project", options.identity.ProjectId, "project id")->default_val("default");
  app.add_option("--driver", options.identity.DriverId, "driver type id")->default_val("example");
  app.add_option("--name", options.identity.DriverName, "driver name")->default_val("Example driver");
  app.add_option("--service", options.identity.ServiceId, "driver instance id")->required();
  CLI11_PARSE(app, argc, argv);

  options.handler = [](const tavren::sdk::Request& req, tavren::sdk::Answer answer) {
    using tavren::sdk::Kind;
    switch (req.kind) {
      case Kind::kSchema:
        answer.Reply("{\"type\":\"object\",\"properties\":{\"host\":{\"type\":\"string\"}}}");
        break;
      case Kind::kStart:
        std::cout << "configuration: " << req.payload << std::endl;
        answer.Reply(nullptr);
        break;
      default:
        answer.Reply({{"kind", tavren::sdk::KindName(req.kind)},
                      {"table", req.table_id},
                      {"records", req.record_ids},
                      {"payload", req.payload}});
    }
  };
  options.on_health = [](const driver::HealthCheckResponse& r) {
    for (const auto& e : r.errors()) std::cerr << "service reports: " << e.message() << std::endl;
  };

  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);

  tavren::sdk::DriverClient client(options);
  client.Start();
  if (client.WaitReady(std::chrono::seconds(30))) std::cout << "connected" << std::endl;
  int sig = 0;
  sigwait(&set, &sig);
  client.Stop();
  return 0;
}
