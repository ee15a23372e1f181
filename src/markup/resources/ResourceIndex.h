#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace markup {

// Documents carried inside the program, by resource name ("Tirsane.Markup.Components.<id>.component.json").
// The bytes live as long as the index; names match exactly.
class ResourceIndex {
 public:
  using Entry = std::pair<std::string, std::string_view>;

  explicit ResourceIndex(std::vector<Entry> entries) : entries_(std::move(entries)) {}

  // The documents built into the markup library.
  static const ResourceIndex& Embedded();

  // The resource's bytes, or none when no resource has that name.
  std::optional<std::string_view> Open(std::string_view name) const;
  // The text between `prefix` and `suffix` of every name that starts and ends with them (letter case
  // significant), in ordinal order.
  std::vector<std::string> Stems(std::string_view prefix, std::string_view suffix) const;

  // A resource's text as UTF-8 without a leading byte-order mark.
  static std::string Text(std::string_view bytes);

 private:
  std::vector<Entry> entries_;
};

}  // namespace markup
