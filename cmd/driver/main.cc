// The driver management service's entry point.
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "internal/init.h"
#include "service/app/run.h"
#include "service/logger/logger.h"

namespace {
constexpr const char* kVersion = "v4.0.7";
}

int main(int argc, char** argv) {
  using namespace tavren;
  logger::SetVersion(kVersion);
  Context root = Context::Background().WithValue(std::string(kTag), "__main__");

  CLI::App cli{"Tavren平台驱动管理服务", "driver"};
  std::string conf = "./configs/config.yaml";
  cli.add_option("-c,--conf", conf, "配置文件(.json,.yaml,.toml)");
  cli.set_version_flag("-v,--version", std::string("driver version ") + kVersion);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help and version end with 0; a usage error is a failed start like any other: its
    // message on stderr and status 1 (not the parser's own codes).
    return cli.exit(e) == 0 ? 0 : 1;
  }

  errors::Error err = app::Run(root, [&] {
    return internal::Init(root, {internal::SetConfigFile(conf), internal::SetVersion(kVersion)});
  });
  if (err) {
    std::fprintf(stderr, "%s\n", err.Text().c_str());
    logger::WithContext(root).Errorf("{}", err.Text());
    // A failed start ends with status 1 so that supervisors see the failure.
    return 1;
  }
  return 0;
}
