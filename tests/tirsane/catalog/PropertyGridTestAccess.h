#pragma once

#include <memory>
#include <vector>

#include "tirsane/catalog/PropertyGrid.h"
#include "tirsane/layout/StackPanel.h"

namespace tirsane {

// The rows a property grid made, in order, for tests that read them.
class PropertyGridTestAccess {
 public:
  static const UiElement::ElementList& Rows(const PropertyGrid& grid) { return grid.rows_->Children(); }
};

}  // namespace tirsane
