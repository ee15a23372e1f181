/*
 * Builds the search bar and translates its input into events: typing raises QueryChanged,
 * submitting the box or clicking the next button raises Next, and Escape or the close button goes
 * through Close. It does no searching itself; the match count arrives as ready text through
 * SetCount. Open and Close change a flag and do not touch visibility.
 */
#include "modules/chat/screens/FindBar.h"

#include <algorithm>

#include "tirsane/controls/Button.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/ColorTokens.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

std::shared_ptr<tirsane::Button> FindButton(std::string text, std::string tooltip) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetText(std::move(text));
  button->SetTooltip(std::move(tooltip));
  button->SetVariant(tirsane::ButtonVariant::Subtle);
  button->SetContentPadding(2);
  return button;
}

}  // namespace

FindBar::FindBar()
    : box_(std::make_shared<tirsane::TextBox>()),
      count_(std::make_shared<tirsane::Label>()),
      previous_(FindButton("‹", "Previous match")),
      next_(FindButton("›", "Next match")),
      close_(FindButton("×", "Close")) {
  SetCornerRadius(8);
  box_->SetPlaceholder("Find in chat…");
  box_->SetFontSize(11.5f);
  count_->SetFontSize(10.5f);
  box_->TextChanged.Subscribe([this](const std::string& text) { QueryChanged.Invoke(text); });
  box_->Submitted.Subscribe([this](const std::string&) { Next.Invoke(); });
  // Returning true marks Escape as handled; other keys return false and stay with the text box.
  box_->SetKeyFilter([this](const tirsane::KeyEvent& e) {
    if (e.Key != tirsane::Key::Escape) return false;
    Close();
    return true;
  });
  next_->Clicked.Subscribe([this] { Next.Invoke(); });
  previous_->Clicked.Subscribe([this] { Previous.Invoke(); });
  close_->Clicked.Subscribe([this] { Close(); });
  for (auto child :
       std::initializer_list<std::shared_ptr<tirsane::UiElement>>{box_, count_, previous_, next_, close_})
    AddChild(child);
}

void FindBar::Open() {
  CheckDrawThread();
  open_ = true;
  // Each opening starts with an empty query and no count left from the last search.
  box_->SetText({});
  count_->SetText({});
  if (Scene()) Scene()->SetFocus(box_.get());
}

void FindBar::Close() {
  CheckDrawThread();
  // A repeated Close stops here, so Closed is raised once for each time the bar was open.
  if (!open_) return;
  open_ = false;
  Closed.Invoke();
}

void FindBar::SetCount(std::string text) {
  CheckDrawThread();
  count_->SetText(std::move(text));
}

tirsane::gfx::Color FindBar::ResolveBackground(const tirsane::ColorTokens& colors) const {
  return Background().value_or(colors.Surface);
}

void FindBar::Layout() {
  using tirsane::gfx::Rect;
  const auto b = Bounds();
  const float w = b.Width();
  // The 150 kept free holds the margins, the count and the three buttons. At a width of 400 the
  // box is 250 wide and ends at 258, the count spans 264 to 316 and the previous button starts at
  // 322. Below 150 the box shrinks to zero, never to a negative width.
  Place(*box_, Rect::FromXYWH(b.Left + 8, b.Top + 6, std::max(0.0f, w - 150), 26));
  // Reads the box's new bounds, so the box has to be placed first.
  Place(*count_, Rect::FromXYWH(box_->Bounds().Right + 6, b.Top + 12, 52, 14));
  Place(*previous_, Rect::FromXYWH(b.Left + w - 78, b.Top + 6, 22, 24));
  Place(*next_, Rect::FromXYWH(b.Left + w - 54, b.Top + 6, 22, 24));
  Place(*close_, Rect::FromXYWH(b.Left + w - 30, b.Top + 6, 22, 24));
  tirsane::Panel::Layout();
}

}  // namespace modules::chat
