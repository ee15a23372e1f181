/*
 * Drives ContainerEditorPage through loading, editing, status moves, saving and cancelling, with
 * one FakeContainerPorts filling its three port arguments. Open builds an editor, listens to its
 * Working and Closed events and runs the load, so a test that calls it starts from a loaded
 * editor. The outcome is read from the editor, from what the fake recorded, or from the closed
 * list. Editors opened within one test share the fake and the lists, so recorded calls and events
 * add up across them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/screens/editors/ContainerEditorPage.h"
#include "modules/haulvane/screens/editors/ContainerFakes.h"
#include "tirsane/controls/StatusBadge.h"
#include "tirsane/controls/StatusOption.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace haulvane_editors_test {
namespace {

// The fixed values let a test tell what a save handed back unchanged from what a move replaced,
// such as ChangedAt.
Container ABox(ContainerStatus status, std::optional<ContainerStatus> prior = {}) {
  Container box;
  box.Num = "MSCU1234567";
  box.Size = "40HC";
  box.CustomerOrganizationId = "ORG-1";
  box.PerDiem = base::Decimal(85);
  box.Status = status;
  box.PriorStatus = prior;
  box.ChangedAt = base::DateTimeOffset::FromUnixTimeSeconds(1797500000);
  box.OutGatedOn = base::DateOnly::FromYearMonthDay(std::chrono::year{2026} / 12 / 10);
  return box;
}

class ContainerEditorPageTest : public ::testing::Test {
 protected:
  // Copies the box into the fake before it is moved into the editor, because TransitionAsync
  // builds its answer from ports->stored and not from the editor's copy. With no box, stored stays
  // as it was.
  std::shared_ptr<ContainerEditorPage> Open(std::optional<Container> box) {
    if (box) ports->stored = *box;
    auto editor = std::make_shared<ContainerEditorPage>(ports, std::move(box), ports, ports);
    editor->SetDispatcher(dispatcher);
    subscriptions.push_back(
        editor->Working.SubscribeScoped([this](base::Task<> task) { work.push_back(task); }));
    subscriptions.push_back(editor->Closed.SubscribeScoped([this](bool flag) { closed.push_back(flag); }));
    EXPECT_EQ(RunOn(*dispatcher, editor->LoadAsync()), nullptr);
    return editor;
  }
  static std::vector<std::string> Offered(ContainerEditorPage& editor) {
    std::vector<std::string> offered;
    for (const auto& option : editor.Form()->StatusBadge()->Transitions()) offered.push_back(option->Value);
    return offered;
  }

  std::shared_ptr<FakeContainerPorts> ports = std::make_shared<FakeContainerPorts>();
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::vector<base::Task<>> work;
  std::vector<bool> closed;
  // Declared last and so destroyed first, which ends the subscriptions while the vectors their
  // handlers write to still exist.
  std::vector<base::EventSubscription> subscriptions;
};

// The checks run from the last argument back to the first: with no ports the message names saves,
// with the fourth argument given it names transitions, and with the third given too it names
// service.
TEST_F(ContainerEditorPageTest, PortsAreRefusedInOrder) {
  const auto failure = [](auto build) {
    try {
      build();
    } catch (const base::ArgumentNullException& e) {
      return std::string(e.what());
    }
    return std::string("none");
  };
  EXPECT_NE(failure([] { ContainerEditorPage(nullptr, std::nullopt, nullptr, nullptr); }).find("saves"),
            std::string::npos);
  EXPECT_NE(failure([&] { ContainerEditorPage(nullptr, std::nullopt, nullptr, ports); }).find("transitions"),
            std::string::npos);
  EXPECT_NE(failure([&] { ContainerEditorPage(nullptr, std::nullopt, ports, ports); }).find("service"),
            std::string::npos);
}

TEST_F(ContainerEditorPageTest, ANewContainerIsAvailableAndNeedsItsNumber) {
  auto editor = Open(std::nullopt);
  EXPECT_EQ(editor->Title(), "New container");
  EXPECT_EQ(editor->Form()->StatusBadge()->Current()->Text, "Available");
  EXPECT_TRUE(Offered(*editor).empty());
  auto number = editor->Text("num");
  EXPECT_TRUE(number->IsEnabled());
  number->SetText("  ");
  EXPECT_FALSE(editor->Form()->Frame()->SaveEnabled());
  number->SetText("MSCU1234567");
  EXPECT_TRUE(editor->Form()->Frame()->SaveEnabled());
  ASSERT_EQ(RunOn(*dispatcher, editor->SaveAsync()), nullptr);
  ASSERT_EQ(ports->saves.size(), 1u);
  EXPECT_TRUE(ports->creates[0]);
  EXPECT_EQ(ports->saves[0].Status, ContainerStatus::Available);
  EXPECT_EQ(ports->saves[0].PerDiem, base::Decimal(0));
}

TEST_F(ContainerEditorPageTest, TheLifecycleDecidesTheMovesOffered) {
  struct Case {
    ContainerStatus status;
    std::optional<ContainerStatus> prior;
    std::vector<std::string> offered;
  };
  // Held leads back to where the container came from: with OutGated as prior the one move offered
  // is Out-gated, without a prior it is Available. Offers are compared in order, so OnVessel must
  // list Available before Held.
  for (const Case& c : std::vector<Case>{{ContainerStatus::Held, ContainerStatus::OutGated, {"Out-gated"}},
                                         {ContainerStatus::Held, std::nullopt, {"Available"}},
                                         {ContainerStatus::OnVessel, std::nullopt, {"Available", "Held"}},
                                         {ContainerStatus::Available, std::nullopt, {"Held"}},
                                         {ContainerStatus::Returned, std::nullopt, {}}}) {
    auto editor = Open(ABox(c.status, c.prior));
    EXPECT_EQ(Offered(*editor), c.offered) << base::EnumToString(c.status);
  }
}

TEST_F(ContainerEditorPageTest, PerDiemIsAnAmountOfZeroOrMore) {
  auto editor = Open(ABox(ContainerStatus::Available));
  EXPECT_EQ(editor->Text("perdiem")->Text(), "85.00");
  EXPECT_FALSE(editor->Text("num")->IsEnabled());
  struct Case {
    std::string typed;
    std::optional<std::string> stored;
  };
  // An empty entry means 0, the thousands comma is dropped while the trailing zero stays, so
  // 1,250.50 is stored as 1250.50, and the spaces around 85 are ignored.
  for (const Case& c : std::vector<Case>{{"-1", std::nullopt},
                                         {"abc", std::nullopt},
                                         {"1.2.3", std::nullopt},
                                         {"", "0"},
                                         {"1,250.50", "1250.50"},
                                         {" 85 ", "85"}}) {
    // Cleared for each case so that one save gives a size of 1. The creates list keeps growing,
    // which is why its last entry is read below.
    ports->saves.clear();
    editor->Text("perdiem")->SetText(c.typed);
    ASSERT_EQ(RunOn(*dispatcher, editor->SaveAsync()), nullptr);
    if (!c.stored) {
      EXPECT_TRUE(ports->saves.empty()) << c.typed;
      EXPECT_EQ(editor->LastRefusal(), ContainerEditorPage::PerDiemRefusal);
    } else {
      ASSERT_EQ(ports->saves.size(), 1u) << c.typed;
      EXPECT_EQ(ports->saves[0].PerDiem.ToString(), *c.stored);
      // What the editor does not edit travels as it was read.
      EXPECT_EQ(ports->saves[0].Num, "MSCU1234567");
      EXPECT_EQ(ports->saves[0].CustomerOrganizationId, "ORG-1");
      EXPECT_EQ(ports->saves[0].OutGatedOn, ABox(ContainerStatus::Available).OutGatedOn);
      EXPECT_FALSE(ports->creates.back());
    }
  }
}

// The fake answers the move with Held, OutGated as prior and a ChangedAt 91600 seconds after the
// one ABox sets. The save must send these values, not those the editor was opened with, or the way
// back would be lost.
TEST_F(ContainerEditorPageTest, ASaveAfterAHoldKeepsTheWayBack) {
  auto editor = Open(ABox(ContainerStatus::OutGated));
  ASSERT_EQ(RunOn(*dispatcher, editor->MoveAsync("Held")), nullptr);
  EXPECT_EQ(editor->Status(), ContainerStatus::Held);
  EXPECT_EQ(Offered(*editor), std::vector<std::string>{"Out-gated"});
  ASSERT_EQ(RunOn(*dispatcher, editor->SaveAsync()), nullptr);
  ASSERT_EQ(ports->saves.size(), 1u);
  EXPECT_EQ(ports->saves[0].Status, ContainerStatus::Held);
  EXPECT_EQ(ports->saves[0].PriorStatus, ContainerStatus::OutGated);
  EXPECT_EQ(ports->saves[0].ChangedAt, base::DateTimeOffset::FromUnixTimeSeconds(1797591600));
  EXPECT_EQ(closed, std::vector<bool>{true});
}

TEST_F(ContainerEditorPageTest, MovesDecideHowCancelCloses) {
  auto unmoved = Open(ABox(ContainerStatus::Available));
  ports->moveRefusal = "The container is on an open trip.";
  ASSERT_EQ(RunOn(*dispatcher, unmoved->MoveAsync("Held")), nullptr);
  EXPECT_EQ(unmoved->Hint(), *ports->moveRefusal);
  EXPECT_EQ(unmoved->Status(), ContainerStatus::Available);
  // The fake records a move before it looks at moveRefusal, so a count still at 1 shows that this
  // value never reached the port.
  ASSERT_EQ(RunOn(*dispatcher, unmoved->MoveAsync("Nowhere")), nullptr);
  EXPECT_EQ(ports->moves.size(), 1u);
  unmoved->Form()->Frame()->CancelRequested.Invoke();
  ports->moveRefusal.reset();
  auto moved = Open(ABox(ContainerStatus::Available));
  ASSERT_EQ(RunOn(*dispatcher, moved->MoveAsync("Held")), nullptr);
  moved->Form()->Frame()->CancelRequested.Invoke();
  EXPECT_EQ(closed, (std::vector<bool>{false, true}));
}

TEST_F(ContainerEditorPageTest, TheConsigneeReadsAsItsNameOrItsId) {
  auto trading = OrganizationOf("ORG-9", "Harbor Goods Inc");
  trading.TradingName = "Harbor Goods";
  ports->customers = {trading};
  ports->consignee = "ORG-9";
  EXPECT_EQ(Open(ABox(ContainerStatus::Available))->Consignee()->Text(), "Harbor Goods");
  ports->consignee = "ORG-404";
  EXPECT_EQ(Open(ABox(ContainerStatus::Available))->Consignee()->Text(), "ORG-404");
  // Makes the customer list fail. Open expects the load to end without an exception, so the editor
  // has to absorb the failure and fall back to the id.
  ports->customersNotComposed = true;
  ports->consignee = "ORG-9";
  EXPECT_EQ(Open(ABox(ContainerStatus::Available))->Consignee()->Text(), "ORG-9");
  // The fake would still answer ORG-9 here, yet a new container shows a dash.
  EXPECT_EQ(Open(std::nullopt)->Consignee()->Text(), "\u2014");
}

}  // namespace
}  // namespace haulvane_editors_test
