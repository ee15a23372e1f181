#pragma once

#include <memory>
#include <string>

#include "base/Event.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class CodeView;
}  // namespace tirsane

namespace tirsane {

// A fenced code block: a header band with the language label and Wrap and Copy buttons over the
// coloured code.
class CodeSurface : public Panel {
 public:
  static constexpr float HeaderHeight = 28;
  static constexpr float CopiedSeconds = 1.2f;

  CodeSurface(const std::string& language, std::string literal, bool wrap);

  // Raised with the code's new wrap state when Wrap is pressed.
  base::Event<bool> WrapToggled;

  const std::string& Label() const { return label_; }
  const std::string& Literal() const { return literal_; }
  tirsane::CodeView& CodeView() const { return *code_; }
  Button& WrapButton() const { return *wrap_; }
  Button& CopyButton() const { return *copy_; }

  // Toggles the code's wrapping and lays the surface out again.
  void ToggleWrap();
  // Puts the code on the scene's clipboard. "Copied" shows only when it got there.
  void Copy();

  gfx::Color ResolveBackground(const ColorTokens& colors) const override;
  void Update(float elapsedSeconds) override;
  void Layout() override;
  void Draw(gfx::Canvas& canvas) override;
  void OnDraw(gfx::Canvas& canvas) override;

 private:
  std::string label_;
  std::string literal_;
  std::shared_ptr<tirsane::CodeView> code_;
  std::shared_ptr<Button> wrap_;
  std::shared_ptr<Button> copy_;
  float copiedLeft_ = 0;
};

}  // namespace tirsane
