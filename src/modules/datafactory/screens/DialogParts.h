#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "tirsane/controls/ButtonVariant.h"
#include "tirsane/scene/IDialogContent.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class InfoBar;
class TextBlock;
class TextBox;
}  // namespace tirsane

namespace modules::datafactory {

// The pieces the module's dialogs are made of, made one way.
struct DialogParts {
  static std::shared_ptr<tirsane::Button> FooterButton(std::string text, tirsane::ButtonVariant variant);
  // Text of size 12.5: field labels and the lines of a confirmation.
  static std::shared_ptr<tirsane::TextBlock> Line(std::string text);
  static std::shared_ptr<tirsane::TextBox> Box(std::string placeholder);
  // An Error bar that wraps its message and has no close zone; `open` says whether it shows at first.
  static std::shared_ptr<tirsane::InfoBar> ErrorBar(std::string title, bool open);
  // What a failed call tells the user: a relay fault's own sentence, else the error's message.
  static std::string FailureSentence(const std::exception_ptr& error);
  // The width a dialog body is measured at before its first layout: a 440 dialog less its padding.
  static constexpr float UnlaidBodyWidth = 408;
  // One line of a confirmation under the other.
  static constexpr float LinePitch = 20;
};

// A confirmation's body: lines of text one under the other, as high as its lines.
class ConfirmationLines : public tirsane::Panel, public tirsane::IDialogContent {
 public:
  explicit ConfirmationLines(std::vector<std::string> lines);

  std::vector<std::string> Texts() const;
  float PreferredHeight() const override;
  void Layout() override;

 private:
  std::vector<std::shared_ptr<tirsane::TextBlock>> lines_;
};

}  // namespace modules::datafactory
