#pragma once

#include <memory>
#include <string>

#include "base/Event.h"
#include "tirsane/controls/Card.h"

namespace tirsane {
class TextBlock;
}

namespace modules::communications {

// A clickable card naming something that needs the user; a click raises Activated with the rail
// destination that deals with it.
class AttentionRow : public tirsane::Card {
 public:
  AttentionRow(std::string title, std::string detail, std::string target);

  const std::string& Target() const { return target_; }
  const std::shared_ptr<tirsane::TextBlock>& TitleBlock() const { return title_; }
  const std::shared_ptr<tirsane::TextBlock>& DetailBlock() const { return detail_; }

  base::Event<std::string> Activated;

  void Layout() override;
  void OnClick() override;

 private:
  std::shared_ptr<tirsane::TextBlock> title_;
  std::shared_ptr<tirsane::TextBlock> detail_;
  std::string target_;
};

}  // namespace modules::communications
