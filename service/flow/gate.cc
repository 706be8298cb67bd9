/*
 * Decides whether one flow may start, through checks that stop at the first failure. The end time
 * comes last, so only a flow that passed all the others is marked invalid, and one already invalid
 * is not marked again.
 */
#include "service/flow/gate.h"

#include "service/logger/logger.h"

namespace tavren::flow {

bool PassGate(const Context& ctx, FlowKind kind, const std::string& project, const FlowSchema& flow,
              timex::TimePoint now, const MarkInvalid& mark_invalid) {
  const auto log = logger::WithContext(ctx);
  const bool cmd = kind == FlowKind::kCmd;
  const std::string& id = flow.ID;
  if (flow.Status != "published") {
    log.Warnf("流程({})未发版", id);
    return false;
  }
  if (flow.Invalid) {
    cmd ? log.Warnf("流程({})已经失效", id) : log.Infof("项目[{}]流程[{}]已经失效", project, id);
    return false;
  }
  if (flow.Disable) {
    cmd ? log.Warnf("流程({})已经被禁用", id) : log.Infof("项目[{}]流程[{}]已经被禁用", project, id);
    return false;
  }
  if (flow.PublishFlow.empty()) {
    cmd ? log.Warnf("流程({})未发布", id) : log.Infof("流程[{}]未发布", id);
    return false;
  }
  if (flow.IsDelete) {
    log.Warnf("流程({})已经被回收", id);
    return false;
  }
  // All times are cut to whole seconds: with a start of 10:00:00.900, a flow already passes at
  // 10:00:00.100.
  const auto now_s = std::chrono::floor<std::chrono::seconds>(now);
  if (!flow.StartTime.empty()) {
    auto start = timex::Parse(flow.StartTime);
    if (!start) {
      log.Errorf("开始时间范围字段值格式错误:{}", id);
      return false;
    }
    if (std::chrono::floor<std::chrono::seconds>(*start) > now_s) {
      cmd ? log.Debugf("流程({})的定时任务开始时间未到，不执行", id) : log.Debugf("流程[{}]的定时任务开始时间未到,不执行", id);
      return false;
    }
  }
  if (!flow.EndTime.empty()) {
    auto end = timex::Parse(flow.EndTime);
    if (!end) {
      log.Errorf("时间范围字段值格式错误:{}", id);
      return false;
    }
    // The end is exclusive while the start is inclusive: an end of 18:00:00 already stops the flow
    // at 18:00:00.
    if (now_s >= std::chrono::floor<std::chrono::seconds>(*end)) {
      cmd ? log.Debugf("流程({})的定时任务结束时间已到，不执行", id) : log.Debugf("流程[{}]的定时任务结束时间已到，不执行", id);
      // The flow is refused whether or not the marking succeeds.
      if (auto err = mark_invalid(id)) {
        cmd ? log.Errorf("失效流程({})失败:{}", id, err.Text()) : log.Errorf("失效流程[{}]失败:{}", id, err.Text());
      }
      return false;
    }
  }
  log.Debugf("开始分析流程");
  return true;
}

}  // namespace tavren::flow
