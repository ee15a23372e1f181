#pragma once

#include "base/wire/Types.h"
#include "modules/accounting/contracts/dashboard/AttentionItem.h"
#include "modules/accounting/contracts/dashboard/AttentionKind.h"

namespace modules::accounting {

class DashboardRules {
 public:
  // All gives the very list passed in (null stays null); any other kind a new list of the items of
  // exactly that kind in their order, so an item of kind All shows under All alone. Null items are
  // left out, and a null list gives an empty one.
  static base::wire::RecordList<AttentionItem> Filter(const base::wire::RecordList<AttentionItem>& items,
                                                      AttentionKind kind);
};

}  // namespace modules::accounting
