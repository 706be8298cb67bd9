// RecordHandlers: the six handlers of a record family (query, get, create, update, replace,
// delete), written once for the four families: instances, instruction records, instruction
// logs and driver events.
//
// `Service` offers, each with the request's Context and project:
//   QueryPages(ctx, project, QueryOption) -> Result<model::ListPages<Schema>>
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

#include "internal/model/entity/schemas.h"
#include "internal/model/model/list_pages.h"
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

  // GET group?query=<QueryOption JSON>: the list, with the total in the header "Count". A
  // list longer than a page is sent page by page as it is read (httpx::ResJSONPages).
  void Query(httpx::Request& r) const {
    const std::string project = httpx::GetProjectID(r);
    auto option = sqlstore::ParseQueryOption(r.Query("query"));
    if (!option) return httpx::ResError(r, errors::Wrapf(option.error(), 400, kQueryCode, "{}", option.error().Text()));
    auto found = service_->QueryPages(r.Context(), project, *option);
    if (!found) return httpx::ResError(r, found.error());
    r.SetHeader("Count", std::to_string(found->count));
    if (!found->next) {
      if constexpr (kWritesText) return httpx::ResJSONText(r, 200, ListText(found->first));
      return httpx::ResJSON(r, 200, found->first);
    }
    httpx::ResJSONPages(r, 200, Documents(std::move(found->first)),
                        [next = std::move(found->next)]() -> errors::Result<std::vector<nlohmann::json>> {
                          auto page = next();
                          if (!page) return errors::Fail(page.error());
                          return Documents(std::move(*page));
                        });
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
  // Schemas with a text form of their own (entity::AppendJSON) are answered from it, without
  // building the list's document.
  static constexpr bool kWritesText = requires(std::string& out, const Schema& s) { entity::AppendJSON(out, s); };

  // The dump of the list's document.
  static std::string ListText(const std::vector<Schema>& list) {
    std::string out = "[";
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i > 0) out += ',';
      entity::AppendJSON(out, list[i]);
    }
    out += ']';
    return out;
  }

  static std::vector<nlohmann::json> Documents(std::vector<Schema> page) {
    std::vector<nlohmann::json> out;
    out.reserve(page.size());
    for (auto& s : page) out.emplace_back(std::move(s));
    return out;
  }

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
