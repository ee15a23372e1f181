/*
 * Names yard blocks for display and writes position ids.
 */
#include "modules/haulvane/contracts/yards/Yards.h"

#include "base/EnumText.h"
#include "base/NumberFormat.h"

namespace modules::haulvane {

std::string Yards::Label(YardBlock block) {
  switch (block) {
    case YardBlock::A:
      return "Import loaded";
    case YardBlock::B:
      return "Storage";
    case YardBlock::C:
      return "Empties";
    case YardBlock::D:
      return "Chassis and gensets";
  }
  return base::EnumToString(block);
}

std::string Yards::PositionId(YardBlock block, std::int32_t number) {
  // Built from the enum's member name and not from Label, so rewording a label leaves ids
  // unchanged.
  return base::EnumToString(block) + "-" + base::Format(number, "00");
}

}  // namespace modules::haulvane
