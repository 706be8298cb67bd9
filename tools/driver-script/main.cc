// driver-script SCRIPT_FILE [VALUE ...]
//
// Runs the `handler` of a parameter script once per VALUE, all in one environment (so
// `_state` carries over from one value to the next), exactly as commands run it. Each VALUE
// is read as JSON, or taken as text when it is not JSON. One line per value on standard
// output: the result as compact JSON, or "error <code>: <message>". Without values the
// script is only prepared, which reports syntax errors and a missing handler.
// Exit status 0 when every step succeeded, 1 otherwise.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "script/js_runner.h"
#include "script/js_vm.h"
#include "service/logger/logger.h"

namespace {

using tavren::errors::Error;

std::string ErrorLine(const Error& e) {
  if (const auto* record = e.Response()) return "error " + std::to_string(record->Code) + ": " + record->Message;
  return "error: " + e.Text();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Runs the handler of a parameter script once per value, in one environment", "driver-script"};
  std::string file;
  std::vector<std::string> values;
  bool verbose = false;
  int timeout_ms = 5000;
  int memory_mib = 64;
  app.add_option("SCRIPT_FILE", file, "the script; its top level defines function handler(value)")
      ->required()
      ->check(CLI::ExistingFile);
  app.add_option("VALUE", values, "a handler argument: JSON, or text when it is not JSON");
  app.add_flag("-v,--verbose", verbose, "write the script's console output to standard error");
  app.add_option("--timeout", timeout_ms, "running-time bound of each call in milliseconds, 0 for none")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  app.add_option("--memory", memory_mib, "memory cap of the script's environment in MiB, 0 for none")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  CLI11_PARSE(app, argc, argv);

  tavren::config::LogConfig log;
  log.Level = verbose ? tavren::logger::kDebug : tavren::logger::kError;
  log.Format = "text";
  log.Output = "stderr";
  auto [flush, log_err] = tavren::logger::NewLogger(log);
  if (log_err) {
    std::cerr << log_err.Text() << "\n";
    return 1;
  }

  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) {
    std::cerr << "read " << file << " failed\n";
    return 1;
  }
  const std::string script = text.str();

  auto programs = tavren::script::Programs::Load();
  if (!programs) {
    std::cerr << programs.error().Text() << "\n";
    return 1;
  }
  tavren::script::RunnerOptions options;
  options.timeout = std::chrono::milliseconds(timeout_ms);
  options.memory_limit = static_cast<std::size_t>(memory_mib) << 20;
  options.sweeper = false;
  tavren::script::JsRunner runner(*programs, options);

  int status = 0;
  if (values.empty()) {
    if (auto vm = runner.GetJsVm(tavren::script::ScriptID(script), script); !vm) {
      std::cout << ErrorLine(vm.error()) << "\n";
      status = 1;
    }
  }
  for (const std::string& value : values) {
    auto arg = nlohmann::json::parse(value, nullptr, false);
    if (arg.is_discarded()) arg = value;
    auto result = runner.Run(script, {arg});
    if (result) {
      std::cout << result->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    } else {
      std::cout << ErrorLine(result.error()) << "\n";
      status = 1;
    }
  }
  std::cout.flush();
  flush();
  return status;
}
