// Number conversion of command parameters: a JSON document holding a command definition
// ("form", whose first entry may be a number definition with "tagValue", "fixed" and "mod")
// and "params" (the caller's parameters), converted as a command converts them.
//
// Properties: a converted parameter is a finite number or the value as received, and the
// definition with the converted parameters encodes as the driver receives it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz/check.h"
#include "internal/bll/convert_value.h"
#include "service/httpx/respond.h"
#include "service/jsonx/jsonx.h"

namespace {

using nlohmann::json;

void CheckConverted(const json& number_definition, const json& value) {
  auto converted = tavren::bll::convertValue(number_definition, value);
  if (!converted) return;
  if (converted->is_number_float()) {
    FUZZ_CHECK(std::isfinite(converted->get<double>()), "a converted value that is not finite: " + converted->dump());
  } else if (!converted->is_number()) {
    FUZZ_CHECK(*converted == value, "a converted value that is neither a number nor the value received");
  }
  (void)tavren::httpx::EncodeJSON(*converted);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  json doc;
  try {
    doc = tavren::jsonx::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
    return 0;
  }
  if (!doc.is_object()) return 0;
  const json* number = tavren::bll::NumberDefinition(doc);
  if (!number) return 0;
  if (auto tag_value = number->find("tagValue"); tag_value != number->end()) {
    for (const char* key : {"minValue", "maxValue", "minRaw", "maxRaw"}) {
      if (auto bound = tavren::bll::convertKeyValue(*tag_value, key)) {
        FUZZ_CHECK(std::isfinite(*bound), "a bound that is not finite");
      }
    }
  }
  const json params = doc.contains("params") ? doc["params"] : json(nullptr);
  if (params.is_object()) {
    for (const auto& [name, value] : params.items()) CheckConverted(*number, value);
  } else {
    CheckConverted(*number, params);
  }
  return 0;
}
