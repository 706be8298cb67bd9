// Commands: Run (retries) and run (one attempt), with the definition look-up, number
// conversion and parameter scripts.
#include <fmt/format.h>

#include "internal/bll/convert_value.h"
#include "internal/bll/definitions.h"
#include "internal/bll/driver_metrics.h"
#include "internal/bll/instruct_outcome.h"
#include "script/runner.h"
#include "service/httpx/respond.h"
#include "service/ids/ids.h"
#include "service/logger/lazy.h"
#include "service/logger/logger.h"
#include "service/timex/timex.h"

namespace tavren::bll {

using nlohmann::json;

// Finds the command's definition and sets its "params": converted by the number definition
// when the definition has one, else the command's own parameters (`own_params` says which).
errors::Result<json> command(const entity::TableStruct& table, const entity::TableDataSchema& record,
                             const entity::Command& cmd, bool& own_params) {
  // The name is matched against the table's and the record's commands; batchRun passes an empty
  // record, so there only the table's can match. The definition found is a local value, and its
  // "params" are filled in place below before it is returned.
  auto definition =
      FindDefinition(table.Device.Commands, record.Device.Commands, "name", cmd.Name, 130010041, "未找到指令");
  if (!definition) return definition;
  own_params = false;
  if (const json* number = NumberDefinition(*definition)) {
    // Starting from an empty object means that a definition with a number definition always ends
    // up with an object in "params", even when the command came with null parameters.
    json params = json::object();
    if (cmd.Params.is_object()) {
      for (const auto& [name, value] : cmd.Params.items()) {
        auto converted = convertValue(*number, value);
        if (!converted) {
          // An error may carry no response, hence the null check. Only the empty raw value code
          // ends the command; after any other conversion error the loop goes on with the next
          // parameter.
          const auto* record = converted.error().Response();
          if (record && record->Code == kCodeRawValueEmpty) return errors::Fail(converted.error());
          params[name] = value;  // not convertible: sent as received
        } else {
          params[name] = std::move(*converted);
        }
      }
    }
    (*definition)["params"] = std::move(params);
  } else if (!cmd.Params.is_null()) {
    (*definition)["params"] = cmd.Params;
    // Set only on this path. With null parameters it stays false, the definition keeps the
    // "params" it already had, if any, and the callers leave the logged parameters alone.
    own_params = true;
  }
  return definition;
}

// Runs the definition's parameter script over each parameter; 130010035 on a failure (the
// parameters replaced before it stay replaced).
errors::Error RunParamsScript(const Context& ctx, script::Runner* runner, json& definition) {
  auto log = logger::WithContext(ctx);
  auto script = definition.find("paramsScript");
  // The order of these tests matters: get_ref throws on a value that is not a string, so the type
  // is checked before the text is looked at.
  if (script == definition.end() || !script->is_string() || script->get_ref<const std::string&>().empty()) {
    log.Debugf("脚本不存在或者类型不是字符串！");
    return {};
  }
  log.Debugf("执行的脚本信息为: {}", script->get_ref<const std::string&>());
  auto params = definition.find("params");
  if (params == definition.end() || !params->is_object()) {
    log.Debugf("执行脚本的params参数信息类型不对: {}",
               logger::Lazy([&] { return params == definition.end() ? std::string("null") : params->dump(); }));
    return {};
  }
  // Checked only once there is a script and an object to run it on, so commands without a script
  // work with no runner configured.
  if (!runner) return errors::Wrapf(errors::Error::New("脚本运行器未配置"), 400, 130010035, "脚本运行器未配置");
  const std::string text = script->get<std::string>();
  // The script runs once per parameter with that value as its only argument, and the result is
  // written straight into the definition. With {"a": 1, "b": 2} and a script that doubles, the
  // result is {"a": 2, "b": 4}; if it fails on "b", the definition is left at {"a": 2, "b": 2}.
  for (auto& [name, value] : params->items()) {
    auto out = runner->Run(text, {value});
    if (!out) return errors::Wrapf(out.error(), 400, 130010035, "{}", out.error().Text());
    value = std::move(*out);
  }
  log.Debugf("执行脚本后参数信息为: {}", logger::Lazy([&] { return params->dump(); }));
  log.Debugf("执行脚本后指令信息为: {}", logger::Lazy([&] { return definition.dump(); }));
  return {};
}

namespace {

// Holds the parameters as they were received; run replaces data.params later when the command's
// own parameters went through the script.
json CommandLogEntry(const std::string& client_ip, const std::string& user_id, const entity::Command& cmd) {
  return {{"type", "发送指令"},
          {"message", "发送指令"},
          {"table", {{"id", cmd.Table}}},
          {"tableData", {{"id", cmd.TableData}}},
          {"user", {{"id", user_id}}},
          {"remoteAddr", client_ip},
          {"data", {{"name", cmd.Name}, {"params", cmd.Params}}},
          {"signatures", cmd.Signatures},
          {"authorizers", cmd.Authorizers}};
}

}  // namespace

// Gives an empty error for a command that may run. Null parameters pass, and so does a retry count
// equal to the limit: with MaxRetry 3, retry 3 is accepted and 4 is refused.
errors::Error Driver::checkCommand(const entity::Command& command) const {
  if (!command.Params.is_null() && !command.Params.is_object()) {
    const std::string what = fmt::format("params must be a JSON object, not {}", command.Params.type_name());
    return httpx::ParseJSONError("解析请求参数发生错误 - " + what, what);
  }
  if (command.Retry > Settings.MaxRetry) {
    const std::string what = fmt::format("retry {} is above the largest allowed, {}", command.Retry, Settings.MaxRetry);
    return httpx::ParseJSONError("解析请求参数发生错误 - " + what, what);
  }
  return {};
}

errors::Result<json> Driver::Run(const Context& ctx, const std::string& trigger_type, const std::string& client_ip,
                                 const std::string& project_id, const std::string& user_id,
                                 const entity::Command& command) {
  CommandCount counted(CommandOp::kCommand);
  if (auto e = checkCommand(command)) return counted.Done(errors::Result<json>(errors::Fail(std::move(e))));
  errors::Result<json> last = json();
  // The count is of retries, not attempts: retry 2 gives n = 2, 1, 0, so up to three attempts.
  // Each one gets its own copy of the command, so parameters rewritten by the script in one
  // attempt do not feed the next, and only the last attempt's result is returned.
  for (int n = command.Retry; n >= 0; --n) {
    last = run(ctx, trigger_type, client_ip, user_id, project_id, command);
    // Retried only while the caller waits: an attempt made after it has gone would fail at
    // once on the ended context, and its error would replace the one that ended the wait.
    if (last || ctx.Done()) break;
  }
  return counted.Done(std::move(last));
}

errors::Result<json> Driver::run(const Context& ctx, const std::string& trigger_type, const std::string& client_ip,
                                 const std::string& user_id, const std::string& project_id, entity::Command cmd,
                                 std::optional<Context::Clock::duration> bound) {
  AttemptContexts attempt(ctx, bound);
  Outcome outcome;
  outcome.log = CommandLogEntry(client_ip, user_id, cmd);
  outcome.success_desc = "指令执行成功";
  outcome.table_id = cmd.Table;
  outcome.record_id = cmd.TableData;

  // The steps sit in a lambda so that each early return still leads to the one call of finish
  // below, which needs the outcome of failed attempts too.
  auto steps = [&]() -> errors::Result<json> {
    // The steps before the send (see AttemptContexts).
    const Context& prep = attempt.Prepare();
    auto table = readTable(prep, project_id, cmd.Table);
    if (!table) return errors::Fail(table.error());
    // Made anew for each attempt; the same number goes to storeInstruct and to the driver, which
    // ties the stored instruct to the request sent.
    const std::string serial_no = ids::NewUUID();
    entity::DriverInstructSchema instruct;
    instruct.ID = ids::NewObjectID();
    instruct.User = {{"id", user_id}};
    instruct.Table = {{"id", table->ID}};
    // One object in an array, such as [{"id": "r1"}], the same shape batchRun stores for many
    // records.
    instruct.TableData = json::array({{{"id", cmd.TableData}}});
    instruct.Command_ = cmd;
    instruct.Time = timex::FormatRFC3339(timex::Now());
    // Stored before the record and the definition are looked up, so a command that fails on either
    // has its instruct stored already, with the parameters as received.
    if (auto e = storeInstruct(prep, project_id, std::move(instruct), serial_no, outcome)) return errors::Fail(e);

    auto record = readRecord(prep, project_id, cmd.Table, cmd.TableData);
    if (!record) return errors::Fail(errors::Wrapf(record.error(), 400, 130010039, "{}", record.error().Text()));
    // The read can succeed and still give no record. Both cases must be ruled out before the
    // double dereference below.
    if (!*record) return errors::Fail(errors::New400f(130010040, "未查询到 {} 设备 {} 记录", cmd.Table, cmd.TableData));

    bool own_params = false;
    auto definition = command(*table, **record, cmd, own_params);
    if (!definition) return definition;
    logger::WithContext(prep).Debugf("处理后查询到的指令信息为: {}", logger::Lazy([&] { return definition->dump(); }));
    auto script_err = RunParamsScript(prep, Script.get(), *definition);
    // Done before the script's error is returned, so that after a failed script the log still
    // shows the parameters as far as they were rewritten. Parameters converted by a number
    // definition are not copied back: the log and the triggers keep the received values.
    if (own_params) {
      // The command carries the parameters it sent, as rewritten by the script, into the
      // flow triggers and the platform log.
      cmd.Params = (*definition)["params"];
      outcome.log["data"]["params"] = cmd.Params;
    }
    if (script_err) return errors::Fail(script_err);

    std::string encoded;
    try {
      // An exception is turned into an error here because it would otherwise leave run without
      // passing through finish.
      encoded = httpx::EncodeJSON(*definition);
    } catch (const std::exception& e) {
      return errors::Fail(errors::Wrapf(errors::Error::New(e.what()), 400, 130010036, "{}", e.what()));
    }
    // Comes before the serving instance is looked up, so the "send" trigger is called even if the
    // driver then cannot be reached, and again on each retry that gets this far.
    trigger(prep, trigger_type, project_id, user_id, cmd.Table, cmd.TableData, json(cmd), "send");
    auto instance = servingInstance(prep, project_id, cmd.Table);
    if (!instance) return errors::Fail(instance.error());
    return GrpcRun(attempt.Wait(), *instance, cmd.Table, cmd.TableData, serial_no, encoded, project_id);
  };

  auto result = steps();
  // Taken after the steps because they may have rewritten cmd.Params; a copy made earlier would
  // carry the old values.
  outcome.document = json(cmd);
  finish(ctx, trigger_type, project_id, user_id, outcome, result ? errors::Error() : result.error());
  return result;
}

}  // namespace tavren::bll
