/*
 * Looks up, lists and removes registered processes, each operation holding the registry lock
 * throughout. Lookups hand out shared pointers, so a Service stays alive for its holder after its
 * entry is gone.
 */
#include "internal/model/model/driver_service.h"

namespace tavren::model {

errors::Error ErrServiceNotFound() { return errors::New400Response(130010012, "未找到运行的驱动服务"); }

void DriverService::DeleteService(const std::string& service_id) {
  std::lock_guard lock(lock_);
  services_.erase(service_id);
}

bool DriverService::Leave(const std::string& service_id, const Service* service, std::uint64_t generation) {
  std::lock_guard lock(lock_);
  auto it = services_.find(service_id);
  // The pointer comparison keeps a late ending from touching a newer Service registered under the
  // same id.
  if (it == services_.end() || it->second.get() != service) return false;
  // The older slots are emptied even when this returns false. With streams of generations 1 and 2
  // present, leaving 1 clears only its slots and the entry stays.
  if (!it->second->LeaveUpTo(generation)) return false;
  services_.erase(it);
  return true;
}

errors::Result<std::shared_ptr<Service>> DriverService::GetServiceById(const std::string& service_id) {
  std::lock_guard lock(lock_);
  auto it = services_.find(service_id);
  if (it == services_.end()) return errors::Fail(ErrServiceNotFound());
  return it->second;
}

errors::Result<std::shared_ptr<Service>> DriverService::GetService(const std::string& project_id,
                                                                   const std::string& driver_id) {
  std::lock_guard lock(lock_);
  // The map has no fixed order, so with several matching processes the one returned is arbitrary.
  for (const auto& [id, service] : services_) {
    if (service->Meta().ProjectId == project_id && service->Meta().DriverId == driver_id) return service;
  }
  return errors::Fail(ErrServiceNotFound());
}

std::vector<entity::Driver> DriverService::Drivers(const std::string& project_id) {
  std::lock_guard lock(lock_);
  std::vector<entity::Driver> out;
  for (const auto& [id, service] : services_) {
    const auto& meta = service->Meta();
    if (meta.ProjectId == project_id) out.push_back({meta.DriverId, meta.DriverName, {}});
  }
  return out;
}

std::unordered_map<std::string, std::shared_ptr<Service>> DriverService::ServiceMap() {
  std::lock_guard lock(lock_);
  return services_;
}

}  // namespace tavren::model
