/*
 * Lays out a name box above two cards, each holding a radio and a wrapped hint, and keeps the
 * preview of the file name in step with the typing. A text change rewrites the path line through
 * PathFor and lays the body out again, since the cards move down when that line appears. Layout
 * sizes the cards from their hints and stores the total in laidOutHeight_, which PreferredHeight
 * reads. The two radios share one group and hold the choice; the card borders are painted from
 * them.
 */
#include "modules/chat/screens/workflows/WorkflowNewDialogBody.h"

#include <algorithm>
#include <vector>

#include "base/Text.h"
#include "base/Utf16.h"
#include "tirsane/controls/Card.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/RadioButton.h"
#include "tirsane/controls/RadioGroup.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/PointerEvent.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

using tirsane::gfx::Rect;

namespace {

std::shared_ptr<tirsane::Card> ChoiceCard() {
  auto card = std::make_shared<tirsane::Card>();
  card->SetCornerRadius(8);
  card->SetPadding(10);
  card->SetBorderWidth(1);
  card->SetShowBorder(true);
  card->SetElevated(true);
  return card;
}

std::shared_ptr<tirsane::TextBlock> ChoiceHint(std::string text) {
  auto hint = std::make_shared<tirsane::TextBlock>();
  hint->SetText(std::move(text));
  hint->SetColor(tirsane::Theme::Current()->Colors.TextMuted);
  return hint;
}

// The hint's height when wrapped at the width.
float HintHeight(tirsane::TextBlock& hint, float x, float width) {
  // The height of 1000 is only room to wrap in. The hint is left at y 0 afterwards, so Layout has
  // to place it again.
  tirsane::UiElement::Place(hint, Rect::FromXYWH(x, 0, std::max(1.0f, width), 1000));
  hint.Layout();
  return std::max(1.0f, static_cast<float>(hint.LineCount()) * hint.LineHeight());
}

}  // namespace

WorkflowNewDialogBody::WorkflowNewDialogBody()
    : blankCard_(ChoiceCard()),
      sampleCard_(ChoiceCard()),
      nameLabel_(std::make_shared<tirsane::Label>()),
      nameBox_(std::make_shared<tirsane::TextBox>()),
      path_(std::make_shared<tirsane::Label>()),
      blank_(std::make_shared<tirsane::RadioButton>()),
      blankHint_(ChoiceHint("An empty canvas \u2014 right-click (or Shift+F10) to add the first step.")),
      sample_(std::make_shared<tirsane::RadioButton>()),
      sampleHint_(ChoiceHint(
          "A COPY of the built-in sample (10 steps \u00b7 condition, fan-out, approval); its two agents are "
          "added to Agents where missing. Your document from the first save \u2014 the sample itself never "
          "opens.")) {
  // The placeholder goes with the first letter typed: the label keeps saying what the box is for.
  nameLabel_->SetText("Name");
  nameLabel_->SetFontSize(11.5f);
  nameLabel_->SetColor(tirsane::Theme::Current()->Colors.TextMuted);
  nameBox_->SetPlaceholder("Name");
  path_->SetFontSize(10.5f);
  path_->SetColor(tirsane::Theme::Current()->Colors.StatusPass);
  blank_->SetText("Blank");
  sample_->SetText("From sample \u2014 Triage a bug report");
  auto group = std::make_shared<tirsane::RadioGroup>();
  blank_->SetGroup(group);
  sample_->SetGroup(group);
  // Checked before the handlers below are subscribed, so this does not reach PaintCards; the
  // direct call at the end gives the borders their first colours.
  blank_->SetIsChecked(true);
  for (const auto& child : std::vector<std::shared_ptr<tirsane::UiElement>>{
           blankCard_, sampleCard_, nameLabel_, nameBox_, path_, blank_, blankHint_, sample_, sampleHint_})
    AddChild(child);

  nameBox_->TextChanged.Subscribe([this](const std::string& text) {
    // A name of spaces alone counts as none and empties the path line; one of signs alone, such as
    // "!!!", still previews as Untitled.
    const std::string name = base::Trim(text);
    path_->SetText(name.empty() ? std::string() : PathFor(name) + " will be created");
    Layout();
  });
  blank_->Checked.Subscribe([this] { PaintCards(); });
  sample_->Checked.Subscribe([this] { PaintCards(); });
  PaintCards();
}

std::pair<std::string, bool> WorkflowNewDialogBody::Choice() const {
  return {base::Trim(nameBox_->Text()), sample_->IsChecked()};
}

// 192 is what Layout sums with both cards at their least, 54 + 56 + 10 + 72, and the path line
// adds 22. The constants answer before the first layout, while laidOutHeight_ is 0, and have to
// follow any change there.
float WorkflowNewDialogBody::PreferredHeight() const {
  return std::max(path_->Text().empty() ? 192.0f : 214.0f, laidOutHeight_);
}

// A space starts a new part; other signs are dropped and the part goes on. "fix login-bug 2" gives
// "FixLoginbug2". Capitals already there are kept, so "myAPI" gives "MyAPI".
std::string WorkflowNewDialogBody::PathFor(std::string_view name) {
  std::string joined;
  std::string part;
  bool startOfPart = true;
  std::size_t offset = 0;
  while (offset < name.size()) {
    const char32_t c = base::DecodeUtf8(name, offset);
    if (c == U' ') {
      startOfPart = true;
      continue;
    }
    if (!base::IsLetter(c) && !base::IsDigit(c)) continue;
    base::AppendUtf8(joined, startOfPart ? base::ToUpperInvariant(c) : c);
    startOfPart = false;
  }
  return "Workflows/" + (joined.empty() ? std::string("Untitled") : joined) + ".workflow.json";
}

// Paints both borders at each call, because only Checked is listened to and the card that lost the
// choice has to drop its accent as well.
void WorkflowNewDialogBody::PaintCards() {
  const auto& colors = tirsane::Theme::Current()->Colors;
  blankCard_->SetBorderColor(blank_->IsChecked() ? colors.Accent : colors.Border);
  sampleCard_->SetBorderColor(sample_->IsChecked() ? colors.Accent : colors.Border);
}

void WorkflowNewDialogBody::OnDescendantPointerDown(const tirsane::PointerEvent& e) {
  if (e.Button != tirsane::PointerButton::Left) return;
  if (sampleCard_->Bounds().Contains(e.Position.X, e.Position.Y))
    sample_->SetIsChecked(true);
  else if (blankCard_->Bounds().Contains(e.Position.X, e.Position.Y))
    blank_->SetIsChecked(true);
}

void WorkflowNewDialogBody::Layout() {
  const Rect b = Bounds();
  const float x = b.Left + 2, w = std::max(0.0f, b.Width() - 4);
  // Heights are summed from the body's own top and only then placed: the dialog centres itself on the
  // height asked for, and a height that took the top's rounding moved it a little every frame.
  Place(*nameLabel_, Rect::FromXYWH(x, b.Top, w, 16));
  Place(*nameBox_, Rect::FromXYWH(x, b.Top + 20, w, 30));
  float y = 54;
  if (!path_->Text().empty()) {
    Place(*path_, Rect::FromXYWH(x, b.Top + y, w, 16));
    y += 22;
  } else {
    Place(*path_, Rect{});
  }
  const float radioX = x + 10, hintX = radioX + 22, hintW = w - 42;
  // Measured before the cards are placed, as a card is its hint's height plus 40: 30 above for the
  // radio and 10 below. Without the path line, a first hint of 30 gives a card of 70 and starts
  // the second at 54 + 70 + 10 = 134.
  const float h1 = HintHeight(*blankHint_, hintX, hintW);
  const float h2 = HintHeight(*sampleHint_, hintX, hintW);
  const float firstHeight = std::max(56.0f, h1 + 40);
  Place(*blankCard_, Rect::FromXYWH(x, b.Top + y, w, firstHeight));
  Place(*blank_, Rect::FromXYWH(radioX, b.Top + y + 10, w - 20, 20));
  Place(*blankHint_, Rect::FromXYWH(hintX, b.Top + y + 30, hintW, std::max(18.0f, h1)));
  const float second = y + firstHeight + 10;
  const float secondHeight = std::max(72.0f, h2 + 40);
  Place(*sampleCard_, Rect::FromXYWH(x, b.Top + second, w, secondHeight));
  laidOutHeight_ = second + secondHeight;
  Place(*sample_, Rect::FromXYWH(radioX, b.Top + second + 10, w - 20, 20));
  Place(*sampleHint_, Rect::FromXYWH(hintX, b.Top + second + 30, hintW, std::max(32.0f, h2)));
  tirsane::Panel::Layout();
}

}  // namespace modules::chat
