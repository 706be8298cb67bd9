// How a reload shares a group's tables out and routes them, and what the scheduled reload
// counts as a change.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "internal/bll/driver.h"

namespace tavren {
namespace {

using nlohmann::json;

// Only the IDs are set, i0, i1 and so on; the sharing tests need nothing else of an instance.
std::vector<entity::DriverInstanceSchema> Instances(int n) {
  std::vector<entity::DriverInstanceSchema> out(n);
  for (int i = 0; i < n; ++i) out[i].ID = "i" + std::to_string(i);
  return out;
}
// The sharing and diff functions take tables as encoded texts, so the tests build decoded schemas
// and encode them here, in the same order.
std::vector<bll::GroupTable> Texts(const std::vector<entity::TableSchema>& tables) {
  std::vector<bll::GroupTable> out;
  for (const auto& t : tables) out.push_back(bll::EncodeTable(t));
  return out;
}
std::vector<bll::GroupTable> Tables(int n) {
  std::vector<entity::TableSchema> out(n);
  for (int i = 0; i < n; ++i) out[i].ID = "t" + std::to_string(i);
  return Texts(out);
}
// The number of tables each configuration got, in the order of the instances.
std::vector<std::size_t> Shares(const bll::Assignment& a) {
  std::vector<std::size_t> out;
  for (const auto& c : a) out.push_back(c.Tables.size());
  return out;
}

TEST(TableSharing, LoadBalanceGivesConsecutiveRunsAndRoutesEachTableToItsInstance) {
  struct Case {
    int instances, tables;
    std::vector<std::size_t> shares;
  };
  // Each instance but the last gets tables / instances, rounded down but at least one while tables
  // remain; the last takes the rest. 8 tables on 3 instances: 8 / 3 = 2, so 2, 2 and 8 - 4 = 4. 2
  // tables on 3: the quotient 0 is raised to 1, so 1, 1 and nothing. No instances give no
  // configurations, while no tables still give each instance an empty one.
  const Case cases[] = {
      {3, 5, {1, 1, 3}}, {3, 8, {2, 2, 4}}, {3, 2, {1, 1, 0}}, {3, 3, {1, 1, 1}}, {1, 4, {4}}, {0, 4, {}}, {2, 0, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.instances << " instances, " << c.tables << " tables");
    auto d = bll::NewDriver();
    auto a = d->loadBalance(Instances(c.instances), Tables(c.tables));
    EXPECT_EQ(Shares(a), c.shares);
    // Counts on across the configurations, so a table skipped, repeated or moved breaks the
    // sequence of IDs.
    int next = 0;
    for (const auto& config : a) {
      std::vector<std::string> ids;
      for (const auto& t : config.Tables) {
        EXPECT_EQ(t.ID, "t" + std::to_string(next++)) << "tables keep their order";
        ids.push_back(t.ID);
      }
      EXPECT_EQ(config.Routed, ids) << "each table is routed to the instance that gets it";
    }
    // Without instances nothing is handed out, and the count stays 0 although there are 4 tables.
    EXPECT_EQ(next, c.instances ? c.tables : 0);
  }
}

TEST(TableSharing, AllGivesEveryTableToEveryInstanceAndRoutesToTheLast) {
  auto d = bll::NewDriver();
  // Three instances hold all five tables, but a table has one route, so only one configuration may
  // list it as routed.
  auto a = d->all(Instances(3), Tables(5));
  EXPECT_EQ(Shares(a), (std::vector<std::size_t>{5, 5, 5}));
  EXPECT_TRUE(a[0].Routed.empty());
  EXPECT_TRUE(a[1].Routed.empty());
  EXPECT_EQ(a[2].Routed, (std::vector<std::string>{"t0", "t1", "t2", "t3", "t4"}));
}

// Routes follow the configurations the processes accepted: a table never points to a process
// whose last accepted configuration lacks it.
TEST(TableSharing, RoutesFollowTheAcceptedConfigurations) {
  using Ids = std::vector<std::string>;
  // One accepted configuration: `tables` is what the process now holds, `routed` the part whose
  // route should point to it.
  struct Accept {
    std::string project, service;
    Ids tables, routed;
  };
  struct Case {
    const char* what;
    std::vector<Accept> accepts;
    std::map<std::string, std::string> routes;  // table of project "p" → service; absent: no route
  };
  // Order within a case matters. In the case of a table routed elsewhere, a gets t1, b takes it
  // over, and a's empty configuration then removes only routes that still point to a, so t1 stays
  // with b.
  const Case cases[] = {
      {"routed tables point to their process", {{"p", "a", {"t1", "t2"}, {"t1", "t2"}}}, {{"t1", "a"}, {"t2", "a"}}},
      {"a table held but not routed keeps no route", {{"p", "a", {"t1", "t2"}, {"t1"}}}, {{"t1", "a"}}},
      {"a table moves to the process that accepted it",
       {{"p", "a", {"t1", "t2"}, {"t1", "t2"}}, {"p", "b", {"t2"}, {"t2"}}},
       {{"t1", "a"}, {"t2", "b"}}},
      {"a table the process no longer holds loses its route",
       {{"p", "a", {"t1", "t2"}, {"t1", "t2"}}, {"p", "a", {"t1"}, {"t1"}}},
       {{"t1", "a"}}},
      {"a table routed elsewhere is left alone when the old process drops it",
       {{"p", "a", {"t1"}, {"t1"}}, {"p", "b", {"t1"}, {"t1"}}, {"p", "a", {}, {}}},
       {{"t1", "b"}}},
      {"a process that keeps a table it is not routed keeps its route",
       {{"p", "a", {"t1"}, {"t1"}}, {"p", "a", {"t1"}, {}}},
       {{"t1", "a"}}},
      {"projects are apart", {{"p", "a", {"t1"}, {"t1"}}, {"q", "a", {}, {}}}, {{"t1", "a"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new map for each case, so no route carries over from the one before.
    bll::SrvIdConfig routes;
    for (const auto& a : c.accepts) routes.Accept(a.project, a.service, a.tables, a.routed);
    // Both tables are looked up in each case, so a route that should be gone is noticed as well as
    // one that is missing.
    for (const char* table : {"t1", "t2"}) {
      auto expected = c.routes.find(table);
      auto got = routes.Load(bll::SrvIdConfig::Key("p", table));
      if (expected == c.routes.end()) {
        EXPECT_FALSE(got) << table << " → " << got.value_or("");
      } else {
        EXPECT_EQ(got, expected->second) << table;
      }
    }
  }
}

// Commands and events default to empty arrays, not null. A case that leaves out the events
// therefore differs from a base that has some.
entity::DeviceSchema Device(json settings, json tags, json commands = json::array(), json events = json::array()) {
  entity::DeviceSchema d;
  d.Settings = std::move(settings);
  d.Tags = std::move(tags);
  d.Commands = std::move(commands);
  d.Events = std::move(events);
  return d;
}

// The configuration assembled from the tables' texts is, byte for byte, the document of the
// decoded configuration.
TEST(TableSharing, ConfigurationFromTextsIsTheEncodedDocument) {
  entity::TableSchema table;
  table.ID = "t1";
  // Picked for what text assembly could write differently: a non-ASCII key, fractions, a nested
  // array, and keys given out of sorted order.
  table.Device = Device({{"温度", 1.5}, {"a", {1, 2}}}, json::array({{{"id", "x"}, {"scale", 0.1}}}));
  entity::TableDataSchemaConfig record;
  record.ID = "r1";
  record.Name = "1号泵 \"quoted\"";
  record.Device = Device({{"slave", 3}}, json::array());
  // The same record twice, so that the list needs a separator; the second table has no records at
  // all.
  table.Devices = {record, record};
  entity::TableSchema empty;
  empty.ID = "t2";

  // A null device and an object, each with no tables and with two, cover the empty list and the
  // joined one.
  for (const json& device : {json(nullptr), json({{"host", "10.0.0.1"}})}) {
    for (const auto& tables : {std::vector<entity::TableSchema>{}, std::vector<entity::TableSchema>{table, empty}}) {
      entity::DriverInstanceConfig decoded{"i1", "实例", "modbus", device, tables};
      const std::string text =
          bll::EncodeConfig(bll::InstanceConfig{"i1", "实例", "modbus", device, Texts(tables), {}});
      // nlohmann::json writes object keys in sorted order, so the assembled text has to place its
      // fields in that order too.
      EXPECT_EQ(text, json(decoded).dump());
    }
  }
}

TEST(AutoReloadDiff, DeviceChangesThatMatterToDrivers) {
  const json tags = json::array({{{"id", "a"}, {"v", 1}}, {{"id", "b"}, {"v", 2}}});
  const auto base = Device({{"x", 1}}, tags, json::array({{{"name", "go"}, {"p", 1}}}), json::array({{{"id", "e"}}}));
  struct Case {
    const char* what;
    entity::DeviceSchema other;
    bool changed;
  };
  // Tags are matched by id, so swapping a and b is no change, while giving b the value 3 is one.
  // Numbers compare by value: 1 equals 1.0. Several unchanged cases also drop the base's event,
  // which must not count.
  const Case cases[] = {
      {"same", base, false},
      {"number of the same value", Device({{"x", 1.0}}, tags, base.Commands, base.Events), false},
      {"tags in another order", Device(base.Settings, json::array({tags[1], tags[0]}), base.Commands), false},
      {"events only", Device(base.Settings, tags, base.Commands, json::array()), false},
      {"setting value", Device({{"x", 2}}, tags, base.Commands), true},
      {"extra setting", Device({{"x", 1}, {"y", 1}}, tags, base.Commands), true},
      {"tag value", Device(base.Settings, json::array({tags[0], {{"id", "b"}, {"v", 3}}}), base.Commands), true},
      {"tag renamed", Device(base.Settings, json::array({tags[0], {{"id", "c"}, {"v", 2}}}), base.Commands), true},
      {"tag added", Device(base.Settings, json::array({tags[0], tags[1], {{"id", "c"}}}), base.Commands), true},
      {"command key", Device(base.Settings, tags, json::array({{{"name", "go"}, {"p", 1}, {"q", 0}}})), true},
  };
  for (const auto& c : cases) EXPECT_EQ(bll::diffDevice(base, c.other), c.changed) << c.what;
}

TEST(AutoReloadDiff, TableListChanges) {
  // Builds a table from pairs of record ID and name; the records' devices stay at their defaults.
  auto table = [](std::string id, std::vector<std::pair<std::string, std::string>> records) {
    entity::TableSchema t;
    t.ID = std::move(id);
    for (auto& [rid, name] : records) {
      entity::TableDataSchemaConfig r;
      r.ID = rid;
      r.Name = name;
      t.Devices.push_back(r);
    }
    return t;
  };
  const std::vector<entity::TableSchema> base{table("a", {{"r1", "one"}, {"r2", "two"}}), table("b", {})};
  auto tag_changed = base;
  // Changes a tag deep inside record r2 only; IDs and names stay equal, so the diff has to compare
  // the records' devices as well.
  tag_changed[0].Devices[1].Device.Tags = json::array({{{"id", "t"}}});
  struct Case {
    const char* what;
    std::vector<entity::TableSchema> other;
    bool changed;
  };
  // "table replaced" keeps the count at two, so comparing sizes would not find it. "record
  // renamed" keeps the IDs, and "record replaced" keeps the names.
  const Case cases[] = {
      {"same", base, false},
      {"tables and records in another order", {table("b", {}), table("a", {{"r2", "two"}, {"r1", "one"}})}, false},
      {"table replaced", {base[0], table("c", {})}, true},
      {"table added", {base[0], base[1], table("c", {})}, true},
      {"record renamed", {table("a", {{"r1", "one"}, {"r2", "2"}}), base[1]}, true},
      {"record replaced", {table("a", {{"r1", "one"}, {"r3", "two"}}), base[1]}, true},
      {"record's tag", tag_changed, true},
  };
  // The diff gets texts, yet cannot just compare them: with r2 before r1 the text of table a
  // differs, and the case still expects no change.
  for (const auto& c : cases) EXPECT_EQ(bll::diff(Texts(base), Texts(c.other)), c.changed) << c.what;
}

}  // namespace
}  // namespace tavren
