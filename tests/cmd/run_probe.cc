// A process that runs app::Run with a trivial start, for the signal tests.
// argv[1] == "fail" makes the start fail.
#include <cstdio>
#include <string>

#include "service/app/run.h"
#include "service/logger/logger.h"

int main(int argc, char** argv) {
  using namespace tavren;
  config::LogConfig log;
  log.Level = 4;
  log.Output = "stdout";
  (void)logger::NewLogger(log);
  bool fail = argc > 1 && std::string(argv[1]) == "fail";
  auto err = app::Run(Context::Background(), [&]() -> std::pair<std::function<void()>, errors::Error> {
    if (fail) return {nullptr, errors::Error::New("start failed")};
    std::printf("started\n");
    std::fflush(stdout);
    return {[] {
              std::printf("cleanup\n");
              std::fflush(stdout);
            },
            {}};
  });
  std::printf("run returned: %s\n", err.Text().c_str());
  return 1;
}
