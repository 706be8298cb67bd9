// Time texts from outside: the `time` and `createTime` of record bodies (the length-based
// rule), the store's form read back, and relative periods ("今天", "前3天当前", "当前月", an
// absolute text) under the time fields of a filter, translated for the three databases.
//
// Properties, in a zone without daylight saving: a time that reads lies in the supported
// years and reads back from its own RFC 3339 text (to the second) and from the store's form
// (to the microsecond); a period's bounds lie in the supported years.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz/check.h"
#include "service/sqlstore/query.h"
#include "service/timex/timex.h"

namespace {

namespace timex = tavren::timex;
using nlohmann::json;

void CheckReadBack(timex::TimePoint t) {
  FUZZ_CHECK(timex::InRange(t), "a time outside the supported years");
  auto rfc = timex::FormatRFC3339(t);
  auto from_rfc = timex::Parse(rfc);
  FUZZ_CHECK(from_rfc && *from_rfc == std::chrono::floor<std::chrono::seconds>(t), "RFC 3339 text read back: " + rfc);
  auto local = timex::FormatLocal(t, true);
  auto from_local = timex::ParseLocal(local);
  FUZZ_CHECK(from_local && *from_local == t, "store text read back: " + local);
}

void Run(const std::string& text) {
  if (auto t = timex::Parse(text)) CheckReadBack(*t);
  if (auto t = timex::ParseLocal(text)) CheckReadBack(*t);

  // 2024-05-15 18:20:30.123456 local time
  const timex::TimePoint now{std::chrono::microseconds(1715768430123456LL)};
  auto period = timex::ExpandRelative(text, now);
  if (period.kind == timex::Expansion::kRange) {
    FUZZ_CHECK(timex::InRange(period.start) && timex::InRange(period.end), "a period outside the supported years");
  } else if (period.kind == timex::Expansion::kAbsolute) {
    CheckReadBack(period.start);
  }

  const json filter = {{"time", text},
                       {"createTime", {{"$gte", text}, {"$lt", text}, {"$ne", text}}},
                       {"$and", json::array({{{"updateTime", {{"$gt", text}, {"$lte", text}}}}})},
                       {"$or", {{"startTime", text}, {"endTime", json::array({text})}}}};
  using tavren::sqlstore::DBType;
  for (DBType db : {DBType::kMySQL, DBType::kPostgres, DBType::kSQLite}) {
    (void)tavren::sqlstore::BuildWhere(db, filter, now);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("TZ", "CST-8", 1);
  tzset();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Run(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
