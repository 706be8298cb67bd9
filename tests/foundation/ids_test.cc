// Generated identifiers: shapes and uniqueness.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "service/ids/ids.h"

namespace tavren::ids {
namespace {

TEST(IdsTest, ShapesAndUniqueness) {
  std::regex object_id("^[0-9a-f]{24}$");
  std::regex uuid4("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
  std::regex uuid1("^[0-9a-f]{8}-[0-9a-f]{4}-1[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    auto a = NewObjectID(), b = NewUUID(), c = NewTimeUUID();
    ASSERT_TRUE(std::regex_match(a, object_id)) << a;
    ASSERT_TRUE(std::regex_match(b, uuid4)) << b;
    ASSERT_TRUE(std::regex_match(c, uuid1)) << c;
    ASSERT_TRUE(seen.insert(a).second && seen.insert(b).second && seen.insert(c).second);
  }
  EXPECT_TRUE(IsObjectID(NewObjectID()));
  EXPECT_FALSE(IsObjectID("xyz"));
}

}  // namespace
}  // namespace tavren::ids
