#pragma once

#include <memory>
#include <string>

#include "base/Event.h"
#include "tirsane/icons/IconGlyph.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Label;
}

namespace modules::chat {

// One clickable line of the home page's pick-up and projects lists: an optional glyph, a title and a
// muted detail on the right. A Tab stop: Enter or Space opens it as a click does.
class HomeListRow final : public tirsane::Panel {
 public:
  HomeListRow(tirsane::IconGlyph glyph, std::string title, std::string detail);

  base::Event<> Clicked;

  const std::shared_ptr<tirsane::Label>& Title() const { return title_; }
  const std::shared_ptr<tirsane::Label>& Detail() const { return detail_; }

  tirsane::gfx::Color ResolveBackground(const tirsane::ColorTokens& colors) const override;
  void Layout() override;
  void OnDraw(tirsane::gfx::Canvas& canvas) override;
  void OnPointerUp(const tirsane::PointerEvent& e) override;
  bool OnKeyDown(const tirsane::KeyEvent& e) override;

 private:
  tirsane::IconGlyph glyph_;
  std::shared_ptr<tirsane::Label> title_;
  std::shared_ptr<tirsane::Label> detail_;
};

}  // namespace modules::chat
