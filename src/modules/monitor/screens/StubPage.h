#pragma once

#include <memory>
#include <string>
#include <utility>

#include "markup/frames/PlaceholderPage.h"

namespace modules::monitor {

// A destination without a screen of its own yet: a title and a sentence saying why.
class StubPage : public markup::PlaceholderPage {
 public:
  StubPage(std::string title, std::string body)
      : PlaceholderPage(std::move(title), {{std::move(body), 52, 56}}) {}

  const std::shared_ptr<tirsane::TextBlock>& Title() const { return TitleBlock(); }
  const std::shared_ptr<tirsane::TextBlock>& Body() const { return LineBlock(0); }
};

}  // namespace modules::monitor
