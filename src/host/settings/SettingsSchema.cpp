/*
 * Holds the setting definitions by Id and vets each one on entry. Register checks before it
 * stores, so a refused definition leaves the schema as it was. Find looks up by Id, and All copies
 * the pointers out in display order.
 */
#include "host/settings/SettingsSchema.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Text.h"

namespace host {

void SettingsSchema::Register(DefinitionPtr definition) {
  if (!definition) throw base::ArgumentNullException("definition");
  const auto& d = *definition;
  const std::string quoted = "'" + d.Id + "'";
  if (d.Kind == SettingKind::Action && d.Default)
    throw base::ArgumentException(
        quoted + " is an Action and carries a Default. An action is a verb; it has no value to fall back to.",
        "definition");
  // A kind that is neither an Action nor a value kind passes with or without a Default.
  if (IsValueKind(d.Kind) && !d.Default)
    throw base::ArgumentException(
        quoted + " is a " + std::string(SettingKindName(d.Kind)) +
            " with no Default. A value with nothing to fall back to cannot be reset.",
        "definition");
  if (d.Kind == SettingKind::Action && d.Label.empty())
    throw base::ArgumentException(
        quoted + " is an Action with no Label. Its button would be captioned with its id.", "definition");
  definitions_.insert_or_assign(d.Id, std::move(definition));
}

SettingsSchema::DefinitionPtr SettingsSchema::Find(std::string_view id) const {
  auto it = definitions_.find(id);
  return it == definitions_.end() ? nullptr : it->second;
}

std::vector<SettingsSchema::DefinitionPtr> SettingsSchema::All() const {
  std::vector<DefinitionPtr> all;
  all.reserve(definitions_.size());
  for (const auto& [id, definition] : definitions_) all.push_back(definition);
  // The map orders by Id alone. With "a.x" in category "Zoom" and "b.x" in "Apps", the map yields
  // "a.x" first, and this sort puts "b.x" ahead of it.
  std::stable_sort(all.begin(), all.end(), [](const DefinitionPtr& a, const DefinitionPtr& b) {
    if (int c = base::CompareOrdinal(a->Category, b->Category); c != 0) return c < 0;
    return base::CompareOrdinal(a->Id, b->Id) < 0;
  });
  return all;
}

}  // namespace host
