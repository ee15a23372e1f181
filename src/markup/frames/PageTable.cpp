/*
 * Keeps the routes from rail rows to pages in a list searched in order, and passes the tasks of
 * their reloads to the tracking callback. Routes are added first; RequireRows can then check them
 * against the rail.
 */
#include "markup/frames/PageTable.h"

#include "base/Exceptions.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiElement.h"

namespace markup {

PageTable::PageTable(std::shared_ptr<tirsane::FrameDispatcher> dispatcher, TrackAction track)
    : dispatcher_(std::move(dispatcher)), track_(std::move(track)) {
  if (!track_) throw base::ArgumentNullException("track");
}

void PageTable::RouteTo(std::string row, std::shared_ptr<tirsane::UiElement> page, ReloadAction reload) {
  if (!page) throw base::ArgumentNullException("page");
  // Refusing duplicates keeps Find unambiguous.
  if (Find(row)) throw base::InvalidOperationException("The rail's " + row + " row is routed twice.");
  routes_.push_back({std::move(row), std::move(page), std::move(reload)});
}

// The pointer leads into the route list, so a later RouteTo may invalidate it.
const PageTable::Route* PageTable::Find(const std::string& row) const {
  for (const Route& route : routes_)
    if (route.Row == row) return &route;
  return nullptr;
}

void PageTable::RequireRows(const std::vector<std::string>& rows) const {
  for (const std::string& row : rows)
    if (!Find(row)) throw base::InvalidOperationException("The rail's " + row + " row has no page.");
}

bool PageTable::Reload(const std::string& row) const {
  const Route* route = Find(row);
  // An unknown row and a route without a reload both give false.
  if (!route || !route->Reload) return false;
  track_(route->Reload());
  return true;
}

}  // namespace markup
