#pragma once

#include <memory>

#include "tirsane/scene/Panel.h"

namespace modules::datafactory {

// A tab's body holding one element inset by 10 on every side; the element is hidden when no room is
// left inside the inset.
class InsetTabBody : public tirsane::Panel {
 public:
  explicit InsetTabBody(std::shared_ptr<tirsane::UiElement> content);

  const std::shared_ptr<tirsane::UiElement>& Content() const { return content_; }

  void Layout() override;

 private:
  std::shared_ptr<tirsane::UiElement> content_;
};

}  // namespace modules::datafactory
