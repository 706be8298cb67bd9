// The platform's command calls (ChangeCommand, BatchCommand) and the driver's record update
// (UpdateTableData).
#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "apiclient/metadata.h"
#include "internal/grpc/provider/driver_provider.h"
#include "internal/model/entity/documents.h"
#include "service/jsonx/jsonx.h"
#include "service/httpx/respond.h"

namespace tavren::provider {

// The handler keeps its own share of the token checker but only a reference to `data`. So `data`
// must be a field of the request message, which gRPC keeps until the call finishes; a temporary
// string would dangle by the time the handler runs. As the template is defined in this source
// file, the command calls that use it have to be here too.
template <class Doc, class Operation>
grpc::ServerUnaryReactor* DriverProvider::serveCommand(grpc::CallbackServerContext* ctx, std::string method,
                                                       const google::protobuf::Message* request,
                                                       const std::string& data, api::Response* response,
                                                       Operation operation) {
  return app::ServeUnary(
      chain_, ctx, std::move(method), request, response,
      [auth = deps_.Auth, &data, operation = std::move(operation)](app::UnaryCall& call) {
        if (!auth) return grpc::Status(grpc::StatusCode::UNIMPLEMENTED, "not served here");
        if (!call.HasMetadata()) return call.Fail(errors::Error::New("无法获取元数据"));
        // An absent entry and an empty one are treated alike: both become an empty string and are
        // refused further down.
        const std::string token = call.FirstMetadata("authorization").value_or("");
        const std::string project = call.FirstMetadata(apiclient::kProjectKey).value_or("");
        if (token.empty()) return call.Fail(errors::Error::New("无Token认证信息"));
        auto claims = auth->ParseUserID(call.ctx, token);
        if (!claims) return call.Fail(claims.error());
        // Tested only after the token has been accepted, so a call with a bad token and no project
        // gets the token's error.
        if (project.empty()) return call.Fail(errors::Error::New("无项目信息"));
        Doc doc;
        // Parsing and the conversion to Doc both report bad input by throwing; either one fails
        // the call before the operation has started.
        try {
          jsonx::Parse(data).get_to(doc);
        } catch (const std::exception& e) {
          return call.Fail(errors::Newf("unmarshal req data err,{}", e.what()));
        }
        auto result = operation(call.ctx, project, claims->UserID, doc);
        if (!result) return call.Fail(result.error());
        std::string encoded;
        // The operation has already run at this point, so an encoding error fails the call without
        // undoing the command. The caller cannot take this error to mean that nothing was
        // executed.
        try {
          encoded = httpx::EncodeJSON(nlohmann::json(*result));
        } catch (const std::exception& e) {
          return call.Fail(errors::Newf("marshal run result err,{}", e.what()));
        }
        auto* reply = static_cast<api::Response*>(call.reply);
        reply->set_status(true);
        reply->set_code(200);
        reply->set_result(std::move(encoded));
        return grpc::Status::OK;
      });
}

grpc::ServerUnaryReactor* DriverProvider::ChangeCommand(grpc::CallbackServerContext* ctx,
                                                        const api::UpdateRequest* request, api::Response* response) {
  // The document type is given explicitly because no argument lets the compiler deduce it. The
  // lambda copies the shared pointer instead of capturing `this`, which keeps the object it calls
  // alive until the handler is done.
  return serveCommand<entity::Command>(
      ctx, "/driver.DriverService/ChangeCommand", request, request->data(), response,
      [bll = deps_.DriverBll](const Context& c, const std::string& project, const std::string& user,
                              const entity::Command& command) {
        return bll->Run(c, "service", "", project, user, command);
      });
}

grpc::ServerUnaryReactor* DriverProvider::BatchCommand(grpc::CallbackServerContext* ctx,
                                                       const api::CreateRequest* request, api::Response* response) {
  // Takes the same path as ChangeCommand with another document type. The answer passes through the
  // same JSON encoding, so a batch id b1 arrives in `result` as "b1", quotes included.
  return serveCommand<entity::BatchRunConfig>(
      ctx, "/driver.DriverService/BatchCommand", request, request->data(), response,
      [bll = deps_.DriverBll](const Context& c, const std::string& project, const std::string& user,
                              const entity::BatchRunConfig& config) {
        return bll->BatchRun(c, "service", "", user, project, config);
      });
}

// The project comes from the request message here, not from the call's metadata as in the command
// calls, and no user id is passed on.
grpc::ServerUnaryReactor* DriverProvider::UpdateTableData(grpc::CallbackServerContext* ctx,
                                                          const driver::Request* request, driver::Response* response) {
  return app::ServeUnary(
      chain_, ctx, "/driver.DriverService/UpdateTableData", request, response,
      [platform = deps_.Platform](app::UnaryCall& call) {
        if (!platform) return grpc::Status(grpc::StatusCode::UNIMPLEMENTED, "not served here");
        const auto* req = static_cast<const driver::Request*>(call.request);
        entity::DriverTableData update;
        try {
          jsonx::Parse(req->data()).get_to(update);
        } catch (const std::exception& e) {
          // The parser's own text is the error, without the prefix the command calls put before
          // theirs.
          return call.Fail(errors::Error::New(e.what()));
        }
        nlohmann::json record;
        // Into(record) gives the client a decoder that writes into `record`, which is read only
        // after the error check has passed.
        auto updated = platform->UpdateTableData(call.ctx, req->project(), update.Table, update.ID, update.Data,
                                                 apiclient::Into(record));
        if (!updated) return call.Fail(updated.error());
        auto* reply = static_cast<driver::Response*>(call.reply);
        reply->set_status(true);
        reply->set_code(200);
        reply->set_result(httpx::EncodeJSON(record));
        return grpc::Status::OK;
      });
}

}  // namespace tavren::provider
