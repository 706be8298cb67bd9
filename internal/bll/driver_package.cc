// Driver packages: the installable packages, installing one for an instance and following
// the installation. The operation service does the work; these calls sign the request,
// forward it and relay the answer.
#include <fmt/format.h>

#include "internal/bll/driver.h"
#include "internal/bll/operation_answer.h"
#include "service/httpx/respond.h"

namespace tavren::bll {
namespace {

using nlohmann::json;

// The error codes of the package calls.
constexpr int kSignFailed = 130010045;
constexpr int kUndecodable = 130010046;
constexpr int kRefused = 130010047;
constexpr int kUnreachable = 130010048;

errors::Error Wrap(const errors::Error& cause, int code) { return errors::Wrapf(cause, 400, code, "{}", cause.Text()); }

// One signed request to the operation service, its success body read as a T.
template <class T>
errors::Result<T> Call(const apiclient::OperationClient* ops, const Context& ctx, std::string_view method,
                       std::string_view path, std::string_view extra_query = {}, std::string_view body = {}) {
  if (ops == nullptr) return errors::Fail(Wrap(errors::Error::New("未配置运维服务"), kUnreachable));
  auto query = ops->SignedQuery();
  if (!query) return errors::Fail(Wrap(query.error(), kSignFailed));
  std::string full_query = *query;
  if (!extra_query.empty()) full_query += "&" + std::string(extra_query);
  auto answer = ops->Send(ctx, method, path, full_query, body);
  if (!answer) return errors::Fail(Wrap(answer.error(), kUnreachable));
  if (!answer->Ok()) return errors::Fail(OperationRefusal(*answer, kUndecodable, kRefused));
  // A success whose body is not the documented document is an unreadable answer too.
  auto decoded = DecodeOperationBody<T>(answer->Body);
  if (!decoded) return errors::Fail(Wrap(decoded.error(), kUndecodable));
  return decoded;
}

}  // namespace

errors::Result<std::pair<std::int64_t, std::vector<entity::DriverInfo>>> Driver::Query(const Context& ctx,
                                                                                        const std::string& project_id) {
  // A JSON null reads as an empty list.
  auto packages = Call<json>(Operation.get(), ctx, "GET", "/api/backend/driver",
                             "projectId=" + apiclient::OperationClient::Escape(project_id));
  if (!packages) return errors::Fail(packages.error());
  std::vector<entity::DriverInfo> list;
  if (!packages->is_null()) {
    try {
      list = packages->get<std::vector<entity::DriverInfo>>();
    } catch (const std::exception& e) {
      return errors::Fail(errors::New400Response(kUndecodable, e.what()));
    }
  }
  const auto count = static_cast<std::int64_t>(list.size());
  return std::pair{count, std::move(list)};
}

errors::Result<entity::InstallInfo> Driver::GetInstallInfo(const Context& ctx, const std::string& id) {
  // One path segment of the operation service, escaped: "." and ".." would still name
  // another path (its parent), so they are refused with what holds "/" or nothing.
  if (id.empty() || id == "." || id == ".." || id.find('/') != std::string::npos) {
    const std::string what = fmt::format("installation id {} is not a path segment", json(id).dump());
    return errors::Fail(httpx::ParseJSONError("解析请求参数发生错误 - " + what, what));
  }
  return Call<entity::InstallInfo>(Operation.get(), ctx, "GET",
                                   "/api/backend/installInfo/" + apiclient::OperationClient::Escape(id));
}

errors::Result<std::string> Driver::Install(const Context& ctx, const entity::DriverInstallParam& param) {
  if (param.InstanceId.empty()) return errors::Fail(errors::New400Response(130010049, "实例id为空"));
  auto result = Call<entity::IDResult>(Operation.get(), ctx, "POST", "/api/backend/driver/install", {},
                                       json(param).dump());
  if (!result) return errors::Fail(result.error());
  // Without an id the installation cannot be followed: not a success.
  if (result->ID.empty()) return errors::Fail(errors::New400Response(kUndecodable, "安装结果缺少id"));
  return result->ID;
}

}  // namespace tavren::bll
