#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tirsane/controls/Badge.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {

// A header row: a title, badges after it, and the other children aligned right.
class HeaderBar : public Panel {
 public:
  const std::string& Title() const { return title_; }
  void SetTitle(std::string value) { Assign(title_, std::move(value)); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  // Between right-aligned items, and after the title.
  float Spacing() const { return spacing_; }
  void SetSpacing(float value) { Assign(spacing_, value); }
  // Inner horizontal padding at both edges.
  float Padding() const { return padding_; }
  void SetPadding(float value) { Assign(padding_, value); }
  // Arranged after the title; like any element, a badge is drawn only when it is also a child.
  std::vector<std::shared_ptr<Badge>>& Badges() {
    CheckDrawThread();
    return badges_;
  }
  const std::vector<std::shared_ptr<Badge>>& Badges() const { return badges_; }

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  gfx::Color ResolveBackground(const ColorTokens& colors) const override;

 private:
  std::string title_;
  float fontSize_ = 17;
  float spacing_ = 12;
  float padding_ = 16;
  std::vector<std::shared_ptr<Badge>> badges_;
};

}  // namespace tirsane
