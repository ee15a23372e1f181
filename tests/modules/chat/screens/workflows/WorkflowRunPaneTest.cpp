/*
 * Drives a WorkflowRunPane from its input form to the end of a run. SetInputs builds the editors,
 * StartRefusal and Values read them, and BeginRun, PostEvent, PostApproval and EndRun then carry
 * the run. Posted events and approvals wait in the pane until Layout takes them in, so the tests
 * lay out before they read rows, text or the approval card.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "modules/chat/contracts/ChatApproval.h"
#include "modules/chat/screens/ChatActivityBlock.h"
#include "modules/chat/screens/StickScrollView.h"
#include "modules/chat/screens/workflows/WorkflowApprovalCard.h"
#include "modules/chat/screens/workflows/WorkflowRunPane.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;

// The label fills the first two members, so two fields with one label also clash when Values
// builds its map.
WorkflowInputField Field(std::string label, WorkflowInputKind kind, bool required,
                         std::optional<std::string> fallback = std::nullopt,
                         std::vector<NullableText> choices = {}) {
  return WorkflowInputField{label, label, kind, required, std::move(fallback), std::move(choices)};
}

// Works for text, number and JSON fields, whose editors are text boxes; the cast is unchecked. The
// index follows the order given to SetInputs.
void Type(WorkflowRunPane& pane, std::size_t index, const std::string& text) {
  std::static_pointer_cast<tirsane::TextBox>(pane.Fields()[index].second)->SetText(text);
}

struct RunPaneHarness {
  WorkflowRunPane Pane;
  RunPaneHarness() {
    Pane.SetBounds(Rect::FromXYWH(0, 0, 300, 600));
    // Looks at the first and last character alone: "{}" passes, while "{" fails because it doesn't
    // end in "}".
    Pane.SetValidateJson([](const std::string& text) {
      return JsonValidation{text.starts_with("{") && text.ends_with("}"), 0};
    });
  }
};

TEST(WorkflowRunPaneTest, StartRefusalNamesTheFirstBadInput) {
  struct Case {
    WorkflowInputKind Kind;
    bool Required;
    std::string Value;
    std::optional<std::string> Refusal;
  };
  // A required text of blanks counts as missing, while an empty optional number or JSON passes.
  // Numbers may have a sign, an exponent, outer spaces and thousands separators, but "1e" lacks
  // the digits of its exponent.
  const std::vector<Case> cases = {
      {WorkflowInputKind::Text, true, "", "'In' is needed before this can run."},
      {WorkflowInputKind::Text, true, "   ", "'In' is needed before this can run."},
      {WorkflowInputKind::Number, false, "abc", "'In' has to be a number."},
      {WorkflowInputKind::Number, false, "2.5", std::nullopt},
      {WorkflowInputKind::Number, false, "-3e2", std::nullopt},
      {WorkflowInputKind::Number, false, " 1,234.5 ", std::nullopt},
      {WorkflowInputKind::Number, false, "1e", "'In' has to be a number."},
      {WorkflowInputKind::Number, false, "", std::nullopt},
      {WorkflowInputKind::Json, false, "{", "'In' is not valid JSON."},
      {WorkflowInputKind::Json, false, "", std::nullopt},
      {WorkflowInputKind::Json, false, "{}", std::nullopt},
  };
  for (const Case& c : cases) {
    RunPaneHarness h;
    h.Pane.SetInputs({Field("In", c.Kind, c.Required), Field("Other", WorkflowInputKind::Text, true)});
    Type(h.Pane, 0, c.Value);
    // The second field is required as well, so it has to be filled for a refusal to come from 'In'
    // alone.
    Type(h.Pane, 1, "x");
    EXPECT_EQ(h.Pane.StartRefusal(), c.Refusal) << c.Value;
  }
  // Without a JSON check every JSON value is refused.
  WorkflowRunPane bare;
  // The default "{}" is put into the editor, so there is a value to check; the same text passes in
  // the harness.
  bare.SetInputs({Field("J", WorkflowInputKind::Json, false, "{}")});
  EXPECT_EQ(bare.StartRefusal(), std::optional<std::string>("'J' is not valid JSON."));
}

TEST(WorkflowRunPaneTest, EditorsStartFromDefaultsAndGiveValues) {
  RunPaneHarness h;
  // A default is matched exactly: "True" isn't "true" and leaves the flag false, and "z" is no
  // listed choice and leaves the pick empty.
  h.Pane.SetInputs({Field("Flag", WorkflowInputKind::Boolean, false, "True"),
                    Field("On", WorkflowInputKind::Boolean, false, "true"),
                    Field("Pick", WorkflowInputKind::Choice, false, "z", {"x", "y"}),
                    Field("Chosen", WorkflowInputKind::Choice, false, "y", {"x", "y"}),
                    Field("Text", WorkflowInputKind::Text, true, "hello")});
  const std::map<std::string, std::string> expected = {
      {"Flag", "false"}, {"On", "true"}, {"Pick", ""}, {"Chosen", "y"}, {"Text", "hello"}};
  EXPECT_EQ(h.Pane.Values(), expected);
  h.Pane.SetInputs(
      {Field("Same", WorkflowInputKind::Text, false), Field("Same", WorkflowInputKind::Text, false)});
  // Values is keyed by name, so a repeated name is refused instead of one value replacing the
  // other. SetInputs itself accepts the pair.
  EXPECT_THROW(h.Pane.Values(), base::ArgumentException);
}

TEST(WorkflowRunPaneTest, EventsBecomeActivityRowsAtTheNextLayout) {
  RunPaneHarness h;
  std::vector<bool> states;
  h.Pane.RunStateChanged.Subscribe([&](bool running) { states.push_back(running); });
  h.Pane.BeginRun("Triage");
  h.Pane.PostEvent({WorkflowTraceKind::StepStarted, "a", ""});
  h.Pane.PostEvent({WorkflowTraceKind::StepStarted, "a", ""});
  h.Pane.PostEvent({WorkflowTraceKind::Note, "", "thinking"});
  h.Pane.PostEvent({WorkflowTraceKind::StepCompleted, "a", ""});
  h.Pane.PostEvent({WorkflowTraceKind::StepFailed, "never", "boom"});
  EXPECT_TRUE(h.Pane.ActivityRows().empty());
  h.Pane.Layout();
  // Each start adds a row, even for a name already running, and the completion marks the later "a"
  // row. The note adds none. A failure of a step that never started adds a row that is done and
  // failed at once.
  const std::vector<ChatActivityTask> rows = {
      {.Name = "a"}, {.Name = "a", .Done = true}, {.Name = "never", .Done = true, .Failed = true}};
  EXPECT_EQ(h.Pane.ActivityRows(), rows);
  EXPECT_EQ(h.Pane.Activity()->Tasks, rows);

  auto first = std::make_shared<ChatApproval>("Go on?");
  // Both approvals ask the same question, so the check below tells them apart by pointer: of two
  // posted before one layout, the later is shown.
  auto second = std::make_shared<ChatApproval>("Go on?");
  h.Pane.PostApproval("One", first, "first");
  h.Pane.PostApproval("Two", second, "second");
  h.Pane.Layout();
  EXPECT_EQ(h.Pane.ApprovalCard()->Approval(), second);
  EXPECT_FLOAT_EQ(h.Pane.ApprovalCard()->Bounds().Height(), 116);

  // The second flag marks a stopped run and wins over the first being false, so the block isn't
  // shown as failed. The title is read without a Layout, so EndRun has to set it directly.
  h.Pane.EndRun(false, true, std::nullopt);
  EXPECT_EQ(h.Pane.Activity()->Title, "Stopped");
  EXPECT_TRUE(h.Pane.Activity()->Stopped);
  EXPECT_FALSE(h.Pane.Activity()->Failed);
  EXPECT_EQ(states, (std::vector<bool>{true, false}));

  h.Pane.BeginRun("Again");
  h.Pane.EndRun(true, false, std::string("3 steps"));
  EXPECT_EQ(h.Pane.Activity()->Title, "Ran \u00b7 3 steps");
  EXPECT_TRUE(h.Pane.ActivityRows().empty());
}

// What the run gave back is shown under the activity block as it arrives: a note of no step is the
// run's text, a step's own note is not, a failed step's reason is; the text wraps to the pane, can be
// selected, and a new run starts it again.
TEST(WorkflowRunPaneTest, TheRunsTextShowsUnderTheActivityBlock) {
  struct Case {
    const char* Name;
    std::vector<WorkflowTraceEvent> Events;
    std::string Text;
  };
  const Case cases[] = {
      {"nothing said", {{WorkflowTraceKind::StepStarted, "Agent", ""}}, ""},
      {"one reply",
       {{WorkflowTraceKind::Note, "", "Noted: the probe server answered."}},
       "Noted: the probe server answered."},
      {"two outputs, apart",
       {{WorkflowTraceKind::Note, "", "first"}, {WorkflowTraceKind::Note, "", "second"}},
       "first\n\nsecond"},
      {"a step's note is its row's", {{WorkflowTraceKind::Note, "Gate", "waiting on you \u2014 Gate"}}, ""},
      {"an empty note", {{WorkflowTraceKind::Note, "", ""}}, ""},
      {"a failed step says why",
       {{WorkflowTraceKind::StepFailed, "Agent", "Agents need a model server."}},
       "Agent failed \u00b7 Agents need a model server."},
  };
  for (const Case& c : cases) {
    RunPaneHarness h;
    h.Pane.BeginRun("Probe");
    // Started in every case, so the failure case ends a row that exists; starting a step adds no
    // text.
    h.Pane.PostEvent({WorkflowTraceKind::StepStarted, "Agent", ""});
    for (const auto& event : c.Events) h.Pane.PostEvent(event);
    h.Pane.Layout();
    EXPECT_EQ(h.Pane.RunText(), c.Text) << c.Name;
    const Rect shown = h.Pane.RunTextScroll()->Bounds();
    if (c.Text.empty()) {
      EXPECT_TRUE(shown.IsEmpty()) << c.Name;
      continue;
    }
    EXPECT_EQ(h.Pane.RunTextBlock()->Text(), c.Text) << c.Name;
    EXPECT_TRUE(h.Pane.RunTextBlock()->Selectable()) << c.Name;
    EXPECT_GE(shown.Top, h.Pane.Activity()->Bounds().Bottom) << c.Name;
    EXPECT_LE(shown.Bottom, h.Pane.Bounds().Bottom) << c.Name;
    EXPECT_GT(shown.Height(), 40) << c.Name;
  }

  // A long reply wraps to the pane's width and keeps its end in view while it grows.
  RunPaneHarness h;
  h.Pane.BeginRun("Probe");
  std::string longText;
  for (int i = 0; i < 400; ++i) longText += "word" + std::to_string(i) + " ";
  h.Pane.PostEvent({WorkflowTraceKind::Note, "", longText});
  // The offset is read after three layouts, so it may settle over more than one frame.
  for (int frame = 0; frame < 3; ++frame) h.Pane.Layout();
  EXPECT_GT(h.Pane.RunTextBlock()->LineCount(), 3);
  EXPECT_LE(h.Pane.RunTextBlock()->Bounds().Width(), h.Pane.Bounds().Width());
  EXPECT_GT(h.Pane.RunTextScroll()->ScrollOffset(), 0) << "the end of a reply taller than the pane shows";
  h.Pane.EndRun(true, false, std::string("Output"));
  // The text comes back whole, trailing space included, and the summary "Output" isn't added to
  // it.
  EXPECT_EQ(h.Pane.RunText(), longText) << "the text stays once the run has ended";
  h.Pane.BeginRun("Again");
  h.Pane.Layout();
  EXPECT_TRUE(h.Pane.RunText().empty());
  EXPECT_TRUE(h.Pane.RunTextScroll()->Bounds().IsEmpty());
}

}  // namespace
}  // namespace modules::chat
