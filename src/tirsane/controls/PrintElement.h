#pragma once

#include <memory>

#include "tirsane/controls/PrintContext.h"
#include "tirsane/controls/PrintTextAlignment.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Font.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// An element of a printable page layout. Print elements stand for paper, so they draw in fixed ink colours
// rather than theme colours, and they are not hit-test visible.
class PrintElement : public UiElement {
 public:
  static constexpr gfx::Color TextInk = 0xFF1F2023;
  static constexpr gfx::Color TokenInk = 0xFF2F66E0;

  PrintElement();

  // The print run; null (the usual case) draws placeholders as visible tokens.
  const std::shared_ptr<const PrintContext>& Context() const { return context_; }
  void SetContext(std::shared_ptr<const PrintContext> value) { Assign(context_, std::move(value)); }

 protected:
  bool IsTextMode() const { return context_ && context_->TextMode; }
  // The theme's fixed-pitch font when fixedPitch, else bold when bold, else regular, at the size.
  static gfx::Font FontFor(float size, bool bold, bool fixedPitch);
  // Where a line of that width starts in Bounds.
  float StartX(float lineWidth, PrintTextAlignment alignment) const;
  // The baseline that centres the font's ascent-to-descent box in Bounds.
  float Baseline(const gfx::Font& font) const;

 private:
  std::shared_ptr<const PrintContext> context_;
};

}  // namespace tirsane
