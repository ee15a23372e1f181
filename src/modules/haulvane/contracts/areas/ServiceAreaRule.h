#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"
#include "base/wire/TimeKinds.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/areas/ServiceAreaRuleKind.h"

namespace modules::haulvane {

// One stored rule of the service area: it brings cities in, or keeps one out.
struct ServiceAreaRule {
  QX_WIRE_RECORD(ServiceAreaRule);
  QX_MEMBER(ServiceAreaRuleKind, Kind) = ServiceAreaRuleKind::Market;
  // The CBSA code, the county's GEOID, "<anchor id>:<miles>" for a radius, the city's place GEOID
  QX_MEMBER(base::wire::NullableText, Key);
  QX_MEMBER(base::wire::NullableText, Label);     // the name of what the key points at
  QX_MEMBER(std::optional<std::int32_t>, Miles);  // radius rules only
  QX_MEMBER(base::wire::NullableText, Anchor, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, AnchorKind, WhenMissing(std::string())) = std::string();
  QX_MEMBER(std::optional<base::DateTimeOffset>, AddedAt);  // none until stored
  QX_MEMBER(base::wire::NullableText, AddedBy, WhenMissing(std::string())) = std::string();
  QX_COMPUTED(Id);
  QX_COMPUTED(What);
  QX_COMPUTED(Reason);

  // "radius:USLAX:50": the kind's name in lower case (its number outside the enumeration) and the key.
  std::string Id() const;
  // A radius rule's "50 mi of USLAX" (a missing part adds nothing); any other rule's label.
  std::string What() const;
  // Why a city is in through this rule: "<label> CBSA", the county's label, the radius as in What, and
  // "added individually" for everything else.
  std::string Reason() const;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ServiceAreaRule);
