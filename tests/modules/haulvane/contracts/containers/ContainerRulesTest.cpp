/*
 * Checks when a container may be deleted and which sizes are offered, in order. An order blocks
 * deletion until the container is Returned.
 */
#include "modules/haulvane/contracts/containers/ContainerRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "modules/haulvane/contracts/NullArgument.h"

namespace modules::haulvane {
namespace {

TEST(ContainerRules, AContainerOnAnOpenOrderStays) {
  const std::string onOrder =
      "The container is on an open order. It cannot be deleted while that order is open.";
  // Builds a container with the given status and that many copies of one order, so each
  // expectation varies those two inputs alone.
  const auto refusal = [](ContainerStatus status, std::size_t orders) {
    const Container container{.Num = "MSKU1234567", .Status = status};
    return ContainerRules::DeleteRefusal(
        &container, base::wire::MakeList(std::vector<std::optional<Order>>(orders, Order{.Ref = "O-1"})));
  };
  EXPECT_EQ(refusal(ContainerStatus::AtCustomer, 1), onOrder);
  EXPECT_EQ(refusal(ContainerStatus::Held, 2), onOrder);
  EXPECT_EQ(refusal(ContainerStatus::Returned, 2), std::nullopt);
  // Without orders, no status from 0 to 9 blocks deletion, Held included.
  for (int status = 0; status <= 9; ++status)
    EXPECT_EQ(refusal(static_cast<ContainerStatus>(status), 0), std::nullopt) << status;
  const Container container;
  // Both arguments are null here and "container" is named, so it is checked before the orders.
  EXPECT_EQ(test::NullArgumentName([] { ContainerRules::DeleteRefusal(nullptr, nullptr); }), "container");
  EXPECT_EQ(test::NullArgumentName([&] { ContainerRules::DeleteRefusal(&container, nullptr); }), "orders");
  EXPECT_THAT(ContainerRules::Sizes(), testing::ElementsAre("20GP", "40GP", "40HC", "45HC", "40RH"));
}

}  // namespace
}  // namespace modules::haulvane
