// Generated identifiers: shapes and uniqueness.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <set>
#include <thread>
#include <vector>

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

// Random ids come from per-thread buffers: threads, and a child forked after ids were
// drawn, must not repeat each other's.
TEST(IdsTest, RandomIdsDoNotRepeatAcrossThreadsOrFork) {
  (void)NewUUID();  // the buffer of this thread is filled before the fork
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto id = NewUUID();
    (void)!write(fds[1], id.data(), id.size());
    _exit(0);
  }
  close(fds[1]);
  std::string from_child(36, '\0');
  ASSERT_EQ(read(fds[0], from_child.data(), from_child.size()), 36);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_NE(from_child, NewUUID());

  std::vector<std::vector<std::string>> drawn(4);
  std::vector<std::thread> threads;
  for (auto& ids : drawn)
    threads.emplace_back([&ids] {
      for (int i = 0; i < 2000; ++i) ids.push_back(NewUUID());
    });
  for (auto& t : threads) t.join();
  std::set<std::string> seen{from_child};
  for (const auto& ids : drawn)
    for (const auto& id : ids) ASSERT_TRUE(seen.insert(id).second) << id;
}

}  // namespace
}  // namespace tavren::ids
