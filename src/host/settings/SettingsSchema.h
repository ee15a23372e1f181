#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/settings/SettingDefinition.h"

namespace host {

// Every definition of a catalogue, by Id (case-sensitive).
class SettingsSchema {
 public:
  using DefinitionPtr = std::shared_ptr<const SettingDefinition>;

  // Refuses a value kind without a Default, an Action with a Default or without a Label; a later
  // definition with the same Id replaces the earlier one.
  void Register(DefinitionPtr definition);
  // Null when no definition has that Id.
  DefinitionPtr Find(std::string_view id) const;
  // A new list of every definition, ordered by Category, then Id (both ordinal).
  std::vector<DefinitionPtr> All() const;
  std::size_t Count() const { return definitions_.size(); }

 private:
  std::map<std::string, DefinitionPtr, std::less<>> definitions_;
};

}  // namespace host
