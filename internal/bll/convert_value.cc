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

// Decimal places and orders of magnitude beyond this change nothing for values that start
// from 64-bit floats (nonzero working values lie between about 1e-360 and 1e945 here, and
// 64-bit floats between 5e-324 and 1.8e308), and bounding them keeps a hostile "fixed" or
// "mod" from making GMP build giant powers of ten.
constexpr long kMaxPlaces = 2000;

mpz_class Pow10(unsigned long n) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, n);
  return p;
}

// A decimal text read exactly, or, when its order of magnitude is beyond ±kMaxPlaces, only
// where it lies: too large for any product with a working value to have a 64-bit float, or
// too small for one to be anything but 0.
struct Decimal {
  enum class Kind { kExact, kHuge, kTiny } kind = Kind::kExact;
  mpq_class value;  // kExact only
};

// A decimal text: [+-] digits [. digits] [(e|E) [+-] digits], at least one mantissa digit;
// nullopt for any other text.
std::optional<Decimal> ParseDecimal(std::string_view s) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::string digits;  // the significant digits: leading zeros left out
  long scale = 0;      // digits after the point
  bool any_digit = false;
  bool seen_point = false;
  for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
    if (s[i] == '.' && !seen_point) {
      seen_point = true;
    } else if (s[i] >= '0' && s[i] <= '9') {
      any_digit = true;
      if (seen_point) ++scale;
      if (!digits.empty() || s[i] != '0') digits.push_back(s[i]);
    } else {
      return std::nullopt;
    }
  }
  if (!any_digit) return std::nullopt;
  // The exponent's digits, saturated: its size only decides on which side of the bound the
  // value lies.
  long exponent = 0;
  if (i < s.size()) {
    auto rest = s.substr(i + 1);
    bool minus = false;
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
      minus = rest[0] == '-';
      rest.remove_prefix(1);
    }
    if (rest.empty()) return std::nullopt;
    for (char c : rest) {
      if (c < '0' || c > '9') return std::nullopt;
      exponent = std::min<long>(exponent * 10 + (c - '0'), 10 * kMaxPlaces);
    }
    if (minus) exponent = -exponent;
  }
  if (digits.empty()) return Decimal{};  // zero, whatever its exponent
  // The value is digits × 10^shift, of order digits.size() + shift.
  const long shift = exponent - scale;
  const long order = static_cast<long>(digits.size()) + shift;
  if (order > kMaxPlaces) return Decimal{Decimal::Kind::kHuge, {}};
  if (order < -kMaxPlaces) return Decimal{Decimal::Kind::kTiny, {}};
  mpq_class v(mpz_class(digits, 10));
  if (shift >= 0) {
    v *= Pow10(static_cast<unsigned long>(shift));
  } else {
    v /= Pow10(static_cast<unsigned long>(-shift));
  }
  v.canonicalize();
  return Decimal{Decimal::Kind::kExact, negative ? mpq_class(-v) : v};
}

// The shortest decimal that reads back as `d` (fmt's shortest round-trip form).
mpq_class FromDouble(double d) { return ParseDecimal(fmt::format("{}", d))->value; }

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
  // Checked first: nlohmann counts unsigned numbers as integers too, and one above the
  // 64-bit signed range read as signed wraps to a negative count (rounding to tens).
  // Places beyond kMaxPlaces round nothing off, and neither do these.
  if (fixed.is_number_unsigned()) {
    const auto places = fixed.get<std::uint64_t>();
    if (places > static_cast<std::uint64_t>(kMaxPlaces)) return std::optional<long>();
    return std::optional<long>(static_cast<long>(places));
  }
  if (fixed.is_number_integer()) {
    return std::optional<long>(static_cast<long>(std::clamp<std::int64_t>(fixed.get<std::int64_t>(), -kMaxPlaces,
                                                                          kMaxPlaces)));
  }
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

// The factor "mod" asks for: a number, or a decimal text (of any exponent); nullopt
// otherwise.
std::optional<Decimal> ModFactor(const json& mod) {
  if (mod.is_number()) return Decimal{Decimal::Kind::kExact, FromDouble(mod.get<double>())};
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
    if (auto factor = ModFactor(*mod)) {
      switch (factor->kind) {
        case Decimal::Kind::kExact: working *= factor->value; break;
        // The product of a nonzero value has no 64-bit float: the value goes as received,
        // as any value beyond the float range does (a zero stays zero).
        case Decimal::Kind::kHuge:
          if (sgn(working) != 0) return value;
          break;
        // The product's nearest 64-bit float is zero.
        case Decimal::Kind::kTiny: working = 0; break;
      }
    }
  }
  const double nearest = NearestDouble(working);
  // Beyond the range of 64-bit floats there is no nearest one: sent as received.
  if (!std::isfinite(nearest)) return value;
  return NumberJSON(nearest);
}

}  // namespace tavren::bll
