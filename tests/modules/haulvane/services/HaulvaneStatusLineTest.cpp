/*
 * Tests the status line, which joins the yard, the drivers on duty, the trips without a driver and
 * the ledger name into one text. Parts without a value are left out along with their separator.
 * The figures come from a fake status port, which also records the yard ids it was asked for, and
 * the last-opened yard comes from the yard selection. Further tests cover a failing port and the
 * thread context on which the reading resumes.
 */
#include "modules/haulvane/services/HaulvaneStatusLine.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "support/QueuedContext.h"

namespace modules::haulvane {
namespace {

// Answers the status it is given, or fails; remembers what it was asked.
class StatusPort final : public IOperationsStatus {
 public:
  explicit StatusPort(std::optional<OperationsStatus> status) : status_(std::move(status)) {}

  base::Task<std::optional<OperationsStatus>> ReadAsync(base::wire::NullableText yardId,
                                                        base::wire::NullableText lastOpenedYardId,
                                                        base::CancellationToken) override {
    // The ids are stored before the outcome is chosen, so they can be checked for a failed or open
    // read as well. Here a failure takes precedence over an open task.
    askedYard = yardId;
    askedLastOpened = lastOpenedYardId;
    if (fails)
      return base::FromException<std::optional<OperationsStatus>>(
          std::make_exception_ptr(std::runtime_error("The install did not answer.")));
    if (pending) return pending->GetTask();
    return base::FromResult(status_);
  }

  bool fails = false;
  std::optional<base::TaskCompletionSource<std::optional<OperationsStatus>>> pending;
  // Starts with a marker text, because an absent yard is a real request. Without the marker, a
  // port asked with no value would look the same as one never asked.
  base::wire::NullableText askedYard = "unset";
  base::wire::NullableText askedLastOpened = "unset";

 private:
  std::optional<OperationsStatus> status_;
};

class NamedLedger final : public IPostingLedger {
 public:
  explicit NamedLedger(base::wire::NullableText name) : name_(std::move(name)) {}
  base::wire::NullableText Name() const override { return name_; }

 private:
  base::wire::NullableText name_;
};

// Each figure is optional: no value drops its part from the text, while 0 is a count and is shown.
std::shared_ptr<StatusPort> Port(base::wire::NullableText yard, std::optional<std::int32_t> onDuty,
                                 std::optional<std::int32_t> withoutDriver) {
  return std::make_shared<StatusPort>(
      OperationsStatus{.Yard = std::move(yard), .OnDuty = onDuty, .WithoutDriver = withoutDriver});
}

TEST(HaulvaneStatusLine, JoinsWhatItsInputsTell) {
  struct Case {
    std::shared_ptr<StatusPort> port;
    std::shared_ptr<IPostingLedger> ledger;
    std::string text;
  };
  // The cases remove one input after another. For example, a yard with 0 drivers and no trip
  // figure gives the yard and "0 drivers on duty", with nothing said about trips.
  const Case cases[] = {
      {nullptr, nullptr, ""},
      {nullptr, std::make_shared<NamedLedger>("L"), "ledger: L"},
      {Port("", 1, 0), std::make_shared<NamedLedger>("L"),
       "1 driver on duty \u00b7 0 current trips without a driver \u00b7 ledger: L"},
      {Port("North yard", 3, 2), nullptr,
       "North yard \u00b7 3 drivers on duty \u00b7 2 current trips without a driver"},
      {Port(std::nullopt, std::nullopt, 4), std::make_shared<NamedLedger>(""),
       "4 current trips without a driver"},
      {Port("North yard", 0, std::nullopt), std::make_shared<NamedLedger>(std::nullopt),
       "North yard \u00b7 0 drivers on duty"},
      // A read that answers no status at all: as without the port.
      {std::make_shared<StatusPort>(std::nullopt), std::make_shared<NamedLedger>("L"), "ledger: L"},
  };
  for (const Case& c : cases) {
    const HaulvaneStatusLine line(c.port, nullptr, c.ledger);
    EXPECT_EQ(line.ReadAsync("Y1").Result(), c.text);
    // The first cases have no port, so there is no recorded request to check.
    if (c.port) {
      EXPECT_EQ(c.port->askedLastOpened, std::nullopt) << "no yard selection, no last-opened yard";
    }
  }
}

TEST(HaulvaneStatusLine, SendsTheYardAndTheYardOpenedLast) {
  auto port = Port("North yard", 1, 0);
  auto selection = std::make_shared<YardSelection>();
  const HaulvaneStatusLine line(port, selection, nullptr);
  // The selection exists but no yard has been opened yet, so both ids are sent as absent.
  line.ReadAsync(std::nullopt).Result();
  EXPECT_EQ(port->askedYard, std::nullopt);
  EXPECT_EQ(port->askedLastOpened, std::nullopt);
  // Set after the line was built: the selection is read at each call, so the next read sends Y7
  // beside the requested Y1.
  selection->SetLastOpenedYardId("Y7");
  line.ReadAsync("Y1").Result();
  EXPECT_EQ(port->askedYard, "Y1");
  EXPECT_EQ(port->askedLastOpened, "Y7");
}

TEST(HaulvaneStatusLine, CountsDriversInTheSingularOnlyForOne) {
  EXPECT_EQ(HaulvaneStatusLine::DriversOnDuty(1), "1 driver on duty");
  EXPECT_EQ(HaulvaneStatusLine::DriversOnDuty(3), "3 drivers on duty");
  EXPECT_EQ(HaulvaneStatusLine::DriversOnDuty(0), "0 drivers on duty");
  // Only exactly 1 takes the singular. A negative count is printed as it is, with the plural.
  EXPECT_EQ(HaulvaneStatusLine::DriversOnDuty(-1), "-1 drivers on duty");
}

TEST(HaulvaneStatusLine, AFailedReadIsTheTextsFailure) {
  auto port = Port("North yard", 1, 0);
  port->fails = true;
  // A ledger name is available, yet the failed read must not shrink to a text with the ledger
  // alone.
  const HaulvaneStatusLine line(port, nullptr, std::make_shared<NamedLedger>("L"));
  try {
    line.ReadAsync(std::nullopt).Result();
    ADD_FAILURE() << "no failure";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "The install did not answer.");
  }
}

TEST(HaulvaneStatusLine, ContinuesOnTheCallersContext) {
  auto port = Port(std::nullopt, std::nullopt, std::nullopt);
  // The open task makes the read suspend, so that there is a continuation whose context can be
  // observed.
  port->pending.emplace();
  const HaulvaneStatusLine line(port, nullptr, std::make_shared<NamedLedger>("L"));
  auto context = std::make_shared<test_support::QueuedContext>();
  base::SynchronizationContextScope scope(context);
  base::Task<std::string> reading = line.ReadAsync(std::nullopt);
  // The port answers on another thread. After the join the answer is there, but the continuation
  // is still waiting in the queued context.
  std::thread([&] { port->pending->SetResult(OperationsStatus{.OnDuty = 2}); }).join();
  EXPECT_FALSE(reading.IsCompleted());
  // The read finishes only when this thread pumps the context, so a caller that blocked here
  // without pumping would wait forever.
  ASSERT_TRUE(context->PumpUntil([&] { return reading.IsCompleted(); }));
  EXPECT_EQ(reading.Result(), "2 drivers on duty \u00b7 ledger: L");
}

}  // namespace
}  // namespace modules::haulvane
