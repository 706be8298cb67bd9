/*
 * Moves data between a stored record, its in-memory schema and the schema's JSON. Incoming JSON
 * goes through from_json into a schema and through ToEntity into a record; a stored record goes
 * through FromEntity into a schema and then out by to_json or AppendJSON. Absence travels as a
 * null JSON value, an empty text or a disengaged optional, and the small helpers at the top skip
 * these, so an absent text or JSON member ends as a record field that its row does not hold. The
 * AppendJSON functions write text directly through ObjectText and must stay in step with the
 * to_json of the same schema.
 */
#include "internal/model/entity/schemas.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "service/logger/json_text.h"

namespace tavren::entity {

namespace {

// Builds a 400 error from `code` and `field`. With no cause given, the message itself becomes the
// cause, so the wrapped error is never empty; callers that hold a parse error pass it on to keep
// its detail.
errors::Error ConvError(int code, const char* field, const std::string& message, errors::Error cause = {}) {
  if (!cause) cause = errors::Error::New(message);
  return errors::WrapResponseWithField(cause, 400, field, code, json::object(), message);
}

// Writes the JSON text of `v` to `out` (a null `v` leaves it as it is); a value that cannot
// be written (text that is not UTF-8) is error `code` naming `field`.
errors::Error EncodeTo(const json& v, int code, const char* field, std::string& out) {
  // An untouched, still empty `out` counts as unset in the record's row, so an update with that
  // row leaves the column alone instead of writing the text "null".
  if (v.is_null()) return {};
  try {
    out = v.dump();
  } catch (const json::exception& e) {
    return ConvError(code, field, e.what());
  }
  return {};
}

// Reads the JSON text `text` into `out` (an empty text leaves it as it is); a text that does
// not read as a T is error `code` naming `field`.
template <class T>
errors::Error DecodeTo(const std::string& text, int code, const char* field, T& out) {
  if (text.empty()) return {};
  try {
    // Both malformed JSON and JSON of the wrong kind throw from json::exception, so one handler
    // covers them. The assignment comes last, so a failure leaves `out` unchanged.
    out = json::parse(text).get<T>();
  } catch (const json::exception& e) {
    return ConvError(code, field, e.what());
  }
  return {};
}
// Chosen over the plain form for optional members. It decodes into a local first, so the optional
// is engaged only after a non-empty text has decoded; an empty or failing text leaves it as it
// was.
template <class T>
errors::Error DecodeTo(const std::string& text, int code, const char* field, std::optional<T>& out) {
  T v;
  if (auto e = DecodeTo(text, code, field, v)) return e;
  if (!text.empty()) out = std::move(v);
  return {};
}

// A missing or null key keeps the default in `out`, while a value of the wrong kind throws out of
// from_json. On a `j` that is not an object, find gives end(), so nothing is read and nothing
// throws.
template <class T>
void Get(const json& j, const char* key, T& out) {
  if (auto it = j.find(key); it != j.end() && !it->is_null()) it->get_to(out);
}
// True when `key` holds a value (null counts as absent).
bool Has(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && !it->is_null();
}
// Takes a value of whatever kind without checking it; the shape of references is looked at later,
// in ToEntity. A null needs no special case because it already means absent in these members.
void GetAny(const json& j, const char* key, json& out) {
  if (auto it = j.find(key); it != j.end()) out = *it;
}
void PutText(json& j, const char* key, const std::string& v) {
  if (!v.empty()) j[key] = v;
}
void PutAny(json& j, const char* key, const json& v) {
  if (!v.is_null()) j[key] = v;
}

// An object's members written as text, in the order they are given: the caller gives
// them in the byte order of their keys, which is the document form's (std::map) order.
class ObjectText {
 public:
  // Opens the object at once and appends to whatever `out` already holds, so a list can be built
  // in one string. The closing brace comes only from End(), which must be called once after the
  // last member; `out` must outlive this object.
  explicit ObjectText(std::string& out) : out_(out) { out_ += '{'; }
  void End() { out_ += '}'; }
  // PutText's member.
  void Text(std::string_view key, const std::string& v) {
    if (v.empty()) return;
    Key(key);
    logger::AppendJSONString(out_, v);
  }
  // PutAny's member.
  void Any(std::string_view key, const json& v) {
    if (v.is_null()) return;
    Key(key);
    // Bytes that are not UTF-8 are replaced here rather than thrown on, unlike in EncodeTo, so one
    // bad value does not stop a whole answer.
    out_ += v.dump(-1, ' ', false, json::error_handler_t::replace);
  }
  void True(std::string_view key, bool v) {
    if (!v) return;
    Key(key);
    out_ += "true";
  }

 private:
  void Key(std::string_view key) {  // keys are plain ASCII names
    // The flag is set only when a member is really written, so skipped members leave no stray
    // comma: with an empty `id`, a following `name` still starts as {"name": and not {,"name":.
    if (any_) out_ += ',';
    any_ = true;
    out_ += '"';
    out_ += key;
    out_ += "\":";
  }

  std::string& out_;
  bool any_ = false;
};

// The `id` of a reference object when it is a text.
std::optional<std::string> IdOf(const json& ref) {
  // Null, a non-object, a missing `id` and an `id` such as 5 all give nullopt, but an empty text
  // is returned as an engaged empty string. Callers decide whether nullopt is an error.
  if (!ref.is_object()) return std::nullopt;
  auto it = ref.find("id");
  if (it == ref.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

std::string SixDigits(double d) {
  // The longest finite double has 309 digits before the point; with sign, point, six decimals and
  // terminator that is 318 bytes, so the buffer holds any value. 3 gives "3.000000" and 0.1234567
  // gives "0.123457".
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.6f", d);
  return buf;
}

}  // namespace

// --- DriverInstanceSchema ------------------------------------------------------------------

errors::Result<DriverInstance> DriverInstanceSchema::ToEntity() const {
  DriverInstance r;
  r.ID = ID;
  r.Name = Name;
  r.GroupId = GroupId;
  r.DriverType = DriverType;
  r.RunMode = RunMode;
  // A user without a text `id` is not an error: UserId just stays empty. State and Url have no
  // column and are dropped here.
  if (auto id = IdOf(User)) r.UserId = *id;
  r.Distributed = Distributed;
  // Both booleans are always set here; Update leaves out those the caller did not give.
  r.Disable = Disable;
  r.IsDriverTemplate = IsDriverTemplate;
  if (auto e = EncodeTo(Device, 130030018, "device", r.Device)) return errors::Fail(e);
  if (auto e = EncodeTo(Template, 130030018, "template", r.Template)) return errors::Fail(e);
  // A disengaged optional is turned into a null JSON value so that EncodeTo skips it like any
  // other absent member.
  if (auto e = EncodeTo(AutoReload ? json(*AutoReload) : json(), 130030018, "autoReload", r.AutoReload))
    return errors::Fail(e);
  if (!CreateTime.empty()) {
    auto t = timex::Parse(CreateTime);
    if (!t) return errors::Fail(ConvError(130030018, "createTime", t.error().Text(), t.error()));
    r.CreateTime = *t;
  }
  return r;
}

errors::Result<DriverInstanceSchema*> DriverInstanceSchema::FromEntity(const DriverInstance& r) {
  // These five are overwritten even when empty, while the fields below are replaced only when the
  // record has a value. A schema that is reused therefore keeps older values there; start from a
  // fresh one to mirror the record exactly.
  ID = r.ID;
  Name = r.Name;
  GroupId = r.GroupId;
  DriverType = r.DriverType;
  RunMode = r.RunMode;
  if (r.Disable) Disable = *r.Disable;
  if (r.IsDriverTemplate) IsDriverTemplate = *r.IsDriverTemplate;
  if (!r.Distributed.empty()) Distributed = r.Distributed;
  if (!r.UserId.empty()) User = json{{"id", r.UserId}};
  if (r.CreateTime) CreateTime = timex::FormatRFC3339(*r.CreateTime);
  // Every JSON column is tried, so a caller that ignores the error still gets every field
  // that does decode; the first failure is the one returned.
  errors::Error first;
  // The braced list runs all three decodes, left to right, before the loop body starts. Rewriting
  // it as a chain of early returns would leave later fields unfilled after a failure.
  for (auto e : {DecodeTo(r.Device, 130030018, "device", Device), DecodeTo(r.Template, 130030018, "template", Template),
                 DecodeTo(r.AutoReload, 130030018, "autoReload", AutoReload)}) {
    if (e && !first) first = e;
  }
  if (first) return errors::Fail(first);
  return this;
}

void to_json(json& j, const DriverInstanceSchema& v) {
  j = json::object();
  PutText(j, "id", v.ID);
  PutText(j, "name", v.Name);
  PutText(j, "groupId", v.GroupId);
  PutText(j, "driverType", v.DriverType);
  PutText(j, "runMode", v.RunMode);
  PutText(j, "state", v.State);
  PutAny(j, "user", v.User);
  // Only true is written, so a schema that is written and read back with a false flag has
  // DisableSet false too: the difference between false and not given does not survive the round
  // trip.
  if (v.Disable) j["disable"] = true;
  if (v.IsDriverTemplate) j["isDriverTemplate"] = true;
  PutAny(j, "device", v.Device);
  PutAny(j, "template", v.Template);
  PutText(j, "createTime", v.CreateTime);
  PutText(j, "url", v.Url);
  if (v.AutoReload) j["autoReload"] = *v.AutoReload;
  PutText(j, "distributed", v.Distributed);
}

// The calls below follow byte order, not the order of to_json: "url" comes before "user" because
// 'l' sorts before 's'. A new member has to be added to both functions, and here at its sorted
// place.
void AppendJSON(std::string& out, const DriverInstanceSchema& v) {
  ObjectText o(out);
  if (v.AutoReload) o.Any("autoReload", json(*v.AutoReload));
  o.Text("createTime", v.CreateTime);
  o.Any("device", v.Device);
  o.True("disable", v.Disable);
  o.Text("distributed", v.Distributed);
  o.Text("driverType", v.DriverType);
  o.Text("groupId", v.GroupId);
  o.Text("id", v.ID);
  o.True("isDriverTemplate", v.IsDriverTemplate);
  o.Text("name", v.Name);
  o.Text("runMode", v.RunMode);
  o.Text("state", v.State);
  o.Any("template", v.Template);
  o.Text("url", v.Url);
  o.Any("user", v.User);
  o.End();
}

void from_json(const json& j, DriverInstanceSchema& v) {
  // The reset makes keys missing from `j` fall back to defaults instead of keeping what `v` held
  // before.
  v = {};
  Get(j, "id", v.ID);
  Get(j, "name", v.Name);
  Get(j, "groupId", v.GroupId);
  Get(j, "driverType", v.DriverType);
  Get(j, "runMode", v.RunMode);
  Get(j, "state", v.State);
  GetAny(j, "user", v.User);
  // {"disable": false} gives DisableSet true with Disable false, while {} and {"disable": null}
  // leave both false. An update relies on this to tell a deliberate false from silence.
  v.DisableSet = Has(j, "disable");
  Get(j, "disable", v.Disable);
  v.IsDriverTemplateSet = Has(j, "isDriverTemplate");
  Get(j, "isDriverTemplate", v.IsDriverTemplate);
  GetAny(j, "device", v.Device);
  GetAny(j, "template", v.Template);
  Get(j, "createTime", v.CreateTime);
  Get(j, "url", v.Url);
  if (auto it = j.find("autoReload"); it != j.end() && !it->is_null()) v.AutoReload = it->get<DriverInstanceAutoReload>();
  Get(j, "distributed", v.Distributed);
}

// --- DriverInstructLogSchema -----------------------------------------------------------------

DriverInstructLog DriverInstructLogSchema::ToEntity() const {
  // Filled by position, and the first five members are all strings, so reordering the members of
  // DriverInstructLog would swap values without a compile error.
  DriverInstructLog r{ID, Type, SerialNo, Status, Desc, std::nullopt};
  if (!Time.empty()) {
    if (auto t = timex::Parse(Time)) r.Time = *t;  // a text that does not read leaves it unset
  }
  return r;
}

DriverInstructLogSchema* DriverInstructLogSchema::FromEntity(const DriverInstructLog* r) {
  // Passing null is allowed and returns the schema unchanged, unlike the instruct and event forms,
  // which answer null with an error.
  if (r == nullptr) return this;
  ID = r->ID;
  Type = r->Type;
  SerialNo = r->SerialNo;
  Status = r->Status;
  Desc = r->Desc;
  if (r->Time) Time = timex::FormatRFC3339(*r->Time);
  return this;
}

void to_json(json& j, const DriverInstructLogSchema& v) {
  j = json::object();
  PutText(j, "id", v.ID);
  PutText(j, "type", v.Type);
  PutText(j, "serialNo", v.SerialNo);
  PutText(j, "status", v.Status);
  PutText(j, "desc", v.Desc);
  PutText(j, "time", v.Time);
}

void from_json(const json& j, DriverInstructLogSchema& v) {
  v = {};
  Get(j, "id", v.ID);
  Get(j, "type", v.Type);
  Get(j, "serialNo", v.SerialNo);
  Get(j, "status", v.Status);
  Get(j, "desc", v.Desc);
  Get(j, "time", v.Time);
}

// --- DriverInstructSchema ----------------------------------------------------------------------

errors::Result<DriverInstruct> DriverInstructSchema::ToEntity() const {
  DriverInstruct r;
  r.ID = ID;
  if (!Time.empty()) {
    auto t = timex::Parse(Time);
    if (!t) return errors::Fail(ConvError(130040010, "time", t.error().Text(), t.error()));
    r.Time = *t;
  }
  // User and table are lenient: a reference without a text `id` leaves the field empty. The
  // `tableData` list below is strict, and one bad item fails the whole conversion. Logs are not
  // part of the record.
  if (auto id = IdOf(User)) r.User = *id;
  if (auto id = IdOf(Table)) r.Table_ = *id;
  if (auto e = EncodeTo(Command_ ? json(*Command_) : json(), 130040010, "command", r.Command)) return errors::Fail(e);
  if (auto e = EncodeTo(Tag ? json(*Tag) : json(), 130040010, "tag", r.Tag)) return errors::Fail(e);
  if (!TableData.is_null()) {
    if (!TableData.is_array()) return errors::Fail(ConvError(130040011, "tableData", "字段不存在或非字符串格式"));
    // Only the ids are kept: [{"id":"a"},{"id":"b"}] is stored as ["a","b"]. An empty array is
    // stored as the text [], which is not empty, so it stays distinct from an absent list.
    json ids = json::array();
    for (const auto& item : TableData) {
      auto id = IdOf(item);
      if (!id) return errors::Fail(ConvError(130040011, "tableData", "字段不存在或非字符串格式"));
      ids.push_back(*id);
    }
    if (auto e = EncodeTo(ids, 130040010, "tableData", r.TableData)) return errors::Fail(e);
  }
  return r;
}

errors::Result<DriverInstructSchema*> DriverInstructSchema::FromEntity(const DriverInstruct* r) {
  if (r == nullptr) return errors::Fail(ConvError(130040012, "", "数据为空"));
  ID = r->ID;
  if (r->Time) Time = timex::FormatRFC3339(*r->Time);
  if (!r->User.empty()) User = json{{"id", r->User}};
  if (!r->Table_.empty()) Table = json{{"id", r->Table_}};
  // Stops at the first column that does not decode, unlike DriverInstanceSchema; fields filled
  // before that point keep their new values.
  if (auto e = DecodeTo(r->Command, 130040010, "command", Command_)) return errors::Fail(e);
  if (auto e = DecodeTo(r->Tag, 130040010, "tag", Tag)) return errors::Fail(e);
  if (!r->TableData.empty()) {
    try {
      // Reverses ToEntity: ["a","b"] becomes [{"id":"a"},{"id":"b"}]. The ids are fully decoded
      // before TableData is touched, so a text that fails leaves the member as it was.
      const auto ids = json::parse(r->TableData).get<std::vector<std::string>>();
      TableData = json::array();
      for (const auto& id : ids) TableData.push_back(json{{"id", id}});
    } catch (const json::exception& e) {
      return errors::Fail(ConvError(130040010, "tableData", e.what()));
    }
  }
  return this;
}

void to_json(json& j, const DriverInstructSchema& v) {
  j = json::object();
  PutText(j, "id", v.ID);
  PutAny(j, "user", v.User);
  j["table"] = v.Table;  // always written
  PutAny(j, "tableData", v.TableData);
  if (v.Command_) j["command"] = *v.Command_;
  if (v.Tag) j["tag"] = *v.Tag;
  if (!v.Logs.empty()) j["logs"] = v.Logs;
  PutText(j, "time", v.Time);
}

void from_json(const json& j, DriverInstructSchema& v) {
  v = {};
  Get(j, "id", v.ID);
  GetAny(j, "user", v.User);
  GetAny(j, "table", v.Table);
  GetAny(j, "tableData", v.TableData);
  if (auto it = j.find("command"); it != j.end() && !it->is_null()) v.Command_ = it->get<Command>();
  if (auto it = j.find("tag"); it != j.end() && !it->is_null()) v.Tag = it->get<WriteTag>();
  Get(j, "logs", v.Logs);
  Get(j, "time", v.Time);
}

// --- DriverEventSchema ---------------------------------------------------------------------------

errors::Result<DriverEvent> DriverEventSchema::ToEntity() const {
  DriverEvent r;
  r.ID = ID;
  r.Event = Event;
  if (!Time.empty()) {
    auto t = timex::Parse(Time);
    if (!t) return errors::Fail(ConvError(130020010, "time", t.error().Text(), t.error()));
    r.Time = *t;
  }
  if (!TableData.is_null()) {
    // When `tableData` is given it must carry a text `id`, or the conversion fails; `table` below
    // is optional in every respect and is simply left unset.
    auto id = IdOf(TableData);
    if (!id) return errors::Fail(ConvError(130020011, "tableData", "参数中id不存在或非字符串格式"));
    r.TableData = *id;
  }
  if (auto id = IdOf(Table); id && !id->empty()) r.Table_ = *id;
  // The data and its type tag, by the kind of the value. Every JSON number is a 64-bit float.
  std::string data, type;
  try {
    // A string is stored raw, without quotes, and arrays and objects as JSON text. 42 is stored as
    // "42.000000" with the float64 tag, so it comes back as a floating-point number. Null reaches
    // the default and sets neither text.
    switch (Data.type()) {
      case json::value_t::string: data = Data.get<std::string>(), type = kDataTypeString; break;
      case json::value_t::array: data = Data.dump(), type = kDataTypeArray; break;
      case json::value_t::object: data = Data.dump(), type = kDataTypeObject; break;
      case json::value_t::number_float:
      case json::value_t::number_integer:
      case json::value_t::number_unsigned: data = SixDigits(Data.get<double>()), type = kDataTypeFloat64; break;
      case json::value_t::boolean: data = Data.get<bool>() ? "true" : "false", type = kDataTypeBool; break;
      default: break;
    }
  } catch (const json::exception&) {
    data.clear();  // a value that cannot be encoded stores neither
  }
  // Data and tag are stored together or not at all, since FromEntity needs both to read the value.
  // An empty string value therefore stores neither and reads back as absent.
  if (!data.empty() && !type.empty()) {
    r.Data = data;
    r.DataType = type;
  }
  return r;
}

errors::Result<DriverEventSchema*> DriverEventSchema::FromEntity(const DriverEvent* r) {
  if (r == nullptr) return errors::Fail(ConvError(130020008, "", "数据为空"));
  ID = r->ID;
  Event = r->Event;
  if (r->Time) Time = timex::FormatRFC3339(*r->Time);
  if (!r->Table_.empty()) Table = json{{"id", r->Table_}};
  if (!r->TableData.empty()) TableData = json{{"id", r->TableData}};
  if (r->Data.empty() || r->DataType.empty()) return this;
  const std::string& d = r->Data;
  const std::string& t = r->DataType;
  auto fail = [&](const std::string& why) {
    return errors::Fail(ConvError(130020010, "tableData", why));
  };
  // The int and float32 tags are only read here; ToEntity tags every number float64.
  if (t == kDataTypeInt) {
    long long v = 0;
    auto [p, ec] = std::from_chars(d.data(), d.data() + d.size(), v);
    // The parse must use up the whole text: "12a" stops at the 'a' and fails, as do "+5", " 5" and
    // a number outside the range of long long.
    if (ec != std::errc() || p != d.data() + d.size()) return fail("strconv.ParseInt: parsing \"" + d + "\": invalid syntax");
    Data = v;
  } else if (t == kDataTypeBool) {
    if (d == "1" || d == "t" || d == "T" || d == "TRUE" || d == "true" || d == "True") {
      Data = true;
    } else if (d == "0" || d == "f" || d == "F" || d == "FALSE" || d == "false" || d == "False") {
      Data = false;
    } else {
      return fail("strconv.ParseBool: parsing \"" + d + "\": invalid syntax");
    }
  } else if (t == kDataTypeArray || t == kDataTypeObject) {
    try {
      json v = json::parse(d);
      // Valid JSON is not enough, the kind must match the tag: {} tagged as array is an error.
      // Data is assigned only after this check.
      if (t == kDataTypeArray ? !v.is_array() : !v.is_object()) return fail("stored data is not of type " + t);
      Data = std::move(v);
    } catch (const json::exception& e) {
      return fail(e.what());
    }
  } else if (t == kDataTypeString) {
    Data = d;
  } else if (t == kDataTypeFloat32 || t == kDataTypeFloat64) {
    char* end = nullptr;
    // A float32 is rounded to single precision before it is widened, so "0.1" gives about
    // 0.100000001 under that tag and the closest double to 0.1 under float64.
    const double v = t == kDataTypeFloat32 ? static_cast<double>(std::strtof(d.c_str(), &end)) : std::strtod(d.c_str(), &end);
    // `end` marks where the number stopped, so trailing characters, as in "1.5x", make the text an
    // error rather than being ignored.
    if (end != d.c_str() + d.size() || d.empty()) return fail("strconv.ParseFloat: parsing \"" + d + "\": invalid syntax");
    Data = v;
  } else {
    return errors::Fail(ConvError(130020012, "tableData", ""));
  }
  return this;
}

void to_json(json& j, const DriverEventSchema& v) {
  j = json::object();
  PutText(j, "id", v.ID);
  PutText(j, "event", v.Event);
  PutAny(j, "table", v.Table);
  PutAny(j, "tableData", v.TableData);
  PutAny(j, "data", v.Data);
  PutText(j, "time", v.Time);
}

// Byte order again: "table" precedes "tableData" because a prefix sorts first. Keep the members
// equal to those of to_json above.
void AppendJSON(std::string& out, const DriverEventSchema& v) {
  ObjectText o(out);
  o.Any("data", v.Data);
  o.Text("event", v.Event);
  o.Text("id", v.ID);
  o.Any("table", v.Table);
  o.Any("tableData", v.TableData);
  o.Text("time", v.Time);
  o.End();
}

void from_json(const json& j, DriverEventSchema& v) {
  v = {};
  Get(j, "id", v.ID);
  Get(j, "event", v.Event);
  GetAny(j, "table", v.Table);
  GetAny(j, "tableData", v.TableData);
  // Any kind of value is accepted, and its kind alone decides the type tag later in ToEntity.
  GetAny(j, "data", v.Data);
  Get(j, "time", v.Time);
}

}  // namespace tavren::entity
