// DriverInstance: the stored driver instances (table `driver_instance`) of every project,
// over the SQL store, with the users of a list fetched from the platform.
//
// Every operation takes the caller's Context and the project. Thread safety: shared by
// every handler; all operations may run concurrently and block (SQL, platform calls).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "apiclient/client.h"
#include "internal/model/entity/records.h"
#include "internal/model/entity/schemas.h"
#include "internal/model/model/list_pages.h"
#include "service/context/context.h"
#include "service/errors/errors.h"
#include "service/sqlstore/sqlstore.h"

namespace tavren::model {

class DriverInstance {
 public:
  // `user_fields`: the fields a "user.<field>" projection may ask of the platform (the
  // setting Service.UserFields); `id` and `name` are always asked.
  DriverInstance(std::shared_ptr<sqlstore::Client> db, std::shared_ptr<apiclient::Client> grpc_client,
                 const std::vector<std::string>& user_fields = {})
      : DB(std::move(db)), GrpcClient(std::move(grpc_client)), UserFields(user_fields.begin(), user_fields.end()) {}

  // 130030011 when `id` is blank, 130030012 when it is stored, 130030014 when the store
  // cannot count.
  [[nodiscard]] errors::Error CheckID(const Context& ctx, const std::string& project, const std::string& id);
  // 130030013 when `name` is blank, 130030016 when an instance with another id has it,
  // 130030015 when the store cannot count.
  [[nodiscard]] errors::Error CheckName(const Context& ctx, const std::string& project, const std::string& id,
                                        const std::string& name);
  // Gives the record a new ObjectID when it has none and saves it; 130030017 for no record.
  [[nodiscard]] errors::Error Create(const Context& ctx, const std::string& project, entity::DriverInstance* record);
  // Writes the record's set fields into the row `id`.
  [[nodiscard]] errors::Result<std::int64_t> Update(const Context& ctx, const std::string& project,
                                                    const std::string& id, entity::DriverInstance record);
  // Writes every column of the row `id`; inserts the record when there is no such row.
  [[nodiscard]] errors::Result<std::int64_t> Replace(const Context& ctx, const std::string& project,
                                                     const std::string& id, entity::DriverInstance record);
  [[nodiscard]] errors::Error Delete(const Context& ctx, const std::string& project, const std::string& id);
  // The record `id`; an empty record (empty ID) when there is none.
  [[nodiscard]] errors::Result<entity::DriverInstance> Get(const Context& ctx, const std::string& project,
                                                           const std::string& id);
  // The instances chosen by `q`, always with `id` and `name`. Projection keys "user" and
  // "user.<field>" select `userId` and expand `user` from the platform (id, name and the
  // named fields that UserFields allows; others are dropped, logged at debug level). The
  // count is filled when `q` asks for it (withCount, withoutBody).
  [[nodiscard]] errors::Result<std::pair<std::int64_t, std::vector<entity::DriverInstanceSchema>>> Query(
      const Context& ctx, const std::string& project, sqlstore::QueryOption q);
  // Query read page by page: the users of each page are fetched with that page.
  [[nodiscard]] errors::Result<ListPages<entity::DriverInstanceSchema>> QueryPages(const Context& ctx,
                                                                                  const std::string& project,
                                                                                  sqlstore::QueryOption q);

  const std::shared_ptr<sqlstore::Client> DB;
  const std::shared_ptr<apiclient::Client> GrpcClient;
  // The fields of "user.<field>" projections forwarded to the platform's user query: a list
  // must not read a password hash or a secret through it.
  const std::set<std::string, std::less<>> UserFields;

 private:
  // The number of instances matching `filter`.
  errors::Result<std::int64_t> count(const Context& ctx, const std::string& project, nlohmann::json filter);
  // The schemas of a page of records, with their users when `with_users` (the user fields
  // of `user_projection`).
  errors::Result<std::vector<entity::DriverInstanceSchema>> schemas(const Context& ctx, const std::string& project,
                                                                    bool with_users,
                                                                    const nlohmann::json& user_projection,
                                                                    const std::vector<entity::DriverInstance>& records);
};

}  // namespace tavren::model
