#include "tirsane/catalog/DynamicList.h"

#include "base/Exceptions.h"

namespace tirsane {

namespace {
[[noreturn]] void ReadOnly() {
  throw base::NotSupportedException("Collection is read-only.");
}
}  // namespace

void DynamicList::Clear() {
  ReadOnly();
}
void DynamicList::Append(const DynamicValue&) {
  ReadOnly();
}
void DynamicList::Insert(std::size_t, const DynamicValue&) {
  ReadOnly();
}
void DynamicList::RemoveAt(std::size_t) {
  ReadOnly();
}

}  // namespace tirsane
