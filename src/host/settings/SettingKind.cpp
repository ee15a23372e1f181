/*
 * Names setting kinds for messages and tells those that hold a value from Action, List and Custom.
 */
#include "host/settings/SettingKind.h"

namespace host {

std::string_view SettingKindName(SettingKind kind) {
  return base::EnumMemberName(kind).value_or("Unknown");
}

bool IsValueKind(SettingKind kind) {
  return kind == SettingKind::Bool || kind == SettingKind::Int || kind == SettingKind::Double ||
         kind == SettingKind::String || kind == SettingKind::Enum;
}

}  // namespace host
