/*
 * Checks, stores, changes, lists and deletes driver instances through the model, and asks the
 * operation service for the run states or the removal of their deployed services. Create tests the
 * modes first, then the id and the name against the store; Update and Replace share
 * updateOrReplace. A list comes from the model page by page, and when `state` is projected,
 * fillStates asks the operation service once and returns a function that later sets State on each
 * page. The two group look-ups turn an empty result into an error. Between calls the class holds
 * nothing but its model and its operation client.
 */
#include "internal/bll/driver_instance.h"

#include <map>

#include <fmt/format.h>

#include "internal/bll/operation_answer.h"
#include "internal/model/entity/documents.h"
#include "service/ids/ids.h"
#include "service/logger/lazy.h"
#include "service/logger/logger.h"

namespace tavren::bll {
namespace {

using nlohmann::json;

// Names the offending request field beside the numeric code, so a caller can tie the refusal to
// one input.
errors::Error FieldError(const char* field, int code, const char* message) {
  return errors::NewResponseWithField(400, field, code, json::object(), message);
}

// The creation rules that do not need the store.
errors::Error CheckModes(const entity::DriverInstanceSchema& s) {
  // The first broken rule is the one reported. Comparisons are exact, so "One" or "Cluster" with a
  // capital is refused.
  if (s.DriverType.empty()) return FieldError("driverType", 130030008, "驱动类型不能为空");
  if (s.RunMode != "one" && s.RunMode != "cluster" && s.RunMode != "node") {
    return FieldError("runMode", 130030009, "运行模式不是[One,Cluster,node]之一");
  }
  // Node mode skips this rule: with RunMode "node" an empty or unknown Distributed passes, while
  // "one" and "cluster" need one of the three values.
  if (s.RunMode != "node" && s.Distributed != "all" && s.Distributed != "average" && s.Distributed != "customized") {
    return FieldError("distributed", 130030010, "分配方式不是[all,average,customized]之一");
  }
  return {};
}

// The name of an instance's deployed service in the operation service's list.
std::string ServiceName(const std::string& run_env, const std::string& project,
                        const entity::DriverInstanceSchema& instance) {
  // For project "p1", id "42" and type "modbus" this gives "p1-42-modbus" on docker and k3s,
  // "42-modbus" on windows, and the instance's Name elsewhere. It must match the names the
  // operation service lists, or fillStates finds nothing and reports "none".
  if (run_env == "docker" || run_env == "k3s") {
    return fmt::format("{}-{}-{}", project, instance.ID, instance.DriverType);
  }
  if (run_env == "windows") return fmt::format("{}-{}", instance.ID, instance.DriverType);
  return instance.Name;
}

// A numbered 400 error carrying the text of `cause`.
errors::Error Wrap(const errors::Error& cause, int code) { return errors::Wrapf(cause, 400, code, "{}", cause.Text()); }

}  // namespace

errors::Error ErrNoGroupInstance() { return errors::New400Response(130030027, "未查到对应的驱动实例"); }

errors::Error DriverInstanceBase::Create(const Context& ctx, const std::string& project, const std::string& user_id,
                                         entity::DriverInstanceSchema& s) {
  // Both ids are filled in the caller's schema, so they remain visible there after the call. The
  // id has to exist before CheckID and CheckName, which take it as an argument.
  if (s.ID.empty()) s.ID = ids::NewObjectID();
  if (s.GroupId.empty()) s.GroupId = ids::NewObjectID();
  if (auto e = CheckModes(s)) return e;
  if (auto e = DriverInstanceModel->CheckID(ctx, project, s.ID)) return e;
  if (auto e = DriverInstanceModel->CheckName(ctx, project, s.ID, s.Name)) return e;
  // Replaces any user the caller put in the body with the creating one; it has to come before
  // ToEntity, which builds the stored record from `s`.
  s.User = json{{"id", user_id}};
  auto record = s.ToEntity();
  if (!record) return record.error();
  return DriverInstanceModel->Create(ctx, project, &*record);
}

errors::Error DriverInstanceBase::updateOrReplace(const Context& ctx, const std::string& project,
                                                  const std::string& id, entity::DriverInstanceSchema& s,
                                                  bool replace) {
  // The id argument wins over an id given in the body, and must be set before ToEntity so that the
  // record carries it.
  s.ID = id;
  // An empty name skips the check for both kinds of write. The instance's own id is passed along
  // with the name.
  if (!s.Name.empty()) {
    if (auto e = DriverInstanceModel->CheckName(ctx, project, id, s.Name)) return e;
  }
  auto record = s.ToEntity();
  if (!record) return record.error();
  // An update writes the booleans the caller gave, and only those: a body without
  // `disable` must not enable a disabled instance. A replace writes every column.
  if (!replace && !s.DisableSet) record->Disable.reset();
  // Same rule as for Disable: on an update, a reset optional stands for "not given", while a
  // replace keeps what ToEntity produced.
  if (!replace && !s.IsDriverTemplateSet) record->IsDriverTemplate.reset();
  auto written = replace ? DriverInstanceModel->Replace(ctx, project, id, std::move(*record))
                         : DriverInstanceModel->Update(ctx, project, id, std::move(*record));
  return written ? errors::Error() : written.error();
}

errors::Error DriverInstanceBase::Update(const Context& ctx, const std::string& project, const std::string& id,
                                         entity::DriverInstanceSchema& s) {
  return updateOrReplace(ctx, project, id, s, /*replace=*/false);
}

errors::Error DriverInstanceBase::Replace(const Context& ctx, const std::string& project, const std::string& id,
                                          entity::DriverInstanceSchema& s) {
  return updateOrReplace(ctx, project, id, s, /*replace=*/true);
}

errors::Result<entity::DriverInstanceSchema> DriverInstanceBase::Get(const Context& ctx, const std::string& project,
                                                                     const std::string& id) {
  auto record = DriverInstanceModel->Get(ctx, project, id);
  if (!record) return errors::Fail(record.error());
  // The model reports a missing row as a record with an empty ID, not as an error, so the absence
  // is turned into ErrNotFound here.
  if (record->ID.empty()) return errors::Fail(errors::ErrNotFound);
  entity::DriverInstanceSchema s;
  // A column that does not decode stays empty; the rest of the instance is still answered.
  (void)s.FromEntity(*record);
  // An instance stored without a user is answered without one.
  if (record->UserId.empty()) return s;
  json user;
  // Unlike a column that does not decode, a user that cannot be fetched fails the whole call, with
  // code 130030020.
  auto fetched = DriverInstanceModel->GrpcClient->GetUser(ctx, project, record->UserId, apiclient::Into(user));
  if (!fetched) return errors::Fail(Wrap(fetched.error(), 130030020));
  s.User = std::move(user);
  return s;
}

errors::Result<std::pair<std::int64_t, std::vector<entity::DriverInstanceSchema>>> DriverInstanceBase::Query(
    const Context& ctx, const std::string& project, const sqlstore::QueryOption& q) {
  return model::WholeList(QueryPages(ctx, project, q));
}

errors::Result<model::ListPages<entity::DriverInstanceSchema>> DriverInstanceBase::QueryPages(
    const Context& ctx, const std::string& project, const sqlstore::QueryOption& q) {
  // A copy, because the projection is edited below and the caller's option is const.
  sqlstore::QueryOption option = q;
  bool with_state = false;
  bool lend_type = false;
  if (option.project.is_object()) {
    if (auto it = option.project.find("state"); it != option.project.end()) {
      // The key is removed whatever its value, so the model is not asked for it; only a number
      // equal to 1 turns the states on. `true` or 0 is dropped without effect.
      with_state = it->is_number() && it->get<double>() == 1;
      option.project.erase(it);
    }
    // A service's name is made from the driver type, so it is read even when the caller
    // did not project it, and left out of the answer again.
    lend_type = with_state && !option.project.contains("driverType");
    // For example {"id": 1, "state": 1} reaches the model as {"id": 1, "driverType": 1}, and
    // lend_type remembers to clear DriverType from the answer.
    if (lend_type) option.project["driverType"] = 1;
  }
  auto found = DriverInstanceModel->QueryPages(ctx, project, option);
  if (!found || !with_state) return found;
  // Asked only after the model has answered, so a failed list costs no call to the operation
  // service. A failure here fails the list rather than leaving the states blank.
  auto fill = fillStates(ctx, project);
  if (!fill) return errors::Fail(fill.error());
  return model::ChangePages(std::move(*found),
                            [fill = std::move(*fill), lend_type](std::vector<entity::DriverInstanceSchema>& page) {
                              // The states must be filled before DriverType is cleared, since
                              // ServiceName reads it.
                              if (auto e = fill(page)) return e;
                              if (lend_type) {
                                for (auto& s : page) s.DriverType.clear();
                              }
                              return errors::Error{};
                            });
}

errors::Result<DriverInstanceBase::StateFiller> DriverInstanceBase::fillStates(const Context& ctx,
                                                                               const std::string& project) {
  // Three failures are kept apart: signing the query gives 130030021, a failed Send passes its own
  // error on, and an answer that is not Ok goes through OperationRefusal.
  auto query = ops_->SignedQuery();
  if (!query) return errors::Fail(Wrap(query.error(), 130030021));
  auto answer = ops_->Send(ctx, "GET", "/api/backend/service", *query);
  if (!answer) return errors::Fail(answer.error());
  if (!answer->Ok()) return errors::Fail(OperationRefusal(*answer, 130030022, 130030023));
  auto info = DecodeOperationBody<entity::ServiceInfo>(answer->Body);
  if (!info) return errors::Fail(Wrap(info.error(), 130030022));
  auto log = logger::WithContext(ctx);
  log.Infof("容器状态列表:{}", json(*info).dump());
  auto states = std::make_shared<std::map<std::string, std::string>>();
  // emplace keeps the first entry when two services share a name.
  for (const auto& service : info->Services) states->emplace(service.Name, service.State);
  // The function runs after this method has returned, so it owns all it uses: the run environment
  // and project by value, the map through a shared pointer. Every page is therefore matched
  // against the same snapshot of states.
  return StateFiller([log, states, run_env = info->RunEnv, project](std::vector<entity::DriverInstanceSchema>& page) {
    for (auto& instance : page) {
      const std::string name = ServiceName(run_env, project, instance);
      log.Debugf("driverInstanceSchemas:{} name:{}", logger::Lazy([&] { return json(instance).dump(); }), name);
      auto it = states->find(name);
      instance.State = it == states->end() ? "none" : it->second;
    }
    return errors::Error{};
  });
}

// The record is read before it is deleted for two reasons: a missing one answers ErrNotFound
// without a call to the operation service, and its DriverType is needed for the service path once
// the row is gone.
errors::Error DriverInstanceBase::Delete(const Context& ctx, const std::string& project, const std::string& id) {
  auto record = DriverInstanceModel->Get(ctx, project, id);
  if (!record) return record.error();
  if (record->ID.empty()) return errors::ErrNotFound;
  if (auto e = DriverInstanceModel->Delete(ctx, project, id)) return e;

  // An error returned from here on concerns only the deployed service; the instance's record has
  // already been deleted.
  auto query = ops_->SignedQuery();
  if (!query) return Wrap(query.error(), 130030024);
  // Each part is escaped, so an id or project cannot reach another path of the service.
  const std::string path = "/api/backend/driver/" + apiclient::OperationClient::Escape(project) + "-" +
                           apiclient::OperationClient::Escape(id) + "-" +
                           apiclient::OperationClient::Escape(record->DriverType);
  auto answer = ops_->Send(ctx, "DELETE", path, *query);
  if (!answer) return answer.error();
  if (!answer->Ok()) return OperationRefusal(*answer, 130030025, 130030026);
  return {};
}

errors::Result<std::vector<entity::DriverInstanceSchema>> DriverInstanceBase::QueryInstance(
    const Context& ctx, const std::string& project, const std::string& group) {
  sqlstore::QueryOption q;
  // Takes all run modes, and goes to the model directly because no states are wanted.
  q.filter = json{{"groupId", group}};
  q.project = json{{"id", 1},         {"name", 1},        {"device", 1},  {"runMode", 1},   {"driverType", 1},
                   {"groupId", 1},    {"distributed", 1}, {"disable", 1}, {"autoReload", 1}};
  auto found = DriverInstanceModel->Query(ctx, project, q);
  if (!found) return errors::Fail(found.error());
  if (found->second.empty()) return errors::Fail(ErrNoGroupInstance());
  // The explicit move is needed: `second` is a member of a local, which a plain return would copy.
  return std::move(found->second);
}

errors::Result<std::vector<entity::DriverInstanceSchema>> DriverInstanceBase::QueryOneOrClusterInstance(
    const Context& ctx, const std::string& project, const std::string& group) {
  sqlstore::QueryOption q;
  // Node instances are excluded by the filter, and runMode is not projected. Query adds no states
  // here, because the projection has no `state` key.
  q.filter = json{{"groupId", group}, {"runMode", {{"$ne", "node"}}}};
  q.project = json{{"id", 1},          {"name", 1},        {"device", 1},  {"driverType", 1},
                   {"groupId", 1},     {"distributed", 1}, {"disable", 1}, {"autoReload", 1}};
  auto found = Query(ctx, project, q);
  if (!found) return errors::Fail(found.error());
  if (found->second.empty()) return errors::Fail(ErrNoGroupInstance());
  return std::move(found->second);
}

}  // namespace tavren::bll
