/*
 * Turns HTTP requests into calls on DriverBll and writes back the result or the error. Handlers
 * that act for a user go through ForUser, which gathers the caller's values and hands them to a
 * lambda; the others read what they need from the request themselves. An error is answered and the
 * handler returns at once, so later steps can rely on the earlier ones having succeeded.
 */
#include "internal/api/driver.h"

#include "internal/api/request_values.h"
#include "internal/model/entity/documents.h"
#include "service/httpx/respond.h"

namespace tavren::api {
namespace {

// Answers `result` as JSON with status 200, or its error.
template <class T>
void Answer(httpx::Request& r, const errors::Result<T>& result) {
  if (!result) return httpx::ResError(r, result.error());
  httpx::ResJSON(r, 200, *result);
}

}  // namespace

// T appears in no argument, so callers must name it, as in ForUser<entity::Command>. `call` runs
// before this function returns, which is why the lambdas may capture `r` by reference.
template <class T, class Call>
void Driver::ForUser(httpx::Request& r, Call&& call) const {
  const std::string trigger = TriggerType(r);
  T body;
  // The body is read before the token: a request with both a bad body and a bad token gets the
  // body's error.
  if (auto e = httpx::ParseJSON(r, body)) return httpx::ResError(r, e);
  const std::string project = httpx::GetProjectID(r);
  auto user = UserID(*Auth, r);
  if (!user) return httpx::ResError(r, user.error());
  Answer(r, call(trigger, ClientIP(r), project, *user, body));
}

void Driver::Reload(httpx::Request& r) const {
  if (auto e = DriverBll->Reload(r.Context(), "", httpx::GetProjectID(r), r.Param("id"))) {
    return httpx::ResError(r, e);
  }
  httpx::ResOK(r);
}

void Driver::FindDrivers(httpx::Request& r) const {
  // Looked up by project name, as in Status, where the other handlers pass the project id.
  httpx::ResJSON(r, 200, DriverBll->ClusterDrivers(r.Context(), httpx::GetProjectName(r)));
}

void Driver::Status(httpx::Request& r) const {
  httpx::ResJSON(r, 200, DriverBll->ClusterDriverStatus(r.Context(), httpx::GetProjectName(r)));
}

void Driver::Run(httpx::Request& r) const {
  ForUser<entity::Command>(r, [&](const auto& trigger, const auto& ip, const auto& project, const auto& user,
                                  const auto& command) {
    return DriverBll->Run(r.Context(), trigger, ip, project, user, command);
  });
}

void Driver::BatchRun(httpx::Request& r) const {
  ForUser<entity::BatchRunConfig>(r, [&](const auto& trigger, const auto& ip, const auto& project,
                                         const auto& user, const auto& config) {
    // The user goes before the project here, the reverse of Run and WriteTag; both are strings in
    // this lambda, so take care when copying a call.
    return DriverBll->BatchRun(r.Context(), trigger, ip, user, project, config);
  });
}

void Driver::GetBatchRunLog(httpx::Request& r) const {
  // A batch is read in the project that started it.
  httpx::ResJSON(r, 200, DriverBll->GetBatchRunLog(r.Context(), httpx::GetProjectID(r), r.Param("id")));
}

void Driver::WriteTag(httpx::Request& r) const {
  ForUser<entity::WriteTag>(r, [&](const auto& trigger, const auto& ip, const auto& project, const auto& user,
                                   const auto& tag) {
    return DriverBll->WriteTag(r.Context(), trigger, ip, project, user, tag);
  });
}

void Driver::Schema(httpx::Request& r) const {
  auto schema = DriverBll->Schema(r.Context(), httpx::GetProjectID(r), r.Param("id"));
  if (!schema) return httpx::ResError(r, schema.error());
  // Has to come before the Write, which moves the text out of `schema`.
  r.SetContext(r.Context().WithValue(std::string(httpx::kResBodyKey), *schema));
  r.Write(200, "application/javascript; charset=UTF-8", std::move(*schema));
  r.Abort();
}

void Driver::Debug(httpx::Request& r) const {
  // The server reads the body when it is first asked for: it can fail here (too large, the
  // client left or was too slow).
  const std::string& body = r.Body();
  if (const auto& e = r.BodyError()) {
    // Keeps the text of the read error but answers it under status 400 and code 130010007.
    return httpx::ResError(r, errors::Wrapf(e, 400, 130010007, "{}", e.Text()));
  }
  Answer(r, DriverBll->Debug(r.Context(), httpx::GetProjectID(r), r.Param("id"), body));
}

void Driver::Query(httpx::Request& r) const {
  auto packages = DriverBll->Query(r.Context(), httpx::GetProjectID(r));
  if (!packages) return httpx::ResError(r, packages.error());
  // The count travels in a header, set before the body is written, so the body stays a plain list.
  r.SetHeader("Count", std::to_string(packages->first));
  httpx::ResJSON(r, 200, packages->second);
}

void Driver::GetInstallInfo(httpx::Request& r) const {
  Answer(r, DriverBll->GetInstallInfo(r.Context(), r.Param("id")));
}

void Driver::Install(httpx::Request& r) const {
  entity::DriverInstallParam param;
  if (auto e = httpx::ParseJSON(r, param)) return httpx::ResError(r, e);
  // Assigned after parsing, so the request's project replaces a ProjectId sent in the body.
  param.ProjectId = httpx::GetProjectID(r);
  // The installation goes on when the caller leaves.
  auto id = DriverBll->Install(Context::Background(), param);
  if (!id) return httpx::ResError(r, id.error());
  httpx::ResJSON(r, 200, httpx::IDResult{*id});
}

}  // namespace tavren::api
