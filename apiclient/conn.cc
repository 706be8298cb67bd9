#include "apiclient/conn.h"

#include <fmt/format.h>

#include "service/logger/logger.h"

namespace tavren::apiclient {

errors::Result<std::shared_ptr<ServiceConn>> ServiceConn::Dial(Registry& registry, std::string service,
                                                               NodeFilter filter) {
  std::shared_ptr<ServiceConn> conn(new ServiceConn(std::move(service), std::move(filter)));
  std::weak_ptr<ServiceConn> weak = conn;
  auto watch = registry.Watch(conn->service_, [weak](std::vector<ServiceInstance> instances) {
    if (auto self = weak.lock()) self->Update(std::move(instances));
  });
  if (!watch) return errors::Fail(watch.error());
  conn->watch_ = std::move(*watch);
  return conn;
}

ServiceConn::~ServiceConn() { Close(); }

void ServiceConn::Close() {
  std::unique_ptr<WatchHandle> watch;
  {
    std::lock_guard lock(mu_);
    closed_ = true;
    nodes_.clear();
    watch = std::move(watch_);
  }
  watch.reset();  // outside the lock: stopping waits for a running callback, which takes it
}

void ServiceConn::Update(std::vector<ServiceInstance> instances) {
  std::lock_guard lock(mu_);
  if (closed_) return;
  std::vector<Node> next;
  for (auto& instance : instances) {
    if (!filter_.Pass(instance.metadata)) continue;
    auto address = instance.GrpcAddress();
    if (!address) continue;
    Node node{*address, std::move(instance.metadata), nullptr};
    // Keep the channel of an address that stays, so its connection is reused.
    for (const auto& old : nodes_)
      if (old.address == node.address) node.channel = old.channel;
    if (!node.channel) {
      // The platform's answers have no size bound of their own: a group's table list with
      // its records is as large as the group is.
      grpc::ChannelArguments args;
      args.SetMaxReceiveMessageSize(-1);
      node.channel = grpc::CreateCustomChannel(node.address, grpc::InsecureChannelCredentials(), args);
    }
    next.push_back(std::move(node));
  }
  nodes_ = std::move(next);
}

grpc::Status ServiceConn::Pick(const Context& ctx, std::shared_ptr<grpc::Channel>* channel) {
  std::lock_guard lock(mu_);
  if (logger::CurrentLevel() >= logger::kDebug) {
    auto log = logger::WithContext(ctx);
    log.Debugf("grpc client context: {} metadata {}", service_, MapText(filter_.Metadata()));
    for (const auto& node : nodes_)
      log.Debugf("grpc client metadata nodes, Scheme: {}, Metadata: {}, Address: {}", "grpc", MapText(node.metadata),
                 node.address);
  }
  if (nodes_.empty())
    return grpc::Status(grpc::StatusCode::UNAVAILABLE, fmt::format("no instance of service {} available", service_));
  *channel = nodes_[next_.fetch_add(1, std::memory_order_relaxed) % nodes_.size()].channel;
  return grpc::Status::OK;
}

}  // namespace tavren::apiclient
