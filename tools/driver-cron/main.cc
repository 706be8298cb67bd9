// driver-cron: prints the next run times of an auto-reload cron expression, so that an
// expression can be checked before it is saved.
//
//   driver-cron EXPRESSION [--from "YYYY-MM-DD HH:MM:SS"] [-n N]
//
// Uses the scheduler's own parser and filters ("L" day of month, seventh year field).
// Exit status: 0 after printing (possibly fewer than N times when the search horizon of
// ten years ends first), 2 for a refused expression or bad arguments.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "service/cron/schedule.h"

namespace {

using tavren::cron::TimePoint;

constexpr int kBadInput = 2;
constexpr auto kHorizon = std::chrono::days(3653);  // ten years

std::optional<TimePoint> ParseLocal(const std::string& text) {
  tavren::cron::Civil c;
  int used = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &c.year, &c.month, &c.day, &c.hour, &c.minute,
                  &c.second, &used) != 6 ||
      used != static_cast<int>(text.size())) {
    return std::nullopt;
  }
  return tavren::cron::FromLocal(c);
}

}  // namespace

int main(int argc, char** argv) {
  ::tzset();
  CLI::App app{"Prints the next times at which a driver auto-reload cron expression runs, in local time."};
  std::string expression;
  std::string from_text;
  int count = 5;
  app.add_option("expression", expression,
                 "cron expression: seconds minutes hours day-of-month month day-of-week [year]")
      ->required();
  app.add_option("--from", from_text, "start time \"YYYY-MM-DD HH:MM:SS\" in local time (default: now)");
  app.add_option("-n", count, "how many run times to print")->check(CLI::Range(0, 100000));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    int code = app.exit(e);
    return code == 0 ? 0 : kBadInput;
  }

  TimePoint from = std::chrono::system_clock::now();
  if (!from_text.empty()) {
    auto parsed = ParseLocal(from_text);
    if (!parsed) {
      std::cerr << "error: invalid --from \"" << from_text
                << "\": expected \"YYYY-MM-DD HH:MM:SS\", an existing local time\n";
      return kBadInput;
    }
    from = *parsed;
  }

  auto schedule = tavren::cron::ParseExt(expression);
  if (!schedule) {
    std::cerr << "error: " << schedule.error().Text() << "\n";
    return kBadInput;
  }

  const TimePoint horizon = from + kHorizon;
  TimePoint t = from;
  int printed = 0;
  while (printed < count) {
    auto next = (*schedule)->Next(t);
    if (!next || *next > horizon) break;
    std::cout << tavren::cron::FormatLocal(*next) << "\n";
    t = *next;
    ++printed;
  }
  if (printed < count) std::cerr << "no further run within ten years of the start\n";
  return 0;
}
