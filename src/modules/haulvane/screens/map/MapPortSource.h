#pragma once

#include <memory>

#include "base/Exceptions.h"
#include "modules/haulvane/contracts/ports/IMapQueries.h"
#include "tirsane/maps/IMapFeatures.h"

namespace modules::haulvane {

// A layer source over the map port. The map view may drop a layer while its fetch is in flight, so a
// fetch keeps its source alive through shared_from_this until the conversion is done.
class MapPortSource : public tirsane::maps::IMapFeatures, public std::enable_shared_from_this<MapPortSource> {
 public:
  const std::shared_ptr<IMapQueries>& Queries() const { return queries_; }

 protected:
  explicit MapPortSource(std::shared_ptr<IMapQueries> queries) : queries_(std::move(queries)) {
    if (!queries_) throw base::ArgumentNullException("queries");
  }
  // Null when the source was not made through make_shared (a fetch then relies on its caller).
  std::shared_ptr<MapPortSource> Keep() { return weak_from_this().lock(); }

 private:
  std::shared_ptr<IMapQueries> queries_;
};

}  // namespace modules::haulvane
