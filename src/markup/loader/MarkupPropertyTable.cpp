/*
 * Merges property rows along a class's chain of bases and keeps the result per class. The raw rows
 * are grouped once, before the first caller gets the table; a merged list is then built under the
 * mutex when its class is first asked for.
 */
#include "markup/loader/MarkupPropertyTable.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "base/Text.h"
#include "markup/documents/CaseInsensitiveMap.h"
#include "markup/loader/ControlRegistry.h"
#include "tirsane/catalog/ToolkitControlTable.h"

namespace markup {

namespace {

// rows is filled before the table is handed out and not changed afterwards; cache grows on demand,
// so its readers must hold gate.
struct Table {
  std::mutex gate;
  std::unordered_map<const tirsane::TypeDescriptor*, std::vector<MarkupProperty>> rows;
  // Lists are never moved once made, so references handed out stay valid as the cache grows.
  std::unordered_map<const tirsane::TypeDescriptor*, std::unique_ptr<const std::vector<MarkupProperty>>>
      cache;
};

Table& Instance() {
  static Table table;
  static const bool grouped = [] {
    for (const auto& row : tirsane::ToolkitControlTable::Properties())
      table.rows[row.Owner].push_back(MarkupProperty::FromRow(row));
    // These rows are appended after the toolkit's, so if both declare one name on the same class,
    // the toolkit's row comes first and is kept.
    for (const auto& row : ControlRegistry::Default()->Properties())
      table.rows[row.Owner].push_back(MarkupProperty::FromRow(row));
    return true;
  }();
  (void)grouped;
  return table;
}

}  // namespace

const std::vector<MarkupProperty>& MarkupPropertyTable::All(const tirsane::TypeDescriptor& type) {
  Table& t = Instance();
  std::lock_guard guard(t.gate);
  if (auto it = t.cache.find(&type); it != t.cache.end()) return *it->second;
  CaseInsensitiveMap<const MarkupProperty*> byName;
  for (const tirsane::TypeDescriptor* level = &type; level != nullptr; level = level->Base()) {
    auto rows = t.rows.find(level);
    if (rows == t.rows.end()) continue;
    // The walk goes from the class to its bases and TryAdd keeps the entry already there, so a
    // base's "text" is dropped once a derived "Text" is present.
    for (const auto& property : rows->second) byName.TryAdd(property.Name(), &property);
  }
  auto list = std::make_unique<std::vector<MarkupProperty>>();
  list->reserve(byName.Size());
  for (const auto& [name, property] : byName) list->push_back(*property);
  std::stable_sort(list->begin(), list->end(), [](const MarkupProperty& a, const MarkupProperty& b) {
    return base::CompareOrdinal(a.Name(), b.Name()) < 0;
  });
  return *t.cache.emplace(&type, std::move(list)).first->second;
}

bool MarkupPropertyTable::Knows(const tirsane::TypeDescriptor& type) {
  Table& t = Instance();
  std::lock_guard guard(t.gate);
  return t.rows.contains(&type);
}

}  // namespace markup
