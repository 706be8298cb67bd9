#include "internal/bll/convert_value.h"

#include <gmpxx.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include <fmt/format.h>

namespace tavren::bll {
namespace {

using nlohmann::json;

// Exponents and decimal places beyond this change nothing for values that start from 64-bit
// floats (at most ~770 significant decimal places and magnitudes below 1e1300 here), and
// bounding them keeps a hostile "fixed" or "mod" from making GMP build giant powers of ten.
constexpr long kMaxPlaces = 2000;

mpz_class Pow10(unsigned long n) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, n);
  return p;
}

// A decimal text: [+-] digits [. digits] [(e|E) [+-] digits], at least one mantissa digit.
std::optional<mpq_class> ParseDecimal(std::string_view s) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::string digits;
  long scale = 0;
  bool seen_point = false;
  for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
    if (s[i] == '.' && !seen_point) {
      seen_point = true;
    } else if (s[i] >= '0' && s[i] <= '9') {
      digits.push_back(s[i]);
      if (seen_point) ++scale;
    } else {
      return std::nullopt;
    }
  }
  if (digits.empty()) return std::nullopt;
  long exponent = 0;
  if (i < s.size()) {
    auto rest = s.substr(i + 1);
    if (!rest.empty() && rest[0] == '+') rest.remove_prefix(1);
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), exponent);
    if (rest.empty() || ec != std::errc() || end != rest.data() + rest.size()) return std::nullopt;
    if (exponent > kMaxPlaces || exponent < -kMaxPlaces) return std::nullopt;
  }
  mpq_class v(mpz_class(digits, 10));
  const long shift = exponent - scale;
  if (shift >= 0) {
    v *= Pow10(static_cast<unsigned long>(shift));
  } else {
    v /= Pow10(static_cast<unsigned long>(-shift));
  }
  v.canonicalize();
  return negative ? mpq_class(-v) : v;
}

// The shortest decimal that reads back as `d` (fmt's shortest round-trip form).
mpq_class FromDouble(double d) { return *ParseDecimal(fmt::format("{}", d)); }

// Rounds to `places` decimal places (negative: to tens, hundreds, ...), halves away from zero.
mpq_class RoundPlaces(const mpq_class& v, long places) {
  places = std::clamp(places, -kMaxPlaces, kMaxPlaces);
  const mpz_class scale = Pow10(static_cast<unsigned long>(places >= 0 ? places : -places));
  const mpq_class t = places >= 0 ? mpq_class(v * scale) : mpq_class(v / scale);
  const mpq_class half_up = abs(t) + mpq_class(1, 2);
  mpz_class whole;
  mpz_fdiv_q(whole.get_mpz_t(), half_up.get_num_mpz_t(), half_up.get_den_mpz_t());
  if (sgn(t) < 0) whole = -whole;
  mpq_class out = places >= 0 ? mpq_class(whole, scale) : mpq_class(whole * scale);
  out.canonicalize();
  return out;
}

// The 64-bit float nearest to `v`. Every value built here is a terminating decimal, whose
// exact digits strtod rounds correctly.
double NearestDouble(const mpq_class& v) {
  mpz_class den = v.get_den();
  unsigned long twos = mpz_remove(den.get_mpz_t(), den.get_mpz_t(), mpz_class(2).get_mpz_t());
  unsigned long fives = mpz_remove(den.get_mpz_t(), den.get_mpz_t(), mpz_class(5).get_mpz_t());
  if (den != 1) return v.get_d();
  const unsigned long k = std::max(twos, fives);
  const mpz_class digits = v.get_num() * Pow10(k) / v.get_den();
  return std::strtod(fmt::format("{}e-{}", digits.get_str(), k).c_str(), nullptr);
}

// A whole float of at most 2^53 is written as an integer ("2000", not "2000.0").
json NumberJSON(double d) {
  constexpr double kExactIntegers = 9007199254740992.0;  // 2^53
  if (std::trunc(d) == d && std::fabs(d) <= kExactIntegers) return static_cast<std::int64_t>(d);
  return d;
}

// The number of decimal places "fixed" asks for: nullopt when it asks for none.
errors::Result<std::optional<long>> FixedPlaces(const json& fixed) {
  if (fixed.is_number_integer()) {
    return std::optional<long>(static_cast<long>(std::clamp<std::int64_t>(fixed.get<std::int64_t>(), -kMaxPlaces,
                                                                          kMaxPlaces)));
  }
  if (fixed.is_number_unsigned()) return std::optional<long>(kMaxPlaces);
  if (fixed.is_number_float()) {
    const double d = std::trunc(fixed.get<double>());
    return std::optional<long>(static_cast<long>(std::clamp(d, double(-kMaxPlaces), double(kMaxPlaces))));
  }
  if (fixed.is_string()) {
    const auto& s = fixed.get_ref<const std::string&>();
    // A sign, then decimal digits only.
    std::string_view digits = s;
    if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
    std::int64_t n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    const bool whole = !digits.empty() && !(digits[0] == '-' && s[0] == '+') && ec == std::errc() &&
                       end == digits.data() + digits.size();
    if (!whole) {
      const auto cause = errors::Newf("\"fixed\" parsing \"{}\": {}", s,
                                      ec == std::errc::result_out_of_range ? "value out of range" : "invalid syntax");
      return errors::Fail(errors::Wrapf(cause, 400, kCodeBadFixed, "{}", cause.Text()));
    }
    return std::optional<long>(static_cast<long>(std::clamp<std::int64_t>(n, -kMaxPlaces, kMaxPlaces)));
  }
  return std::optional<long>();
}

// The factor "mod" asks for: a number, or a decimal text; nullopt otherwise.
std::optional<mpq_class> ModFactor(const json& mod) {
  if (mod.is_number()) return FromDouble(mod.get<double>());
  if (mod.is_string()) return ParseDecimal(mod.get_ref<const std::string&>());
  return std::nullopt;
}

}  // namespace

const json* NumberDefinition(const json& definition) {
  if (!definition.is_object()) return nullptr;
  auto form = definition.find("form");
  if (form == definition.end() || !form->is_array() || form->empty()) return nullptr;
  const json& first = form->front();
  if (!first.is_object()) return nullptr;
  auto type = first.find("type");
  if (type == first.end() || !type->is_string() || *type != "number") return nullptr;
  return &first;
}

std::optional<double> convertKeyValue(const json& tag_value, std::string_view key) {
  if (!tag_value.is_object()) return std::nullopt;
  auto it = tag_value.find(key);
  if (it == tag_value.end()) return std::nullopt;
  double d = 0;
  if (it->is_number()) {
    d = it->get<double>();
  } else if (it->is_string()) {
    std::string_view s = it->get_ref<const std::string&>();
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  } else {
    return std::nullopt;
  }
  if (!std::isfinite(d)) return std::nullopt;
  return d;
}

errors::Result<json> convertValue(const json& number_definition, const json& value) {
  if (value.is_null()) return errors::Fail(errors::New400Response(kCodeRawValueEmpty, "原始值为空"));
  if (!value.is_number()) return errors::Fail(errors::New400Response(kCodeNotNumber, "值非数字"));
  const mpq_class input = FromDouble(value.get<double>());
  mpq_class working = input;

  if (auto tv = number_definition.find("tagValue"); tv != number_definition.end() && tv->is_object()) {
    const auto min_value = convertKeyValue(*tv, "minValue");
    const auto max_value = convertKeyValue(*tv, "maxValue");
    const auto min_raw = convertKeyValue(*tv, "minRaw");
    const auto max_raw = convertKeyValue(*tv, "maxRaw");
    if (min_value && working < FromDouble(*min_value)) working = FromDouble(*min_value);
    if (max_value && working > FromDouble(*max_value)) working = FromDouble(*max_value);
    if (min_value && max_value && min_raw && max_raw && *min_value != *max_value) {
      const mpq_class lo = FromDouble(*min_value), hi = FromDouble(*max_value);
      const mpq_class raw_lo = FromDouble(*min_raw), raw_hi = FromDouble(*max_raw);
      // The quotient is rounded to 16 places; the rest is exact. The unclamped input feeds it.
      const mpq_class ratio = RoundPlaces(mpq_class((input - lo) / (hi - lo)), 16);
      working = ratio * (raw_hi - raw_lo) + raw_lo;
    }
  }
  if (auto fixed = number_definition.find("fixed"); fixed != number_definition.end()) {
    auto places = FixedPlaces(*fixed);
    if (!places) return errors::Fail(places.error());
    if (*places) working = RoundPlaces(working, **places);
  }
  if (auto mod = number_definition.find("mod"); mod != number_definition.end()) {
    if (auto factor = ModFactor(*mod)) working *= *factor;
  }
  const double nearest = NearestDouble(working);
  // Beyond the range of 64-bit floats there is no nearest one: sent as received.
  if (!std::isfinite(nearest)) return value;
  return NumberJSON(nearest);
}

}  // namespace tavren::bll
