#pragma once

#include <memory>
#include <optional>
#include <string>

#include "markup/frames/PlaceholderPage.h"

namespace modules::datafactory {

// The placeholder of a destination that has no page yet: its title, "<title> is not built yet." and a
// body sentence.
class StubPage : public markup::PlaceholderPage {
 public:
  StubPage(std::string title, std::string body, std::optional<std::string> extra = std::nullopt);

  const std::shared_ptr<tirsane::TextBlock>& LineBlock() const { return PlaceholderPage::LineBlock(0); }
  const std::shared_ptr<tirsane::TextBlock>& BodyBlock() const { return PlaceholderPage::LineBlock(1); }

 protected:
  // The Settings stub's body is shorter.
  void SetBodyHeight(float value) { SetLineHeight(1, value); }
};

// The module's Settings destination: nothing is kept here yet.
class SettingsStubPage : public StubPage {
 public:
  SettingsStubPage();
};

}  // namespace modules::datafactory
