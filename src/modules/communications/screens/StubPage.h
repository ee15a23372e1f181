#pragma once

#include <memory>
#include <string>
#include <utility>

#include "markup/frames/PlaceholderPage.h"

namespace modules::communications {

// A destination that is not built yet: its title and a sentence saying so.
class StubPage : public markup::PlaceholderPage {
 public:
  StubPage(std::string title, std::string text)
      : PlaceholderPage(std::move(title), {{std::move(text), 52, 40}}) {}

  const std::shared_ptr<tirsane::TextBlock>& TextBlock() const { return LineBlock(0); }
};

}  // namespace modules::communications
