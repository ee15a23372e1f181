/*
 * Holds the fixed list of container sizes and decides from a container's status and its orders
 * whether deletion is refused.
 */
#include "modules/haulvane/contracts/containers/ContainerRules.h"

#include "base/Exceptions.h"

namespace modules::haulvane {

const std::vector<std::string>& ContainerRules::Sizes() {
  static const std::vector<std::string> sizes{"20GP", "40GP", "40HC", "45HC", "40RH"};
  return sizes;
}

std::optional<std::string> ContainerRules::DeleteRefusal(const Container* container,
                                                         const base::wire::RecordList<Order>& orders) {
  base::ThrowIfNull(container, "container");
  base::ThrowIfNull(orders, "orders");
  // The orders are only counted, not looked into, so the caller must pass just the open ones that
  // name this container.
  if (container->Status != ContainerStatus::Returned && !orders->empty())
    return "The container is on an open order. It cannot be deleted while that order is open.";
  return std::nullopt;
}

}  // namespace modules::haulvane
