// Reading the operation service's answers: a success body decoded into a document, or the
// refusal ({"error": {"code", "message"}}) turned into a numbered error of the caller.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "apiclient/operation.h"
#include "internal/model/entity/documents.h"
#include "service/errors/errors.h"

namespace tavren::bll {

// `text` read as a T; the decoder's error when it does not fit.
template <class T>
errors::Result<T> DecodeOperationBody(const std::string& text) {
  try {
    return nlohmann::json::parse(text).get<T>();
  } catch (const std::exception& e) {
    return errors::Fail(errors::Error::New(e.what()));
  }
}

// The error for an answer with a status outside 200..204: `refused_code` with the message
// of the answer's `error`, or `undecodable_code` with the decoder's text when the body is no
// ErrorResult.
inline errors::Error OperationRefusal(const apiclient::OperationAnswer& answer, int undecodable_code,
                                      int refused_code) {
  auto refusal = DecodeOperationBody<entity::ErrorResult>(answer.Body);
  if (!refusal) {
    return errors::Wrapf(refusal.error(), 400, undecodable_code, "{}", refusal.error().Text());
  }
  return errors::New400Response(refused_code, refusal->Message);
}

}  // namespace tavren::bll
