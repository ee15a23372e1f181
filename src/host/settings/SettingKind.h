#pragma once

#include <string_view>

#include "base/EnumText.h"

namespace host {

// What kind of setting a definition describes. Bool to Enum are the value kinds: they hold a value
// with a default and get the generic editors; List and Custom are edited only by their contributor.
QX_ENUM(SettingKind, int, Bool = 0, Int = 1, Double = 2, String = 3, Enum = 4, Action = 5, List = 6,
        Custom = 7)

// The store layer a setting belongs to.
enum class SettingScope { User = 0, Workspace = 1 };

// "Bool", "Int", ... as the kind is written in messages.
std::string_view SettingKindName(SettingKind kind);
bool IsValueKind(SettingKind kind);

}  // namespace host
