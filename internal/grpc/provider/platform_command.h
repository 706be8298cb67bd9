// The unary calls that other platform services make to run a command or a batch command.
// Both read the platform request metadata, check the caller's token once more themselves,
// decode the document of the call and answer the operation's result as JSON.
#pragma once

#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "api.pb.h"
#include "service/app/unary.h"
#include "service/auth/auth.h"
#include "service/errors/errors.h"

namespace tavren::provider {

// Who asks, as the call's metadata and token say.
struct PlatformCaller {
  std::string project_id;
  std::string user_id;
};

// Reads "authorization" and "x-request-project" of the call and resolves the token to a
// user: "无法获取元数据" without metadata, "无Token认证信息" without a token, the token
// checker's error for a rejected token, "无项目信息" without a project.
errors::Result<PlatformCaller> ReadPlatformCaller(auth::Auther& auth, const app::UnaryCall& call);

// Serves one platform command call: `data` decodes into a Doc ("unmarshal req data err,%s"
// when it does not), `operate(ctx, caller, doc)` runs it and its result is answered as JSON
// in an api.Response ("marshal run result err,%s" when it cannot be encoded).
template <class Doc, class Operate>
grpc::Status ServePlatformCommand(auth::Auther& auth, app::UnaryCall& call, const std::string& data,
                                  Operate&& operate) {
  auto caller = ReadPlatformCaller(auth, call);
  if (!caller) return call.Fail(caller.error());
  Doc doc;
  try {
    nlohmann::json::parse(data).get_to(doc);
  } catch (const std::exception& e) {
    return call.Fail(errors::Newf("unmarshal req data err,{}", e.what()));
  }
  auto result = operate(call.ctx, *caller, doc);
  if (!result) return call.Fail(result.error());
  std::string encoded;
  try {
    encoded = nlohmann::json(*result).dump();
  } catch (const std::exception& e) {
    return call.Fail(errors::Newf("marshal run result err,{}", e.what()));
  }
  auto* reply = static_cast<::api::Response*>(call.reply);
  reply->set_status(true);
  reply->set_code(200);
  reply->set_result(std::move(encoded));
  return grpc::Status::OK;
}

}  // namespace tavren::provider
