/*
 * Keeps a live copy of one service's instances for each watch. A prefix read fills a map keyed by
 * registry key, watch events then edit that map, and after each batch the whole list goes to the
 * callback. The map has no lock, so the first publish has to finish before the watcher starts.
 */
#include "apiclient/etcd_registry.h"

#include <map>
#include <mutex>

#include "service/logger/logger.h"

namespace tavren::apiclient {
namespace {

class EtcdWatch : public WatchHandle {
 public:
  ~EtcdWatch() override {
    // Null when the handle is destroyed before a watcher was stored in it.
    if (watcher_) watcher_->Stop();
  }
  std::unique_ptr<etcd::Watcher> watcher_;
};

class EtcdRegistry : public Registry {
 public:
  explicit EtcdRegistry(std::shared_ptr<etcd::Client> etcd) : etcd_(std::move(etcd)) {}

  errors::Result<std::unique_ptr<WatchHandle>> Watch(const std::string& service, OnChange on_change) override {
    // The empty id leaves a trailing slash, so a watch on "flow" does not also match the keys of
    // "flow-engine".
    std::string prefix = InstanceKey(service, "");
    auto [ctx, cancel] = WithTimeout(Context::Background(), std::chrono::seconds(10));
    auto got = etcd_->Get(ctx, prefix, /*prefix=*/true);
    cancel();
    if (!got) return errors::Fail(got.error());

    // The known instances by key; only touched by the initial read and then by the watch's
    // own task, one batch at a time.
    auto known = std::make_shared<std::map<std::string, ServiceInstance>>();
    for (const auto& kv : got->kvs) Add(*known, kv);
    // Shares ownership of the map, which must outlive this call, and hands the callback its own
    // copy of the list, in key order.
    auto publish = [known, on_change = std::move(on_change)] {
      std::vector<ServiceInstance> list;
      list.reserve(known->size());
      for (const auto& [key, instance] : *known) list.push_back(instance);
      on_change(std::move(list));
    };
    // Runs on the calling thread, so the callback must not wait for a lock the caller of Watch
    // holds.
    publish();

    auto handle = std::make_unique<EtcdWatch>();
    // If the read reflects revision 41, the watch starts at 42, the first change the read could
    // not contain.
    handle->watcher_ = etcd_->Watch(prefix, got->revision + 1, [known, publish](const std::vector<etcd::Event>& events) {
      for (const auto& ev : events) {
        if (ev.type == etcd::Event::Type::kDelete) {
          known->erase(ev.kv.key);
        } else {
          Add(*known, ev.kv);
        }
      }
      // Once per batch: three events in one batch give one callback with the final state.
      publish();
    });
    return handle;
  }

 private:
  static void Add(std::map<std::string, ServiceInstance>& known, const etcd::KeyValue& kv) {
    auto instance = DecodeInstance(kv.value);
    if (!instance) {
      // A value that is not an instance record is left out rather than failing discovery.
      logger::Warnf("registry entry {} ignored: {}", kv.key, instance.error().Text());
      // An update that no longer decodes also removes the earlier record, so an outdated instance
      // does not stay listed.
      known.erase(kv.key);
      return;
    }
    known[kv.key] = std::move(*instance);
  }

  std::shared_ptr<etcd::Client> etcd_;
};

}  // namespace

std::unique_ptr<Registry> NewEtcdRegistry(std::shared_ptr<etcd::Client> etcd) {
  return std::make_unique<EtcdRegistry>(std::move(etcd));
}

}  // namespace tavren::apiclient
