#pragma once

#include <optional>
#include <string>

#include "base/DateOnly.h"
#include "base/DateTimeOffset.h"
#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/containers/ContainerStatus.h"

namespace modules::haulvane {

// One container, keyed by its number: who owns it, whose it is, where it is picked up, its free time,
// the equipment under it and where it stands in its lifecycle.
struct Container {
  QX_WIRE_RECORD(Container);
  QX_MEMBER(base::wire::NullableText, Num);
  QX_MEMBER(base::wire::NullableText, Size);
  QX_MEMBER(base::wire::NullableText, SteamshipLineOrganizationId,
            WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, Mbl, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, CustomerOrganizationId, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, TerminalId, WhenMissing(std::string())) = std::string();
  QX_MEMBER(std::optional<base::DateOnly>, LastFreeDay);
  QX_MEMBER(base::Decimal, PerDiem);
  QX_MEMBER(base::wire::NullableText, Chassis,
            WhenMissing(std::string())) = std::string();  // a unit's number
  QX_MEMBER(base::wire::NullableText, Genset, WhenMissing(std::string())) = std::string();
  // A missing status reads as Available; an explicit 0 stays OnVessel.
  QX_MEMBER(ContainerStatus, Status, WhenMissing(ContainerStatus::Available)) = ContainerStatus::Available;
  QX_MEMBER(std::optional<base::DateTimeOffset>, ChangedAt);
  QX_MEMBER(std::optional<ContainerStatus>, PriorStatus);  // read by the lifecycle while Held
  QX_MEMBER(std::optional<base::DateOnly>, OutGatedOn);
  QX_MEMBER(std::optional<base::DateOnly>, ReturnBy);

  // What a person typed as a container number, as the install keys it: every Unicode white-space
  // character dropped, then upper-cased (invariant). None gives empty text.
  static std::string Normalise(const base::wire::NullableText& text);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::Container);
