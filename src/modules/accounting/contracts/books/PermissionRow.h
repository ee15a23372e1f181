#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::accounting {

// One action of the permission table ("reconcile.finish") and whether the role may take it.
struct PermissionRow {
  QX_WIRE_RECORD(PermissionRow);
  QX_MEMBER(base::wire::NullableText, Action);
  QX_MEMBER(base::wire::NullableText, Description);
  QX_MEMBER(bool, Granted) = false;
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::PermissionRow);
