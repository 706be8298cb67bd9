/*
 * Routes each request by its document kind to one platform client call and reduces the outcome to
 * an error whose text starts with a prefix naming the failed call. Documents travel back through
 * the caller's `result` decoder, which is handed on to the client, so the return value carries
 * success or failure, plus a count for Query.
 */
#include "apiclient/data_aquisition.h"

namespace tavren::apiclient {
namespace {

// Drops the value of a successful result. On failure the prefix goes straight in front of the
// cause with nothing between, which is why each prefix ends in its own comma: a cause "timeout"
// for a user read gives "调用用户详情grpc错误,timeout". Only the text of the cause survives in the new
// error.
template <class T>
errors::Error Check(const errors::Result<T>& r, std::string_view what) {
  if (r) return {};
  return errors::Error::New(fmt::format("{}{}", what, r.error().Text()));
}

}  // namespace

errors::Error DataAquisitionClient::Get(const Context& ctx, const std::string& kind, const std::string& project,
                                        const std::string& id, const Decoder& result) {
  if (kind == "table") return Check(client_->GetTableSchema(ctx, project, id, result), "调用工作表详情grpc错误,");
  if (kind == "user") return Check(client_->GetUser(ctx, project, id, result), "调用用户详情grpc错误,");
  if (kind == "dept") return Check(client_->GetDept(ctx, project, id, result), "调用部门详情grpc错误,");
  if (kind == "systemVariable")
    return Check(client_->GetSystemVariable(ctx, project, id, result), "调用系统变量详情grpc错误,");
  // No call was made and `result` has not run, so whatever the caller decodes into keeps its
  // earlier content.
  return {};
}

errors::Error DataAquisitionClient::GetData(const Context& ctx, const std::string& project, const std::string& table,
                                            const std::string& id, const Decoder& result) {
  return Check(client_->GetTableData(ctx, project, table, id, result), "调用工作表记录详情grpc错误,");
}

errors::Result<std::int64_t> DataAquisitionClient::Query(const Context& ctx, const std::string& kind,
                                                         const std::string& project, const nlohmann::json& query,
                                                         const Decoder& result) {
  // This 0 looks the same as a flow query that counted nothing.
  if (kind != "flow") return 0;
  auto count = client_->QueryFlow(ctx, project, query, result);
  // Check would discard the count, so the prefix is added here by hand.
  if (!count) return errors::Fail(errors::Newf("调用流程grpc错误,{}", count.error().Text()));
  return *count;
}

errors::Error DataAquisitionClient::QueryData(const Context& ctx, const std::string& project,
                                              const std::string& table, const nlohmann::json& query,
                                              const Decoder& result) {
  return Check(client_->QueryTableData(ctx, project, table, query, result), "调用工作表记录grpc错误,");
}

errors::Error DataAquisitionClient::Update(const Context& ctx, const std::string& kind, const std::string& project,
                                           const std::string& id, const nlohmann::json& data,
                                           const Decoder& result) {
  if (kind != "flow") return {};
  return Check(client_->UpdateFlow(ctx, project, id, data, result), "调用流程修改grpc错误,");
}

}  // namespace tavren::apiclient
