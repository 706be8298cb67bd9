/*
 * Converts single JSON values into text, bool or integer settings for the Decode template,
 * accepting related types where the meaning is clear. A value that does not fit gives an error
 * naming its key path and leaves the output untouched, so a field keeps its earlier value. The
 * file also holds the key folding and the list of names to mask.
 */
#include "service/config/codec.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace tavren::config {

// MergeInto folds tree keys with this and DecodeVisitor folds field names, so both must keep using
// it or lookups miss. The unsigned char parameter matters: std::tolower is undefined for negative
// values.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

namespace {
std::string Trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}
}  // namespace

errors::Error DecodeScalar(const nlohmann::json& in, const std::string& path, std::string& out) {
  if (in.is_string()) {
    out = in.get<std::string>();
  } else if (in.is_boolean()) {
    out = in.get<bool>() ? "true" : "false";
  } else if (in.is_number_integer() || in.is_number_unsigned()) {
    out = in.dump();
  } else if (in.is_number_float()) {
    double d = in.get<double>();
    // A whole number written as a float loses its fraction, so 3.0 becomes "3" while 2.5 stays
    // "2.5". The size bound keeps the cast to long long in range.
    out = (std::floor(d) == d && std::fabs(d) < 1e15) ? std::to_string(static_cast<long long>(d)) : in.dump();
  } else {
    return errors::Newf("'{}' expected a text, got {}", path, in.type_name());
  }
  return {};
}

errors::Error DecodeScalar(const nlohmann::json& in, const std::string& path, bool& out) {
  if (in.is_boolean()) {
    out = in.get<bool>();
  } else if (in.is_number()) {
    out = in.get<double>() != 0;
  } else if (in.is_string()) {
    std::string t = Trim(in.get<std::string>());
    if (t.empty()) {
      out = false;
    } else if (t == "1" || t == "t" || t == "T" || t == "true" || t == "TRUE" || t == "True") {
      out = true;
    } else if (t == "0" || t == "f" || t == "F" || t == "false" || t == "FALSE" || t == "False") {
      out = false;
    } else {
      return errors::Newf("'{}' cannot parse '{}' as bool", path, t);
    }
  } else {
    return errors::Newf("'{}' expected a bool, got {}", path, in.type_name());
  }
  return {};
}

// Decode passes the limits of the field's type and casts the result, so the range check here is
// what keeps that cast from overflowing: 300 for an 8-bit unsigned field fails against 255.
errors::Error DecodeInteger(const nlohmann::json& in, const std::string& path, long double min, long double max,
                            long double& out) {
  long double v = 0;
  if (in.is_number_integer()) {
    v = static_cast<long double>(in.get<std::int64_t>());
  } else if (in.is_number_unsigned()) {
    v = static_cast<long double>(in.get<std::uint64_t>());
  } else if (in.is_number_float()) {
    v = static_cast<long double>(in.get<double>());
    if (std::floor(v) != v) return errors::Newf("'{}' expected an integer, got {}", path, in.dump());
  } else if (in.is_boolean()) {
    v = in.get<bool>() ? 1 : 0;
  } else if (in.is_string()) {
    std::string t = Trim(in.get<std::string>());
    if (t.empty()) {
      v = 0;
    } else {
      long long parsed = 0;
      auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), parsed);
      // from_chars stops at the first character it cannot use, so the end is compared too;
      // otherwise "12abc" would be read as 12.
      if (ec != std::errc() || end != t.data() + t.size()) {
        return errors::Newf("'{}' cannot parse '{}' as an integer", path, t);
      }
      v = static_cast<long double>(parsed);
    }
  } else {
    return errors::Newf("'{}' expected a number, got {}", path, in.type_name());
  }
  if (v < min || v > max) return errors::Newf("'{}' value {} out of range", path, in.dump());
  out = v;
  return {};
}

// Names are compared exactly, case included, and only text fields are masked. A new secret field
// needs its name added here, or the print-out shows its value.
bool IsSecretField(const std::string& name) {
  return name == "Password" || name == "SigningKey" || name == "SK" || name == "PrivateKey" || name == "Token" ||
         name == "Secret";
}

}  // namespace tavren::config
