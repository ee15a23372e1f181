#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "markup/loader/IFormIsland.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/reveal/FormReveal.h"
#include "tirsane/reveal/LineSegment.h"
#include "tirsane/reveal/WipeDirection.h"
#include "tirsane/reveal/WipeStyle.h"
#include "tirsane/scene/IMarkupChildren.h"
#include "tirsane/scene/Panel.h"

namespace markup {

// The root of a loaded form: a panel that hosts one content element, stretched over the form's bounds
// unless the content's alignment places it by its size request. Over the content it keeps an animation
// island, which plays an animation document over the form, and a reveal that, when RevealOnLoad is set,
// traces the form's outline, dividers and blocks once the layout has settled and then fades or wipes
// the content in. Children, in drawing order: the content, the island, the reveal.
class Form : public tirsane::Panel, public tirsane::IMarkupChildren {
 public:
  // The wipe seed is taken from the steady clock.
  Form();
  explicit Form(std::int32_t contentWipeSeed);

  const std::shared_ptr<tirsane::UiElement>& Content() const { return content_; }
  // The old content leaves the children and the new one goes first; the same content changes nothing.
  void SetContent(std::shared_ptr<tirsane::UiElement> content);
  // The default registry's "AnimationView"; takes no room until it has a document or a source.
  const std::shared_ptr<tirsane::UiElement>& Island() const { return island_; }
  const std::shared_ptr<tirsane::reveal::FormReveal>& Reveal() const { return reveal_; }
  bool RevealOnLoad() const { return revealOnLoad_; }
  void SetRevealOnLoad(bool value) { Assign(revealOnLoad_, value); }
  tirsane::reveal::WipeStyle ContentWipeStyle() const { return wipeStyle_; }
  void SetContentWipeStyle(tirsane::reveal::WipeStyle value) { Assign(wipeStyle_, value); }
  tirsane::reveal::WipeDirection ContentWipeDirection() const { return wipeDirection_; }
  void SetContentWipeDirection(tirsane::reveal::WipeDirection value) { Assign(wipeDirection_, value); }
  std::int32_t ContentWipeSeed() const { return wipeSeed_; }
  // Waiting for two layouts in a row with the same geometry before the reveal begins.
  bool IsSettling() const { return revealOnLoad_ && !revealStarted_; }
  bool HasAnimation() const { return islandView_->HasAnimation(); }

  void Layout() override;
  void Draw(tirsane::gfx::Canvas& canvas) override;
  // The first child becomes the content; a second one is an invalid-operation error.
  void AddMarkupChild(std::shared_ptr<tirsane::UiElement> child) override;
  // The content alone, or nothing.
  std::vector<std::shared_ptr<tirsane::UiElement>> MarkupChildren() const override;

  // A hash of the bounds of the element and all its descendants; equal only for equal geometry.
  static std::int32_t Signature(const tirsane::UiElement& element);
  // Horizontal lines between the element's direct children: thin children (rules) and the middles
  // of the gaps between stacked children, at least 4 apart.
  static std::vector<tirsane::reveal::LineSegment> Dividers(const tirsane::UiElement& element);
  // The element's content blocks: the leaves of its containers that are at least a quarter of its
  // width and height, by top and then left.
  static std::vector<tirsane::gfx::Rect> Blocks(const tirsane::UiElement& element);
  // Only the thin rules (leaves up to 4 high) of the element's tree.
  static void DrawRules(tirsane::UiElement& element, tirsane::gfx::Canvas& canvas);
  // The content rendered offscreen and drawn through the wipe at `progress`.
  void DrawContentWiped(tirsane::gfx::Canvas& canvas, float progress);

 private:
  void PlaceOverlay(tirsane::UiElement& overlay, bool active);

  std::shared_ptr<tirsane::UiElement> content_;
  std::shared_ptr<tirsane::UiElement> island_;
  IFormIsland* islandView_ = nullptr;
  std::shared_ptr<tirsane::reveal::FormReveal> reveal_;
  bool revealOnLoad_ = false;
  tirsane::reveal::WipeStyle wipeStyle_ = tirsane::reveal::WipeStyle::Fade;
  tirsane::reveal::WipeDirection wipeDirection_ = tirsane::reveal::WipeDirection::LeftToRight;
  std::int32_t wipeSeed_ = 0;
  std::int32_t lastSignature_ = 0;
  bool revealStarted_ = false;
};

}  // namespace markup
