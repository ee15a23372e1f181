/*
 * Draws one account as a card with an icon, two lines of text, a status chip and buttons, and
 * passes the user's choices on as events. The constructor decides from the row which controls
 * exist, and a placer positions them whenever the card is laid out. The chip and the "Make active"
 * button share one place on the right, so the chip's text is chosen to leave it free when the
 * button is there. The card changes no account itself.
 */
#include "modules/chat/screens/settings/AccountCard.h"

#include <algorithm>

#include "tirsane/controls/Button.h"
#include "tirsane/controls/Chip.h"
#include "tirsane/controls/Label.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/scene/KeyEvent.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

using tirsane::gfx::Rect;

AccountCard::AccountCard(ChatAccountRow row, bool canActivate)
    : row_(std::move(row)),
      name_(std::make_shared<tirsane::Label>()),
      detail_(std::make_shared<tirsane::Label>()),
      chip_(std::make_shared<tirsane::Chip>()),
      remove_(std::make_shared<tirsane::Button>()) {
  SetCornerRadius(8);
  // Only the height matters here; the width stays 0 until a parent places the card.
  SetBounds(Rect::FromXYWH(0, 0, 0, Height));
  SetIsFocusable(true);
  name_->SetText(row_.Name);
  name_->SetFontSize(13.5f);
  detail_->SetText(row_.Detail);
  detail_->SetFontSize(11.5f);
  chip_->SetFontSize(11);
  chip_->SetPaddingX(8);
  chip_->SetGlyph(tirsane::IconGlyph::None);
  chip_->SetFilled(false);
  // The chip is a mark, not a control, so the pointer passes through it to the card.
  chip_->SetIsHitTestVisible(false);
  remove_->SetVariant(tirsane::ButtonVariant::Subtle);
  remove_->SetGlyph(tirsane::IconGlyph::Trash);
  // The button stays in place when removal is not allowed, and its tooltip gives the reason.
  remove_->SetIsEnabled(row_.CanRemove);
  remove_->SetTooltip(row_.CanRemove ? "Remove account" : "Built in · cannot be removed");
  remove_->Clicked.Subscribe([this] { RemoveClicked.Invoke(); });
  AddChild(name_);
  AddChild(detail_);
  AddChild(chip_);
  // The active account has no such button, and neither does a list that cannot switch accounts.
  // activate_ then stays null, which the placer and RefreshChip test for.
  if (canActivate && !row_.IsActive) {
    activate_ = std::make_shared<tirsane::Button>();
    activate_->SetText("Make active");
    activate_->SetFontSize(11.5f);
    activate_->SetVariant(tirsane::ButtonVariant::Secondary);
    activate_->SetTooltip("Chats, agents and runs use this account from now on");
    activate_->Clicked.Subscribe([this] { ActivateClicked.Invoke(); });
    AddChild(activate_);
  }
  AddChild(remove_);
  // Runs at layout, not here, so it sees the chip's current text and the card's current bounds.
  SetChildPlacer([this](const Rect&) {
    const Rect& b = Bounds();
    const float middle = b.Top + b.Height() / 2;
    // Room on the right for the chip or "Make active", and the remove button.
    const float textWidth = std::max(0.0f, b.Width() - 52 - (activate_ ? 156 : 120));
    // On a card 400 wide the text is 400 - 52 - 120 = 228 wide. With the button it is 192 and ends
    // at 244, which is 12 before a button of the full 96 that spans 256 to 352.
    Place(*name_, Rect::FromXYWH(b.Left + 52, b.Top + 14, textWidth, 18));
    Place(*detail_, Rect::FromXYWH(b.Left + 52, b.Top + 34, textWidth, 16));
    // An empty chip gets an empty rectangle, or its border would still take up room.
    if (chip_->Text().empty()) {
      Place(*chip_, Rect());
    } else {
      const float width = chip_->MeasuredWidth();
      Place(*chip_, Rect::FromXYWH(b.Right - 48 - width, middle - 11, width, 22));
    }
    if (activate_) {
      // The cap matches the 156 kept free above; a wider button would run into the name.
      const float width = std::min(activate_->MeasuredWidth(), 96.0f);
      Place(*activate_, Rect::FromXYWH(b.Right - 48 - width, middle - 13, width, 26));
    }
    Place(*remove_, Rect::FromXYWH(b.Right - 42, middle - 14, 28, 28));
  });
  // Must come after activate_ is decided, since the chip's text depends on it.
  RefreshChip();
}

void AccountCard::RefreshChip() {
  CheckDrawThread();
  // "active" wins over "editing", and "editing" is left out where the button takes the chip's
  // place; the accent border still marks such a card.
  chip_->SetText(row_.IsActive ? "active" : isEditing_ && !activate_ ? "editing" : "");
}

// Colours are read from the current theme at each layout, so a changed theme shows after the next
// one.
void AccountCard::Layout() {
  const auto& colors = tirsane::Theme::Current()->Colors;
  name_->SetColor(colors.Text);
  detail_->SetColor(colors.TextMuted);
  const tirsane::gfx::Color chipColor = row_.IsActive ? colors.StatusPassText : colors.AccentText;
  chip_->SetTextColor(chipColor);
  // 51 of 255 is a fifth, so the border is a faint tone of the text's colour.
  chip_->SetBorderColor(chipColor.WithAlpha(51));
  SurfaceCard::Layout();
}

void AccountCard::OnDraw(tirsane::gfx::Canvas& canvas) {
  SurfaceCard::OnDraw(canvas);
  const Rect& b = Bounds();
  tirsane::IconRenderer::Draw(canvas, row_.Glyph,
                              Rect::FromXYWH(b.Left + 16, b.Top + b.Height() / 2 - 11, 22, 22),
                              tirsane::Theme::Current()->Colors.TextMuted, 1.6f);
}

void AccountCard::OnPointerDown(const tirsane::PointerEvent& e) {
  SurfaceCard::OnPointerDown(e);
  // Raised on the press, without waiting for the release, and after the base class has handled it.
  Clicked.Invoke();
}

bool AccountCard::OnKeyDown(const tirsane::KeyEvent& e) {
  // Enter and Space stand in for a click on the focused card. With a modifier held they are
  // reported as not handled, so shortcuts can still use them.
  if ((e.Key != tirsane::Key::Enter && e.Key != tirsane::Key::Space) ||
      e.Modifiers != tirsane::KeyModifiers::None)
    return false;
  Clicked.Invoke();
  return true;
}

tirsane::gfx::Color AccountCard::ResolveBorderColor(const tirsane::ColorTokens& colors) const {
  return isEditing_ ? colors.Accent : colors.Border;
}

}  // namespace modules::chat
