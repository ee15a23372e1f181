#pragma once

#include <cstdint>
#include <string_view>

#include "base/wire/Kinds.h"

namespace modules::administration {

// What the module may show: nothing (the edition read was not answered), a locked shell (the account
// is signed out or refused), or everything.
enum class SessionMode : std::int32_t { NoEdition, Locked, Open };

}  // namespace modules::administration

template <>
struct base::wire::EnumText<modules::administration::SessionMode> {
  static constexpr std::string_view TypeName = "SessionMode";
  static constexpr bool WrittenAsNames = false;
  static constexpr EnumName<modules::administration::SessionMode> Names[] = {
      {modules::administration::SessionMode::NoEdition, "NoEdition"},
      {modules::administration::SessionMode::Locked, "Locked"},
      {modules::administration::SessionMode::Open, "Open"}};
};
