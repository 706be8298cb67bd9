// The driver-cron tool as users run it, in a fixed zone (UTC+8, no daylight saving).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/process.h"

namespace tavren {
namespace {

struct Case {
  std::vector<std::string> args;
  int status;
  std::string output;
};

TEST(DriverCronTool, PrintsRunTimesOrTheParseError) {
  const std::vector<Case> cases = {
      {{"0 0 2 L * ?", "--from", "2024-01-15 00:00:00", "-n", "3"},
       0,
       "2024-01-31 02:00:00\n2024-02-29 02:00:00\n2024-03-31 02:00:00\n"},
      {{"0 0 2 L * ? *", "--from", "2023-01-31 02:00:00", "-n", "1"}, 0, "2023-02-28 02:00:00\n"},
      {{"0 30 8 * * ? 2025-2026", "--from", "2026-12-29 12:00:00"},
       0,
       "2026-12-30 08:30:00\n2026-12-31 08:30:00\nno further run within ten years of the start\n"},
      {{"0 0 * * * ? 2025,2027", "--from", "2025-12-31 22:00:00", "-n", "2"},
       0,
       "2025-12-31 23:00:00\n2027-01-01 00:00:00\n"},
      {{"*/10 * * * * *", "--from", "2024-05-01 12:00:03"},
       0,
       "2024-05-01 12:00:10\n2024-05-01 12:00:20\n2024-05-01 12:00:30\n2024-05-01 12:00:40\n"
       "2024-05-01 12:00:50\n"},
      {{"@monthly", "--from", "2024-12-15 00:00:00", "-n", "2"}, 0, "2025-01-01 00:00:00\n2025-02-01 00:00:00\n"},
      {{"0 0 2 L * ? 2020"}, 0, "no further run within ten years of the start\n"},
      {{"0 2 * * *", "--from", "2024-01-01 00:00:00"},
       2,
       "error: expected exactly 6 fields (seconds minutes hours day-of-month month day-of-week), found 5: "
       "\"0 2 * * *\"\n"},
      {{"0 0 25 * * *"}, 2, "error: invalid hours field \"25\": 25 is out of range 0-23\n"},
      {{"0 0 2 * * ?", "--from", "2024-02-30 00:00:00"},
       2,
       "error: invalid --from \"2024-02-30 00:00:00\": expected \"YYYY-MM-DD HH:MM:SS\", an existing local time\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> argv = {"env", "TZ=CST-8", DRIVER_CRON_PATH};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(c.args.front());
    std::string output;
    EXPECT_EQ(testing::RunCommand(argv, &output), c.status) << output;
    EXPECT_EQ(output, c.output);
  }
}

}  // namespace
}  // namespace tavren
