#pragma once

#include <string>

#include "base/DateTimeOffset.h"
#include "base/wire/Types.h"
#include "modules/datafactory/contracts/Alert.h"
#include "modules/datafactory/contracts/LiveEvent.h"
#include "modules/datafactory/contracts/RunSummary.h"

namespace modules::datafactory {

// Turns runs and alerts into the newest-first lines of the live feed.
class LiveFeed {
 public:
  static constexpr int MaxEvents = 100;

  // Each run's start and, once ended, its outcome; each alert, cleared ones too. Events after `now`
  // are left out; the rest newest first, those at one instant by kind, the newest 100. Null runs or
  // alerts are an ArgumentNullException naming them.
  static base::wire::List<LiveEvent> Derive(const base::wire::List<RunSummary>& runs,
                                            const base::wire::List<Alert>& alerts,
                                            const base::DateTimeOffset& now);
  // "You" for a run started by hand, else who started it.
  static std::string Starter(const RunSummary& run);
};

}  // namespace modules::datafactory
