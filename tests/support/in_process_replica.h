// One replica of the service inside the test process: a bll::Driver with its registry and
// dispatch, behind a gRPC server on a loopback port that serves the driver service and the
// internal Replica service, with its ownership keys in the given etcd. Several of them on
// one etcd act as one service, for tests and benchmarks of forwarding that need no started
// program. Construction throws when the server cannot start.
#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include <grpcpp/grpcpp.h>

#include "internal/bll/driver.h"
#include "internal/cluster/replicas.h"
#include "internal/router/grpc_router.h"
#include "service/etcd/etcd.h"

namespace tavren::testing {

class InProcessReplica {
 public:
  // `etcd_endpoint`: "127.0.0.1:<port>"; `secret`: the cluster secret (empty: the replica
  // neither forwards nor accepts forwarded calls).
  InProcessReplica(const std::string& etcd_endpoint, const std::string& secret) {
    config::EtcdConfig c;
    c.Endpoints = {etcd_endpoint};
    c.DialTimeout = 5;
    auto [client, err] = etcd::NewConn(c);
    if (err) throw std::runtime_error("etcd: " + err.Text());
    etcd = client;
    replicas = cluster::Replicas::New(etcd, "svc", secret, "");
    bll::DriverDeps deps_of_driver;
    if (!secret.empty()) deps_of_driver.Remote = replicas->Remote;
    driver = bll::NewDriver(std::move(deps_of_driver));
    provider::DriverProviderDeps deps;
    deps.DriverBll = driver;
    deps.Hooks = std::make_shared<cluster::OwnershipHooks>(std::make_shared<provider::StartHooks>(), replicas->Owners);
    deps.OnHeartbeat = [owners = replicas->Owners] { owners->Retry(); };
    auto provider = std::make_shared<provider::DriverProvider>(std::move(deps), chain);
    routes = std::make_shared<router::GrpcRouter>(
        provider, std::vector<std::shared_ptr<grpc::Service>>{
                      std::make_shared<cluster::ReplicaService>(driver, secret, chain)});
    grpc::ServerBuilder builder;
    builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port);
    if (routes->Register(builder)) throw std::runtime_error("cannot register the services");
    server = builder.BuildAndStart();
    if (!server || port <= 0) throw std::runtime_error("cannot start a gRPC server on loopback");
    replicas->Address->Bind("127.0.0.1", [p = port] { return p; });
  }
  ~InProcessReplica() {
    server->Shutdown(std::chrono::system_clock::now() + std::chrono::seconds(2));
    server.reset();
    replicas->Owners->Withdraw(Context::Background());
    (void)etcd->Close();
  }
  InProcessReplica(const InProcessReplica&) = delete;
  InProcessReplica& operator=(const InProcessReplica&) = delete;

  // Where drivers and the other replicas dial it.
  std::string Address() const { return "127.0.0.1:" + std::to_string(port); }

  std::shared_ptr<etcd::Client> etcd;
  std::shared_ptr<cluster::Replicas> replicas;
  std::shared_ptr<bll::Driver> driver;
  app::UnaryChain chain;                         // must outlive the server
  std::shared_ptr<router::GrpcRouter> routes;  // its services must outlive the server
  std::unique_ptr<grpc::Server> server;
  int port = 0;
};

}  // namespace tavren::testing
