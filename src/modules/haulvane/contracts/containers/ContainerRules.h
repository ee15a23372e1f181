#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/wire/Types.h"
#include "modules/haulvane/contracts/containers/Container.h"
#include "modules/haulvane/contracts/orders/Order.h"

namespace modules::haulvane {

// The container sizes the editor offers, and the refusal to delete a container an open order moves.
class ContainerRules {
 public:
  // "20GP", "40GP", "40HC", "45HC", "40RH", in that order.
  static const std::vector<std::string>& Sizes();
  // A container that is not Returned while any order names it; a returned one goes whatever its
  // orders, one on no order in any status. A null container or list is refused naming it.
  static std::optional<std::string> DeleteRefusal(const Container* container,
                                                  const base::wire::RecordList<Order>& orders);
};

}  // namespace modules::haulvane
