// Writing a record given in its API form: convert it, then store it through the model.
#pragma once

#include <string>
#include <utility>

#include "service/context/context.h"
#include "service/errors/errors.h"

namespace tavren::bll {

// A conversion's result as a Result, whether the conversion can fail or not.
template <class T>
errors::Result<T> AsResult(errors::Result<T> r) {
  return r;
}
template <class T>
errors::Result<T> AsResult(T r) {
  return r;
}

// Converts `s` and creates the record through `model`; `s.ID` is then the stored id (the
// one given, or the one the model generated). Returns the first error.
template <class Model, class Schema>
[[nodiscard]] errors::Error CreateFromSchema(Model& model, const Context& ctx, const std::string& project, Schema& s) {
  auto record = AsResult(s.ToEntity());
  if (!record) return record.error();
  if (auto e = model.Create(ctx, project, &*record)) return e;
  s.ID = record->ID;
  return {};
}

// Converts `s` and hands the record to `write` (a model's Update or Replace of one id).
// Returns the first error.
template <class Schema, class Write>
[[nodiscard]] errors::Error WriteFromSchema(const Schema& s, Write write) {
  auto record = AsResult(s.ToEntity());
  if (!record) return record.error();
  auto n = write(std::move(*record));
  return n ? errors::Error{} : n.error();
}

}  // namespace tavren::bll
