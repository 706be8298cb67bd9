// A log argument made only when its entry is written.
//
//   log.Debugf("指令信息为: {}", logger::Lazy([&] { return definition.dump(); }));
//
// costs nothing at a level that drops the entry, where `definition.dump()` as the argument
// would be built and thrown away: the logger formats its arguments only after the level
// check. `make` returns a text (anything convertible to std::string_view).
#pragma once

#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace tavren::logger {

template <class F>
struct LazyText {
  F make;
};

template <class F>
LazyText<F> Lazy(F make) {
  return LazyText<F>{std::move(make)};
}

}  // namespace tavren::logger

template <class F>
struct fmt::formatter<tavren::logger::LazyText<F>> : fmt::formatter<std::string_view> {
  template <class FormatContext>
  auto format(const tavren::logger::LazyText<F>& lazy, FormatContext& ctx) const {
    const auto text = lazy.make();
    return fmt::formatter<std::string_view>::format(std::string_view(text), ctx);
  }
};
