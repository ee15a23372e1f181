#pragma once

#include "tirsane/catalog/AccessTarget.h"

namespace tirsane {
class UiElement;
}

namespace tirsane::catalog_detail {

// An element's children as an editable list: edits go through the element's own child operations, so
// parent links stay right.
DynamicValue Children(const AccessTarget& target, UiElement& element, const TypeDescriptor& type);

}  // namespace tirsane::catalog_detail
