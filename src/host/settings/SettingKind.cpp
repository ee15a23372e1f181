#include "host/settings/SettingKind.h"

namespace host {

std::string_view SettingKindName(SettingKind kind) {
  switch (kind) {
    case SettingKind::Bool:
      return "Bool";
    case SettingKind::Int:
      return "Int";
    case SettingKind::Double:
      return "Double";
    case SettingKind::String:
      return "String";
    case SettingKind::Enum:
      return "Enum";
    case SettingKind::Action:
      return "Action";
    case SettingKind::List:
      return "List";
    case SettingKind::Custom:
      return "Custom";
  }
  return "Unknown";
}

bool IsValueKind(SettingKind kind) {
  return kind == SettingKind::Bool || kind == SettingKind::Int || kind == SettingKind::Double ||
         kind == SettingKind::String || kind == SettingKind::Enum;
}

}  // namespace host
