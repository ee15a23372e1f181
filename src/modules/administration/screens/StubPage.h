#pragma once

#include <memory>
#include <optional>
#include <string>

#include "markup/frames/PlaceholderPage.h"

namespace modules::administration {

// What stands behind a rail row that has no working page yet: its title and why it is not there.
class StubPage : public markup::PlaceholderPage {
 public:
  StubPage(const std::string& title, const std::optional<std::string>& explanation)
      : PlaceholderPage(title, {{explanation.value_or(""), 52, 56}}) {}

  const std::shared_ptr<tirsane::TextBlock>& Title() const { return TitleBlock(); }
  const std::shared_ptr<tirsane::TextBlock>& Explanation() const { return LineBlock(0); }
};

}  // namespace modules::administration
