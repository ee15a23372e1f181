/*
 * Keeps settings in a plain vector searched from the front, which preserves their order. Set and
 * Remove find their entry through Locate, and Text builds on Find.
 */
#include "modules/chat/contracts/WorkflowProperties.h"

#include <algorithm>

#include "base/Text.h"
#include "base/wire/Kinds.h"

namespace modules::chat {

std::vector<WorkflowProperties::Entry>::iterator WorkflowProperties::Locate(std::string_view name) {
  return std::find_if(entries_.begin(), entries_.end(),
                      [&](const Entry& entry) { return base::EqualsOrdinalIgnoreCase(entry.first, name); });
}

// The pointer refers into the vector, so a later Set or Remove may invalidate it.
const base::JsonValue* WorkflowProperties::Find(std::string_view name) const {
  for (const Entry& entry : entries_)
    if (base::EqualsOrdinalIgnoreCase(entry.first, name)) return &entry.second;
  return nullptr;
}

// The view has the same limit as Find's pointer: copy the text before changing the settings.
std::optional<std::string_view> WorkflowProperties::Text(std::string_view name) const {
  const base::JsonValue* value = Find(name);
  if (!value || value->Kind() != base::JsonValueKind::String) return std::nullopt;
  return value->GetString();
}

void WorkflowProperties::Set(std::string_view name, base::JsonValue value) {
  const auto found = Locate(name);
  if (found != entries_.end())
    found->second = std::move(value);
  else
    entries_.emplace_back(std::string(name), std::move(value));
}

bool WorkflowProperties::Remove(std::string_view name) {
  const auto found = Locate(name);
  if (found == entries_.end()) return false;
  entries_.erase(found);
  return true;
}

// Stricter than lookup: names are compared with their case, so "Id" and "id" make two sets
// unequal, as does a different order.
bool WorkflowProperties::operator==(const WorkflowProperties& other) const {
  return std::equal(entries_.begin(), entries_.end(), other.entries_.begin(), other.entries_.end(),
                    [](const Entry& a, const Entry& b) {
                      return a.first == b.first &&
                             base::wire::ValueKind<base::JsonValue>::Equivalent(a.second, b.second);
                    });
}

}  // namespace modules::chat
