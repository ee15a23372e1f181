#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/datafactory/contracts/Alert.h"
#include "modules/datafactory/contracts/RunSummary.h"
#include "modules/datafactory/contracts/TriggerSummary.h"
#include "modules/datafactory/services/HomeCard.h"

namespace modules::datafactory {

// Everything the Data Factory home page shows, gathered in one load.
struct HomeSnapshot {
  QX_WIRE_RECORD(HomeSnapshot);
  // Runs today, rows moved, services, next trigger.
  QX_MEMBER(base::wire::List<HomeCard>, Cards) = base::wire::EmptyList<HomeCard>();
  // At most six, latest start first.
  QX_MEMBER(base::wire::List<RunSummary>, RecentRuns) = base::wire::EmptyList<RunSummary>();
  // At most five enabled triggers, soonest first.
  QX_MEMBER(base::wire::List<TriggerSummary>, Upcoming) = base::wire::EmptyList<TriggerSummary>();
  // The firing alerts.
  QX_MEMBER(base::wire::List<Alert>, NeedsAttention) = base::wire::EmptyList<Alert>();
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::HomeSnapshot);
