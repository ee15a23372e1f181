#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "tirsane/data/ListView.h"
#include "tirsane/layout/ScrollView.h"

namespace tirsane {

// Reaches a list view's internals for tests without widening its public face.
class ListViewTestApi {
 public:
  explicit ListViewTestApi(const ListView& list) : list_(list) {}

  const std::shared_ptr<tirsane::ScrollView>& ScrollView() const { return list_.scrollView_; }
  // Slots made so far, parked ones included.
  std::size_t SlotCount() const { return list_.slots_.size(); }
  // The item index each slot shows, -1 for a parked or never-bound slot.
  std::vector<int> VisibleIndexes() const { return list_.VisibleIndexes(); }

 private:
  const ListView& list_;
};

}  // namespace tirsane
