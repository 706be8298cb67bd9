// Decoding a settings tree into a record, and encoding a record for the print-out.
//
// Records describe themselves with a static `Fields(self, visitor)` (see settings.h).
// Decoding matches keys without regard to case (the tree holds lower-case keys) and
// converts weakly: numbers and booleans may be given as text, a text for a list of
// strings is split at commas, a null leaves the field as it is, unknown keys are ignored.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/errors/errors.h"

namespace tavren::config {

namespace codec_detail {
struct ProbeVisitor {
  template <class T>
  void operator()(const char*, T&) {}
};
}  // namespace codec_detail

template <class T>
concept SettingsRecord = requires(T& t, codec_detail::ProbeVisitor& v) { T::Fields(t, v); };

std::string Lower(std::string s);

// Scalar conversions; `path` names the key in error texts.
errors::Error DecodeScalar(const nlohmann::json& in, const std::string& path, std::string& out);
errors::Error DecodeScalar(const nlohmann::json& in, const std::string& path, bool& out);
errors::Error DecodeInteger(const nlohmann::json& in, const std::string& path, long double min, long double max,
                            long double& out);

template <class T>
errors::Error Decode(const nlohmann::json& in, const std::string& path, T& out);

namespace codec_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T>
struct IsStringMap<std::map<std::string, T>> : std::true_type {};

struct DecodeVisitor {
  const nlohmann::json& tree;
  const std::string& path;
  errors::Error err;
  template <class T>
  void operator()(const char* name, T& field) {
    if (err) return;
    auto it = tree.find(Lower(name));
    if (it == tree.end()) return;
    err = Decode(*it, path.empty() ? std::string(name) : path + "." + name, field);
  }
};

}  // namespace codec_detail

template <class T>
errors::Error Decode(const nlohmann::json& in, const std::string& path, T& out) {
  if (in.is_null()) return {};
  if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool>) {
    return DecodeScalar(in, path, out);
  } else if constexpr (std::is_integral_v<T>) {
    long double v = 0;
    if (auto e = DecodeInteger(in, path, static_cast<long double>(std::numeric_limits<T>::min()),
                               static_cast<long double>(std::numeric_limits<T>::max()), v))
      return e;
    out = static_cast<T>(v);
    return {};
  } else if constexpr (codec_detail::IsVector<T>::value) {
    using Elem = typename T::value_type;
    T result;
    if (in.is_string() && std::is_same_v<Elem, std::string>) {
      // A text for a list of strings is split at commas.
      const std::string& text = in.get_ref<const std::string&>();
      if (!text.empty()) {
        std::size_t start = 0;
        for (;;) {
          auto comma = text.find(',', start);
          Elem item{};
          if (auto e = Decode(nlohmann::json(text.substr(start, comma - start)), path, item)) return e;
          result.push_back(std::move(item));
          if (comma == std::string::npos) break;
          start = comma + 1;
        }
      }
    } else if (in.is_array()) {
      for (std::size_t i = 0; i < in.size(); ++i) {
        Elem item{};
        if (auto e = Decode(in[i], path + "[" + std::to_string(i) + "]", item)) return e;
        result.push_back(std::move(item));
      }
    } else {
      return errors::Newf("'{}' expected a list, got {}", path, in.type_name());
    }
    out = std::move(result);
    return {};
  } else if constexpr (codec_detail::IsStringMap<T>::value) {
    if (!in.is_object()) return errors::Newf("'{}' expected a map, got {}", path, in.type_name());
    for (const auto& [key, value] : in.items()) {
      typename T::mapped_type item{};
      if (auto it = out.find(key); it != out.end()) item = it->second;
      if (auto e = Decode(value, path + "." + key, item)) return e;
      out[key] = std::move(item);
    }
    return {};
  } else {
    static_assert(SettingsRecord<T>, "settings field of an unsupported type");
    if (!in.is_object()) return errors::Newf("'{}' expected a map, got {}", path, in.type_name());
    codec_detail::DecodeVisitor v{in, path, {}};
    T::Fields(out, v);
    return v.err;
  }
}

// Names whose values the print-out masks.
bool IsSecretField(const std::string& name);
inline constexpr const char* kSecretMask = "******";

template <class T>
nlohmann::ordered_json Encode(const T& value);

namespace codec_detail {
struct EncodeVisitor {
  nlohmann::ordered_json& out;
  template <class T>
  void operator()(const char* name, const T& field) {
    if constexpr (std::is_same_v<T, std::string>) {
      if (IsSecretField(name) && !field.empty()) {
        out[name] = kSecretMask;
        return;
      }
    }
    out[name] = Encode(field);
  }
};
}  // namespace codec_detail

template <class T>
nlohmann::ordered_json Encode(const T& value) {
  if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool> || std::is_arithmetic_v<T>) {
    return value;
  } else if constexpr (codec_detail::IsVector<T>::value) {
    auto arr = nlohmann::ordered_json::array();
    for (const auto& item : value) arr.push_back(Encode(item));
    return arr;
  } else if constexpr (codec_detail::IsStringMap<T>::value) {
    auto obj = nlohmann::ordered_json::object();
    for (const auto& [key, item] : value) obj[key] = Encode(item);
    return obj;
  } else {
    auto obj = nlohmann::ordered_json::object();
    codec_detail::EncodeVisitor v{obj};
    T::Fields(value, v);
    return obj;
  }
}

}  // namespace tavren::config
