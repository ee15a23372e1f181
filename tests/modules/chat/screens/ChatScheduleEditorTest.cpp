/*
 * Drives a ChatScheduleEditor through its own controls and checks the cadence, time, mode, agent,
 * project and runner it reports back. Each test builds a fresh editor with no window around it, so
 * defaults can be asserted before anything is shown. Option lists go in first and Show comes
 * after, because Show picks projects and runners by id among the options already there. The
 * remaining tests walk the element tree for its texts, feed the time box good and bad input, and
 * lay the editor out narrow and wide.
 */
#include "modules/chat/screens/ChatScheduleEditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;

// The first option carries no id, so choosing index 0 reads back as std::nullopt. Tests rely on
// that position to tell the standalone choice from a project that was not found.
std::vector<ChatScheduleProjectOption> ScheduleProjects() {
  return {{std::nullopt, "No project — standalone run"}, {"p1", "Rotterdam lane"}, {"p2", "Antwerp depot"}};
}

TEST(ChatScheduleEditor, ANewEditorIsHourlyAutoApprovingWithTheTimeDisabled) {
  ChatScheduleEditor editor;
  EXPECT_EQ(editor.Cadence()->SelectedIndex(), 0);
  EXPECT_EQ(editor.SelectedCadence(), ScheduleCadence::Interval);
  // Looking the label up through the selected index ties the visible text to the mode asserted
  // below without fixing the option's position.
  EXPECT_EQ(editor.Approvals()->Items()[static_cast<std::size_t>(editor.Approvals()->SelectedIndex())],
            "Auto-approve read-only");
  EXPECT_EQ(editor.SelectedMode(), ChatInteractionMode::Auto);
  EXPECT_EQ(editor.TimeBox()->Text(), "02:00");
  EXPECT_FALSE(editor.TimeBox()->IsEnabled());
  // Segment 0 is where the editor starts, so it comes last: by then it is a real change of
  // selection, and the disabled box is the result of choosing it rather than a leftover from
  // construction.
  const std::vector<std::pair<int, bool>> cadences{{1, true}, {2, true}, {3, false}, {0, false}};
  for (const auto& [segment, enabled] : cadences) {
    editor.Cadence()->SetSelectedIndex(segment);
    EXPECT_EQ(editor.TimeBox()->IsEnabled(), enabled) << segment;
  }
  EXPECT_EQ(editor.SelectedAgentId(), std::nullopt);
}

// The editor's sentences speak of this machine, never of another desktop's.
TEST(ChatScheduleEditor, TextsNameNoOtherDesktop) {
  ChatScheduleEditor editor;
  std::vector<std::string> texts;
  // A std::function rather than a plain lambda, since the body calls itself by name to go down
  // through the children. It captures by reference, so `texts` fills in tree order.
  std::function<void(const tirsane::UiElement&)> collect = [&](const tirsane::UiElement& element) {
    if (const auto* block = dynamic_cast<const tirsane::TextBlock*>(&element)) texts.push_back(block->Text());
    if (const auto* label = dynamic_cast<const tirsane::Label*>(&element)) texts.push_back(label->Text());
    for (const auto& child : element.Children()) collect(*child);
  };
  collect(editor);
  ASSERT_FALSE(texts.empty());
  // Finding one known sentence proves that the walk reaches the editor's hints. Without it the
  // loop below could pass while looking at too few texts.
  const bool missed = std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
    return text.find("This machine was asleep") != std::string::npos;
  });
  EXPECT_TRUE(missed);
  for (const std::string& text : texts) {
    EXPECT_EQ(text.find("Mac"), std::string::npos) << text;
    EXPECT_EQ(text.find("Cmd"), std::string::npos) << text;
  }
}

TEST(ChatScheduleEditor, ShowPutsAScheduleBackAndNeverYieldsManual) {
  ChatScheduleEditor editor;
  editor.ShowAgents({{"a1", "Dispatcher"}, {"a2", "Auditor"}});
  editor.ShowProjects(ScheduleProjects());
  editor.ShowRunners(
      {{"local", "This Mac", std::nullopt, std::nullopt}, {"ci", "Build box", std::nullopt, std::nullopt}});
  // Handing over the agents selects the first one by itself; no SelectAgent call has been made
  // yet.
  EXPECT_EQ(editor.SelectedAgentId(), "a1");
  editor.SelectAgent("a2");
  EXPECT_EQ(editor.SelectedAgentId(), "a2");

  // Manual is not a mode the editor offers, so it is shown as the proposing choice and reads back
  // as Plan. Saving a shown schedule unchanged can therefore alter its mode. The time is padded on
  // the way in: 7 and 5 become "07:05".
  editor.Show(ScheduleCadence::Weekly, base::TimeOnly(7, 5), ChatInteractionMode::Manual, "p2", "ci");
  EXPECT_EQ(editor.TimeBox()->Text(), "07:05");
  EXPECT_TRUE(editor.TimeBox()->IsEnabled());
  EXPECT_EQ(editor.Approvals()->Items()[static_cast<std::size_t>(editor.Approvals()->SelectedIndex())],
            "Propose without acting");
  EXPECT_EQ(editor.SelectedMode(), ChatInteractionMode::Plan);
  EXPECT_EQ(editor.SelectedCadence(), ScheduleCadence::Weekly);
  EXPECT_EQ(editor.SelectedProjectId(), "p2");
  EXPECT_EQ(editor.SelectedRunnerId(), "ci");

  // An unknown project leaves the picker alone; none picks the standalone option.
  editor.Show(ScheduleCadence::Daily, base::TimeOnly(2, 0), ChatInteractionMode::Auto, "gone", std::nullopt);
  // "p2" is left from the Weekly call above, since "gone" matches no option.
  EXPECT_EQ(editor.SelectedProjectId(), "p2");
  editor.Show(ScheduleCadence::OnDemand, base::TimeOnly(2, 0), ChatInteractionMode::Auto, std::nullopt,
              std::nullopt);
  EXPECT_EQ(editor.ProjectPicker()->SelectedIndex(), 0);
  EXPECT_EQ(editor.SelectedProjectId(), std::nullopt);
  EXPECT_FALSE(editor.TimeBox()->IsEnabled());
}

TEST(ChatScheduleEditor, TimeTextsAndTheNarrowCadence) {
  ChatScheduleEditor editor;
  // Outer spaces, tabs and newlines are dropped and a one-digit hour is accepted, so "\t9:05\n"
  // gives 09:05. An hour of 25, a space inside the time, words and blank text all fall back to
  // 02:00, the text a new editor starts with.
  const std::vector<std::pair<std::string, std::string>> times{
      {"14:30", "14:30"},   {"25:00", "02:00"},   {"soon", "02:00"},     {"", "02:00"},
      {"9:05", "09:05"},    {" 14:30 ", "14:30"}, {"\t9:05\n", "09:05"}, {"   ", "02:00"},
      {" 25:00 ", "02:00"}, {"14 :30", "02:00"}};
  for (const auto& [text, expected] : times) {
    editor.TimeBox()->SetText(text);
    EXPECT_EQ(editor.SelectedTime().ToString("HH:mm"), expected) << text;
  }
  tirsane::UiElement::Place(editor, Rect::FromXYWH(0, 0, 200, 400));
  editor.Layout();
  // Layout sets the editor's own height from its content: it was placed 400 high and ends at 592.
  EXPECT_FLOAT_EQ(editor.Bounds().Height(), 592);
  EXPECT_FLOAT_EQ(editor.Cadence()->Bounds().Width(), 104);
  tirsane::UiElement::Place(editor, Rect::FromXYWH(0, 0, 608, 400));
  editor.Layout();
  // With 608 to fill, the cadence control takes the width its segments ask for instead of
  // stretching, while at 200 it was held to 104.
  EXPECT_FLOAT_EQ(editor.Cadence()->Bounds().Width(), ChatScheduleEditor::SegmentWidth(*editor.Cadence()));
}

}  // namespace
}  // namespace modules::chat
