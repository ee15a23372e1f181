#pragma once

#include <cstdint>
#include <string_view>

#include "base/wire/Kinds.h"

namespace modules::administration {

// How far a platform request got. NotServed is declared for the platform's vocabulary; no operation
// produces it.
enum class PlatformReach : std::int32_t { Answered, Unreachable, Refused, SignedOut, Failed, NotServed };

}  // namespace modules::administration

template <>
struct base::wire::EnumText<modules::administration::PlatformReach> {
  static constexpr std::string_view TypeName = "PlatformReach";
  static constexpr bool WrittenAsNames = false;
  static constexpr EnumName<modules::administration::PlatformReach> Names[] = {
      {modules::administration::PlatformReach::Answered, "Answered"},
      {modules::administration::PlatformReach::Unreachable, "Unreachable"},
      {modules::administration::PlatformReach::Refused, "Refused"},
      {modules::administration::PlatformReach::SignedOut, "SignedOut"},
      {modules::administration::PlatformReach::Failed, "Failed"},
      {modules::administration::PlatformReach::NotServed, "NotServed"}};
};
