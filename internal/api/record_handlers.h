// RecordHandlers: the six handlers of a record family (query, get, create, update, replace,
// delete), written once for the four families: instances, instruction records, instruction
// logs and driver events.
//
// `Service` offers, each with the request's Context and project:
//   Query(ctx, project, QueryOption)   -> Result<pair<int64_t, vector<Schema>>>
//   Get(ctx, project, id)              -> Result<Schema>
//   Create(ctx, project, Schema&)      -> Error (fills the schema's ID); see CreateWith
//   Update/Replace(ctx, project, id, Schema&) -> Error
//   Delete(ctx, project, id)           -> Error
// Every failure of the service is answered through ResError with its own status and code.
//
// Thread safety: handlers run concurrently and share only the service.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "service/errors/errors.h"
#include "service/httpx/request.h"
#include "service/httpx/respond.h"
#include "service/sqlstore/query.h"

namespace tavren::api {

// `kQueryCode`: the family's error code for a `query` parameter that does not decode.
template <class Service, class Schema, int kQueryCode>
class RecordHandlers {
 public:
  explicit RecordHandlers(std::shared_ptr<Service> service) : service_(std::move(service)) {}

  // GET group?query=<QueryOption JSON>: the list, with the total in the header "Count".
  void Query(httpx::Request& r) const {
    const std::string project = httpx::GetProjectID(r);
    auto option = sqlstore::ParseQueryOption(r.Query("query"));
    if (!option) return httpx::ResError(r, errors::Wrapf(option.error(), 400, kQueryCode, "{}", option.error().Text()));
    auto found = service_->Query(r.Context(), project, *option);
    if (!found) return httpx::ResError(r, found.error());
    r.SetHeader("Count", std::to_string(found->first));
    httpx::ResJSON(r, 200, found->second);
  }

  // GET group/:id
  void Get(httpx::Request& r) const {
    auto found = service_->Get(r.Context(), httpx::GetProjectID(r), r.Param("id"));
    if (!found) return httpx::ResError(r, found.error());
    httpx::ResJSON(r, 200, *found);
  }

  // POST group: {"InsertedID": id} of the new record.
  void Create(httpx::Request& r) const {
    CreateWith(r, [this](httpx::Request& req, const std::string& project, Schema& s) {
      return service_->Create(req.Context(), project, s);
    });
  }
  // Create for a family whose service needs more than the record: `create(r, project,
  // schema)` reads what else it needs from the request and calls the service, after the body
  // has been read.
  template <class CreateFn>
  void CreateWith(httpx::Request& r, CreateFn&& create) const {
    Schema s;
    if (auto e = httpx::ParseJSON(r, s)) return httpx::ResError(r, e);
    const std::string project = httpx::GetProjectID(r);
    if (auto e = create(r, project, s)) return httpx::ResError(r, e);
    httpx::ResJSON(r, 200, httpx::InsertedIDResult{s.ID});
  }

  // PATCH group/:id: the record's set fields.
  void Update(httpx::Request& r) const { Write(r, &Service::Update); }
  // PUT group/:id: every field of the record.
  void Replace(httpx::Request& r) const { Write(r, &Service::Replace); }

  // DELETE group/:id
  void Delete(httpx::Request& r) const {
    if (auto e = service_->Delete(r.Context(), httpx::GetProjectID(r), r.Param("id"))) return httpx::ResError(r, e);
    httpx::ResOK(r);
  }

 private:
  template <class Op>
  void Write(httpx::Request& r, Op op) const {
    Schema s;
    if (auto e = httpx::ParseJSON(r, s)) return httpx::ResError(r, e);
    if (auto e = ((*service_).*op)(r.Context(), httpx::GetProjectID(r), r.Param("id"), s)) {
      return httpx::ResError(r, e);
    }
    httpx::ResOK(r);
  }

  const std::shared_ptr<Service> service_;
};

}  // namespace tavren::api
