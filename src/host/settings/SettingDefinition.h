#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/settings/SettingKind.h"
#include "host/settings/SettingValue.h"

namespace host {

// One setting as a contributor describes it. Filled in once when the contributor builds it and
// shared, unchanged, by the schema, the categories and the settings page.
struct SettingDefinition {
  // Dotted, beginning with the contributor's module key; unique in the schema (case-sensitive).
  std::string Id;
  // Short caption; the caption of an Action's button.
  std::string Label;
  std::string Description;
  // The heading the setting is grouped under; empty means "Other".
  std::string Category;
  SettingKind Kind = SettingKind::Bool;
  // The value when no layer of the store holds one. Value kinds need one; an Action has none.
  std::optional<SettingValue> Default;
  // The choices of an Enum setting, in display order.
  std::optional<std::vector<std::string>> Options;
  SettingScope Scope = SettingScope::User;
  // Shown as text, never edited, never reset.
  bool ReadOnly = false;
};

}  // namespace host
