/*
 * Gates a page's drawing and both of its hit searches on isActivePage_, and otherwise hands the
 * call to Panel.
 */
#include "tirsane/controls/TabPage.h"

namespace tirsane {

void TabPage::Draw(gfx::Canvas& canvas) {
  if (isActivePage_) Panel::Draw(canvas);
}

UiElement* TabPage::FindElementAt(gfx::Point point) {
  return isActivePage_ ? Panel::FindElementAt(point) : nullptr;
}

UiElement* TabPage::FindFocusableAt(gfx::Point point) {
  return isActivePage_ ? Panel::FindFocusableAt(point) : nullptr;
}

}  // namespace tirsane
