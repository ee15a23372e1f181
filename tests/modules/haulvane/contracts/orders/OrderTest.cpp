#include "modules/haulvane/contracts/orders/Order.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "modules/haulvane/contracts/billing/BillingOutcome.h"
#include "modules/haulvane/contracts/orders/OrderRow.h"

namespace modules::haulvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Text = base::wire::NullableText;

TEST(Order, LineIdsAndTwins) {
  const auto ids = [](Text first, Text second) {
    return *Order{.ContainerLineId = first, .SecondContainerLineId = second}.LineIds();
  };
  EXPECT_THAT(ids("L1", ""), ElementsAre("L1"));
  EXPECT_THAT(ids("", ""), IsEmpty());
  EXPECT_THAT(ids("", "L2"), ElementsAre("", "L2"));
  EXPECT_THAT(ids("L1", "L2"), ElementsAre("L1", "L2"));
  EXPECT_THAT(ids(std::nullopt, std::nullopt), IsEmpty());
  EXPECT_THAT(ids(std::nullopt, "L2"), ElementsAre("", "L2"));
  EXPECT_FALSE(Order{.SecondContainerLineId = std::nullopt}.IsTwin());
  EXPECT_FALSE(Order{}.IsTwin());
  EXPECT_TRUE(Order{.SecondContainerLineId = "x"}.IsTwin());
}

TEST(Order, LabelsOfContainerStatuses) {
  const std::pair<ContainerStatus, const char*> labels[] = {
      {ContainerStatus::OnVessel, "On vessel"},
      {ContainerStatus::Available, "Available"},
      {ContainerStatus::ApptSet, "Appt set"},
      {ContainerStatus::OutGated, "Out-gated"},
      {ContainerStatus::AtCustomer, "At customer"},
      {ContainerStatus::EmptyReady, "Empty ready"},
      {ContainerStatus::PastReturnBy, "Past return-by"},
      {ContainerStatus::Returned, "Returned"},
      {ContainerStatus::Held, "Held"},
      {static_cast<ContainerStatus>(42), "42"},
      {static_cast<ContainerStatus>(-1), "-1"},
  };
  for (const auto& [status, label] : labels) EXPECT_EQ(Order::Label(status), label);
}

TEST(Order, RowsAndOutcomesReadWhatIsMissingAsEmpty) {
  EXPECT_THAT(*OrderRow{}.TripList(), IsEmpty());
  EXPECT_THAT(*OrderRow{}.Numbers(), IsEmpty());
  const auto numbers = base::wire::MakeList<Text>({"MSKU1234567"});
  EXPECT_EQ(OrderRow{.ContainerNumbers = numbers}.Numbers(), numbers);
  EXPECT_TRUE(Order{}.PartyList()->empty());
  EXPECT_FALSE((BillingOutcome{.InvoiceId = "INV-1", .Refusal = "No."}.Raised()));
  EXPECT_FALSE(BillingOutcome{.Refusal = "No."}.Raised());
  EXPECT_FALSE(BillingOutcome{}.Raised());
  EXPECT_TRUE(BillingOutcome{.InvoiceId = ""}.Raised());
}

}  // namespace
}  // namespace modules::haulvane
