#pragma once

#include <memory>
#include <string>
#include <utility>

#include "markup/frames/PlaceholderPage.h"

namespace modules::accounting {

// The page of a rail destination that has no page of its own: a title and one sentence.
class StubPage : public markup::PlaceholderPage {
 public:
  StubPage(std::string title, std::string sentence)
      : PlaceholderPage(std::move(title), {{std::move(sentence), 52, 20}}) {}

  const std::shared_ptr<tirsane::TextBlock>& Title() const { return TitleBlock(); }
  const std::shared_ptr<tirsane::TextBlock>& Sentence() const { return LineBlock(0); }
};

}  // namespace modules::accounting
