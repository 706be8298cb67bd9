// Settings documents (the settings file and the documents under the etcd prefix): each input
// is loaded as the service loads its settings at start, once as a YAML file and once as a
// JSON file, ENC values included, then printed as the start-up print-out prints it. No
// secret may appear in the print-out unmasked.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz/check.h"
#include "internal/config/config.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A folder of this process for the settings file, removed at exit.
struct Folder {
  fs::path path;
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "settings-fuzz-XXXXXX").string();
    FUZZ_CHECK(mkdtemp(pattern.data()) != nullptr, "a temporary folder");
    path = pattern;
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

void CheckMasked(const json& printed, const json::json_pointer& at, const std::string& secret) {
  if (secret.empty()) return;
  FUZZ_CHECK(printed.contains(at) && printed.at(at) == "******", "unmasked secret at " + at.to_string());
}

void LoadAndPrint(const fs::path& file, const std::string& content) {
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
  }
  tavren::config::ServiceSettings settings;
  if (tavren::config::Load(file.string(), settings)) return;
  std::string text;
  try {
    text = tavren::config::ToPrintedJSON(settings);
  } catch (const std::exception&) {
    return;  // the print-out then writes "[CONFIG] JSON marshal error: ..." instead
  }
  const json printed = json::parse(text);
  const auto& app = settings.App;
  CheckMasked(printed, json::json_pointer("/App/Etcd/Password"), app.Etcd.Password);
  CheckMasked(printed, json::json_pointer("/App/Database/MySQL/Password"), app.Database.MySQL.Password);
  CheckMasked(printed, json::json_pointer("/App/Database/Postgres/Password"), app.Database.Postgres.Password);
  CheckMasked(printed, json::json_pointer("/App/JWTAuth/SigningKey"), app.JWTAuth.SigningKey);
  CheckMasked(printed, json::json_pointer("/App/Redis/Password"), app.Redis.Password);
  CheckMasked(printed, json::json_pointer("/App/API/SK"), app.API.SK);
  CheckMasked(printed, json::json_pointer("/Operation/PrivateKey"), settings.Operation.PrivateKey);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Folder folder;
  const std::string content(reinterpret_cast<const char*>(data), size);
  LoadAndPrint(folder.path / "config.yaml", content);
  LoadAndPrint(folder.path / "config.json", content);
  return 0;
}
