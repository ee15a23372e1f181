/*
 * Derives an order's container line ids from its two id members and turns container statuses into
 * display text.
 */
#include "modules/haulvane/contracts/orders/Order.h"

namespace modules::haulvane {

base::wire::List<base::wire::NullableText> Order::LineIds() const {
  const std::string& first = base::wire::TextOf(ContainerLineId);
  // IsTwin is true only for a non-empty second id, so dereferencing it here is sound. Testing it
  // first keeps an empty first id in the pair.
  if (IsTwin()) return base::wire::MakeList<base::wire::NullableText>({first, *SecondContainerLineId});
  if (!first.empty()) return base::wire::MakeList<base::wire::NullableText>({first});
  return base::wire::EmptyList<base::wire::NullableText>();
}

std::string Order::Label(ContainerStatus status) {
  switch (status) {
    case ContainerStatus::OnVessel:
      return "On vessel";
    case ContainerStatus::Available:
      return "Available";
    case ContainerStatus::ApptSet:
      return "Appt set";
    case ContainerStatus::OutGated:
      return "Out-gated";
    case ContainerStatus::AtCustomer:
      return "At customer";
    case ContainerStatus::EmptyReady:
      return "Empty ready";
    case ContainerStatus::PastReturnBy:
      return "Past return-by";
    case ContainerStatus::Returned:
      return "Returned";
    case ContainerStatus::Held:
      return "Held";
  }
  // Reached only by a value that matches no case, such as a number cast to the enum.
  return std::to_string(static_cast<std::int32_t>(status));
}

}  // namespace modules::haulvane
