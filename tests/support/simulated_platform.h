// The platform as tests see it: a real etcd, the platform simulator registered in it with a
// fixture, and the service's platform client over that etcd. Everything stops (and the
// client closes) on destruction; construction throws with a clear message when a part
// cannot start. Tests that use it link tavren_apiclient, tavren_etcd, tavren_test_etcd and
// tavren_test_platform_sim.
#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "apiclient/new_client.h"
#include "service/etcd/etcd.h"
#include "tests/support/etcd_server.h"
#include "tests/support/platform_sim.h"

namespace tavren::testing {

class SimulatedPlatform {
 public:
  struct Options {
    nlohmann::json fixture;  // the simulator's data set
    std::string ak, sk;      // the key pair the simulator requires and the client sends; empty: any
  };

  explicit SimulatedPlatform(Options options) {
    std::ofstream(dir_ / "fixture.json") << options.fixture.dump();
    config::EtcdConfig etcd_settings;
    etcd_settings.Endpoints = {etcd_server_.endpoint()};
    auto [etcd, etcd_cleanup, etcd_err] = etcd::New(etcd_settings);
    if (etcd_err) throw std::runtime_error("etcd client: " + etcd_err.Text());
    etcd_ = etcd;
    etcd_cleanup_ = etcd_cleanup;
    PlatformSim::Options sim_options;
    sim_options.etcd_endpoint = etcd_server_.endpoint();
    sim_options.fixture_path = dir_ / "fixture.json";
    sim_options.ak = options.ak;
    sim_options.sk = options.sk;
    sim_ = std::make_unique<PlatformSim>(sim_options);
    config::APIConfig api;
    api.Type = "tenant";
    api.AK = options.ak;
    api.SK = options.sk;
    api.Timeout = 10;
    auto [client, cleanup, err] = apiclient::NewClient(etcd_, api);
    if (err) throw std::runtime_error("platform client: " + err.Text());
    client_ = client;
    client_cleanup_ = cleanup;
  }
  ~SimulatedPlatform() {
    if (client_cleanup_) client_cleanup_();
    if (etcd_cleanup_) etcd_cleanup_();
  }
  SimulatedPlatform(const SimulatedPlatform&) = delete;
  SimulatedPlatform& operator=(const SimulatedPlatform&) = delete;

  const std::shared_ptr<apiclient::Client>& client() const { return client_; }
  const PlatformSim& sim() const { return *sim_; }

 private:
  EtcdServer etcd_server_;
  TempDir dir_;
  std::shared_ptr<etcd::Client> etcd_;
  std::function<void()> etcd_cleanup_;
  std::unique_ptr<PlatformSim> sim_;
  std::shared_ptr<apiclient::Client> client_;
  std::function<void()> client_cleanup_;
};

}  // namespace tavren::testing
