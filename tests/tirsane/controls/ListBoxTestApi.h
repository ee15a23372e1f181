#pragma once

#include <cstddef>
#include <memory>

#include "tirsane/controls/ListBox.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/StackPanel.h"

namespace tirsane {

// Reaches a list box's internals for tests without widening its public face.
class ListBoxTestApi {
 public:
  explicit ListBoxTestApi(const ListBox& box) : box_(box) {}

  const std::shared_ptr<tirsane::ScrollView>& ScrollView() const { return box_.scrollView_; }
  std::size_t RowCount() const { return box_.stack_->Children().size(); }

 private:
  const ListBox& box_;
};

}  // namespace tirsane
