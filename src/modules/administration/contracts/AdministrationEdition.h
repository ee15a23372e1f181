#pragma once

#include <cstdint>
#include <string_view>

#include "base/wire/Kinds.h"

namespace modules::administration {

// Which edition the platform runs: a customer's install or the factory install.
enum class AdministrationEdition : std::int32_t { Customer, Factory };

}  // namespace modules::administration

template <>
struct base::wire::EnumText<modules::administration::AdministrationEdition> {
  static constexpr std::string_view TypeName = "AdministrationEdition";
  static constexpr bool WrittenAsNames = false;
  static constexpr EnumName<modules::administration::AdministrationEdition> Names[] = {
      {modules::administration::AdministrationEdition::Customer, "Customer"},
      {modules::administration::AdministrationEdition::Factory, "Factory"}};
};
