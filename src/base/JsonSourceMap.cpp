/*
 * Pairs the values of a parsed tree with their places in the text by replaying the order in which
 * the reader listed the slices. Lookup goes by node address, so an equal value stored elsewhere is
 * not found.
 */
#include "base/JsonSourceMap.h"

#include <memory>
#include <utility>

namespace base {

JsonSourceMap JsonSourceMap::Parse(std::string_view utf8, JsonReaderOptions options) {
  std::vector<JsonSourceSlice> slices;
  // Replaces any list the caller set, which stays untouched.
  options.Slices = &slices;
  JsonValue root = JsonReader::Parse(utf8, options);
  return JsonSourceMap(utf8, std::move(root), slices);
}

// The root lives on the heap so that its address, a key in the map, does not depend on where the
// map object is.
JsonSourceMap::JsonSourceMap(std::string_view text, JsonValue root,
                             const std::vector<JsonSourceSlice>& slices)
    : text_(text), root_(std::make_unique<JsonValue>(std::move(root))) {
  slices_.reserve(slices.size());
  // The reader lists slices in the order values begin, which is a pre-order walk of the tree.
  std::vector<const JsonValue*> pending{root_.get()};
  std::size_t next = 0;
  while (!pending.empty() && next < slices.size()) {
    const JsonValue* value = pending.back();
    pending.pop_back();
    slices_.emplace(value, slices[next++]);
    if (value->Kind() == JsonValueKind::Array) {
      const auto& items = value->Items();
      // Pushed last to first so the first item pops next: [1,[2],3] takes slices as root, 1, [2],
      // 2, 3.
      for (auto it = items.rbegin(); it != items.rend(); ++it) pending.push_back(&*it);
    } else if (value->Kind() == JsonValueKind::Object) {
      const auto& members = value->Members();
      for (auto it = members.rbegin(); it != members.rend(); ++it) pending.push_back(&it->Value);
    }
  }
}

std::optional<JsonSourceSlice> JsonSourceMap::SliceOf(const JsonValue& value) const {
  const auto found = slices_.find(&value);
  if (found == slices_.end()) return std::nullopt;
  return found->second;
}

std::string_view JsonSourceMap::TextOf(const JsonValue& value) const {
  const auto slice = SliceOf(value);
  return slice ? text_.substr(slice->Offset, slice->Length) : std::string_view();
}

}  // namespace base
