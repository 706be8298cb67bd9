// platform-sim: the platform's core, spm, flow and flow-engine services in one process,
// registered in etcd, over a data set loaded from a JSON fixture.
//
//   platform-sim --etcd HOST:PORT --listen HOST:PORT --fixture FILE
//                [--ak AK --sk SK] [--token-lifetime SECONDS] [--metadata KEY=VALUE ...]
//
// Runs in the foreground until SIGINT or SIGTERM, then withdraws its registration.
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <grpcpp/grpcpp.h>

#include "service/etcd/etcd.h"
#include "service/logger/logger.h"
#include "tools/platform-sim/platform.h"
#include "tools/platform-sim/registration.h"
#include "tools/simcommon/recorder.h"

// Startup order matters: the server listens before the registration, because the endpoint needs
// the bound port and callers may arrive as soon as they find it. Shutdown runs the other way
// round. Malformed `--metadata` or `--listen` values end with 2, failures to start with 1.
int main(int argc, char** argv) {
  using namespace tavren;
  CLI::App cli{"Simulator of the platform's core, spm, flow and flow-engine services", "platform-sim"};
  std::string etcd_address, listen, fixture;
  sim::PlatformOptions options;
  std::vector<std::string> metadata_args;
  cli.add_option("--etcd", etcd_address, "etcd endpoint HOST:PORT")->required();
  cli.add_option("--listen", listen, "gRPC listen address HOST:PORT")->required();
  cli.add_option("--fixture", fixture, "JSON fixture with the simulated data")->required();
  cli.add_option("--ak", options.ak, "access key that token requests must carry");
  cli.add_option("--sk", options.sk, "secret key that token requests must carry");
  cli.add_option("--token-lifetime", options.token_lifetime, "seconds an issued token stays valid")
      ->check(CLI::PositiveNumber);
  cli.add_option("--metadata", metadata_args, "registry metadata KEY=VALUE of the instances (repeatable)");
  CLI11_PARSE(cli, argc, argv);

  std::map<std::string, std::string> metadata;
  for (const auto& kv : metadata_args) {
    // Only the first "=" separates, so `a=b=c` gives key `a` with value `b=c`. An empty value is
    // accepted, an empty key is not, and a repeated key keeps its last value.
    auto eq = kv.find('=');
    if (eq == std::string::npos || eq == 0) {
      std::fprintf(stderr, "--metadata expects KEY=VALUE, got %s\n", kv.c_str());
      return 2;
    }
    metadata[kv.substr(0, eq)] = kv.substr(eq + 1);
  }
  std::string host;
  int port = 0;
  if (!sim::SplitHostPort(listen, &host, &port)) {
    std::fprintf(stderr, "--listen expects HOST:PORT, got %s\n", listen.c_str());
    return 2;
  }

  // Comes before gRPC and etcd are started, since a new thread inherits the signal mask of its
  // creator.
  sim::BlockStopSignals();
  auto log_cleanup = sim::LogToStderr();

  auto platform = sim::Platform::Load(fixture, options);
  if (!platform) {
    logger::Errorf("{}", platform.error().Text());
    return 1;
  }

  grpc::ServerBuilder builder;
  // BuildAndStart stores the real port here, which matters when port 0 lets the system choose one.
  // It stays 0 when binding fails.
  int bound_port = 0;
  // A host with a colon is an IPv6 address and needs brackets: `::1` and 5000 give `[::1]:5000`.
  std::string bind = (host.find(':') != std::string::npos ? "[" + host + "]" : host) + ":" + std::to_string(port);
  builder.AddListeningPort(bind, grpc::InsecureServerCredentials(), &bound_port);
  (*platform)->Register(builder);
  // The server uses service objects owned by `platform`, which is declared earlier and so
  // destroyed later.
  auto server = builder.BuildAndStart();
  if (!server || bound_port == 0) {
    logger::Errorf("failed to listen on {}", listen);
    return 1;
  }
  // An unspecified host is advertised as loopback: the simulator serves local tests and demos.
  std::string advertised = (host.empty() || host == "0.0.0.0" || host == "::") ? "127.0.0.1" : host;
  if (advertised.find(':') != std::string::npos) advertised = "[" + advertised + "]";
  std::string endpoint = "grpc://" + advertised + ":" + std::to_string(bound_port);

  config::EtcdConfig etcd_settings;
  etcd_settings.Endpoints = {etcd_address};
  auto [etcd, etcd_cleanup, etcd_err] = etcd::New(etcd_settings);
  if (etcd_err) {
    logger::Errorf("etcd {}: {}", etcd_address, etcd_err.Text());
    server->Shutdown();
    return 1;
  }
  // All four service names are registered with the same endpoint, as one server answers for them.
  auto registration = std::make_shared<sim::Registration>(
      etcd, std::vector<std::string>{"core", "spm", "flow", "flow-engine"}, endpoint, metadata);
  if (auto err = registration->Register()) {
    logger::Errorf("registration failed: {}", err.Text());
    server->Shutdown();
    etcd_cleanup();
    return 1;
  }
  logger::Infof("platform-sim serving {} (core, spm, flow, flow-engine)", endpoint);

  int sig = sim::WaitForStopSignal();
  logger::Infof("platform-sim stopping on signal {}", sig);
  // Withdrawn first, so that the registry stops offering an endpoint that is about to close.
  registration->Deregister();
  // Running calls get five seconds and are then cancelled, which also ends the wait of calls still
  // held.
  server->Shutdown(std::chrono::system_clock::now() + std::chrono::seconds(5));
  etcd_cleanup();
  return 0;
}
