#pragma once

#include <optional>
#include <string>
#include <vector>

namespace markup {

// The entry a choice offers for creating a missing option: its caption and the one field it takes.
struct RecordFormAdd {
  std::string Label;
  std::optional<std::string> TakesKey;
  std::optional<std::string> TakesLabel;
  std::optional<std::string> Creates;

  bool operator==(const RecordFormAdd&) const = default;
  std::string ToString() const;
};

// The options of a choice: a literal list or a source, how a candidate is labelled, what the stored
// value holds, multiple choice and an add entry.
struct RecordFormOptions {
  std::optional<std::vector<std::string>> Literal;
  std::optional<std::string> Source;
  std::optional<std::string> ComposedLabel;
  std::optional<std::string> Holds;
  std::optional<std::string> Resolve;
  bool Multi = false;
  std::optional<RecordFormAdd> Add;

  bool operator==(const RecordFormOptions&) const = default;
  std::string ToString() const;
};

}  // namespace markup
