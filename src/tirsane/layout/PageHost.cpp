/*
 * Keeps one page both as content_ and as a child, and places it over the bounds on each layout.
 * Setting content replaces the page, while markup can only fill an empty host.
 */
#include "tirsane/layout/PageHost.h"

#include <algorithm>

#include "base/Exceptions.h"

namespace tirsane {

void PageHost::SetContent(std::shared_ptr<UiElement> content) {
  CheckDrawThread();
  if (content == content_) return;
  // The old page is removed while content_ still holds it, so the pointer passed stays valid.
  if (content_) RemoveChild(content_.get());
  content_ = std::move(content);
  if (content_ && content_->Parent() != this) AddChild(content_);
}

void PageHost::Layout() {
  if (content_) {
    Place(*content_, AlignInSlot(*content_, Bounds()));
    content_->SetPlacedThisFrame(true);
  }
  UiElement::Layout();
  // Comes after the page is placed, because its height is read here.
  if (autoSize_ && content_) {
    const gfx::Rect b = Bounds();
    SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(), content_->Bounds().Height()));
  }
}

void PageHost::AddMarkupChild(std::shared_ptr<UiElement> child) {
  CheckDrawThread();
  if (!child) throw base::ArgumentNullException("child");
  if (content_)
    throw base::InvalidOperationException("A PageHost holds one page; a second child has nowhere to go.");
  SetContent(std::move(child));
}

std::vector<std::shared_ptr<UiElement>> PageHost::MarkupChildren() const {
  if (!content_) return {};
  return {content_};
}

}  // namespace tirsane
