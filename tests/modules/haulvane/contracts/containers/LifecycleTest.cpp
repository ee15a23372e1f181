/*
 * Fixes the moves a container can make between statuses, the smaller set a person may choose, and
 * the status a completed trip leaves behind. Next and PersonMoves both take the current status and
 * the one before a hold, and share the same handling of a hold's release. Status or trip type
 * values outside the known ones throw instead of giving an empty answer. Normalising numbers and
 * the Stored flag are checked at the end.
 */
#include "modules/haulvane/contracts/containers/Lifecycle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "base/Exceptions.h"
#include "modules/haulvane/contracts/containers/Container.h"
#include "modules/haulvane/contracts/containers/ContainerSaved.h"

namespace modules::haulvane {
namespace {

using enum ContainerStatus;
using Statuses = std::vector<ContainerStatus>;
// An empty optional: no status was remembered from before a hold.
constexpr std::optional<ContainerStatus> kNoPrior;

TEST(Lifecycle, NextFollowsTheTableAndLeavesAHoldForItsPriorStatus) {
  struct Case {
    ContainerStatus status;
    std::optional<ContainerStatus> prior;
    Statuses next;
  };
  // A hold releases to its prior status: Held after OutGated offers OutGated alone. With no prior,
  // or with Held itself as the prior, it falls back to Available, so a container cannot be stuck
  // on hold. Returned is the end and offers nothing. Lists compare in order.
  const Case cases[] = {
      {OnVessel, kNoPrior, {Available, Held}},
      {Available, kNoPrior, {ApptSet, Held}},
      {EmptyReady, kNoPrior, {Returned, PastReturnBy, Held}},
      {PastReturnBy, AtCustomer, {Returned, Held}},  // a prior only counts while held
      {Returned, OutGated, {}},
      {Held, OutGated, {OutGated}},
      {Held, kNoPrior, {Available}},
      {Held, Held, {Available}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Lifecycle::Next(c.status, c.prior), c.next) << static_cast<int>(c.status);
  // A status missing from the table throws, so it cannot be mistaken for Returned, whose list is
  // empty.
  EXPECT_THROW(Lifecycle::Next(static_cast<ContainerStatus>(42), kNoPrior), base::KeyNotFoundException);
}

TEST(Lifecycle, APersonMayOnlyHoldReleaseOrMakeAvailable) {
  struct Case {
    ContainerStatus status;
    std::optional<ContainerStatus> prior;
    Statuses moves;
  };
  // These are the Next lists cut down: Available could go on to ApptSet or Held, but a person is
  // offered Held alone. Releasing a hold is left whole, so Held after AtCustomer still gives
  // AtCustomer.
  const Case cases[] = {
      {OnVessel, kNoPrior, {Available, Held}},
      {Available, kNoPrior, {Held}},
      {ApptSet, kNoPrior, {Held}},
      {PastReturnBy, kNoPrior, {Held}},
      {Returned, OutGated, {}},
      {Held, AtCustomer, {AtCustomer}},
      {Held, Held, {Available}},
      {Held, kNoPrior, {Available}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Lifecycle::PersonMoves(c.status, c.prior), c.moves) << static_cast<int>(c.status);
  EXPECT_THROW(Lifecycle::PersonMoves(static_cast<ContainerStatus>(-1), kNoPrior),
               base::KeyNotFoundException);
}

TEST(Lifecycle, ACompletedTripLeavesItsContainerByTypeAndEnd) {
  // For an empty return the end decides: a yard leaves the box EmptyReady, while a terminal or a
  // port makes it Returned.
  EXPECT_EQ(Lifecycle::ByTrip(TripType::EmptyReturn, TripEndKind::Yard), EmptyReady);
  EXPECT_EQ(Lifecycle::ByTrip(TripType::EmptyReturn, TripEndKind::Terminal), Returned);
  EXPECT_EQ(Lifecycle::ByTrip(TripType::EmptyReturn, TripEndKind::Port), Returned);
  EXPECT_EQ(Lifecycle::ByTrip(TripType::RailHaulvane, TripEndKind::Site), AtCustomer);
  EXPECT_EQ(Lifecycle::ByTrip(TripType::PullFromTerminal, TripEndKind::Yard), OutGated);
  EXPECT_EQ(Lifecycle::ByTrip(TripType::DeliverToConsignee, TripEndKind::Site), AtCustomer);
  try {
    Lifecycle::ByTrip(static_cast<TripType>(9), TripEndKind::Site);
    // FAIL leaves the test at once; it is reached if the unknown type does not throw.
    FAIL() << "no failure";
  } catch (const base::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "type");
  }
}

TEST(Container, NormaliseDropsEveryWhiteSpaceAndUpperCases) {
  EXPECT_EQ(Container::Normalise(" msku 123\t4567 "), "MSKU1234567");
  // No-break and ideographic spaces are white space too; other bytes stay as typed.
  EXPECT_EQ(Container::Normalise("\xC2\xA0msku\xE3\x80\x80\xC3\xA9\n1"),
            "MSKU\xC3\x89"
            "1");
  EXPECT_EQ(Container::Normalise(std::nullopt), "");
  EXPECT_EQ(Container::Normalise(""), "");
}

TEST(ContainerSaved, IsStoredExactlyWhenItHoldsAContainer) {
  // Having a container is what counts: a refusal next to one does not undo Stored, and a refusal
  // alone does not set it.
  EXPECT_TRUE((ContainerSaved{.Container = Container{}, .Refusal = "No."}.Stored()));
  EXPECT_FALSE(ContainerSaved{}.Stored());
  EXPECT_FALSE(ContainerSaved{.Refusal = "No."}.Stored());
}

}  // namespace
}  // namespace modules::haulvane
