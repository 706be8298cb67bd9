// Configuration reload of an instance group: assembling each connected process's
// configuration (on every replica), sharing the tables out among a cluster's processes, and
// pushing.
#include <algorithm>
#include <map>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "apiclient/client.h"
#include "internal/bll/driver.h"
#include "internal/bll/driver_instance.h"
#include "internal/bll/driver_metrics.h"
#include "internal/bll/instance_group.h"
#include "service/executor/executor.h"
#include "service/logger/logger.h"

namespace tavren::bll {

namespace {

// Decodes the platform's table list one table at a time: each table becomes a TableSchema
// (without its disabled and switched-off records) as soon as its closing brace is read and
// is kept as its text; its JSON tree and decoded form are dropped then, so a large group's
// list never exists as a tree or in decoded form. Anything but an array of objects fails as
// the plain decoding would.
apiclient::Decoder TableListDecoder(std::vector<GroupTable>& out) {
  return [&out](std::string_view text) -> errors::Error {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || text[first] != '[') {
      std::vector<entity::TableSchema> tables;
      if (auto e = apiclient::Into(tables)(text)) return e;
      for (const auto& t : tables) out.push_back(EncodeTable(t));
      return {};
    }
    try {
      nlohmann::json::parser_callback_t take = [&out](int depth, nlohmann::json::parse_event_t event,
                                                      nlohmann::json& parsed) {
        using E = nlohmann::json::parse_event_t;
        if (depth != 1 || (event != E::object_end && event != E::array_end && event != E::value)) return true;
        auto table = parsed.get<entity::TableSchema>();  // a non-object throws here
        std::erase_if(table.Devices, [](const auto& r) { return r.Disable || r.Off; });
        out.push_back(EncodeTable(table));
        return false;  // not kept in the tree
      };
      auto rest = nlohmann::json::parse(text, take);  // the top array, left empty
      (void)rest;
      return {};
    } catch (const std::exception& e) {
      out.clear();
      return errors::Error::New(e.what());
    }
  };
}

InstanceConfig ConfigOf(const entity::DriverInstanceSchema& instance, const nlohmann::json& device) {
  InstanceConfig c;
  c.ID = instance.ID;
  c.Name = instance.Name;
  c.DriverType = instance.DriverType;
  c.Device = device;
  return c;
}

// The first failure of a set of concurrent pushes, and the wait for all of them.
class PushGroup {
 public:
  explicit PushGroup(std::size_t tasks) : left_(tasks) {}

  // Records the end of one push; returns true when `err` is the first failure.
  bool Done(errors::Error err) {
    std::lock_guard lock(mu_);
    bool first = err && !first_;
    if (first) first_ = std::move(err);
    if (--left_ == 0) cv_.notify_all();
    return first;
  }
  errors::Error Wait() {
    std::unique_lock lock(mu_);
    cv_.wait(lock, [&] { return left_ == 0; });
    return first_;
  }

 private:
  std::mutex mu_;
  std::condition_variable cv_;
  std::size_t left_;     // guarded by mu_
  errors::Error first_;  // guarded by mu_
};

}  // namespace

errors::Error Driver::Reload(const Context& ctx, const std::string& origin, const std::string& project_id,
                             const std::string& group_id) {
  return reloadTurns.Join({project_id, group_id}, ctx, origin,
                          [self = shared_from_this(), project_id, group_id](const Context& turn_ctx,
                                                                            const TurnRequests& requests) {
                            auto err = self->guarded(turn_ctx, {project_id, group_id}, [&] {
                              return self->reloadGroup(turn_ctx, requests.origins.contains("grpc"), project_id,
                                                       group_id);
                            });
                            CountReload(err);
                            CountCoalescedReloads(requests.count - 1);
                            self->memoryTrim.Request();
                            return err;
                          });
}

errors::Error Driver::guarded(const Context& ctx, const GroupKey& group, const std::function<errors::Error()>& work) {
  if (!groupGuard) return work();
  auto hold = groupGuard->Lock(ctx, group);
  if (!hold) return hold.error();
  return work();  // the hold is released after the work
}

errors::Error Driver::reloadGroup(const Context& ctx, bool tell_drivers, const std::string& project_id,
                                  const std::string& group_id) {
  auto instances = DriverInstanceBaseBll->QueryInstance(ctx, project_id, group_id);
  if (!instances) return instances.error();
  const auto* head = GroupHead(*instances);
  const nlohmann::json device = head ? head->Device : nlohmann::json();
  const std::string driver_type = instances->front().DriverType;

  errors::Error err = [&]() -> errors::Error {
    auto tables = query(ctx, project_id, driver_type, group_id);
    if (!tables) return tables.error();
    if (auto e = autoReload(project_id, group_id, *instances, *tables))
      return errors::Wrapf(e, 400, 130010050, "{}", e.Text());
    return reload(ctx, project_id, *instances, device, std::move(*tables));
  }();

  // A reload started by a driver's own stream tells the project's drivers of the type at
  // their next heartbeat, on every replica, since no caller hears about it. Drivers of other
  // projects are not told: the text names this project's instances.
  if (err && tell_drivers) {
    TellStartErrorHere(project_id, driver_type, err.Text());
    if (Remote) Remote->TellStartError(project_id, driver_type, err.Text());
  }
  return err;
}

void Driver::TellStartErrorHere(const std::string& project_id, const std::string& driver_id,
                                const std::string& message) {
  for (const auto& [service_id, service] : Service->ServiceMap()) {
    if (service->Meta().DriverId != driver_id || service->Meta().ProjectId != project_id) continue;
    driver::Error e;
    e.set_code(driver::Error::Start);
    e.set_message(message);
    Error->Set(service_id, std::move(e));
  }
}

errors::Result<std::vector<GroupTable>> Driver::query(const Context& ctx, const std::string& project_id,
                                                     const std::string& driver_type, const std::string& group_id) {
  std::vector<GroupTable> tables;
  auto answer = DriverInstanceBaseBll->DriverInstanceModel->GrpcClient->QueryTableSchemaDeviceByDriverAndGroup(
      ctx, project_id, driver_type, group_id, TableListDecoder(tables));
  if (!answer) return errors::Fail(errors::Wrapf(answer.error(), 400, 130010019, "{}", answer.error().Text()));
  return tables;
}

errors::Error Driver::reload(const Context& ctx, const std::string& project_id,
                             const std::vector<entity::DriverInstanceSchema>& instances,
                             const nlohmann::json& device, std::vector<GroupTable> tables) {
  // The group's processes on every replica: this one's registry, and the ownership of the
  // project's processes other replicas hold. The assignment is made once over all of them.
  const auto local = Service->ServiceMap();
  auto remote = Remote ? Remote->Processes(ctx, project_id) : std::map<std::string, std::string>{};
  for (;;) {
    std::vector<entity::DriverInstanceSchema> enabled, disabled;
    for (const auto& i : instances) {
      if (!local.contains(i.ID) && !remote.contains(i.ID)) continue;
      auto& list = i.Disable ? disabled : enabled;
      list.push_back(i);
      list.back().Device = device;
    }
    if (enabled.empty() && disabled.empty()) return errors::New400Response(130010014, "查询的可用驱动实例列表都为空");

    Assignment assignment;
    const std::string& distributed = instances.front().Distributed;
    if (distributed == "all") {
      assignment = all(enabled, tables);
    } else if (distributed != "customized") {
      assignment = loadBalance(enabled, tables);
    }
    for (const auto& i : disabled) assignment.push_back(ConfigOf(i, device));
    auto err = reloadData(ctx, project_id, std::move(assignment));
    // A replica that died keeps its ownership keys until its lease ends; its processes are
    // gone with it (those that live reconnect elsewhere, overwriting their keys). The group is
    // shared out again without that replica's processes, rather than failing until then.
    const auto* failed = err ? err.Response() : nullptr;
    if (!failed || !err.Is(ErrReplicaUnreachable) || !failed->Data.is_object() || ctx.Done()) return err;
    auto holder = remote.find(failed->Data.value("id", std::string()));
    if (holder == remote.end()) return err;
    const std::string replica = holder->second;
    logger::WithContext(ctx).Warnf("实例组重载: 副本 {} 无响应, 不含其驱动重新分配: {}", replica, err.Text());
    std::erase_if(remote, [&](const auto& p) { return p.second == replica; });
  }
}

Assignment Driver::all(const std::vector<entity::DriverInstanceSchema>& enabled,
                       const std::vector<GroupTable>& tables) {
  Assignment out;
  for (const auto& i : enabled) {
    auto c = ConfigOf(i, i.Device);
    c.Tables = tables;
    out.push_back(std::move(c));
  }
  if (!out.empty())
    for (const auto& t : tables) out.back().Routed.push_back(t.ID);
  return out;
}

Assignment Driver::loadBalance(const std::vector<entity::DriverInstanceSchema>& enabled,
                               std::vector<GroupTable> tables) {
  Assignment out;
  const std::size_t e = enabled.size(), t = tables.size();
  if (e == 0) return out;
  // The share of instance i is [begin(i), begin(i + 1)); the last takes the rest.
  const std::size_t q = e >= t ? 1 : t / e;
  std::size_t next = 0;
  for (std::size_t i = 0; i < e; ++i) {
    auto c = ConfigOf(enabled[i], enabled[i].Device);
    const std::size_t end = (i + 1 == e && e < t) ? t : std::min(t, next + q);
    for (; next < end; ++next) {
      c.Routed.push_back(tables[next].ID);
      c.Tables.push_back(std::move(tables[next]));
    }
    out.push_back(std::move(c));
  }
  return out;
}

errors::Error Driver::reloadData(const Context& ctx, const std::string& project_id, Assignment assignment) {
  if (assignment.empty()) return {};
  // The reload's version of the routes: the shared map's next one, or (Redis unreachable)
  // one above every version this process knows, whose routes then stay in this process.
  std::int64_t version = srvIdConfig.Version(project_id) + 1;
  bool shared = false;
  if (sharedRoutes) {
    auto next = sharedRoutes->NextVersion(ctx, project_id, srvIdConfig.Version(project_id));
    if (next) {
      version = *next;
      shared = true;
    } else {
      logger::WithContext(ctx).Warnf("路由表版本读取Redis错误,本次路由仅存本地: {}", next.error().Text());
    }
  }
  auto [push_ctx, cancel] = WithCancel(ctx);
  PushGroup group(assignment.size());
  for (auto& config : assignment) {
    Executor::Shared().Post([this, &group, &project_id, version, shared, push_ctx, cancel,
                             config = std::move(config)]() mutable {
      const std::string id = config.ID;
      errors::Error err;
      std::string doc;
      try {
        doc = EncodeConfig(config);
      } catch (const std::exception& e) {
        err = errors::Wrapf(errors::Error::New(e.what()), 400, 130010024, "{}", e.what());
      }
      std::vector<std::string> tables;
      for (const auto& t : config.Tables) tables.push_back(t.ID);
      auto routed = std::move(config.Routed);
      config = {};  // the encoded form is all the push needs
      // With the project: a process held by another replica gets its push through it.
      if (!err) err = GrpcStart(push_ctx, id, std::move(doc), project_id);
      if (!err) {
        srvIdConfig.Accept(project_id, id, tables, routed, version);
        // On a context of its own: the driver has taken the configuration, whatever the
        // other pushes do.
        if (shared) {
          auto [write_ctx, write_cancel] = WithTimeout(Context::Background(), std::chrono::seconds(5));
          if (auto e = sharedRoutes->Accept(write_ctx, project_id, id, tables, routed, version)) {
            logger::Warnf("路由表写入Redis错误: {}, {}", project_id, e.Text());
          }
          write_cancel();
        }
      }
      if (err) {
        err = errors::WrapResponseWithField(err, 400, "", 130010031, nlohmann::json{{"id", id}},
                                            fmt::format("执行实例 {} 重载错误,{}", id, err.Text()));
      }
      if (group.Done(std::move(err))) cancel();
    });
  }
  auto err = group.Wait();
  cancel();
  return err;
}

}  // namespace tavren::bll
