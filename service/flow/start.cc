/*
 * Builds the engine's input for one flow and runs it, and produces the start times that tell
 * starts apart.
 */
#include "service/flow/start.h"

#include <random>

#include <fmt/format.h>

namespace tavren::flow {

using nlohmann::json;

namespace {

std::uint32_t RandomBits() {
  std::random_device rd;
  return rd();
}

}  // namespace

StartStamps::StartStamps() : p_(RandomBits() & 0xff), c_(RandomBits()) {}

timex::NanoTimePoint StartStamps::Next(timex::TimePoint now) {
  const std::uint32_t c = c_.fetch_add(1, std::memory_order_relaxed) + 1;
  const auto ms = std::chrono::floor<std::chrono::milliseconds>(now);
  // With p_ = 200 and c = 12345 this adds 2 × 10000 + 2346 = 22346 ns. The largest sum is 989998,
  // so the result stays within its millisecond; the counter part repeats after 9999 starts.
  return ms + std::chrono::nanoseconds((p_ % 99) * 10000 + (c % 9999));
}

errors::Error StartFlow(const Context& ctx, FlowEngine& engine, const json& publish_flow,
                        const std::string& project, const std::string& element_type, const std::string& flow_id,
                        const std::string& trigger_type, TriggerRecord record, timex::NanoTimePoint start) {
  std::string config;
  std::string element;
  // dump() throws on text that is not valid UTF-8.
  try {
    config = publish_flow.dump();
    element = json{{"id", flow_id}, {"type", element_type}, {"_config", record.Settings}}.dump();
  } catch (const json::exception& e) {
    return errors::Newf("流程配置序列化错误,{}", e.what());
  }
  // Written last, so these two replace keys of the same name in the trigger data.
  record.Data["__triggerType__"] = trigger_type;
  record.Data["__user__"] = record.User;
  json variables{{"#project", project}, {"#startTimestamp", timex::FormatRFC3339Nano(start)}};
  variables[flow_id] = std::move(record.Data);
  if (auto err = engine.Run(ctx, project, config, element, variables)) return errors::Newf("流程触发失败:{}", err.Text());
  return {};
}

}  // namespace tavren::flow
