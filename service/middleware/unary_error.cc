/*
 * Turns a failed unary call into a successful one whose reply message carries the error. The
 * middleware runs the handler, maps its error to a response record, logs it, picks a text in the
 * caller's language and writes the result into the reply by reflection. The returned status is
 * then OK, so clients have to read the reply's own fields to see the failure.
 */
#include <google/protobuf/descriptor.h>
#include <google/protobuf/reflection.h>

#include "service/logger/logger.h"
#include "service/middleware/grpc_middleware.h"

namespace tavren::middleware {
namespace {

namespace gp = google::protobuf;

constexpr std::string_view kLangMetadata = "lang";

// The record an error is answered with: the record itself, or a copy of the bad-request
// record carrying the error as cause and text.
errors::ResponseError RecordOf(const errors::Error& err) {
  if (!err) return errors::CopyRecord(errors::ErrInternalServer);
  // Returned by value, so the caller can fill in Message without changing the shared record.
  if (const auto* r = err.Response()) return *r;
  auto rec = errors::CopyRecord(errors::ErrBadRequest);
  rec.ERR = err;
  rec.Message = err.Text();
  return rec;
}

std::string CallLanguage(const app::UnaryCall& call) {
  if (call.server_context == nullptr) return std::string(i18n::kDefaultLanguage);
  const auto& md = call.server_context->client_metadata();
  auto it = md.find(grpc::string_ref(kLangMetadata.data(), kLangMetadata.size()));
  if (it == md.end() || it->second.empty()) return std::string(i18n::kDefaultLanguage);
  return std::string(it->second.data(), it->second.size());
}

}  // namespace

void FillErrorReply(gp::Message& reply, int code, const std::string& info, const std::string& detail) {
  const auto* desc = reply.GetDescriptor();
  const auto* refl = reply.GetReflection();
  auto field = [&](const char* name, gp::FieldDescriptor::CppType type) -> const gp::FieldDescriptor* {
    const auto* f = desc->FindFieldByName(name);
    // Null unless the field exists, is singular and has the expected type; a reply lacking a field
    // is simply filled less. That is why "code" can be tried as both int32 and int64.
    return f != nullptr && !f->is_repeated() && f->cpp_type() == type ? f : nullptr;
  };
  if (const auto* f = field("status", gp::FieldDescriptor::CPPTYPE_BOOL)) refl->SetBool(&reply, f, false);
  if (const auto* f = field("code", gp::FieldDescriptor::CPPTYPE_INT32)) refl->SetInt32(&reply, f, code);
  if (const auto* f = field("code", gp::FieldDescriptor::CPPTYPE_INT64)) refl->SetInt64(&reply, f, code);
  if (const auto* f = field("info", gp::FieldDescriptor::CPPTYPE_STRING)) refl->SetString(&reply, f, info);
  if (const auto* f = field("detail", gp::FieldDescriptor::CPPTYPE_STRING)) refl->SetString(&reply, f, detail);
  if (const auto* f = field("result", gp::FieldDescriptor::CPPTYPE_STRING)) refl->ClearField(&reply, f);
}

app::UnaryMiddleware UnaryErrorWith(std::shared_ptr<const i18n::Bundle> bundle) {
  return [bundle = std::move(bundle)](app::UnaryCall& call, const app::UnaryHandler& next) -> grpc::Status {
    grpc::Status status = next(call);
    if (status.ok()) return status;

    // The stored error is preferred because a bare gRPC status leaves only its message.
    errors::Error err = call.err ? call.err : errors::Error::New(status.error_message());
    errors::ResponseError rec = RecordOf(err);
    if (rec.ERR) {
      if (rec.Message.empty()) rec.Message = rec.ERR.Text();
      auto log = logger::WithContext(call.ctx);
      if (rec.StatusCode >= 500) {
        log.WithError(rec.ERR).Errorf("{}", rec.ERR.Text());
      } else if (rec.StatusCode >= 400) {
        log.Errorf("{}", rec.ERR.Text());
      }
    }
    std::string detail = err.Text();

    std::string lang = CallLanguage(call);
    int code = rec.Code;
    std::string info = rec.Message;
    // An unknown language or an absent bundle gives code 400 with the record's own message. A
    // known language that lacks a text for this code keeps both the record's code and its message.
    if (bundle && bundle->Has(lang)) {
      if (auto text = bundle->Translate(lang, rec.Code, rec.Data)) info = *text;
    } else {
      code = 400;
    }
    // Drops whatever the handler filled in before it failed, so no partial result travels with the
    // error.
    if (call.reply != nullptr) call.reply->Clear();
    if (call.reply != nullptr) FillErrorReply(*call.reply, code, info, detail);
    call.err = {};
    return grpc::Status::OK;
  };
}

errors::Result<app::UnaryMiddleware> UnaryError(const std::string& locale_dir) {
  auto bundle = i18n::Bundle::Load(locale_dir);
  if (!bundle) return errors::Fail(bundle.error());
  return UnaryErrorWith(std::make_shared<const i18n::Bundle>(std::move(*bundle)));
}

}  // namespace tavren::middleware
