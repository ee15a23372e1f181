/*
 * Commits a dialog's picked catalogue entries: it copies them, awaits one call on the places port,
 * then clears the picks and hands back what was added.
 */
#include "modules/haulvane/services/CataloguePicksCommit.h"

#include <utility>
#include <vector>

#include "base/Exceptions.h"

namespace modules::haulvane {

base::Task<base::wire::RecordList<Place>> CataloguePicksCommit::CommitAsync(
    CataloguePicks* picks, IPlaceCommands* places, base::CancellationToken cancellation) {
  // Checked inside the coroutine, so the failure is the task's, not the caller's.
  if (!picks) throw base::ArgumentNullException("picks");
  if (!places) throw base::ArgumentNullException("places");
  // The call gets its own copy of the picks, as a list of optionals.
  const auto snapshot = base::wire::MakeList(
      std::vector<std::optional<LocodeEntry>>(picks->Picked().begin(), picks->Picked().end()));
  auto adding = places->AddFromCatalogueAsync(snapshot, std::move(cancellation));
  base::wire::RecordList<Place> added = co_await adding.ConfigureAwait(false);
  picks->Clear();
  co_return added;
}

}  // namespace modules::haulvane
