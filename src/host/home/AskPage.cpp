/*
 * Builds a vertical stack with a heading, an invitation, a text box, a button and a hidden result
 * line. Submitting the box and clicking the button both run Ask(), which passes the trimmed
 * question to the attached handler and shows the reply under the button.
 */
#include "host/home/AskPage.h"

#include "base/Text.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"

namespace host {

namespace {

using tirsane::gfx::Rect;

}  // namespace

AskPage::AskPage() {
  SetOrientation(tirsane::Orientation::Vertical);
  SetSpacing(16);
  SetPadding(40);
  SetStretchCross(true);

  auto title = std::make_shared<tirsane::Label>();
  title->SetText("What do you need?");
  title->SetFontSize(28);
  title->SetBold(true);
  title->SetBounds(Rect::FromXYWH(0, 0, 0, 44));
  AddChild(title);

  auto invitation = std::make_shared<tirsane::TextBlock>();
  invitation->SetText(
      "Describe the form you want — what it captures, and who fills it in. It appears here as a screen "
      "you can use.");
  invitation->SetFontSize(14);
  invitation->SetLineSpacing(1.4f);
  AddChild(invitation);

  question_ = std::make_shared<tirsane::TextBox>();
  question_->SetPlaceholder("A quote request with pickup, drop-off and a date");
  question_->SetBounds(Rect::FromXYWH(0, 0, 0, 28));
  // The submitted text is ignored: Ask() reads the box itself, so both triggers take the same
  // path.
  question_->Submitted.Subscribe([this](const std::string&) { Ask(); });
  AddChild(question_);

  button_ = std::make_shared<tirsane::Button>();
  button_->SetText("Ask");
  button_->SetGlyph(tirsane::IconGlyph::Send);
  button_->SetBounds(Rect::FromXYWH(0, 0, 120, 28));
  button_->SetHorizontalAlignment(tirsane::Alignment::Start);
  button_->Clicked.Subscribe([this] { Ask(); });
  AddChild(button_);

  outcome_ = std::make_shared<tirsane::TextBlock>();
  outcome_->SetFontSize(13);
  outcome_->SetLineSpacing(1.4f);
  outcome_->SetIsVisible(false);
  AddChild(outcome_);
}

std::optional<std::string> AskPage::Ask() {
  CheckDrawThread();
  std::string question = base::Trim(question_->Text());
  if (question.empty()) {
    // A blank question also hides the outcome of an earlier one.
    outcome_->SetIsVisible(false);
    return std::nullopt;
  }
  // Without a handler the caller gets the trimmed question back while the page shows
  // CollectedOnly: " quote " returns "quote". A handler that answers none, or an empty string,
  // leaves the outcome hidden.
  std::optional<std::string> answer = asked_ ? asked_(question) : std::optional<std::string>(question);
  const std::string said = asked_ ? answer.value_or(std::string()) : std::string(CollectedOnly);
  outcome_->SetText(said);
  outcome_->SetIsVisible(!said.empty());
  return answer;
}

}  // namespace host
