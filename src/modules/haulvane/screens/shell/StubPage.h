#pragma once

#include <memory>
#include <string>
#include <utility>

#include "markup/frames/PlaceholderPage.h"

namespace modules::haulvane {

// The page of a rail destination that draws nothing of its own: a title and a message.
class StubPage : public markup::PlaceholderPage {
 public:
  StubPage(std::string title, std::string message)
      : PlaceholderPage(std::move(title), {{std::move(message), 52, 56}}) {}

  const std::shared_ptr<tirsane::TextBlock>& Title() const { return TitleBlock(); }
  const std::shared_ptr<tirsane::TextBlock>& Message() const { return LineBlock(0); }
};

}  // namespace modules::haulvane
