/*
 * Works out how long a unit has been on hire and turns its status and dates into display text.
 */
#include "modules/haulvane/contracts/equipment/EquipmentUnit.h"

namespace modules::haulvane {

std::optional<std::int32_t> EquipmentUnit::DaysOnHire(base::DateOnly today) const {
  if (!OnHire() || !OnHireSince) return std::nullopt;
  // Hired on the 3rd and asked on the 5th gives 2; the hire day itself gives 0.
  return today.DayNumber() - OnHireSince->DayNumber();
}

std::string EquipmentUnit::Label(EquipmentStatus status) {
  switch (status) {
    case EquipmentStatus::OnHire:
      return "On hire";
    case EquipmentStatus::OffHireDue:
      return "Off-hire due";
    case EquipmentStatus::InShop:
      return "In shop";
    // Shares the return below with numbers outside the enum.
    case EquipmentStatus::Idle:
      break;
  }
  return "Idle";
}

std::string EquipmentUnit::Short(std::optional<base::DateOnly> date) {
  return date ? date->ToString("d MMM") : "\xE2\x80\x94";
}

}  // namespace modules::haulvane
