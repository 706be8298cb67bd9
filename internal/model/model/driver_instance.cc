/*
 * Checks, stores and lists driver instances, and joins the users of a list from the platform. The
 * single-record operations pass through to the entity helpers, while a list first has its user
 * keys taken out of the projection, since they belong to the platform and not to the table. The
 * SQL store then delivers pages of records, and schemas turns each page into its outward form with
 * at most one user request. Store failures in the checks and lists are wrapped in numbered 400
 * errors.
 */
#include "internal/model/model/driver_instance.h"

#include <map>

#include "internal/model/entity/store.h"
#include "service/ids/ids.h"
#include "service/logger/logger.h"

namespace tavren::model {
namespace {

using nlohmann::json;

// True for an empty text as well as for one of white space only, because find_first_not_of gives
// npos in both cases.
bool Blank(std::string_view s) { return s.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos; }

// A numbered 400 error carrying the text of `cause`.
errors::Error Wrap(const errors::Error& cause, int code, std::string field = {}) {
  return errors::WrapResponseWithField(cause, 400, std::move(field), code, json::object(), cause.Text());
}

// What a list asks of the users: none, or the projection of the users to fetch.
struct UserWish {
  bool wanted = false;
  // The id is asked for because schemas matches the fetched users to the records by it.
  json projection = json{{"id", 1}, {"name", 1}};
};

// Takes the "user" and "user.<field>" keys out of `projection` (putting `userId` in their
// place) and tells which user fields are wanted: those of `allowed`; the others are dropped.
UserWish TakeUserKeys(const Context& ctx, json& projection, const std::set<std::string, std::less<>>& allowed) {
  UserWish wish;
  for (auto it = projection.begin(); it != projection.end();) {
    const std::string& key = it.key();
    // The dot in the prefix matters: "userId" is a column of the table and must stay in the
    // projection.
    if (key != "user" && !key.starts_with("user.")) {
      ++it;
      continue;
    }
    wish.wanted = true;
    // "user." has 5 characters, so only a longer key names a field: "user.phone" gives "phone",
    // while "user" and "user." ask for the default projection alone.
    if (key.size() > 5) {
      const std::string field = key.substr(5);
      if (allowed.contains(field)) {
        wish.projection[field] = it.value();
      } else {
        logger::WithContext(ctx).Debugf("用户字段 {} 不在 Service.UserFields 中, 不查询", field);
      }
    }
    // erase returns the next element, which keeps the loop valid. It has to come last in the pass,
    // because `key` refers into the element being erased.
    it = projection.erase(it);
  }
  // Without userId the records would come back with no link to their users. The assignment also
  // overrides a value the caller gave for that key.
  if (wish.wanted) projection["userId"] = 1;
  return wish;
}

}  // namespace

errors::Result<std::int64_t> DriverInstance::count(const Context& ctx, const std::string& project, json filter) {
  sqlstore::QueryOption q;
  q.filter = std::move(filter);
  return DB->Count(ctx, project, entity::DriverInstance::Table(), q);
}

errors::Error DriverInstance::CheckID(const Context& ctx, const std::string& project, const std::string& id) {
  if (Blank(id)) return errors::NewResponseWithField(400, "id", 130030011, json::object(), "驱动实例编号为空");
  // The count covers the given project only, so the same id in another project does not make it
  // taken.
  auto n = count(ctx, project, json{{"id", id}});
  if (!n) return Wrap(n.error(), 130030014, "id");
  if (*n > 0) return errors::NewResponseWithField(400, "id", 130030012, json::object(), "驱动实例编号已被占用");
  return {};
}

errors::Error DriverInstance::CheckName(const Context& ctx, const std::string& project, const std::string& id,
                                        const std::string& name) {
  if (Blank(name)) return errors::NewResponseWithField(400, "name", 130030013, json::object(), "驱动实例名称为空");
  // The instance's own row is left out, so saving it again under an unchanged name passes. With an
  // id that is not stored, every row of that name counts.
  auto n = count(ctx, project, json{{"name", name}, {"id", {{"$ne", id}}}});
  if (!n) return Wrap(n.error(), 130030015, "name");
  if (*n > 0) return errors::NewResponseWithField(400, "name", 130030016, json::object(), "驱动实例名称已被占用");
  return {};
}

errors::Error DriverInstance::Create(const Context& ctx, const std::string& project, entity::DriverInstance* record) {
  if (record == nullptr) return errors::New400Response(130030017, "数据为空");
  // The new id is written through the pointer, so the caller can read it from its own record after
  // the call.
  if (record->ID.empty()) record->ID = ids::NewObjectID();
  auto saved = entity::SaveRecord(*DB, ctx, project, *record);
  return saved ? errors::Error() : saved.error();
}

errors::Result<std::int64_t> DriverInstance::Update(const Context& ctx, const std::string& project,
                                                    const std::string& id, entity::DriverInstance record) {
  // The id argument wins over one inside the record, so an update cannot carry a different id into
  // the row.
  record.ID = id;
  return entity::UpdateRecord(*DB, ctx, project, id, record);
}

errors::Result<std::int64_t> DriverInstance::Replace(const Context& ctx, const std::string& project,
                                                     const std::string& id, entity::DriverInstance record) {
  record.ID = id;
  return entity::ReplaceRecord(*DB, ctx, project, id, record);
}

errors::Error DriverInstance::Delete(const Context& ctx, const std::string& project, const std::string& id) {
  return entity::DeleteRecord<entity::DriverInstance>(*DB, ctx, project, id);
}

errors::Result<entity::DriverInstance> DriverInstance::Get(const Context& ctx, const std::string& project,
                                                           const std::string& id) {
  auto found = entity::FindRecord<entity::DriverInstance>(*DB, ctx, project, id);
  if (!found) return errors::Fail(found.error());
  // A missing row is not an error here: callers must test for an empty ID to tell it from a found
  // record.
  return found->value_or(entity::DriverInstance{});
}

errors::Result<std::pair<std::int64_t, std::vector<entity::DriverInstanceSchema>>> DriverInstance::Query(
    const Context& ctx, const std::string& project, sqlstore::QueryOption q) {
  return WholeList(QueryPages(ctx, project, std::move(q)));
}

errors::Result<ListPages<entity::DriverInstanceSchema>> DriverInstance::QueryPages(const Context& ctx,
                                                                                   const std::string& project,
                                                                                   sqlstore::QueryOption q) {
  // The steps below set keys by name, which a JSON value such as an array or a string would not
  // accept.
  if (!q.project.is_object()) q.project = json::object();
  UserWish users = TakeUserKeys(ctx, q.project, UserFields);
  // Set after the user keys are taken, and regardless of what the caller chose, so a value of 0
  // for id or name has no effect.
  q.project["id"] = 1;
  q.project["name"] = 1;

  auto found = entity::FindRecordPages<entity::DriverInstance>(*DB, ctx, project, q);
  if (!found) return errors::Fail(Wrap(found.error(), 130030019));
  // The page function owns copies of the context, project and user projection, as the arguments
  // are gone once this returns. It holds only a plain `this`, so the DriverInstance must outlive
  // the reading of the pages.
  return Paginate<entity::DriverInstanceSchema>(
      found->second, std::move(found->first),
      [this, ctx, project, users = std::move(users)](const std::vector<entity::DriverInstance>& records) {
        return schemas(ctx, project, users.wanted, users.projection, records);
      },
      [](const errors::Error& e) { return Wrap(e, 130030019); });
}

errors::Result<std::vector<entity::DriverInstanceSchema>> DriverInstance::schemas(
    const Context& ctx, const std::string& project, bool with_users, const json& user_projection,
    const std::vector<entity::DriverInstance>& records) {
  std::vector<entity::DriverInstanceSchema> out(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    // Entry i of the result belongs to record i, which the user step below relies on. One record
    // that fails to convert fails the whole page.
    if (auto converted = out[i].FromEntity(records[i]); !converted) return errors::Fail(converted.error());
  }
  if (!with_users) return out;

  json user_ids = json::array();
  for (const auto& r : records) {
    // Records without a user add nothing to the request. An id shared by several records is added
    // once for each of them.
    if (!r.UserId.empty()) user_ids.push_back(r.UserId);
  }
  std::map<std::string, json> by_id;
  // A page whose records name no user costs no platform call, and its users all become null below.
  if (!user_ids.empty()) {
    std::vector<json> fetched;
    const json query{{"filter", {{"id", user_ids}}}, {"project", user_projection}};
    auto answer = GrpcClient->QueryUser(ctx, project, query, apiclient::Into(fetched));
    if (!answer) return errors::Fail(Wrap(answer.error(), 130030020));
    for (auto& user : fetched) {
      // The id is copied out before the user is moved into the map. Entries that are not objects
      // or have no text id are skipped.
      const json id = user.is_object() ? user.value("id", json()) : json();
      if (id.is_string()) by_id.emplace(id.get<std::string>(), std::move(user));
    }
  }
  for (std::size_t i = 0; i < records.size(); ++i) {
    // The user is copied, not moved, because several records may share it. If records 0 and 2 name
    // "u1" and record 1 names an unknown id, 0 and 2 get the user and 1 gets null.
    auto it = by_id.find(records[i].UserId);
    out[i].User = it == by_id.end() ? json() : it->second;
  }
  return out;
}

}  // namespace tavren::model
