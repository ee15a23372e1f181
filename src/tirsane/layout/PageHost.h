#pragma once

#include "tirsane/scene/IMarkupChildren.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {

// Shows one page, placed over the host's rectangle by the page's own alignment.
class PageHost : public Panel, public IMarkupChildren {
 public:
  const std::shared_ptr<UiElement>& Content() const { return content_; }
  // The old page leaves the children; the same page again changes nothing; null shows none.
  void SetContent(std::shared_ptr<UiElement> content);
  // Reports the page's own height instead of the one given, for a host inside a scroll view.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value) { Assign(autoSize_, value); }

  void Layout() override;
  // The first child becomes the page; a second one is refused.
  void AddMarkupChild(std::shared_ptr<UiElement> child) override;
  std::vector<std::shared_ptr<UiElement>> MarkupChildren() const override;

 private:
  std::shared_ptr<UiElement> content_;
  bool autoSize_ = false;
};

}  // namespace tirsane
