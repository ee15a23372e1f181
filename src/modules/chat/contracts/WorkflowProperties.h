#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/JsonValue.h"

namespace modules::chat {

// A step's settings: JSON values under names that match without regard to letter case, kept in the
// order they were first added. Each value owns its data, so it outlives the text it was read from.
// Everything that reads a setting takes it only when it is a JSON string (Text).
class WorkflowProperties {
 public:
  using Entry = std::pair<std::string, base::JsonValue>;

  const base::JsonValue* Find(std::string_view name) const;
  // The setting's text when its value is a JSON string; none when it is missing or of any other type.
  std::optional<std::string_view> Text(std::string_view name) const;
  // A name already present in another letter case keeps its first spelling and takes the new value.
  void Set(std::string_view name, base::JsonValue value);
  bool Remove(std::string_view name);

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

  // The same names in the same order, with values that write the same text.
  bool operator==(const WorkflowProperties& other) const;

 private:
  std::vector<Entry>::iterator Locate(std::string_view name);

  std::vector<Entry> entries_;
};

}  // namespace modules::chat
