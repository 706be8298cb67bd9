#include "internal/bll/auto_reload.h"

#include <map>
#include <utility>

#include "internal/bll/driver.h"
#include "internal/bll/driver_instance.h"
#include "internal/bll/instance_group.h"
#include "service/logger/logger.h"

namespace tavren::bll {

namespace {

using nlohmann::json;

// Objects of `list` by their text `key` (others left out; a later one replaces an earlier).
std::map<std::string, const json*> IndexBy(const json& list, const char* key) {
  std::map<std::string, const json*> out;
  if (!list.is_array()) return out;
  for (const auto& e : list) {
    if (!e.is_object()) continue;
    auto it = e.find(key);
    if (it != e.end() && it->is_string()) out[it->get<std::string>()] = &e;
  }
  return out;
}

// Lists of definitions identified by `key` differ: other lengths, or a definition of the old
// side that is missing or not equal on the new side. Equality of JSON values is deep, with
// numbers compared by value.
bool DiffDefinitions(const json& old_list, const json& new_list, const char* key) {
  if (old_list.size() != new_list.size()) return true;
  auto fresh = IndexBy(new_list, key);
  for (const auto& [id, old_def] : IndexBy(old_list, key)) {
    auto it = fresh.find(id);
    if (it == fresh.end() || *old_def != *it->second) return true;
  }
  return false;
}

// Whether one table differs for the drivers: its settings, its records by id with name and
// settings.
bool TableDiffers(const entity::TableSchema& old_table, const entity::TableSchema& new_table) {
  if (diffDevice(old_table.Device, new_table.Device) || old_table.Devices.size() != new_table.Devices.size())
    return true;
  std::map<std::string_view, const entity::TableDataSchemaConfig*> records;
  for (const auto& r : new_table.Devices) records[r.ID] = &r;
  for (const auto& old_record : old_table.Devices) {
    auto r = records.find(old_record.ID);
    if (r == records.end() || r->second->Name != old_record.Name || diffDevice(old_record.Device, r->second->Device))
      return true;
  }
  return false;
}

// The `device` object of an instance as a DeviceSchema (through its JSON text); an instance
// without one has empty settings.
errors::Result<entity::DeviceSchema> DeviceOf(const json& device) {
  if (device.is_null()) return entity::DeviceSchema{};
  try {
    return json::parse(device.dump()).get<entity::DeviceSchema>();
  } catch (const std::exception& e) {
    return errors::Fail(errors::Error::New(e.what()));
  }
}

}  // namespace

bool diffDevice(const entity::DeviceSchema& old_device, const entity::DeviceSchema& new_device) {
  return old_device.Settings != new_device.Settings || DiffDefinitions(old_device.Tags, new_device.Tags, "id") ||
         DiffDefinitions(old_device.Commands, new_device.Commands, "name");
}

bool diff(const std::vector<GroupTable>& old_tables, const std::vector<GroupTable>& new_tables) {
  if (old_tables.size() != new_tables.size()) return true;
  std::map<std::string_view, const GroupTable*> fresh;
  for (const auto& t : new_tables) fresh[t.ID] = &t;
  for (const auto& old_text : old_tables) {
    auto it = fresh.find(old_text.ID);
    if (it == fresh.end()) return true;
    if (*old_text.Text == *it->second->Text) continue;
    if (TableDiffers(DecodeTable(old_text), DecodeTable(*it->second))) return true;
  }
  return false;
}

// One group's scheduled job with its baselines. Runs never overlap (the scheduler skips a
// firing while the previous run goes on), so the baselines need no lock.
struct AutoReloadJob {
  std::weak_ptr<Driver> driver;
  GroupKey group;
  std::vector<entity::DriverInstanceSchema> instances;  // as they were when the job was made
  entity::DeviceSchema device;                          // baseline: the settings last pushed
  std::vector<GroupTable> tables;                       // baseline: the tables last pushed

  void Run() {
    auto d = driver.lock();
    if (!d) return;
    if (d->groupGuard && !d->groupGuard->Leads(Context::Background(), group)) {
      logger::Debugf("定时重载项目: {}, 实例: {} 由其他副本执行", group.project_id, group.group_id);
      return;
    }
    logger::Infof("定时重载项目: {}, 实例: {}", group.project_id, group.group_id);
    // Waits for the turn to have run (the context never ends), so `this` outlives it.
    (void)d->reloadTurns.Alone(group, Context::Background(), [this, d](const Context& ctx, const TurnRequests&) {
      auto err = d->guarded(ctx, group, [&] {
        RunTurn(*d, ctx);
        return errors::Error();
      });
      if (err) logger::Errorf("定时重载项目: {} ,实例: {} 重载错误 {}", group.project_id, group.group_id, err.Text());
      return err;
    });
  }

  // A run in the group's turn; `ctx` ends with the turn's deadline.
  void RunTurn(Driver& d, const Context& ctx) {
    const auto& [project_id, group_id] = group;
    auto fresh = d.DriverInstanceBaseBll->QueryInstance(ctx, project_id, group_id);
    if (!fresh) {
      const auto* record = fresh.error().Response();
      if (record && record->Code == ErrNoGroupInstance().Response()->Code) {
        if (d.AutoReloadConfig.Remove(group, this))
          logger::Infof("定时重载项目: {}, 实例: {} 实例组已删除,定时重载已移除", project_id, group_id);
        return;
      }
      logger::Errorf("定时重载项目: {}, 实例: {} 查询实例错误 {}", project_id, group_id, fresh.error().Text());
      return;
    }
    const auto* head = GroupHead(*fresh);
    const json device_json = head ? head->Device : json();
    auto new_device = DeviceOf(device_json);
    if (!new_device) {
      logger::Errorf("定时重载项目: {}, 实例: {} 实例配置解析错误 {}", project_id, group_id, new_device.error().Text());
      return;
    }
    auto new_tables = d.query(ctx, project_id, instances.front().DriverType, group_id);
    if (!new_tables) {
      logger::Errorf("定时重载项目: {} ,实例: {} 查询配置错误 {}", project_id, group_id, new_tables.error().Text());
      return;
    }
    if (!diffDevice(device, *new_device) && !diff(tables, *new_tables)) return;
    if (auto err = d.reload(ctx, project_id, instances, device_json, *new_tables)) {
      logger::Errorf("定时重载项目: {} ,实例: {} 重载错误 {}", project_id, group_id, err.Text());
      return;
    }
    device = std::move(*new_device);
    tables = std::move(*new_tables);
  }
};

errors::Error AutoReloadConfigMap::Replace(const GroupKey& key, const std::string& expression,
                                          std::shared_ptr<AutoReloadJob> job) {
  bool had = false;
  errors::Error err = [&]() -> errors::Error {
    std::lock_guard lock(mu_);
    if (auto it = runs_.find(key); it != runs_.end()) {
      if (cron_) cron_->Remove(it->second.EntryID);
      runs_.erase(it);
      had = true;
    }
    if (!job) return {};
    if (!cron_) return errors::Error::New("no scheduler for the auto reload");
    const AutoReloadJob* identity = job.get();
    auto id = cron_->AddFuncExt(expression, [job = std::move(job)] { job->Run(); });
    if (!id) return id.error();
    runs_[key] = AutoReloadRunning{*id, identity};
    had = false;
    return {};
  }();
  // Outside the lock: a call to etcd.
  if (had && guard_) guard_->Resign(key);
  return err;
}

bool AutoReloadConfigMap::Remove(const GroupKey& key, const AutoReloadJob* job) {
  {
    std::lock_guard lock(mu_);
    auto it = runs_.find(key);
    if (it == runs_.end() || it->second.job != job) return false;
    if (cron_) cron_->Remove(it->second.EntryID);
    runs_.erase(it);
  }
  if (guard_) guard_->Resign(key);
  return true;
}

errors::Error Driver::autoReload(const std::string& project_id, const std::string& group_id,
                                 const std::vector<entity::DriverInstanceSchema>& instances,
                                 const std::vector<GroupTable>& tables) {
  const GroupKey key{project_id, group_id};
  const auto* head = GroupHead(instances);
  if (!head || !head->AutoReload || head->Disable) return AutoReloadConfig.Replace(key, {}, nullptr);
  const auto& settings = *head->AutoReload;
  if (!settings.Enable || settings.CronExpression.empty()) return AutoReloadConfig.Replace(key, {}, nullptr);
  auto device = DeviceOf(head->Device);
  if (!device) {
    (void)AutoReloadConfig.Replace(key, {}, nullptr);
    return device.error();
  }
  return AutoReloadConfig.Replace(key, settings.CronExpression,
                                  std::make_shared<AutoReloadJob>(AutoReloadJob{
                                      .driver = weak_from_this(),
                                      .group = key,
                                      .instances = instances,
                                      .device = std::move(*device),
                                      .tables = tables,
                                  }));
}

}  // namespace tavren::bll
