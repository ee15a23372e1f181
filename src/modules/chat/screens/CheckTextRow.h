#pragma once

#include <memory>
#include <string_view>

#include "tirsane/gfx/Color.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class CheckBox;
}

namespace modules::chat {

// A settings row with a check box on the left, a name after it and a short note right-aligned; the
// rows of the slash commands and of the tool grants.
class CheckTextRow : public tirsane::Panel {
 public:
  explicit CheckTextRow(bool checked);

  const std::shared_ptr<tirsane::CheckBox>& Check() const { return check_; }

  void Layout() override;

 protected:
  // The name in Text at 13 and the note at 11.5, both on the row's middle line.
  void DrawTexts(tirsane::gfx::Canvas& canvas, std::string_view name, std::string_view note,
                 tirsane::gfx::Color noteColor) const;

 private:
  std::shared_ptr<tirsane::CheckBox> check_;
};

}  // namespace modules::chat
