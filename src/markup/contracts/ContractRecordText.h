#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace markup {

// Member texts of the contract records' text forms: an absent value shows as nothing, a list as its
// entries in brackets.
inline std::string OptionalText(const std::optional<std::string>& value) {
  return value ? *value : std::string();
}

template <class T>
std::string ListText(const std::vector<T>& values) {
  std::string text = "[";
  for (const auto& value : values) {
    if (text.size() > 1) text += ", ";
    if constexpr (std::is_same_v<T, std::string>)
      text += value;
    else
      text += value.ToString();
  }
  return text + "]";
}

// A map as "[key: value, …]", each value through `text`.
template <class V, class Text>
std::string MapText(const std::map<std::string, V>& values, Text&& text) {
  std::string out = "[";
  for (const auto& [key, value] : values) {
    if (out.size() > 1) out += ", ";
    out += key + ": " + text(value);
  }
  return out + "]";
}

}  // namespace markup
