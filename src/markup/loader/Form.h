#pragma once

#include <memory>
#include <vector>

#include "tirsane/scene/IMarkupChildren.h"
#include "tirsane/scene/Panel.h"

namespace markup {

// The root of a loaded form: a panel that hosts one content element, stretched over the form's bounds
// unless the content's alignment places it by its size request.
class Form : public tirsane::Panel, public tirsane::IMarkupChildren {
 public:
  const std::shared_ptr<tirsane::UiElement>& Content() const { return content_; }
  // The old content leaves the children and the new one goes first; the same content changes nothing.
  void SetContent(std::shared_ptr<tirsane::UiElement> content);

  void Layout() override;
  // The first child becomes the content; a second one is an invalid-operation error.
  void AddMarkupChild(std::shared_ptr<tirsane::UiElement> child) override;
  // The content alone, or nothing.
  std::vector<std::shared_ptr<tirsane::UiElement>> MarkupChildren() const override;

 private:
  std::shared_ptr<tirsane::UiElement> content_;
};

}  // namespace markup
