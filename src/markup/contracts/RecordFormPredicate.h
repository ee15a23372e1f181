#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace markup {

// A visibility or enabling condition of a record form: "<key> == '<literal>'", "<key> != '<literal>'"
// or "<key> is set". The literal cannot hold a quote; there is no escape.
struct RecordFormPredicate {
  std::string Driver;                // the key whose value decides
  std::optional<std::string> Value;  // none for "is set"
  bool Negate = false;               // "!="

  // None for no text or a text of neither form.
  static std::optional<RecordFormPredicate> Parse(const std::optional<std::string>& text);
  // "is set" holds for a value that is not blank; a comparison is ordinal, and no value equals no literal.
  bool Holds(const std::optional<std::string>& value) const;

  bool operator==(const RecordFormPredicate&) const = default;
  std::string ToString() const;
};

}  // namespace markup
