// Conversions between the stored records and their API forms, and the JSON forms.
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "internal/model/entity/schemas.h"

namespace tavren::entity {
namespace {

// Runs during static initialization, before main and so before any test. The expected times ending
// in +08:00 depend on it. The bool exists only to have something to initialize; the 1 passed to
// setenv replaces a TZ set from outside.
const bool kZone = [] {
  ::setenv("TZ", "Asia/Shanghai", 1);
  ::tzset();
  return true;
}();

// Checks the error as the API would answer it: status 400, a code and the field at fault. A
// message of "*" is not compared. A failed ASSERT leaves only this helper; the calling test goes
// on.
void ExpectError(const errors::Error& e, int code, const std::string& field, const std::string& message = "*") {
  ASSERT_TRUE(e);
  const auto* r = e.Response();
  ASSERT_NE(r, nullptr) << e.Text();
  EXPECT_EQ(r->StatusCode, 400);
  EXPECT_EQ(r->Code, code);
  EXPECT_EQ(r->Field, field);
  if (message != "*") {
    EXPECT_EQ(r->Message, message);
  }
}

TEST(DriverInstanceSchema, ReadsCreateTimeByTheTimeRule) {
  const auto want = timex::LocalTime(2024, 3, 5, 8, 9, 10);
  // The wall clock reading counts and a zone at the end is ignored: the text ending in Z also
  // gives 08:09:10 local time, not 16:09:10.
  for (const std::string text : {"2024-03-05 08:09:10", "2024-03-05T08:09:10+08:00", "2024-03-05T08:09:10Z"}) {
    SCOPED_TRACE(text);
    auto r = json{{"createTime", text}}.get<DriverInstanceSchema>().ToEntity();
    ASSERT_TRUE(r) << r.error().Text();
    EXPECT_EQ(r->CreateTime, want);
  }
  // A date alone means midnight local time.
  auto r = json{{"createTime", "2024-03-05"}}.get<DriverInstanceSchema>().ToEntity();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->CreateTime, timex::LocalTime(2024, 3, 5));
  r = json{{"createTime", "2024-03-05T08:09:10.1"}}.get<DriverInstanceSchema>().ToEntity();  // 21 characters
  ASSERT_FALSE(r);
  ExpectError(r.error(), 130030018, "createTime");
}

TEST(DriverInstanceSchema, ConvertsBothWays) {
  const json in = {{"id", "i1"},
                   {"name", "n"},
                   {"groupId", "g"},
                   {"driverType", "modbus"},
                   {"runMode", "one"},
                   {"user", {{"id", "u1"}, {"name", "someone"}}},
                   {"device", {{"ip", "10.0.0.1"}}},
                   {"autoReload", {{"enable", true}, {"cronExpression", "0 * * * * *"}}},
                   {"distributed", "all"}};
  // Documents become texts in the record and `user` shrinks to its id, so the name "someone" is
  // gone when the record is converted back.
  auto rec = in.get<DriverInstanceSchema>().ToEntity();
  ASSERT_TRUE(rec) << rec.error().Text();
  EXPECT_EQ(rec->UserId, "u1");
  EXPECT_EQ(rec->Device, R"({"ip":"10.0.0.1"})");
  // The keys come out sorted, cronExpression before enable, whatever order the input had.
  EXPECT_EQ(rec->AutoReload, R"({"cronExpression":"0 * * * * *","enable":true})");
  // Without `disable` in the schema the record still sets it: an update writes false.
  EXPECT_EQ(rec->Disable, false);
  EXPECT_EQ(rec->ToRow()["disable"], false);
  EXPECT_EQ(rec->ToRow()["IsDriverTemplate"], false);
  // Unlike the two flags, an absent template adds no column to the row.
  EXPECT_FALSE(rec->ToRow().contains("template"));

  // The 700 ms are dropped when the time is written: createTime ends in 08:09:10+08:00.
  rec->CreateTime = timex::LocalTime(2024, 3, 5, 8, 9, 10) + std::chrono::milliseconds(700);
  DriverInstanceSchema out;
  auto filled = out.FromEntity(*rec);
  ASSERT_TRUE(filled) << filled.error().Text();
  // The whole document is compared, so this also checks what is left out: flags that are false,
  // and the missing template.
  EXPECT_EQ(json(out), json({{"id", "i1"},
                             {"name", "n"},
                             {"groupId", "g"},
                             {"driverType", "modbus"},
                             {"runMode", "one"},
                             {"user", {{"id", "u1"}}},
                             {"device", {{"ip", "10.0.0.1"}}},
                             {"autoReload", {{"enable", true}, {"cronExpression", "0 * * * * *"}}},
                             {"distributed", "all"},
                             {"createTime", "2024-03-05T08:09:10+08:00"}}));

  DriverInstance broken;
  // Stored text that does not parse is reported as an error with the field's name; it is not
  // passed on as a string.
  broken.Template = "{not json";
  DriverInstanceSchema s;
  auto bad = s.FromEntity(broken);
  ASSERT_FALSE(bad);
  ExpectError(bad.error(), 130030018, "template");

  // A value that cannot be written as JSON text (not UTF-8) names its field.
  DriverInstanceSchema unwritable;
  // The byte 0xff never occurs in UTF-8, and nlohmann::json by default throws when it has to write
  // such a string. ToEntity must turn that into an error result.
  unwritable.Device = {{"ip", "\xff"}};
  auto enc = unwritable.ToEntity();
  ASSERT_FALSE(enc);
  ExpectError(enc.error(), 130030018, "device");
}

TEST(DriverEventSchema, StoresDataWithItsTypeTag) {
  // `stored` and `type` are what the record holds for `data`; `back` is what reading that record
  // gives.
  struct Case {
    json data;
    std::string stored, type;
    json back;
  };
  // Numbers are stored as float64 with six decimals: 3 becomes "3.000000" and reads back as 3.0.
  // Arrays and objects are stored as JSON text with sorted keys. An empty string counts as no
  // data, so it comes back as null, not as "".
  const std::vector<Case> cases = {
      {21.5, "21.500000", "float64", 21.5},
      {3, "3.000000", "float64", 3.0},
      {true, "true", "bool", true},
      {"hello", "hello", "string", "hello"},
      {json::array({1, "a"}), R"([1,"a"])", "array", json::array({1, "a"})},
      {{{"b", 1}, {"a", "<&>"}}, R"({"a":"<&>","b":1})", "object", {{"a", "<&>"}, {"b", 1}}},
      {"", "", "", nullptr},
      {nullptr, "", "", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data.dump());
    DriverEventSchema s;
    s.Data = c.data;
    auto rec = s.ToEntity();
    ASSERT_TRUE(rec) << rec.error().Text();
    EXPECT_EQ(rec->Data, c.stored);
    EXPECT_EQ(rec->DataType, c.type);
    DriverEventSchema out;
    ASSERT_TRUE(out.FromEntity(&*rec));
    EXPECT_EQ(out.Data, c.back);
  }
}

TEST(DriverEventSchema, ReferencesTimesAndErrors) {
  auto rec = json{{"table", {{"id", "t1"}}}, {"tableData", {{"id", "r1"}}}, {"event", "e"}, {"time", "2024-03-05"}}
                 .get<DriverEventSchema>()
                 .ToEntity();
  ASSERT_TRUE(rec) << rec.error().Text();
  EXPECT_EQ(rec->Table_, "t1");
  EXPECT_EQ(rec->TableData, "r1");
  EXPECT_TRUE(rec->ID.empty());  // the store's caller generates one

  // The id is a number, and only strings are accepted. A bad reference and a bad time have
  // different codes.
  auto bad = json{{"tableData", {{"id", 5}}}}.get<DriverEventSchema>().ToEntity();
  ASSERT_FALSE(bad);
  ExpectError(bad.error(), 130020011, "tableData", "参数中id不存在或非字符串格式");
  bad = json{{"time", "yesterday!"}}.get<DriverEventSchema>().ToEntity();
  ASSERT_FALSE(bad);
  ExpectError(bad.error(), 130020010, "time");

  struct Stored {
    std::string data, type;
    json want;     // expected data when it decodes
    int code = 0;  // expected error code otherwise
  };
  // Goes beyond what ToEntity wrote in the test above: int and float32 are read too, and booleans
  // as "T" or "False", but not "yes". float32 is read in single precision, so "0.1" gives the
  // double nearest to 0.1f, not 0.1. An unknown type such as uint has its own code, apart from
  // that of a value that does not fit its type.
  const std::vector<Stored> stored = {
      {"42", "int", 42},
      {"T", "bool", true},
      {"False", "bool", false},
      {"0.1", "float32", static_cast<double>(0.1f)},
      {"yes", "bool", nullptr, 130020010},
      {"4x", "int", nullptr, 130020010},
      {"[1", "array", nullptr, 130020010},
      {"1", "uint", nullptr, 130020012},
  };
  for (const auto& c : stored) {
    SCOPED_TRACE(c.type + " " + c.data);
    DriverEvent r;
    r.Data = c.data;
    r.DataType = c.type;
    DriverEventSchema out;
    auto got = out.FromEntity(&r);
    if (c.code == 0) {
      ASSERT_TRUE(got) << got.error().Text();
      EXPECT_EQ(out.Data, c.want);
    } else {
      ASSERT_FALSE(got);
      // Data that can't be decoded is reported under the field name tableData.
      ExpectError(got.error(), c.code, "tableData");
    }
  }
  DriverEventSchema out;
  auto none = out.FromEntity(nullptr);
  ASSERT_FALSE(none);
  // A null record belongs to no single field, so the field is empty and the message carries the
  // reason.
  ExpectError(none.error(), 130020008, "", "数据为空");
}

TEST(DriverInstructSchema, ConvertsRecordIdsAndDocuments) {
  const json in = {{"user", {{"id", "u1"}}},
                   {"table", {{"id", "t1"}}},
                   {"tableData", {{{"id", "a"}}, {{"id", "b"}, {"name", "x"}}}},
                   {"command", {{"name", "open"}, {"retry", 2}, {"params", {{"v", 1}}}}},
                   {"time", "2024-03-05 08:09:10"}};
  auto rec = in.get<DriverInstructSchema>().ToEntity();
  ASSERT_TRUE(rec) << rec.error().Text();
  // The list of references is stored as a plain array of ids. The name "x" is dropped, so reading
  // back gives objects with an id only.
  EXPECT_EQ(rec->TableData, R"(["a","b"])");
  EXPECT_EQ(rec->User, "u1");
  EXPECT_EQ(rec->Table_, "t1");
  EXPECT_TRUE(rec->Tag.empty());

  DriverInstructSchema out;
  // The command survives the trip through its text, including the number type of `retry`, while an
  // empty tag leaves no key.
  ASSERT_TRUE(out.FromEntity(&*rec));
  const json j = out;
  EXPECT_EQ(j["tableData"], json::parse(R"([{"id":"a"},{"id":"b"}])"));
  EXPECT_EQ(j["command"]["name"], "open");
  EXPECT_EQ(j["command"]["retry"], 2);
  EXPECT_EQ(j["time"], "2024-03-05T08:09:10+08:00");
  EXPECT_FALSE(j.contains("tag"));

  // `table` is written even when absent.
  DriverInstruct bare;
  bare.ID = "x";
  DriverInstructSchema b;
  ASSERT_TRUE(b.FromEntity(&bare));
  EXPECT_EQ(json(b), json({{"id", "x"}, {"table", nullptr}}));

  // The same rule as for events, that an id must be a string, but with this schema's own code and
  // message.
  auto bad = json{{"tableData", {{{"id", 1}}}}}.get<DriverInstructSchema>().ToEntity();
  ASSERT_FALSE(bad);
  ExpectError(bad.error(), 130040011, "tableData", "字段不存在或非字符串格式");
  // A time without seconds is refused.
  bad = json{{"time", "2024-03-05 08:09"}}.get<DriverInstructSchema>().ToEntity();
  ASSERT_FALSE(bad);
  ExpectError(bad.error(), 130040010, "time");
  DriverInstruct corrupt;
  // An array that never closes, so parsing the stored command fails and the error names it.
  corrupt.Command = "[";
  auto dec = DriverInstructSchema{}.FromEntity(&corrupt);
  ASSERT_FALSE(dec);
  ExpectError(dec.error(), 130040010, "command");
  auto none = DriverInstructSchema{}.FromEntity(nullptr);
  ASSERT_FALSE(none);
  ExpectError(none.error(), 130040012, "", "数据为空");
}

TEST(DriverInstructLogSchema, ToleratesBadTimesAndMissingRecords) {
  DriverInstructLogSchema s{"l1", "command", "sn", "成功", "", "not a time"};
  // This conversion returns the record itself, with no error to check: a time that can't be parsed
  // just leaves Time empty, and the other fields are kept.
  const auto rec = s.ToEntity();
  EXPECT_FALSE(rec.Time.has_value());
  EXPECT_EQ(rec.SerialNo, "sn");
  // The schema still holds the text as given, bad time included. Its fifth field is empty and so
  // leaves no key.
  EXPECT_EQ(json(s), json({{"id", "l1"}, {"type", "command"}, {"serialNo", "sn"}, {"status", "成功"},
                           {"time", "not a time"}}));
  DriverInstructLogSchema kept = s;
  // A null record is no error here and changes nothing, unlike in the event and instruct schemas.
  kept.FromEntity(nullptr);
  EXPECT_EQ(json(kept), json(s));
}

TEST(Documents, KeysAndOmissions) {
  DriverInstanceAutoReload reload{true, "*/5 * * * * *", "internal"};
  // The third value, "internal", does not appear in the JSON.
  EXPECT_EQ(json(reload), json({{"enable", true}, {"cronExpression", "*/5 * * * * *"}}));
  DriverInfo info{"n", "d", "t", "desc", "1", "0", "u", "group"};
  EXPECT_FALSE(json(info).contains("groupName"));
  // Eight values go in and seven keys come out; groupName is the one left out.
  EXPECT_EQ(json(info).size(), 7u);
  InstallInfo install;
  install.ID = "x";
  EXPECT_EQ(json(install), json({{"id", "x"}}));
  install.Run = RunStage{50, "svc", "ok", ""};
  // The integer 50 equals 50.0 here, as nlohmann::json compares numbers by value. The empty last
  // field is left out.
  EXPECT_EQ(json(install)["run"], json({{"progress", 50.0}, {"name", "svc"}, {"outInfo", "ok"}}));
  // Records from the platform carry their device settings under _settings.
  auto rec = json::parse(R"({"id":"r1","name":"n","_settings":{"device":{"driver":"modbus","groupId":"g",
      "settings":{"a":1}}},"off":true})")
                 .get<TableDataSchema>();
  // The nested path _settings.device is flattened into Device on reading.
  EXPECT_EQ(rec.Device.Driver, "modbus");
  EXPECT_EQ(rec.Device.Settings["a"], 1);
  EXPECT_TRUE(rec.Off);
  Log log = json::parse(R"({"serialNo":"s","status":"ok"})").get<Log>();
  EXPECT_FALSE(log.Time.has_value());
  EXPECT_FALSE(json(log).contains("time"));
  // A wrong type throws while the document is read, so code that calls get<Command>() has to
  // expect json::exception.
  EXPECT_THROW(json::parse(R"({"retry":"x"})").get<Command>(), json::exception);
  // Code and message are read from inside the "error" object, not from the top level.
  ErrorResult er = json::parse(R"({"error":{"code":3,"message":"m"}})").get<ErrorResult>();
  EXPECT_EQ(er.Code, 3);
  EXPECT_EQ(er.Message, "m");
  EXPECT_EQ(std::string(DriverEvent::TableName()), "driver_event");
  EXPECT_EQ(DriverInstructRelation::Table().name, "driver_instruct_relations");
}

}  // namespace
}  // namespace tavren::entity

namespace tavren::entity {
namespace {

// The text form of instances and events is their document's dump, byte for byte: keys in
// order, empty and absent fields left out, strings escaped (quotes, controls, markup,
// non-ASCII, invalid UTF-8), nested documents and numbers as the document writes them.
TEST(SchemaText, IsTheDumpOfTheDocument) {
  // The reference form: -1 writes it compact, false keeps non-ASCII characters as they are, and
  // `replace` writes U+FFFD for invalid UTF-8 where the default would throw.
  auto dump = [](const auto& schema) {
    return json(schema).dump(-1, ' ', false, json::error_handler_t::replace);
  };
  // AppendJSON adds to the string it is given, so it starts from an empty one here.
  auto text = [](const auto& schema) {
    std::string out;
    AppendJSON(out, schema);
    return out;
  };
  // The space after \xfe is needed: a hex escape takes in every hex digit that follows, so an "e"
  // directly after it would become part of the escape.
  const std::string awkward = "q\"b\\s/\x01\x1f\t\n<a>&b 温度 \xff\xfe end";

  DriverInstanceSchema bare;
  DriverInstanceSchema full;
  full.ID = "i1";
  full.Name = awkward;
  full.GroupId = "g1";
  full.DriverType = "modbus";
  full.RunMode = "one";
  full.State = "running";
  full.User = {{"id", "u1"}, {"name", awkward}};
  full.Disable = true;
  full.IsDriverTemplate = true;
  // Numbers whose text depends on the writer: 1e20 is written with an exponent, and 0.1 in its
  // shortest form.
  full.Device = {{"ip", "10.0.0.1"}, {"port", 502}, {"scale", 1e20}, {"ratio", 0.1}, {"list", {1, "two", nullptr}}};
  // An empty object is not the same as an absent field; whichever way the document writes it, the
  // text has to follow.
  full.Template = json::object();
  full.CreateTime = "2024-03-05T08:09:10+08:00";
  full.Url = "http://host/a?b=1&c=<2>";
  full.AutoReload = DriverInstanceAutoReload{true, "0 */5 * * * *", "restart"};
  full.Distributed = "all";
  // Takes fields out of the middle of the full form, each by another kind of emptiness: a false
  // flag, a null, an unset optional and an empty string. The commas must still be right around the
  // gaps.
  DriverInstanceSchema half = full;
  half.Disable = false;
  half.User = nullptr;
  half.AutoReload.reset();
  half.Name.clear();
  for (const auto* s : {&bare, &full, &half}) {
    EXPECT_EQ(text(*s), dump(*s));
  }

  DriverEventSchema event;
  EXPECT_EQ(text(event), dump(event));
  event.ID = "e1";
  event.Event = awkward;
  event.Table = {{"id", "t1"}};
  event.TableData = {{"id", "r1"}, {"name", awkward}, {"温度", 21.5}};
  event.Time = "2024-03-05T08:09:10+08:00";
  // One value for each way of writing data: fraction, negative, exponent, boolean, escaped string,
  // array and object. The last is the largest unsigned 64-bit integer, which would come out wrong
  // if written as a signed one.
  for (const json& data : {json(1.5), json(-3), json(1e21), json(true), json(awkward), json::array({1, 2}),
                           json{{"k", "v"}}, json(18446744073709551615ull)}) {
    // A plain dump() would throw on the awkward string, so the trace replaces invalid bytes as
    // well.
    SCOPED_TRACE(data.dump(-1, ' ', false, json::error_handler_t::replace));
    event.Data = data;
    EXPECT_EQ(text(event), dump(event));
  }
}

}  // namespace
}  // namespace tavren::entity
