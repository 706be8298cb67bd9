// The token middlewares: the HTTP one in front of the route table, the unary gRPC one as the
// outermost interceptor of the gRPC server.
//
// Both verify the caller's token with the authenticator (service/auth) and exchange a token
// issued to the platform's service management ("spm") for a project token of the root user,
// so that everything behind them sees a project token.
//
// Thread safety: the returned middlewares may run on many requests and calls at once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "service/app/unary.h"
#include "service/auth/auth.h"
#include "service/httpx/request.h"

namespace tavren::middleware {

// A skip rule: true lets the request pass the token middleware unchecked.
using Skipper = std::function<bool(const httpx::Request&)>;
using UnarySkipper = std::function<bool(const app::UnaryCall&)>;

// HTTP. Per request, unless a skip rule holds:
//   - no token (httpx::GetToken): a request for a route of the table answers ErrNotToken
//     (401, code 401, "未找到令牌"); any other request (a path without a route, the API
//     document viewer) goes on unchecked;
//   - a token that ParseUserID refuses answers that error;
//   - any token but "spm" must be bound to the request's project (GetProjectID): a token of
//     another project answers 401, code 100010002, "请求项目id与认证中项目id不一致";
//   - an "spm" token is replaced, in the request's "Authorization" header, by a new project
//     token for the request's project (GetProjectID) whose subject is `root_user`.
httpx::HandlerFunc TokenMiddleware(std::shared_ptr<auth::Auther> auther, std::string root_user,
                                   std::vector<Skipper> skippers);

// gRPC, unary calls (the gRPC form of TokenMiddleware; a name of its own, as the two forms
// take the same arguments). Per call, unless a skip rule holds: the token is the first metadata
// value of "authorization" (taken whole), the project the first of "x-request-project".
// Failures end the call with a gRPC error carrying these texts: "无法获取元数据" (no
// metadata), "元数据中无Token认证信息" (no token), the authenticator's error,
// "元数据中无项目id信息" and "元数据中项目id与认证中项目id不一致" (a project token without
// the project, or for another project), "未知token类型" (neither "project" nor "spm"). An
// "spm" token runs the call with its metadata replaced by exactly "x-request-project" and
// "authorization" (a new project token of `root_user`, without "Bearer ").
app::UnaryMiddleware UnaryTokenMiddleware(std::shared_ptr<auth::Auther> auther, std::string root_user,
                                     std::vector<UnarySkipper> skippers);

// True for calls whose full method name starts with one of `prefixes`.
UnarySkipper AllowOperationSkipper(std::vector<std::string> prefixes);

}  // namespace tavren::middleware
