#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class TextBlock;
}

namespace modules::administration {

// What stands behind a rail row that has no working page yet: its title and why it is not there.
class StubPage : public tirsane::Panel, public tirsane::ICollapseAware {
 public:
  StubPage(const std::string& title, const std::optional<std::string>& explanation);

  const std::shared_ptr<tirsane::TextBlock>& Title() const { return title_; }
  const std::shared_ptr<tirsane::TextBlock>& Explanation() const { return explanation_; }

  void SetCollapseWidth(float width) override { collapseWidth_ = width; }
  void Layout() override;

 private:
  std::shared_ptr<tirsane::TextBlock> title_;
  std::shared_ptr<tirsane::TextBlock> explanation_;
  float collapseWidth_ = 0;
};

}  // namespace modules::administration
