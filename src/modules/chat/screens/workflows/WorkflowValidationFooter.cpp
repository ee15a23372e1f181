/*
 * Shows whether a workflow can run, what stands in the way, and the buttons to run, stop or list
 * the issues. Apply turns the issues, the busy flag and the guidance flag into texts and
 * visibility; Layout then reads those to place the controls, so Apply has to run first. The width
 * helpers are shared by Layout and PreferredHeight, which keeps the height asked for in step with
 * the lines drawn. A change to one of their margins must be matched in the rectangles Layout
 * builds. Clicks leave as events; only the Details toggle is handled here.
 */
#include "modules/chat/screens/workflows/WorkflowValidationFooter.h"

#include <algorithm>

#include "base/Text.h"
#include "modules/chat/screens/ChatTextWidth.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/WindowedStack.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/text/TextElide.h"
#include "tirsane/text/TextWrap.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

using tirsane::gfx::Rect;

namespace {

std::string Warnings(std::int32_t count) {
  return count == 1 ? "1 warning" : std::to_string(count) + " warnings";
}

constexpr float FooterIssueFontSize = 11.5f;
constexpr std::size_t FooterIssueMostLines = 3;

std::string StatusText(bool busy, std::int32_t errors, std::int32_t warnings) {
  if (busy) return "Running\u2026";
  if (errors == 0) return "Ready";
  std::string text = errors == 1 ? "1 error to fix" : std::to_string(errors) + " errors to fix";
  if (warnings > 0) text += " \u00b7 " + Warnings(warnings);
  return text;
}

}  // namespace

WorkflowValidationFooter::WorkflowValidationFooter()
    : run_(std::make_shared<tirsane::Button>()),
      status_(std::make_shared<tirsane::Label>()),
      warnings_(std::make_shared<tirsane::Label>()),
      firstIssue_(std::make_shared<tirsane::Label>()),
      details_(std::make_shared<tirsane::Button>()),
      stop_(std::make_shared<tirsane::Button>()),
      issueList_(std::make_shared<tirsane::WindowedStack>()),
      scroll_(std::make_shared<tirsane::ScrollView>()),
      sentence_(std::make_shared<tirsane::TextBlock>()) {
  run_->SetText("Run");
  run_->SetVariant(tirsane::ButtonVariant::Primary);
  status_->SetFontSize(13);
  warnings_->SetFontSize(12);
  warnings_->SetColor(tirsane::Theme::Current()->Colors.StatusNew);
  firstIssue_->SetFontSize(FooterIssueFontSize);
  details_->SetText("Details");
  details_->SetVariant(tirsane::ButtonVariant::Subtle);
  stop_->SetText("Stop");
  stop_->SetVariant(tirsane::ButtonVariant::Secondary);
  stop_->SetIsVisible(false);
  // The two take each other's place as a run starts and ends; focus follows from one to the other.
  run_->SetFocusSuccessor(stop_);
  stop_->SetFocusSuccessor(run_);
  issueList_->SetOrientation(tirsane::Orientation::Vertical);
  issueList_->SetSpacing(4);
  issueList_->SetPadding(8);
  issueList_->SetStretchCross(true);
  scroll_->SetContent(issueList_);
  scroll_->SetIsVisible(false);
  sentence_->SetFontSize(FooterIssueFontSize);
  sentence_->SetIsVisible(false);

  run_->Clicked.Subscribe([this] { RunRequested.Invoke(); });
  stop_->Clicked.Subscribe([this] { RunStopRequested.Invoke(); });
  details_->Clicked.Subscribe([this] {
    expanded_ = !expanded_;
    Layout();
  });

  AddChild(run_);
  AddChild(status_);
  AddChild(warnings_);
  AddChild(firstIssue_);
  AddChild(details_);
  AddChild(stop_);
  AddChild(scroll_);
  AddChild(sentence_);
  // Runs last, since it sets the texts and visibility of the controls made and set up above.
  Apply();
}

void WorkflowValidationFooter::SetGuidance(bool value) {
  CheckDrawThread();
  // An unchanged value returns early, which spares rebuilding the issue list and laying out again.
  if (guidance_ == value) return;
  guidance_ = value;
  Apply();
  Layout();
}

void WorkflowValidationFooter::SetBusy(bool value) {
  CheckDrawThread();
  if (busy_ == value) return;
  busy_ = value;
  Apply();
  Layout();
}

std::int32_t WorkflowValidationFooter::ErrorCount() const {
  return static_cast<std::int32_t>(std::count_if(
      issues_.begin(), issues_.end(),
      [](const WorkflowIssue& issue) { return issue.Severity == WorkflowIssueSeverity::Error; }));
}

void WorkflowValidationFooter::Apply() {
  CheckDrawThread();
  const std::int32_t errors = ErrorCount();
  const auto total = static_cast<std::int32_t>(issues_.size());
  // Run and Stop are never both visible, and with errors in an idle footer neither is.
  run_->SetIsVisible(errors == 0 && !busy_);
  stop_->SetIsVisible(busy_);
  const auto firstError = std::find_if(issues_.begin(), issues_.end(), [](const WorkflowIssue& issue) {
    return issue.Severity == WorkflowIssueSeverity::Error;
  });
  // Only an error fills this text outside guidance; a workflow with warnings alone shows no
  // sentence, just their count.
  firstIssueText_ = firstError != issues_.end() ? firstError->Message : std::string();

  if (guidance_) {
    status_->SetText(std::string());
    warnings_->SetText(std::string());
    // Guidance takes the first issue of whatever severity, not the first error, and empties the
    // status so that the sentence can have its room. Run and Stop were already set above, so they
    // follow errors and busy in this mode too.
    firstIssueText_ = issues_.empty() ? std::string() : issues_.front().Message;
    return;
  }

  // Every issue that is not an error counts as a warning here.
  const std::int32_t warnings = total - errors;
  // Filled only when idle and free of errors; with errors present, StatusText already names the
  // warnings and they would show twice.
  warnings_->SetText(!busy_ && errors == 0 && warnings > 0 ? "\u00b7 " + Warnings(warnings) : std::string());
  status_->SetText(StatusText(busy_, errors, warnings));
  details_->SetIsVisible(total > 0);

  // The 26 given as each row's height must match the height of the bounds set on the row below.
  issueList_->SetItems(
      issues_.size(), [](std::size_t) { return 26.0f; },
      [this](std::size_t index, std::shared_ptr<tirsane::UiElement>) -> std::shared_ptr<tirsane::UiElement> {
        CheckDrawThread();
        // A copy, captured by the click handler, so a click reports the issue the row was built
        // for even if issues_ has changed since.
        const WorkflowIssue issue = issues_[index];
        auto row = std::make_shared<tirsane::Button>();
        row->SetVariant(tirsane::ButtonVariant::Subtle);
        row->SetContentAlignment(tirsane::Alignment::Start);
        row->SetFontSize(11.5f);
        row->SetText(issue.Message);
        row->SetBounds(Rect::FromXYWH(0, 0, 0, 26));
        row->Clicked.Subscribe([this, issue] { IssueSelected.Invoke(issue); });
        return row;
      });
}

// Width left for text between the 96 at the left, which clears the Run button (12 + 72 + 12), and
// the gap before Details. An idle footer 600 wide gives 600 - 12 - 76 - 12 - 96 = 404; busy takes
// 74 more for Stop, leaving 330. A narrow footer can make this negative, so the helpers below
// clamp it.
float WorkflowValidationFooter::TextRoom(float width) const {
  const float detailsWidth = std::min(76.0f, std::max(0.0f, width - 24));
  return width - 12 - (busy_ ? 74 : 0) - detailsWidth - 12 - 96;
}

float WorkflowValidationFooter::StatusWidth(float width) const {
  return std::min(140.0f, std::max(0.0f, TextRoom(width)));
}

// What the status leaves for the first issue beside it, less a gap of 10: at 600 wide and idle,
// 404 - 140 - 10 = 254.
float WorkflowValidationFooter::IssueRoom(float width) const {
  return std::max(0.0f, TextRoom(width) - StatusWidth(width) - 10);
}

// Gives the lines the first error needs under the status, or none when it fits beside it. Guidance
// gives none, because its sentence takes the status's own place.
std::vector<std::string> WorkflowValidationFooter::LinesBelow(float width) const {
  if (guidance_ || firstIssueText_.empty()) return {};
  const float beside = IssueRoom(width);
  // Text that comes back from Ellipsize unchanged fits. The test for beside > 0 is needed because
  // Ellipsize also returns the text unchanged when there is no width, which would pass for a fit.
  if (beside > 0 && Ellipsize(firstIssueText_, FooterIssueFontSize, beside) == firstIssueText_) return {};
  // From under the status to the footer's right margin: the buttons end above these lines.
  const float below = std::max(1.0f, width - 96 - 12);
  const auto font = tirsane::Theme::Current()->Typography.Font(FooterIssueFontSize);
  std::vector<std::string> lines = tirsane::TextWrap::Wrap(firstIssueText_, font, below);
  if (lines.size() > FooterIssueMostLines) {
    // A message naming a long step must not push the canvas away: Details lists it whole.
    std::vector<std::string> rest(lines.begin() + FooterIssueMostLines - 1, lines.end());
    // Of five wrapped lines the first two stay, and lines three to five are joined and cut to fit
    // as the third.
    lines.resize(FooterIssueMostLines);
    lines.back() = Ellipsize(base::Join(" ", rest), FooterIssueFontSize, below);
  }
  return lines;
}

// Base heights are 56 closed and 168 with the list open, and lines below the status add to either.
// Guidance text starts on the status row, so its first line is already within the 56: three lines
// add two line heights.
float WorkflowValidationFooter::PreferredHeight(float width) const {
  const float lineHeight = sentence_->LineHeight();
  if (const auto below = LinesBelow(width); !below.empty())
    return (expanded_ ? 168 : 56) + static_cast<float>(below.size()) * lineHeight;
  if (expanded_) return 168;
  if (!guidance_ || firstIssueText_.empty()) return 56;
  const auto font = tirsane::Theme::Current()->Typography.Font(sentence_->FontSize());
  const auto lines = tirsane::TextWrap::Wrap(firstIssueText_, font, TextRoom(width)).size();
  return 56 + static_cast<float>(std::max<std::size_t>(lines, 1) - 1) * lineHeight;
}

// Without text or width the input comes back whole; when not even a shortened text fits, a lone
// ellipsis does.
std::string WorkflowValidationFooter::Ellipsize(std::string_view text, float fontSize, float width) {
  if (text.empty() || width <= 0) return std::string(text);
  const auto font = tirsane::Theme::Current()->Typography.Font(fontSize);
  return tirsane::TextElide::Fit(text, font, width).value_or("\u2026");
}

void WorkflowValidationFooter::Layout() {
  const Rect b = Bounds();
  const float width = b.Right - b.Left;
  const float y = b.Top + 12;

  Place(*run_, Rect::FromXYWH(b.Left + 12, y, 72, 30));
  if (busy_)
    Place(*stop_, Rect::FromLTRB(b.Right - 12 - 64, y, b.Right - 12, y + 30));
  else
    Place(*stop_, Rect{});
  const float detailsWidth = std::min(76.0f, std::max(0.0f, width - 24));
  // While busy, Details moves left by Stop's 64 and a gap of 10. For bounds from 0 to 600, Stop
  // spans 524 to 588 and Details 438 to 514, and the text room ends at 426, 12 before Details.
  const float detailsRight = b.Right - 12 - (busy_ ? 74 : 0);
  const float detailsLeft = detailsRight - detailsWidth;
  if (details_->IsVisible())
    Place(*details_, Rect::FromLTRB(detailsLeft, y, detailsRight, y + 30));
  else
    Place(*details_, Rect{});

  const float x = b.Left + 96;
  const float room = TextRoom(width);
  const float statusWidth = StatusWidth(width);
  Place(*status_, Rect::FromXYWH(x, y + 6, statusWidth, 18));

  if (!warnings_->Text().empty()) {
    // Starts after the measured status text, not after its box of up to 140, so the count reads on
    // from "Ready". The right edge is held at or beyond this left edge.
    const float left = x + ChatTextWidth(status_->Text(), status_->FontSize()) + 6;
    warnings_->SetIsVisible(true);
    Place(*warnings_, Rect::FromLTRB(left, y + 7, std::max(left, x + room), y + 25));
  } else {
    warnings_->SetIsVisible(false);
    Place(*warnings_, Rect{});
  }

  const std::vector<std::string> below = LinesBelow(width);
  // Zero when nothing goes below, so the open list then starts at 50.
  const float belowHeight = static_cast<float>(below.size()) * sentence_->LineHeight();
  if (!below.empty()) {
    // Too long for the room beside the status: whole, on lines of its own under it.
    firstIssue_->SetText(std::string());
    firstIssue_->SetIsVisible(false);
    Place(*firstIssue_, Rect{});
    sentence_->SetText(base::Join("\n", below));
    sentence_->SetColor(tirsane::Theme::Current()->Colors.Text);
    sentence_->SetIsVisible(true);
    Place(*sentence_, Rect::FromXYWH(x, b.Top + 46, std::max(0.0f, width - 96 - 12), belowHeight));
  } else if (guidance_ && !firstIssueText_.empty()) {
    // The status is empty: the sentence takes the whole room, on as many lines as it needs.
    firstIssue_->SetText(std::string());
    firstIssue_->SetIsVisible(false);
    Place(*firstIssue_, Rect{});
    sentence_->SetText(firstIssueText_);
    sentence_->SetColor(tirsane::Theme::Current()->Colors.Text);
    sentence_->SetIsVisible(true);
    Place(*sentence_, Rect::FromXYWH(x, y + 7, std::max(0.0f, room), sentence_->LineHeight()));
  } else if (!firstIssueText_.empty()) {
    sentence_->SetIsVisible(false);
    Place(*sentence_, Rect{});
    const float issueWidth = IssueRoom(width);
    // LinesBelow has already sent longer text under the status, so this branch gets errors that
    // fit beside it.
    firstIssue_->SetText(Ellipsize(firstIssueText_, firstIssue_->FontSize(), issueWidth));
    firstIssue_->SetIsVisible(true);
    Place(*firstIssue_, Rect::FromXYWH(x + statusWidth + 10, y + 6, issueWidth, 18));
  } else {
    sentence_->SetIsVisible(false);
    Place(*sentence_, Rect{});
    firstIssue_->SetText(std::string());
    firstIssue_->SetIsVisible(false);
    Place(*firstIssue_, Rect{});
  }

  if (expanded_) {
    scroll_->SetIsVisible(true);
    // The list starts under the extra lines, and PreferredHeight adds the same amount, so at that
    // height it keeps 168 - 50 = 118 however many lines there are. If the bounds are still shorter
    // than the list's top, its height becomes zero rather than negative.
    const float listTop = b.Top + 50 + belowHeight;
    Place(*scroll_, Rect::FromLTRB(b.Left, listTop, b.Right, std::max(listTop, b.Bottom)));
  } else {
    scroll_->SetIsVisible(false);
    Place(*scroll_, Rect{});
  }
  tirsane::Panel::Layout();
}

}  // namespace modules::chat
