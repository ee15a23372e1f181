#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "tirsane/data/ListView.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/WindowedStack.h"

namespace tirsane {

// Reaches a list view's internals for tests without widening its public face.
class ListViewTestApi {
 public:
  explicit ListViewTestApi(const ListView& list) : list_(list) {}

  const std::shared_ptr<tirsane::ScrollView>& ScrollView() const { return list_.scrollView_; }
  // Rows built.
  std::size_t SlotCount() const { return list_.rows_->WindowEnd() - list_.rows_->WindowStart(); }
  // The item index each built row shows.
  std::vector<int> VisibleIndexes() const { return list_.VisibleIndexes(); }

 private:
  const ListView& list_;
};

}  // namespace tirsane
