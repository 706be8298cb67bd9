// Tag writes: one value of one tag of one record, sent to the instance serving the table
// and recorded as commands are. No conversion, no script, no retry.
#include <fmt/format.h>

#include "internal/bll/definitions.h"
#include "internal/bll/driver_metrics.h"
#include "internal/bll/instruct_outcome.h"
#include "service/httpx/respond.h"
#include "service/ids/ids.h"
#include "service/timex/timex.h"

namespace tavren::bll {
namespace {

using nlohmann::json;

// The tag's definition with "params" set to the value to write (null included).
errors::Result<json> tag(const entity::TableStruct& table, const entity::TableDataSchema& record,
                         const entity::WriteTag& doc) {
  // A failed lookup is returned unchanged. On success the written value replaces any "params" the
  // definition already had.
  auto definition = FindDefinition(table.Device.Tags, record.Device.Tags, "id", doc.ID, 130010043, "未找到数据点");
  if (definition) (*definition)["params"] = doc.Params;
  return definition;
}

}  // namespace

// The result passes through the counter on its way out, so failed writes reach it as well as
// successful ones.
errors::Result<json> Driver::WriteTag(const Context& ctx, const std::string& trigger_type,
                                      const std::string& client_ip, const std::string& project_id,
                                      const std::string& user_id, const entity::WriteTag& tag) {
  CommandCount counted(CommandOp::kTag);
  return counted.Done(writeTag(ctx, trigger_type, client_ip, project_id, user_id, tag));
}

// The outcome is filled from the request before any step runs, so finish has the user, table,
// record and value to record even when the first read fails.
errors::Result<json> Driver::writeTag(const Context& ctx, const std::string& trigger_type,
                                      const std::string& client_ip, const std::string& project_id,
                                      const std::string& user_id, const entity::WriteTag& doc) {
  Outcome outcome;
  outcome.log = {{"type", "发送指令"},
                 {"message", "发送数据点"},
                 {"table", {{"id", doc.Table}}},
                 {"tableData", {{"id", doc.TableData}}},
                 {"user", {{"id", user_id}}},
                 {"remoteAddr", client_ip},
                 {"data", {{"id", doc.ID}, {"params", doc.Params}}}};
  outcome.success_desc = "数据点写入执行成功";
  outcome.tag_write = true;
  outcome.table_id = doc.Table;
  outcome.record_id = doc.TableData;
  outcome.document = json(doc);

  // The steps sit in a lambda so that each early return still leads to the single finish call
  // below.
  auto steps = [&]() -> errors::Result<json> {
    // The same serial number goes into the stored instruct and into the push to the driver, which
    // ties the two together.
    const std::string serial_no = ids::NewUUID();
    const std::string start = timex::FormatRFC3339(timex::Now());
    auto table = readTable(ctx, project_id, doc.Table);
    if (!table) return errors::Fail(table.error());
    entity::DriverInstructSchema instruct;
    instruct.ID = ids::NewObjectID();
    instruct.User = {{"id", user_id}};
    instruct.Table = {{"id", table->ID}};
    // Spelled as an explicit array so that the field is a list holding one object, [{"id": ...}],
    // and not the bare object.
    instruct.TableData = json::array({{{"id", doc.TableData}}});
    instruct.Tag = doc;
    instruct.Time = start;
    // Stored before the record and the tag are looked up, so a write that fails on either already
    // has its instruct. A failed store ends the write with nothing sent, and a table that cannot
    // be read ends it with nothing stored.
    if (auto e = storeInstruct(ctx, project_id, std::move(instruct), serial_no, outcome)) return errors::Fail(e);
    outcome.log["table"]["id"] = table->ID;

    auto record = readRecord(ctx, project_id, doc.Table, doc.TableData);
    if (!record) {
      return errors::Fail(errors::Newf("查询表[{}]数据[{}]错误, {}", doc.Table, doc.TableData, record.error().Text()));
    }
    // A read that succeeds can still hold no record; that case gets its own code, apart from the
    // read error above.
    if (!*record) return errors::Fail(errors::New400f(130010040, "未查询到 {} 设备 {} 记录", doc.Table, doc.TableData));
    auto definition = tag(*table, **record, doc);
    if (!definition) return definition;

    // Comes after the tag is known to exist but before encoding and the choice of instance, so a
    // "send" trigger does not mean that the driver was reached.
    trigger(ctx, trigger_type, project_id, user_id, doc.Table, doc.TableData, outcome.document, "send");
    std::string encoded;
    try {
      encoded = httpx::EncodeJSON(*definition);
    } catch (const std::exception& e) {
      // Turned into an error here because an exception leaving the lambda would skip finish.
      return errors::Fail(errors::Wrapf(errors::Error::New(e.what()), 400, 130010042, "{}", e.what()));
    }
    auto instance = servingInstance(ctx, project_id, doc.Table);
    if (!instance) return errors::Fail(instance.error());
    return GrpcWriteTag(ctx, *instance, doc.Table, doc.TableData, serial_no, encoded, project_id);
  };

  auto result = steps();
  // An empty error tells finish that the write succeeded; the caller gets the result of the steps
  // unchanged.
  finish(ctx, trigger_type, project_id, user_id, outcome, result ? errors::Error() : result.error());
  return result;
}

}  // namespace tavren::bll
