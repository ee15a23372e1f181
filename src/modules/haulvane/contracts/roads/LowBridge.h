#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "application/relay/GeometryRecords.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/roads/RoadFeature.h"

namespace modules::haulvane {

// A candidate row of a road feature's card, kept only when its value has something to show. It views
// texts its caller holds until the card is built.
struct RoadFeatureRow {
  std::string_view Label;
  std::optional<std::string_view> Value;
  bool Mono = false;
};

// A bridge with limited vertical clearance.
struct LowBridge {
  QX_WIRE_RECORD(LowBridge);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, StructureNumber);
  QX_MEMBER(base::wire::NullableText, Route);
  QX_MEMBER(base::wire::NullableText, FeatureIntersected);  // what passes under the bridge
  QX_MEMBER(base::wire::NullableText, FacilityCarried);     // what the bridge carries
  QX_MEMBER(double, ClearanceUnderFt) = 0;
  QX_MEMBER(base::wire::NullableText, Posting);  // the posted restriction
  QX_MEMBER(application::GeoBounds, Bounds);
  QX_MEMBER(base::wire::NullableText, GeometryJson);
  QX_COMPUTED(Severity);
  QX_COMPUTED(Feature);

  RoadSeverity Severity() const;
  RoadFeature Feature() const;

  // The rows whose value is neither null, empty nor white space, in their order: every road layer
  // builds its card through this.
  static base::wire::RecordList<RoadFeatureField> Fields(std::span<const RoadFeatureRow> rows);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::LowBridge);
