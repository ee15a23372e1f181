#pragma once

#include <optional>
#include <string>

namespace modules::datafactory {

// What a parser of free text gives: the value it read, or the sentence that refuses the text; exactly
// one of the two is present.
template <class T>
struct Refusable {
  std::optional<T> Value;
  std::optional<std::string> Refusal;

  static Refusable Accept(T value) { return {std::move(value), std::nullopt}; }
  static Refusable Refuse(std::string sentence) { return {std::nullopt, std::move(sentence)}; }
  bool operator==(const Refusable&) const = default;
};

}  // namespace modules::datafactory
