#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/DateOnly.h"
#include "base/DateTimeOffset.h"
#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/equipment/EquipmentStatus.h"

namespace modules::haulvane {

// A chassis or generator set hired from a pool; containers name it by its number.
struct EquipmentUnit {
  QX_WIRE_RECORD(EquipmentUnit);
  QX_MEMBER(base::wire::NullableText, Num);
  QX_MEMBER(base::wire::NullableText, Kind);
  QX_MEMBER(base::wire::NullableText, Pool);
  QX_MEMBER(EquipmentStatus, Status, WhenMissing(EquipmentStatus::Idle)) = EquipmentStatus::Idle;
  QX_MEMBER(std::optional<base::DateOnly>, OnHireSince);
  QX_MEMBER(base::Decimal, Rate);  // per day while on hire
  QX_MEMBER(std::optional<base::DateOnly>, LastInspection);
  QX_MEMBER(base::wire::NullableText, LastKnown, WhenMissing(std::string())) = std::string();
  QX_MEMBER(std::optional<base::DateOnly>, InShopSince);
  QX_MEMBER(std::optional<base::DateTimeOffset>, ChangedAt);
  QX_MEMBER(std::optional<base::DateOnly>, ReturnBy);
  QX_COMPUTED(OnHire);

  // A unit due off hire is still on hire.
  bool OnHire() const { return Status == EquipmentStatus::OnHire || Status == EquipmentStatus::OffHireDue; }
  // Days from OnHireSince to `today` while on hire with an on-hire day, negative when that day is later;
  // none otherwise.
  std::optional<std::int32_t> DaysOnHire(base::DateOnly today) const;

  // "On hire", "Off-hire due", "In shop"; every other number "Idle".
  static std::string Label(EquipmentStatus status);
  // "5 Nov", or the em dash for none.
  static std::string Short(std::optional<base::DateOnly> date);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::EquipmentUnit);
