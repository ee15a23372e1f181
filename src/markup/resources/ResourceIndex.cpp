#include "markup/resources/ResourceIndex.h"

#include <algorithm>

namespace markup {

std::optional<std::string_view> ResourceIndex::Open(std::string_view name) const {
  for (const auto& [entry, bytes] : entries_)
    if (entry == name) return bytes;
  return std::nullopt;
}

std::vector<std::string> ResourceIndex::Stems(std::string_view prefix, std::string_view suffix) const {
  std::vector<std::string> stems;
  for (const auto& [name, bytes] : entries_) {
    if (name.size() < prefix.size() + suffix.size()) continue;
    if (!name.starts_with(prefix) || !name.ends_with(suffix)) continue;
    stems.push_back(name.substr(prefix.size(), name.size() - prefix.size() - suffix.size()));
  }
  // Byte order of UTF-8 is the code-point order; the ids are ASCII, where it is also UTF-16 order.
  std::sort(stems.begin(), stems.end());
  return stems;
}

std::string ResourceIndex::Text(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  return std::string(bytes);
}

}  // namespace markup
