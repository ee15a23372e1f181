#pragma once

#include <string>
#include <vector>

#include "base/Event.h"
#include "tirsane/controls/InfoBarSeverity.h"
#include "tirsane/gfx/Font.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// An inline message strip: severity glyph, a lead title, a muted message and an optional ✕. It sizes
// its own height: one line, or as many as the wrapped title and message need.
class InfoBar : public UiElement {
 public:
  // One wrapped line and how many of its leading UTF-16 units are title text.
  struct Line {
    std::string Text;
    int TitleLength = 0;
    bool operator==(const Line&) const = default;
  };

  InfoBarSeverity Severity() const { return severity_; }
  void SetSeverity(InfoBarSeverity value) { Assign(severity_, value); }
  const std::string& Title() const { return title_; }
  void SetTitle(std::string value) { Assign(title_, std::move(value)); }
  const std::string& Message() const { return message_; }
  void SetMessage(std::string value) { Assign(message_, std::move(value)); }
  // Wrap title and message over several lines; otherwise one clipped line.
  bool WrapMessage() const { return wrapMessage_; }
  void SetWrapMessage(bool value) { Assign(wrapMessage_, value); }
  bool IsClosable() const { return isClosable_; }
  void SetIsClosable(bool value) { Assign(isClosable_, value); }
  // A closed bar draws nothing, is not hit and lays out at height 0.
  bool IsOpen() const { return isOpen_; }
  void SetIsOpen(bool value) { Assign(isOpen_, value); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  // Raised after the ✕ closed the bar.
  base::Event<> Closed;

  float MeasuredHeight(float width) const;
  // The room for text in a bar of that width: paddings, glyph, gap and close zone taken off.
  float TextWidth(float barWidth) const;
  float CloseZoneLeft() const;
  std::vector<Line> WrapLines(float textWidth, const gfx::Font& font) const;

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  bool HitTest(gfx::Point point) const override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnClick() override;

 private:
  gfx::Font MakeFont() const;

  InfoBarSeverity severity_ = InfoBarSeverity::Info;
  std::string title_;
  std::string message_;
  bool wrapMessage_ = false;
  bool isClosable_ = true;
  bool isOpen_ = true;
  float fontSize_ = 13;
  float lastPressX_ = 0;
};

}  // namespace tirsane
