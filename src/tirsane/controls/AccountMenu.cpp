/*
 * Builds the fixed-size content of the account flyout from child controls. Sync copies the user's
 * details from the owning bar, Layout places the children by fixed offsets, and OnDraw adds theme
 * colours and the two separators. Sync also decides whether the role badge shows, which Layout
 * then reads to share out the top row.
 */
#include "tirsane/controls/AccountMenu.h"

#include <algorithm>

#include "tirsane/controls/AccountButton.h"
#include "tirsane/controls/AppBar.h"
#include "tirsane/controls/Avatar.h"
#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

// The bar is held by reference, so it must outlive any use of the menu that reads it.
AccountMenu::AccountMenu(AppBar& owner)
    : owner_(owner),
      avatar_(std::make_shared<tirsane::Avatar>()),
      nameLabel_(std::make_shared<Label>()),
      emailLabel_(std::make_shared<Label>()),
      roleBadge_(std::make_shared<Badge>()),
      companyProfile_(std::make_shared<MenuRow>()),
      signOut_(std::make_shared<MenuRow>()) {
  SetBounds(gfx::Rect::FromXYWH(0, 0, Width, Height));
  nameLabel_->SetBold(true);
  nameLabel_->SetFontSize(13);
  emailLabel_->SetFontSize(12);
  roleBadge_->SetFontSize(11);
  roleBadge_->SetIsHitTestVisible(false);
  companyProfile_->SetText("Company profile");
  companyProfile_->SetGlyph(IconGlyph::Document);
  companyProfile_->SetCursor(CursorType::Hand);
  signOut_->SetText("Sign out");
  signOut_->SetCursor(CursorType::Hand);
  for (const std::shared_ptr<UiElement>& child : std::initializer_list<std::shared_ptr<UiElement>>{
           avatar_, nameLabel_, emailLabel_, roleBadge_, companyProfile_, signOut_}) {
    AddChild(child);
  }
}

// These are copies: later changes in the bar appear after the next call.
void AccountMenu::Sync() {
  CheckDrawThread();
  // Taken from the button's avatar instead of the user name, because SetUserStatus leaves that
  // avatar's name empty when nobody is named.
  avatar_->SetName(owner_.Account()->Avatar()->Name());
  nameLabel_->SetText(owner_.UserName());
  emailLabel_->SetText(owner_.UserEmail());
  roleBadge_->SetText(owner_.UserRole());
  roleBadge_->SetIsVisible(!owner_.UserRole().empty());
}

void AccountMenu::Layout() {
  const gfx::Rect b = Bounds();
  float top = b.Top;
  float left = b.Left;
  float right = b.Right;
  Place(*avatar_, gfx::Rect::FromXYWH(left + 8, top + 8, 36, 36));
  float textEnd = right - 8;
  // The badge sits at the right, level with the avatar's middle, and shortens the texts. In a menu
  // 256 wide, a badge of 60 leaves 180 - 54 = 126 for them; without one they get 194.
  if (roleBadge_->IsVisible()) {
    gfx::Font font = Theme::Current()->Typography.Font(roleBadge_->FontSize());
    float width = std::max(18.0f, detail::TextWidth(roleBadge_->Content(), font) + 12);
    float avatarMid = top + 8 + 18;
    Place(*roleBadge_, gfx::Rect::FromXYWH(right - 8 - width, avatarMid - 9, width, 18));
    textEnd = right - 8 - width - 8;
  }
  float textLeft = left + 8 + 36 + 10;
  float textWidth = std::max(0.0f, textEnd - textLeft);
  Place(*nameLabel_, gfx::Rect::FromXYWH(textLeft, top + 9, textWidth, 18));
  Place(*emailLabel_, gfx::Rect::FromXYWH(textLeft, top + 27, textWidth, 16));
  Place(*companyProfile_, gfx::Rect::FromLTRB(left, top + 61, right, top + 61 + 32));
  // This row ends at 134, which is exactly Height, so moving the rows means changing that constant
  // too.
  Place(*signOut_, gfx::Rect::FromLTRB(left, top + 102, right, top + 102 + 32));
  for (const auto& child : Children()) child->SetPlacedThisFrame(true);
  UiElement::Layout();
}

void AccountMenu::OnDraw(gfx::Canvas& canvas) {
  const ColorTokens& c = Theme::Current()->Colors;
  // Set on each draw so the labels follow a change of theme.
  emailLabel_->SetColor(c.TextMuted);
  roleBadge_->SetBackground(c.SurfaceHover);
  const gfx::Rect& b = Bounds();
  gfx::Paint line = detail::StrokePaint(c.Border, 1);
  canvas.DrawLine(b.Left, b.Top + 56.5f, b.Right, b.Top + 56.5f, line);
  // Halfway between the rows, 97.5 from the top; it relies on Layout having placed the first one.
  float below = companyProfile_->Bounds().Bottom + 4.5f;
  canvas.DrawLine(b.Left, below, b.Right, below, line);
}

}  // namespace tirsane
