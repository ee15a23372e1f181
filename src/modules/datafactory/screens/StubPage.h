#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tirsane/scene/Panel.h"

namespace tirsane {
class TextBlock;
}

namespace modules::datafactory {

// The placeholder of a destination that has no page yet: its title, "<title> is not built yet." and a
// body sentence.
class StubPage : public tirsane::Panel {
 public:
  StubPage(std::string title, std::string body, std::optional<std::string> extra = std::nullopt);

  const std::shared_ptr<tirsane::TextBlock>& TitleBlock() const { return title_; }
  const std::shared_ptr<tirsane::TextBlock>& LineBlock() const { return line_; }
  const std::shared_ptr<tirsane::TextBlock>& BodyBlock() const { return body_; }

  void Layout() override;

 protected:
  // The Settings stub's body is shorter.
  void SetBodyHeight(float value) { bodyHeight_ = value; }

 private:
  std::shared_ptr<tirsane::TextBlock> title_;
  std::shared_ptr<tirsane::TextBlock> line_;
  std::shared_ptr<tirsane::TextBlock> body_;
  float bodyHeight_ = 44;
};

// The module's Settings destination: nothing is kept here yet.
class SettingsStubPage : public StubPage {
 public:
  SettingsStubPage();
};

}  // namespace modules::datafactory
