#pragma once

#include <functional>

#include "tirsane/controls/Card.h"

namespace modules::chat {

// The bordered card of the settings categories. It places its own children: through the child-layout
// callback when one is set (given the padded inner rectangle), else stacked top-down inside the padding.
class SurfaceCard : public tirsane::Card {
 public:
  using ChildPlacer = std::function<void(const tirsane::gfx::Rect& inner)>;

  SurfaceCard();

  bool Accent() const { return accent_; }
  void SetAccent(bool value) { Assign(accent_, value); }
  void SetChildPlacer(ChildPlacer value) { Assign(placer_, std::move(value)); }
  // Children are drawn only inside the card (the preview may be taller than the room it gets).
  void SetClipsChildren(bool value) { Assign(clipsChildren_, value); }
  // The bounds less the padding on all four sides, never negative.
  tirsane::gfx::Rect Inner() const;

  tirsane::ChildLayoutStyle ChildLayout() const override { return tirsane::ChildLayoutStyle::Free; }
  void Layout() override;
  void Draw(tirsane::gfx::Canvas& canvas) override;
  tirsane::gfx::Color ResolveBorderColor(const tirsane::ColorTokens& colors) const override;

 private:
  bool accent_ = false;
  bool clipsChildren_ = false;
  float padding_ = 18;
  ChildPlacer placer_;
};

// A surface card on the disabled-control fill whose children the page places itself.
class ContentCard : public SurfaceCard {
 public:
  ContentCard();
  tirsane::gfx::Color ResolveBackground(const tirsane::ColorTokens& colors) const override;
};

// The card of the tool-grant and slash-command rows: each child is one 30-high row, 6 in from the edges.
class GrantsCard : public SurfaceCard {
 public:
  static constexpr float RowHeight = 30;

  GrantsCard();
  // The height the categories give a card of that many rows.
  static float HeightFor(std::size_t rows) { return RowHeight * static_cast<float>(rows) + 12; }
  tirsane::gfx::Color ResolveBackground(const tirsane::ColorTokens& colors) const override;
};

}  // namespace modules::chat
