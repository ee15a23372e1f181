#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/places/CataloguePicks.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/ports/IPlaceCommands.h"

namespace modules::haulvane {

// Sends the UN/LOCODE entries ticked in a catalogue dialog to the install in one call, which adds them to
// the company's places.
class CataloguePicksCommit {
 public:
  // Answers the places the install added. The picks are emptied only once the install has answered;
  // a failed or cancelled commit keeps every one. A missing `picks`, then a missing `places`, fails the
  // returned task with ArgumentNullException naming it. Both must outlive the commit; the dialog leaves
  // the picks alone while it runs. The tail runs on whichever thread completes the call.
  static base::Task<base::wire::RecordList<Place>> CommitAsync(CataloguePicks* picks, IPlaceCommands* places,
                                                               base::CancellationToken cancellation = {});
};

}  // namespace modules::haulvane
