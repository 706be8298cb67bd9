// Lists read and answered a page at a time, so that a list without `limit` never holds all
// its rows: the records come from the store's cursor (entity::RecordPages) one page at a
// time, each page is converted and joined, and the HTTP answer sends it before the next is
// read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "internal/model/entity/store.h"
#include "service/errors/errors.h"

namespace tavren::model {

// Records a list reads from the store per page. A list that ends within its first page is
// answered whole, as before pages existed.
inline constexpr std::size_t kListPage = 1000;

// A list: its count (when asked for), its first page and, when it goes on, a way to the
// pages after it.
template <class T>
struct ListPages {
  std::int64_t count = 0;
  std::vector<T> first;
  // The page after the last one given, an empty page once the list has ended. Null when
  // `first` holds the whole list.
  std::function<errors::Result<std::vector<T>>()> next;
};

// The list whose pages are `make(records)` for each page of `records`: the first page is
// read now. `make` takes a page of records (std::vector<R>&) and gives a page of the list
// (errors::Result<std::vector<T>>); it may run after the caller has returned, so it holds
// what it uses. `read_error` turns a failure to read records into the list's error.
template <class T, class R, class Make>
[[nodiscard]] errors::Result<ListPages<T>> Paginate(
    std::int64_t count, entity::RecordPages<R> records, Make make,
    std::function<errors::Error(const errors::Error&)> read_error = nullptr) {
  auto failed = [read_error](const errors::Error& e) { return read_error ? read_error(e) : e; };
  auto page = records.Next(kListPage);
  if (!page) return errors::Fail(failed(page.error()));
  const bool more = page->size() == kListPage;
  auto first = make(*page);
  if (!first) return errors::Fail(first.error());
  ListPages<T> list{count, std::move(*first), nullptr};
  if (more) {
    auto rest = std::make_shared<entity::RecordPages<R>>(std::move(records));
    list.next = [rest, make = std::move(make), failed]() mutable -> errors::Result<std::vector<T>> {
      auto page = rest->Next(kListPage);
      if (!page) return errors::Fail(failed(page.error()));
      if (page->empty()) return std::vector<T>();
      return make(*page);
    };
  }
  return list;
}

// The list whose pages are those of `list`, each changed in place by `change(page)`
// (returning an errors::Error).
template <class T, class Change>
[[nodiscard]] errors::Result<ListPages<T>> ChangePages(ListPages<T> list, Change change) {
  if (auto e = change(list.first)) return errors::Fail(e);
  if (list.next) {
    list.next = [next = std::move(list.next), change = std::move(change)]() mutable -> errors::Result<std::vector<T>> {
      auto page = next();
      if (!page) return page;
      if (auto e = change(*page)) return errors::Fail(e);
      return page;
    };
  }
  return list;
}

// The whole list, page after page, as (count, list).
template <class T>
[[nodiscard]] errors::Result<std::pair<std::int64_t, std::vector<T>>> WholeList(errors::Result<ListPages<T>> list) {
  if (!list) return errors::Fail(list.error());
  std::vector<T> all = std::move(list->first);
  while (list->next) {
    auto page = list->next();
    if (!page) return errors::Fail(page.error());
    if (page->empty()) break;
    all.insert(all.end(), std::make_move_iterator(page->begin()), std::make_move_iterator(page->end()));
  }
  return std::make_pair(list->count, std::move(all));
}

// A list's count and its records, read page by page.
template <class R>
using RecordList = std::pair<std::int64_t, entity::RecordPages<R>>;

template <class R>
[[nodiscard]] errors::Result<RecordList<R>> QueryRecordPages(sqlstore::Client& db, const Context& ctx,
                                                            const std::string& project,
                                                            const sqlstore::QueryOption& q) {
  auto found = entity::FindRecordPages<R>(db, ctx, project, q);
  if (!found) return errors::Fail(found.error());
  return RecordList<R>(found->second, std::move(found->first));
}

// Every record of a list at once, as (count, records).
template <class R>
[[nodiscard]] errors::Result<std::pair<std::int64_t, std::vector<R>>> AllRecords(errors::Result<RecordList<R>> list) {
  if (!list) return errors::Fail(list.error());
  auto records = list->second.Next(std::numeric_limits<std::size_t>::max());
  if (!records) return errors::Fail(records.error());
  return std::make_pair(list->first, std::move(*records));
}

}  // namespace tavren::model
