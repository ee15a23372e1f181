#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "markup/frames/CollectionTab.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/screens/editors/ChargesTab.h"
#include "modules/haulvane/screens/editors/QuoteEditorPage.h"
#include "modules/haulvane/screens/editors/QuoteFakes.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"

namespace haulvane_editors_test {
namespace {

ChargeCodeSummary ShotCode(std::string id, std::string code, std::string name) {
  ChargeCodeSummary summary;
  summary.Id = std::move(id);
  summary.Code = std::move(code);
  summary.Name = std::move(name);
  return summary;
}

// The editors as a person sees them, written to the test output folder for looking at.
class EditorShotsTest : public ::testing::Test {
 protected:
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  tirsane::UiScene scene;
};

TEST_F(EditorShotsTest, QuoteEditorOnItsChargesAndThePick) {
  auto ports = std::make_shared<FakeQuotePorts>();
  ports->codes = {ShotCode("CC-1", "LINEHAUL", "Line haul"), ShotCode("CC-2", "FUEL", "Fuel surcharge"),
                  ShotCode("CC-3", "CHASSIS", "Chassis day"), ShotCode("CC-4", "PREPULL", "Pre-pull")};
  Charge haul = ChargeOf("CH-1", "CC-1", "2", "410", "Rated by R-1");
  haul.Description = "Port of Long Beach to Ontario DC";
  haul.Unit = "move";
  Charge fuel = ChargeOf("CH-2", "CC-2", "2", "0", "Unrated");
  fuel.Description = "Fuel surcharge";
  fuel.Unit = "move";
  Charge chassis = ChargeOf("CH-3", "CC-3", "3", "35", "Rated by R-4");
  chassis.Unit = "day";
  chassis.Description = "Chassis day";
  Charge prepull = ChargeOf("CH-4", "CC-4", "1", "150", "Rated by R-5");
  prepull.Description = "Pre-pull to yard";
  prepull.State = ChargeState::Invoiced;
  prepull.InvoiceId = "INV-88";
  ports->own = {haul, fuel, chassis, prepull};
  Quote quote;
  quote.Ref = "Q-1042";
  quote.Kind = QuoteKind::Quote;
  quote.CustomerOrganizationId = "ORG-1";
  quote.Equipment = "40HC";
  quote.ContainersExpected = 2;
  quote.Status = QuoteStatus::Sent;
  auto editor = std::make_shared<QuoteEditorPage>(ports, quote, ports, ports, ports);
  editor->SetUi(dispatcher);
  editor->SetOpenTab("Charges");
  auto rating = std::make_shared<FakeRating>();
  editor->SetRating(rating);
  std::vector<base::Task<>> work;
  auto sub = editor->Working.SubscribeScoped([&](base::Task<> task) { work.push_back(task); });
  ASSERT_EQ(RunOn(*dispatcher, editor->LoadAsync()), nullptr);
  RenderOn(scene, editor, 1280, 820, "haulvane-quote-editor.png");

  RatedLine pick;
  pick.Key = "1";
  pick.Provenance = "Unrated: 3 rates apply";
  pick.Candidates = ListOf<RateResolution>(
      {CandidateOf("R-11", "62.50"), CandidateOf("R-12", "58.00"), CandidateOf("R-13", "65.25")});
  rating->answer = {pick};
  editor->Charges()->Tab()->PressHeaderAct("Rate lines");
  ASSERT_FALSE(work.empty());
  ASSERT_EQ(RunOn(*dispatcher, work.back()), nullptr);
  ASSERT_NE(editor->Charges()->PickDialog(), nullptr);
  RenderOn(scene, editor, 1280, 820, "haulvane-pick-rate.png");
}

}  // namespace
}  // namespace haulvane_editors_test
