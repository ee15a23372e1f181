#pragma once

#include <cstddef>

#include "tirsane/catalog/DynamicValue.h"

namespace tirsane {

// A list as it travels through a dynamic value. A list the element owns edits the element's own
// storage; a read-only list is a snapshot taken when it was read, and refuses edits.
class DynamicList {
 public:
  virtual ~DynamicList() = default;

  // The collection type (list<T>, read-only list<T> …).
  virtual const TypeDescriptor& Type() const = 0;
  const TypeDescriptor& ElementType() const { return *Type().ElementType(); }
  virtual std::size_t Count() const = 0;
  virtual DynamicValue ItemAt(std::size_t index) const = 0;
  virtual bool IsReadOnly() const { return true; }

  // Each fails with a not-supported failure on a read-only list, and with the cast failure for an item
  // of the wrong type.
  virtual void Clear();
  virtual void Append(const DynamicValue& item);
  virtual void Insert(std::size_t index, const DynamicValue& item);
  virtual void RemoveAt(std::size_t index);
};

}  // namespace tirsane
