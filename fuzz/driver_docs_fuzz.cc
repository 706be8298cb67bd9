// What drivers and the platform's services send over gRPC: the connection metadata of a
// stream, the report documents of the unary calls (Event, CommandLog, UpdateTableData,
// ChangeCommand, BatchCommand) and the answer documents of the streams. The first byte of
// an input picks the kind (m metadata, e Event, l CommandLog, u UpdateTableData, c
// ChangeCommand, b BatchCommand, anything else a stream answer); the rest is the document,
// decoded as the endpoint decodes it and taken on through the conversions that store or
// answer it.
//
// Properties: what is stored reads back (an event's data, a command in its instruct record,
// a progress entry's time), and what is answered encodes.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz/check.h"
#include "internal/bll/driver.h"
#include "internal/bll/report_time.h"
#include "internal/grpc/metadata/metadata.h"
#include "internal/model/entity/documents.h"
#include "internal/model/entity/records.h"
#include "internal/model/entity/schemas.h"
#include "service/flow/driver_event.h"
#include "service/httpx/respond.h"
#include "service/jsonx/jsonx.h"
#include "service/sqlstore/query.h"
#include "service/timex/timex.h"

namespace {

using nlohmann::json;
namespace entity = tavren::entity;
namespace timex = tavren::timex;

// 2024-05-15 18:20:30 local time: "now" of reports without a time.
const timex::Clock kClock = [] { return timex::TimePoint{std::chrono::microseconds(1715768430000000LL)}; };

// The document decoded as the endpoint decodes it; nullopt where the call would fail.
template <class Doc>
std::optional<Doc> Decode(std::string_view data) {
  try {
    return tavren::jsonx::Parse(data).get<Doc>();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Stream metadata: "key=value" lines, hex values as drivers send them.
void Metadata(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> entries;
  while (!text.empty()) {
    auto end = text.find('\n');
    auto line = text.substr(0, end);
    auto eq = line.find('=');
    entries.emplace_back(std::string(line.substr(0, eq)), eq == line.npos ? "" : std::string(line.substr(eq + 1)));
    text = end == text.npos ? std::string_view() : text.substr(end + 1);
  }
  tavren::metadata::ClientMetadata md;
  for (const auto& [key, value] : entries) md.emplace(grpc::string_ref(key), grpc::string_ref(value));
  auto decoded = tavren::metadata::FromClientMetadata(md);
  if (!decoded) return;
  for (const std::string* field : {&decoded->ProjectId, &decoded->DriverId, &decoded->DriverName, &decoded->ServiceId}) {
    auto again = tavren::metadata::DecodeHex(tavren::metadata::EncodeHex(*field));
    FUZZ_CHECK(again && *again == *field, "a metadata value that does not survive hex encoding");
  }
}

// Event: stored as the event record, then listed.
void Event(std::string_view data) {
  auto event = Decode<tavren::flow::DriverEvent>(data);
  if (!event) return;
  auto time = tavren::bll::ReportedTime(event->Time, kClock);
  if (!time) return;
  entity::DriverEventSchema s;
  s.Event = event->EventId;
  s.Table = json{{"id", event->Table}};
  s.TableData = json{{"id", event->ID}};
  s.Data = event->Data;
  s.Time = timex::FormatRFC3339(*time);
  auto record = s.ToEntity();
  if (!record) return;
  auto stored = entity::DriverEvent::FromRow(record->ToRow());
  entity::DriverEventSchema listed;
  FUZZ_CHECK(listed.FromEntity(&stored), "a stored event that does not read back");
  const auto& d = event->Data;
  if (d.is_string() || d.is_boolean() || d.is_array() || d.is_object()) {
    FUZZ_CHECK(tavren::httpx::EncodeJSON(listed.Data) == tavren::httpx::EncodeJSON(d), "event data changed on the way");
  }
  (void)tavren::httpx::EncodeJSON(json(listed));
}

// CommandLog: stored as an instruct log entry, then listed.
void CommandLog(std::string_view data) {
  auto log = Decode<entity::Log>(data);
  if (!log) return;
  auto time = tavren::bll::ReportedTime(log->Time, kClock);
  if (!time) return;
  entity::DriverInstructLogSchema s{.ID = "", .Type = "驱动", .SerialNo = log->SerialNo, .Status = log->Status,
                                    .Desc = log->Desc, .Time = timex::FormatRFC3339(*time)};
  auto stored = entity::DriverInstructLog::FromRow(s.ToEntity().ToRow());
  entity::DriverInstructLogSchema listed;
  listed.FromEntity(&stored);
  FUZZ_CHECK(listed.Time == s.Time, "a progress entry's time changed on the way: " + s.Time + " " + listed.Time);
  (void)tavren::httpx::EncodeJSON(json(listed));
}

// ChangeCommand (and the command of a batch): stored in its instruct record, then listed.
void StoredCommand(const entity::Command& command) {
  entity::DriverInstructSchema s;
  s.User = json{{"id", "u"}};
  s.Table = json{{"id", command.Table}};
  s.TableData = json::array({{{"id", command.TableData}}});
  s.Command_ = command;
  s.Time = "2024-05-15 18:20:30";
  auto record = s.ToEntity();
  FUZZ_CHECK(record.has_value(), "an accepted command that its instruct record cannot hold");
  auto stored = entity::DriverInstruct::FromRow(record->ToRow());
  entity::DriverInstructSchema listed;
  FUZZ_CHECK(listed.FromEntity(&stored).has_value(), "a stored command that does not read back");
  (void)tavren::httpx::EncodeJSON(json(listed));
}

void ChangeCommand(std::string_view data) {
  if (auto command = Decode<entity::Command>(data)) StoredCommand(*command);
}

void BatchCommand(std::string_view data) {
  auto config = Decode<entity::BatchRunConfig>(data);
  if (!config) return;
  if (!config->Query.empty()) (void)tavren::sqlstore::ParseQueryOption(config->Query);
  StoredCommand(config->Command_);
}

void UpdateTableData(std::string_view data) {
  if (auto update = Decode<entity::DriverTableData>(data)) (void)tavren::httpx::EncodeJSON(update->Data);
}

// A driver's answer on any of its six streams.
void Answer(std::string_view data) {
  auto answer = tavren::bll::DecodeGrpcResult(std::string(data));
  if (answer) (void)tavren::httpx::EncodeJSON(answer->Result);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("TZ", "CST-8", 1);
  tzset();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view doc(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0]) {
    case 'm': Metadata(doc); break;
    case 'e': Event(doc); break;
    case 'l': CommandLog(doc); break;
    case 'u': UpdateTableData(doc); break;
    case 'c': ChangeCommand(doc); break;
    case 'b': BatchCommand(doc); break;
    default: Answer(doc); break;
  }
  return 0;
}
