/*
 * Turns a dispatch's answer into the message sent between replicas, and back again. A success
 * travels as JSON text. A numbered error travels field by field, and a plain error only as its
 * text. The `numbered` flag set while encoding picks the matching branch while decoding, so both
 * directions must change together.
 */
#include "internal/cluster/outcome_codec.h"

namespace tavren::cluster {
namespace {

void EncodeFailure(const errors::Error& err, driver::cluster::Failure& out) {
  if (const auto* r = err.Response()) {
    out.set_numbered(true);
    out.set_code(r->Code);
    out.set_message(r->Message);
    out.set_status(r->StatusCode);
    out.set_field(r->Field);
    if (!r->Data.is_null()) out.set_data(r->Data.dump());
    if (r->ERR) out.set_text(r->ERR.Text());
    return;
  }
  out.set_text(err.Text());
}

errors::Error DecodeFailure(const driver::cluster::Failure& f) {
  if (!f.numbered()) return errors::Error::New(f.text());
  errors::ResponseError r;
  r.Code = f.code();
  r.Message = f.message();
  r.StatusCode = f.status();
  r.Field = f.field();
  if (!f.data().empty()) r.Data = nlohmann::json::parse(f.data(), nullptr, false);
  // Parsing without exceptions yields a discarded value on bad text. Turning that into null loses
  // only the data, and the code, message and status still arrive.
  if (r.Data.is_discarded()) r.Data = nullptr;
  if (!f.text().empty()) r.ERR = errors::Error::New(f.text());
  return errors::Error(std::move(r));
}

}  // namespace

driver::cluster::Outcome EncodeOutcome(const errors::Result<nlohmann::json>& result) {
  driver::cluster::Outcome out;
  if (result) {
    // Numbers keep their kind through the text: 5 stays 5, 2.5 stays 2.5.
    out.set_result(result->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  } else {
    EncodeFailure(result.error(), *out.mutable_failure());
  }
  return out;
}

errors::Result<nlohmann::json> DecodeOutcome(const driver::cluster::Outcome& outcome) {
  // The failure is checked first because an outcome that carries one has no result text to parse.
  if (outcome.has_failure()) return errors::Fail(DecodeFailure(outcome.failure()));
  auto doc = nlohmann::json::parse(outcome.result(), nullptr, false);
  if (doc.is_discarded()) return errors::Fail(errors::Error::New("the replica's answer is not JSON"));
  return doc;
}

}  // namespace tavren::cluster
