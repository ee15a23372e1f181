#include "markup/loader/Form.h"

#include "base/Exceptions.h"

namespace markup {

void Form::SetContent(std::shared_ptr<tirsane::UiElement> content) {
  if (content == content_) return;
  if (content_) RemoveChild(content_.get());
  content_ = std::move(content);
  if (content_ && content_->Parent() != this) InsertChild(0, content_);
}

void Form::Layout() {
  if (content_) {
    // Stretched over the form unless the content aligns itself: a window's root keeps its requested
    // size, but content without a request would then not show at all.
    Place(*content_, AlignInSlot(*content_, Bounds()));
    content_->SetPlacedThisFrame(true);
  }
  tirsane::UiElement::Layout();
}

void Form::AddMarkupChild(std::shared_ptr<tirsane::UiElement> child) {
  if (!child) throw base::ArgumentNullException("child");
  if (content_)
    throw base::InvalidOperationException(
        "A Form holds one content element; a second child has nowhere to go.");
  SetContent(std::move(child));
}

std::vector<std::shared_ptr<tirsane::UiElement>> Form::MarkupChildren() const {
  if (!content_) return {};
  return {content_};
}

}  // namespace markup
