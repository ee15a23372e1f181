#pragma once

#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/areas/ServiceAreaCity.h"
#include "modules/haulvane/contracts/areas/ServiceAreaMember.h"
#include "modules/haulvane/contracts/areas/ServiceAreaRule.h"

namespace modules::haulvane {

using ExcludedReasonMap = base::wire::Map<base::wire::List<base::wire::NullableText>>;

// The whole service area as the install lists it.
struct ServiceAreaListing {
  QX_WIRE_RECORD(ServiceAreaListing);
  QX_MEMBER(base::wire::RecordList<ServiceAreaRule>, Rules);
  QX_MEMBER(base::wire::RecordList<ServiceAreaMember>, Cities);
  QX_MEMBER(base::wire::RecordList<ServiceAreaCity>, Excluded);
  QX_MEMBER(base::wire::NullableText, Note);      // for the screen, for example why the listing is empty
  QX_MEMBER(ExcludedReasonMap, ExcludedReasons);  // under the install's keys; none when not sent
  QX_COMPUTED(Footer);

  // "12 cities in your service area · 1 rule"; a list that arrived null counts 0.
  std::string Footer() const;

  // No rules, cities or exclusions, with the sentence that says why; no excluded reasons.
  static ServiceAreaListing Empty(base::wire::NullableText note);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ServiceAreaListing);
