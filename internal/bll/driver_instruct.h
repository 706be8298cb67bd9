// DriverInstruct: the business layer of instruct records (who asked what of which record,
// and when). The list joins each record with its user, its table and records from the
// platform and with the progress log entries of its serial numbers.
//
// Every operation takes the project whose records it works on; platform calls are made in
// that project. Thread safety: shared by every task; holds no state of its own.
// Operations block on the database and the platform.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "internal/model/entity/schemas.h"
#include "internal/model/model/driver_instruct.h"
#include "internal/model/model/driver_instruct_log.h"
#include "service/context/context.h"
#include "service/errors/errors.h"
#include "service/sqlstore/query.h"

namespace tavren::bll {

class DriverInstruct {
 public:
  DriverInstruct(std::shared_ptr<model::DriverInstruct> instruct_model,
                 std::shared_ptr<model::DriverInstructLog> log_model);

  // Stores the record; `s.ID` is then the stored id (the one given, or a new ObjectID).
  [[nodiscard]] errors::Error Create(const Context& ctx, const std::string& project, entity::DriverInstructSchema& s);
  // Writes the schema's set fields into the record `id`.
  [[nodiscard]] errors::Error Update(const Context& ctx, const std::string& project, const std::string& id,
                                     entity::DriverInstructSchema& s);
  // Writes every field of the record `id` from the schema; creates it when there is none.
  [[nodiscard]] errors::Error Replace(const Context& ctx, const std::string& project, const std::string& id,
                                      entity::DriverInstructSchema& s);
  // The record with its table, its first record and its user fetched from the platform
  // (130040013, 130040014, 130040016 when they cannot be read; 130040015 for records
  // without a table). No logs. An id that is not stored gives an empty record.
  [[nodiscard]] errors::Result<entity::DriverInstructSchema> Get(const Context& ctx, const std::string& project,
                                                                 const std::string& id);
  // (count, records) joined with users, tables, records and logs; see docs/records.md.
  [[nodiscard]] errors::Result<std::pair<std::int64_t, std::vector<entity::DriverInstructSchema>>> Query(
      const Context& ctx, const std::string& project, const sqlstore::QueryOption& q);
  // Query a page at a time (model::ListPages). An instruct carries the records of every
  // listed instruct of its table, so a list longer than a page is read twice: once for
  // the users and records it names, once for the pages answered. Logs are joined per page.
  [[nodiscard]] errors::Result<model::ListPages<entity::DriverInstructSchema>> QueryPages(
      const Context& ctx, const std::string& project, const sqlstore::QueryOption& q);
  // Deletes the record only; its relations and log entries stay.
  [[nodiscard]] errors::Error Delete(const Context& ctx, const std::string& project, const std::string& id);

  const std::shared_ptr<model::DriverInstruct> DriverInstructModel;
  const std::shared_ptr<model::DriverInstructLog> DriverInstructLogModel;

 private:
  struct Joins;
  // Notes the users and records that `records` name (failing as their conversion fails).
  errors::Error collect(Joins& joins, const std::vector<entity::DriverInstruct>& records) const;
  // Reads the noted users, tables and records from the platform.
  errors::Error fetch(const Context& ctx, const std::string& project, Joins& joins) const;
  // A page of the list: `records` converted and joined.
  errors::Result<std::vector<entity::DriverInstructSchema>> joinPage(
      const Context& ctx, const std::string& project, const Joins& joins,
      const std::vector<entity::DriverInstruct>& records) const;
};

}  // namespace tavren::bll
