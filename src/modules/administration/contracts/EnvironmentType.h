#pragma once

#include <cstdint>
#include <string_view>

#include "base/wire/Kinds.h"

namespace modules::administration {

// The kind of an environment, from the platform's type text; any text it does not name is Unknown.
enum class EnvironmentType : std::int32_t { Dev, Stg, Uat, Prod, Unknown };

}  // namespace modules::administration

template <>
struct base::wire::EnumText<modules::administration::EnvironmentType> {
  static constexpr std::string_view TypeName = "EnvironmentType";
  static constexpr bool WrittenAsNames = false;
  static constexpr EnumName<modules::administration::EnvironmentType> Names[] = {
      {modules::administration::EnvironmentType::Dev, "Dev"},
      {modules::administration::EnvironmentType::Stg, "Stg"},
      {modules::administration::EnvironmentType::Uat, "Uat"},
      {modules::administration::EnvironmentType::Prod, "Prod"},
      {modules::administration::EnvironmentType::Unknown, "Unknown"}};
};
