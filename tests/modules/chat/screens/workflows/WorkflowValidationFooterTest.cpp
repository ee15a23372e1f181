/*
 * Drives a WorkflowValidationFooter inside a UiScene drawn to an off-screen surface, and checks
 * its texts, visibility, bounds and preferred heights. The tests build issue lists with the two
 * helpers, hand them to the footer, render a frame and then read the controls back; clicks and
 * keys go through the scene, so hit testing and focus take part. Issues, busy and guidance are
 * separate states of the footer, and several tests set them in differing orders. Where the height
 * matters, a test plays the page's part: it asks for the preferred height at a width, sets bounds
 * of that size, then renders.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Text.h"
#include "modules/chat/screens/workflows/WorkflowValidationFooter.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/WindowedStack.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;

// The code follows the severity, WF001 for an error and WF101 otherwise, so two issues of one
// severity differ in their message alone.
WorkflowIssue Issue(WorkflowIssueSeverity severity, std::string message) {
  WorkflowIssue issue;
  issue.Code = severity == WorkflowIssueSeverity::Error ? "WF001" : "WF101";
  issue.Severity = severity;
  issue.Message = std::move(message);
  return issue;
}

// Warnings come first on purpose: Issues(1, 2) yields Warning 0, Warning 1, Error 0. A footer that
// showed the first issue instead of the first error would then fail, and an error's index is
// offset by the number of warnings.
std::vector<WorkflowIssue> Issues(int errors, int warnings) {
  std::vector<WorkflowIssue> issues;
  for (int i = 0; i < warnings; ++i)
    issues.push_back(Issue(WorkflowIssueSeverity::Warning, "Warning " + std::to_string(i)));
  for (int i = 0; i < errors; ++i)
    issues.push_back(Issue(WorkflowIssueSeverity::Error, "Error " + std::to_string(i)));
  return issues;
}

// The footer 900 wide under a canvas, laid out as the page does after setting issues.
struct FooterHarness {
  std::shared_ptr<WorkflowValidationFooter> Footer = std::make_shared<WorkflowValidationFooter>();
  tirsane::UiScene Scene;
  // The surface keeps this size even when a test gives the footer a narrower or taller one; 168 is
  // the height with the details unfolded and no sentence lines added.
  std::unique_ptr<tirsane::gfx::Surface> Target = tirsane::gfx::Surface::Create(900, 168);

  FooterHarness() {
    Scene.SetRoot(Footer);
    // A folded footer prefers 56, so these bounds are roomier than it asks for. Tests about height
    // replace them.
    Footer->SetBounds(Rect::FromXYWH(0, 0, 900, 168));
  }
  void Show(std::vector<WorkflowIssue> issues) {
    Footer->SetIssues(std::move(issues));
    Footer->Apply();
    Frame();
  }
  void Frame() { Scene.Render(Target->Canvas(), 0.016f); }
  // Presses and releases at the centre of the element's current bounds, so the element must
  // already be laid out and visible. No frame is rendered afterwards: call Frame() before reading
  // anything the click should have moved.
  void Click(const tirsane::UiElement& element) {
    const auto p = tirsane::gfx::Point{element.Bounds().MidX(), element.Bounds().MidY()};
    Scene.PointerMove(p);
    Scene.PointerDown({p});
    Scene.PointerUp({p});
  }
};

TEST(WorkflowValidationFooterTest, StatusLineByErrorsWarningsAndRun) {
  struct Row {
    int Errors, Warnings;
    bool Busy;
    const char* Status;
    const char* WarningsText;
    bool Run, Stop, Details;
    const char* FirstIssue;
  };
  // With no errors the warnings stand in their own label beside "Ready"; with an error they join
  // the status text and that label is empty. Busy replaces the status and swaps Run for Stop, but
  // leaves Details and the first error showing.
  const Row rows[] = {
      {0, 0, false, "Ready", "", true, false, false, ""},
      {0, 1, false, "Ready", "\u00b7 1 warning", true, false, true, ""},
      {0, 2, false, "Ready", "\u00b7 2 warnings", true, false, true, ""},
      {1, 0, false, "1 error to fix", "", false, false, true, "Error 0"},
      {1, 1, false, "1 error to fix \u00b7 1 warning", "", false, false, true, "Error 0"},
      {1, 3, false, "1 error to fix \u00b7 3 warnings", "", false, false, true, "Error 0"},
      {2, 0, false, "2 errors to fix", "", false, false, true, "Error 0"},
      {2, 1, false, "2 errors to fix \u00b7 1 warning", "", false, false, true, "Error 0"},
      {3, 4, false, "3 errors to fix \u00b7 4 warnings", "", false, false, true, "Error 0"},
      {2, 1, true, "Running\u2026", "", false, true, true, "Error 0"},
      {0, 2, true, "Running\u2026", "", false, true, true, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.Errors) + " errors, " + std::to_string(row.Warnings) + " warnings" +
                 (row.Busy ? ", busy" : ""));
    FooterHarness h;
    // Busy is set before the issues arrive, so SetIssues and Apply must not reset it.
    h.Footer->SetBusy(row.Busy);
    h.Show(Issues(row.Errors, row.Warnings));
    const auto& f = *h.Footer;
    EXPECT_EQ(f.ErrorCount(), row.Errors);
    EXPECT_EQ(f.StatusLabel()->Text(), row.Status);
    EXPECT_EQ(f.WarningsLabel()->Text(), row.WarningsText);
    // An empty expected text also means a hidden label: the first character is the terminator
    // exactly when the string is empty.
    EXPECT_EQ(f.WarningsLabel()->IsVisible(), *row.WarningsText != '\0');
    EXPECT_EQ(f.RunButton()->IsVisible(), row.Run);
    EXPECT_EQ(f.StopButton()->IsVisible(), row.Stop);
    EXPECT_EQ(f.DetailsButton()->IsVisible(), row.Details);
    EXPECT_EQ(f.FirstIssueLabel()->Text(), row.FirstIssue);
    EXPECT_EQ(f.FirstIssueLabel()->IsVisible(), *row.FirstIssue != '\0');
    EXPECT_EQ(f.IssueList()->ItemCount(), static_cast<std::size_t>(row.Errors + row.Warnings));
  }
}

TEST(WorkflowValidationFooterTest, LayoutPlacesTheLineAroundTheStatusText) {
  FooterHarness h;
  h.Show(Issues(0, 2));
  const auto& f = *h.Footer;
  // Run spans 12 to 84, and a gap of 12 puts the status at 96. Details is 76 wide and ends 12
  // short of the 900 edge, at 888. The status, 18 high from 18, shares the buttons' middle at 27.
  EXPECT_EQ(f.RunButton()->Bounds(), Rect::FromXYWH(12, 12, 72, 30));
  EXPECT_EQ(f.DetailsButton()->Bounds(), Rect::FromLTRB(812, 12, 888, 42));
  EXPECT_EQ(f.StatusLabel()->Bounds(), Rect::FromXYWH(96, 18, 140, 18));
  const Rect warnings = f.WarningsLabel()->Bounds();
  EXPECT_GT(warnings.Left, 96 + 6);
  EXPECT_LT(warnings.Left, 96 + 60);  // right after "Ready", not after the status label's 140
  // 800 is Details' left edge at 812 less a gap of 12.
  EXPECT_EQ(warnings.Right, 800);
  h.Target->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/workflow-footer-warnings.png");

  // No frame is rendered before the bounds are read, so the new places must hold once SetBusy
  // returns. Stop takes the right end, 824 to 888, and Details keeps its width of 76 but moves to
  // end 10 before it.
  h.Footer->SetBusy(true);
  EXPECT_EQ(f.StopButton()->Bounds(), Rect::FromLTRB(824, 12, 888, 42));
  EXPECT_EQ(f.DetailsButton()->Bounds(), Rect::FromLTRB(738, 12, 814, 42));
}

// The first error is a sentence saying what to fix: beside the status while it fits there, else whole on
// lines of its own under the status, and the footer grows to hold them, never cut to a word or two.
TEST(WorkflowValidationFooterTest, TheFirstErrorIsShownWholeBesideOrUnderTheStatus) {
  const std::string empty =
      "This workflow has no steps yet \u2014 right-click the canvas to add the first one.";
  const std::string longer =
      "Step 'Summarise' names the agent 'digest-writer', which no longer exists in this "
      "solution; choose another agent in the inspector or restore the missing agent first.";
  struct Case {
    const char* name;
    float width;
    std::string message;
    std::size_t linesBelow;  // 0: on the status line
  };
  const Case cases[] = {
      {"short, wide footer", 900, "Error 0", 0},
      {"the empty workflow's, wide footer", 900, empty, 0},
      {"the empty workflow's, under a canvas at 1280 x 820", 568, empty, 1},
      {"the empty workflow's, under a canvas at 1024 x 700", 356, empty, 2},
      {"long, wide footer", 900, longer, 2},
      {"long, narrow footer", 356, longer, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FooterHarness h;
    // The three warnings lengthen the status text, which leaves less room beside it, and they put
    // the error last in the list.
    std::vector<WorkflowIssue> issues = Issues(0, 3);
    issues.push_back(Issue(WorkflowIssueSeverity::Error, c.message));
    h.Footer->SetIssues(issues);
    h.Footer->Apply();
    // The footer still has its 900-wide bounds here, so the height has to come from the width
    // passed in, not from the current bounds.
    const float height = h.Footer->PreferredHeight(c.width);
    h.Footer->SetBounds(Rect::FromXYWH(0, 0, c.width, height));
    h.Frame();
    const auto& f = *h.Footer;
    EXPECT_EQ(f.StatusLabel()->Text(), "1 error to fix \u00b7 3 warnings");
    EXPECT_FALSE(f.RunButton()->IsVisible());
    if (c.linesBelow == 0) {
      EXPECT_EQ(f.FirstIssueLabel()->Text(), c.message);
      EXPECT_TRUE(f.FirstIssueLabel()->IsVisible());
      EXPECT_FALSE(f.SentenceText()->IsVisible());
      EXPECT_EQ(height, 56);
      continue;
    }
    const auto& text = *f.SentenceText();
    EXPECT_FALSE(f.FirstIssueLabel()->IsVisible());
    ASSERT_TRUE(text.IsVisible());
    ASSERT_EQ(text.Lines().size(), c.linesBelow);
    // Each line under the status adds one line height to the folded 56; the status line itself is
    // already within the 56.
    EXPECT_FLOAT_EQ(height, 56 + static_cast<float>(c.linesBelow) * text.LineHeight());
    // Under the status and the buttons, inside the footer.
    EXPECT_GE(text.Bounds().Top, f.DetailsButton()->Bounds().Bottom);
    EXPECT_GE(text.Bounds().Left, f.StatusLabel()->Bounds().Left);
    EXPECT_LE(text.Bounds().Right, c.width - 12);
    EXPECT_LE(text.Bounds().Bottom, height);
    // Wrapping drops the space at each break, so joining the lines with spaces gives back the
    // original sentence.
    const std::string shown = base::Join(" ", text.Lines());
    if (c.linesBelow < 3) {
      EXPECT_EQ(shown, c.message);
    } else {
      // A message past three lines ends the third with "…"; Details lists it whole.
      EXPECT_EQ(shown.substr(shown.size() - 3), "\u2026");
      // The ellipsis takes three bytes in UTF-8, so cutting three bytes leaves the kept text,
      // which must be an unchanged prefix of the message.
      EXPECT_EQ(c.message.substr(0, shown.size() - 3), shown.substr(0, shown.size() - 3));
    }
    // Details unfold under those lines, not over them.
    h.Click(*f.DetailsButton());
    const float unfolded = f.PreferredHeight(c.width);
    // Unfolding adds 112, from 56 to 168, on top of the same sentence lines.
    EXPECT_FLOAT_EQ(unfolded, 168 + static_cast<float>(c.linesBelow) * text.LineHeight());
    // The taller bounds and a new frame come before RowOf, so that the list has room and its rows
    // are laid out when their positions are compared.
    h.Footer->SetBounds(Rect::FromXYWH(0, 0, c.width, unfolded));
    h.Frame();
    ASSERT_TRUE(f.IssueList()->RowOf(0));
    EXPECT_GE(f.IssueList()->RowOf(0)->Bounds().Top, text.Bounds().Bottom);
  }
  FooterHarness h;
  h.Footer->SetIssues({Issue(WorkflowIssueSeverity::Error, empty)});
  h.Footer->Apply();
  h.Footer->SetBounds(Rect::FromXYWH(0, 0, 356, h.Footer->PreferredHeight(356)));
  h.Frame();
  h.Target->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/workflow-footer-errors.png");

  // The edges of Ellipsize: empty text stays empty, a width of 0 returns the text uncut, and a
  // width too small for even one letter leaves the ellipsis alone.
  EXPECT_EQ(WorkflowValidationFooter::Ellipsize("", 11.5f, 100), "");
  EXPECT_EQ(WorkflowValidationFooter::Ellipsize("Anything", 11.5f, 0), "Anything");
  EXPECT_EQ(WorkflowValidationFooter::Ellipsize("Anything", 11.5f, 2), "\u2026");
}

TEST(WorkflowValidationFooterTest, DetailsUnfoldTheIssuesAndAClickSelectsOne) {
  FooterHarness h;
  h.Show(Issues(1, 2));
  std::vector<WorkflowIssue> selected;
  int runs = 0;
  h.Footer->IssueSelected.Subscribe([&](const WorkflowIssue& issue) { selected.push_back(issue); });
  h.Footer->RunRequested.Subscribe([&] { ++runs; });

  EXPECT_EQ(h.Footer->PreferredHeight(), 56);
  h.Click(*h.Footer->DetailsButton());
  EXPECT_EQ(h.Footer->PreferredHeight(), 168);
  // The unfolded list needs a frame before its rows can be found and clicked.
  h.Frame();
  h.Target->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/workflow-footer-details.png");
  const auto& list = *h.Footer->IssueList();
  ASSERT_EQ(list.ItemCount(), 3u);
  ASSERT_TRUE(list.RowOf(2));
  EXPECT_EQ(list.RowOf(1)->Bounds().Height(), 26);
  h.Click(*list.RowOf(2));
  ASSERT_EQ(selected.size(), 1u);
  // Row 2 is Error 0, since the helper puts both warnings first: the list keeps the order it was
  // given and does not move errors to the top.
  EXPECT_EQ(selected[0], Issues(1, 2)[2]);

  h.Click(*h.Footer->DetailsButton());
  EXPECT_EQ(h.Footer->PreferredHeight(), 56);

  // Clearing the issues removes the error that hid Run; the frame within Show lays the button out
  // again, so the click can reach it.
  h.Show({});
  h.Click(*h.Footer->RunButton());
  EXPECT_EQ(runs, 1);
}

TEST(WorkflowValidationFooterTest, GuidanceShowsTheSentenceAndCountsNothing) {
  const std::string sentence = "No workflows in this solution yet \u2014 New workflow creates the first.";
  FooterHarness h;
  h.Footer->SetIssues({Issue(WorkflowIssueSeverity::Error, sentence)});
  // Apply is not called in this test, so SetGuidance and a frame must be enough to refresh the
  // labels. The issue is an error, yet the status stays empty where it would otherwise read "1
  // error to fix".
  h.Footer->SetGuidance(true);
  h.Frame();
  EXPECT_EQ(h.Footer->StatusLabel()->Text(), "");
  EXPECT_EQ(h.Footer->WarningsLabel()->Text(), "");
  EXPECT_FALSE(h.Footer->RunButton()->IsVisible());
  EXPECT_FALSE(h.Footer->FirstIssueLabel()->IsVisible());
  EXPECT_TRUE(h.Footer->SentenceText()->IsVisible());
  EXPECT_EQ(h.Footer->SentenceText()->Lines(), std::vector<std::string>{sentence});
  EXPECT_EQ(h.Footer->PreferredHeight(), 56);
  h.Target->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/workflow-footer-guidance.png");
}

// The guidance says what to do next: where the footer is narrow it wraps, and the footer grows to hold
// it, rather than cutting it mid-word.
TEST(WorkflowValidationFooterTest, NarrowGuidanceWrapsAndTheFooterGrows) {
  const std::string sentence = "No workflows in this solution yet \u2014 New workflow creates the first.";
  FooterHarness h;
  // In the page's order: guidance first, then the issue that carries the sentence.
  h.Footer->SetGuidance(true);
  h.Show({Issue(WorkflowIssueSeverity::Error, sentence)});
  const float height = h.Footer->PreferredHeight(380);
  EXPECT_GT(height, 56);
  h.Footer->SetBounds(Rect::FromXYWH(0, 0, 380, height));
  h.Frame();
  const auto& text = *h.Footer->SentenceText();
  EXPECT_TRUE(text.IsVisible());
  ASSERT_GE(text.Lines().size(), 2u);
  EXPECT_EQ(base::Join(" ", text.Lines()), sentence);
  EXPECT_GE(text.Bounds().Left, 96);
  // The guidance stays left of Details: 380 less the margin of 12, the button's 76 and a gap of 12
  // leaves a right limit of 280.
  EXPECT_LE(text.Bounds().Right, 380 - 12 - 76 - 12);
  EXPECT_LE(text.Bounds().Bottom, height);
  // Guidance starts on the status line, so its first line is already within the 56 and two lines
  // add one line height. An error's sentence placed below adds a height for its first line too.
  EXPECT_FLOAT_EQ(height, 56 + static_cast<float>(text.Lines().size() - 1) * text.LineHeight());

  // As an error's message it goes under the status line, whole.
  h.Footer->SetGuidance(false);
  h.Frame();
  EXPECT_GT(h.Footer->PreferredHeight(380), 56);
  EXPECT_TRUE(text.IsVisible());
  EXPECT_EQ(base::Join(" ", text.Lines()), sentence);
  EXPECT_FALSE(h.Footer->FirstIssueLabel()->IsVisible());
}

// Run and Stop take each other's place: a keyboard user who pressed one is left on the other, ringed,
// however the run ends, and never on the hidden one.
TEST(WorkflowValidationFooterTest, RunAndStopHandTheKeyboardsFocusToEachOther) {
  struct Case {
    const char* name;
    bool stopByKey;  // else the run ends on its own
  };
  for (const Case& c : {Case{"stopped by Enter on Stop", true}, Case{"the run ends by itself", false}}) {
    FooterHarness h;
    std::vector<std::string> heard;
    // The handler sets busy while Run is still handling the key press, so the button is hidden in
    // the middle of its own event.
    h.Footer->RunRequested.Subscribe([&] {
      heard.push_back("run");
      h.Footer->SetBusy(true);
    });
    h.Footer->RunStopRequested.Subscribe([&] {
      heard.push_back("stop");
      h.Footer->SetBusy(false);
    });
    h.Show({});
    // With no issues Details is hidden, and Stop is hidden while idle, which leaves Run as the
    // first Tab stop.
    h.Scene.KeyDown({tirsane::Key::Tab});
    ASSERT_EQ(h.Scene.Focused(), h.Footer->RunButton().get()) << c.name;
    h.Scene.KeyDown({tirsane::Key::Enter});
    h.Frame();
    EXPECT_EQ(h.Scene.Focused(), h.Footer->StopButton().get()) << c.name;
    EXPECT_TRUE(h.Scene.IsFocusRingShown()) << c.name;
    if (c.stopByKey)
      h.Scene.KeyDown({tirsane::Key::Enter});
    else
      h.Footer->SetBusy(false);
    h.Frame();
    EXPECT_EQ(h.Scene.Focused(), h.Footer->RunButton().get()) << c.name;
    EXPECT_TRUE(h.Scene.IsFocusRingShown()) << c.name;
    const std::vector<std::string> expected =
        c.stopByKey ? std::vector<std::string>{"run", "stop"} : std::vector<std::string>{"run"};
    // One Enter must raise one event: the press on Run must not also trigger Stop, and a run that
    // ends by itself must not report a stop.
    EXPECT_EQ(heard, expected) << c.name;
  }
}

}  // namespace
}  // namespace modules::chat
