/*
 * Lays out and draws one content element beneath two overlays, and decides during layout when the
 * load reveal may begin. Layout places the content and the overlays, then compares a hash of the
 * content's geometry with the one from the pass before; when they match, it hands the bounds,
 * divider lines and blocks to the reveal. Draw asks the reveal how far the content has come in and
 * draws it not at all, faded, wiped or in full. Both depend on the flag that says the reveal has
 * begun, so with the reveal switched on, content stays undrawn until Layout has set it.
 */
#include "markup/loader/Form.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <climits>
#include <cmath>
#include <typeindex>

#include "base/Exceptions.h"
#include "markup/loader/ControlRegistry.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/SplitPane.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/layout/Viewbox.h"
#include "tirsane/layout/WrapPanel.h"
#include "tirsane/reveal/WipePainter.h"

namespace markup {

namespace {

using tirsane::UiElement;
using tirsane::gfx::Rect;

// One threshold with three uses: the greatest height of a leaf drawn as a rule, the greatest
// height of a child taken as a divider, and the distance that neighbouring dividers must exceed.
constexpr float kRuleHeight = 4;

std::int32_t SteadySeed() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  // Going through unsigned keeps the low 32 bits, so a count past the 32-bit range wraps: 2^32 + 5
  // ms gives 5.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms.count()));
}

// Exact types only: a subclass of a container is a control of its own and counts as one block.
bool IsContainerType(const UiElement& element) {
  static const std::type_index containers[] = {
      typeid(tirsane::Panel),    typeid(tirsane::StackPanel), typeid(tirsane::WrapPanel),
      typeid(tirsane::Grid),     typeid(tirsane::SplitPane),  typeid(tirsane::ScrollView),
      typeid(tirsane::PageHost), typeid(tirsane::Viewbox),    typeid(Form)};
  const std::type_index type(typeid(element));
  return std::find(std::begin(containers), std::end(containers), type) != std::end(containers);
}

// FNV-1a over the four edges' bits.
void HashBounds(const UiElement& element, std::uint32_t& h) {
  // The hash is carried through the recursion, parent before children, so the order of siblings
  // counts as well as their edges.
  const Rect& b = element.Bounds();
  for (float edge : {b.Left, b.Top, b.Right, b.Bottom}) {
    const auto bits = std::bit_cast<std::uint32_t>(edge);
    for (int shift = 0; shift < 32; shift += 8) {
      h ^= (bits >> shift) & 0xFFu;
      h *= 16777619u;
    }
  }
  for (const auto& child : element.Children()) HashBounds(*child, h);
}

// An element without area ends its branch, children included. The root is opened whatever its type
// and is never a block itself, and a control that is no container is measured whole without a look
// at its children. The minimum sizes stay those of the root at every depth: for an 800 by 600 root
// a block needs 200 by 150.
void CollectBlocks(const UiElement& element, bool root, float minWidth, float minHeight,
                   std::vector<Rect>& out) {
  const Rect& b = element.Bounds();
  if (b.Width() <= 0 || b.Height() <= 0) return;
  if (root || IsContainerType(element)) {
    for (const auto& child : element.Children()) CollectBlocks(*child, false, minWidth, minHeight, out);
    return;
  }
  if (b.Width() >= minWidth && b.Height() >= minHeight) out.push_back(b);
}

int SaturatingCeil(float v) {
  const float c = std::ceil(v);
  // The negated test also catches NaN, which would make the cast below undefined.
  if (!(c > 0)) return 0;
  // INT_MAX becomes 2^31 as a float, so the comparison stops each value that the cast could not
  // hold.
  return c >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(c);
}

}  // namespace

Form::Form() : Form(SteadySeed()) {}

Form::Form(std::int32_t contentWipeSeed)
    : island_(ControlRegistry::Default()->CreateInstance("AnimationView")),
      islandView_(dynamic_cast<IFormIsland*>(island_.get())),
      reveal_(std::make_shared<tirsane::reveal::FormReveal>()),
      wipeSeed_(contentWipeSeed) {
  // The cast gives null both for a missing instance and for one without the interface.
  // HasAnimation relies on this check, since it uses the pointer untested; island_ keeps the
  // object behind it alive.
  if (islandView_ == nullptr)
    throw base::InvalidOperationException("The registry's AnimationView cannot play over a form.");
  AddChild(island_);
  AddChild(reveal_);
}

void Form::SetContent(std::shared_ptr<tirsane::UiElement> content) {
  CheckDrawThread();
  if (content == content_) return;
  // The old content must leave while content_ still holds it, because RemoveChild gets only a raw
  // pointer.
  if (content_) RemoveChild(content_.get());
  content_ = std::move(content);
  // Index 0 keeps the content below the overlays added by the constructor. Content that is already
  // a child of this form is not inserted twice, and null leaves the form without content.
  if (content_ && content_->Parent() != this) InsertChild(0, content_);
}

void Form::PlaceOverlay(UiElement& overlay, bool active) {
  // An inactive overlay stays a child but is placed in an empty rectangle.
  Place(overlay, AlignInSlot(overlay, active ? Bounds() : Rect{}));
  overlay.SetPlacedThisFrame(true);
}

void Form::Layout() {
  if (content_) {
    // Stretched over the form unless the content aligns itself: a window's root keeps its requested
    // size, but content without a request would then not show at all.
    Place(*content_, AlignInSlot(*content_, Bounds()));
    content_->SetPlacedThisFrame(true);
  }
  PlaceOverlay(*island_, HasAnimation());
  PlaceOverlay(*reveal_, revealOnLoad_);
  UiElement::Layout();
  if (!revealOnLoad_ || !content_) return;
  // With hashes 7, 9, 9 the reveal begins on the third pass. The flag is never cleared, so a form
  // begins its reveal at most once.
  if (!revealStarted_) {
    // The reveal traces the geometry the content settles on, not a layout still in motion.
    const std::int32_t signature = Signature(*content_);
    if (signature == lastSignature_) {
      revealStarted_ = true;
      reveal_->Begin(content_->Bounds(), Dividers(*content_), Blocks(*content_));
    }
    lastSignature_ = signature;
  } else if (reveal_->IsRunning()) {
    // Later passes may still move the content, for instance when the window is resized, so a
    // running reveal gets the new geometry each time.
    reveal_->Reaim(content_->Bounds(), Dividers(*content_), Blocks(*content_));
  }
}

void Form::Draw(tirsane::gfx::Canvas& canvas) {
  // The form is skipped only when neither side is positive; one positive side is enough to draw.
  if (!IsVisible() || (Bounds().Width() <= 0 && Bounds().Height() <= 0)) return;
  if (!revealOnLoad_) {
    UiElement::Draw(canvas);
    return;
  }
  // Draws the panel's own part only; the children follow one by one below, because the content
  // needs treatment of its own.
  Panel::OnDraw(canvas);
  if (content_ && revealStarted_) {
    const float c = reveal_->ContentOpacity();
    if (c >= 1) {
      content_->Draw(canvas);
    } else {
      if (c > 0) {
        if (wipeStyle_ == tirsane::reveal::WipeStyle::Fade) {
          // The product is truncated: an opacity of 0.5 gives 127.5 and so a layer alpha of 127.
          // The layer fades the content as one picture, so overlapping elements don't show through
          // each other.
          const float alpha = c * 255.0f;
          canvas.SaveLayer(alpha < 255 ? static_cast<std::uint8_t>(alpha) : std::uint8_t{255});
          content_->Draw(canvas);
          canvas.Restore();
        } else {
          DrawContentWiped(canvas, c);
        }
      }
      // Rules are drawn at full strength over content that is still partly in, or not in at all
      // when c is 0.
      if (reveal_->ChromeOpacity() >= 1) DrawRules(*content_, canvas);
    }
  }
  for (const auto& child : Children())
    if (child != content_) child->Draw(canvas);
}

void Form::DrawRules(UiElement& element, tirsane::gfx::Canvas& canvas) {
  const Rect& b = element.Bounds();
  if (b.Width() <= 0 && b.Height() <= 0) return;
  // An element with children is never drawn as a rule, however thin it is; only its descendants
  // are tested.
  if (!element.Children().empty()) {
    for (const auto& child : element.Children()) DrawRules(*child, canvas);
    return;
  }
  if (b.Height() > 0 && b.Height() <= kRuleHeight) element.Draw(canvas);
}

void Form::DrawContentWiped(tirsane::gfx::Canvas& canvas, float progress) {
  CheckDrawThread();
  if (!content_) return;
  // Rendering at the canvas scale keeps the snapshot sharp: 400 units at scale 1.5 need 600
  // pixels. A zero, negative or NaN scale counts as 1.
  float scale = canvas.TotalMatrix().ScaleX;
  if (!(scale > 0)) scale = 1;
  const Rect& b = Bounds();
  const int width = SaturatingCeil(b.Width() * scale);
  const int height = SaturatingCeil(b.Height() * scale);
  if (width <= 0 || height <= 0) return;
  std::unique_ptr<tirsane::gfx::Surface> surface;
  try {
    surface = tirsane::gfx::Surface::Create(width, height);
  } catch (const base::Exception&) {
    // Without a surface the content appears whole, with no wipe, rather than not at all.
    content_->Draw(canvas);
    return;
  }
  auto& offscreen = surface->Canvas();
  // Scale comes first so that the shift is given in unscaled units: with a left edge at 20 and
  // scale 2, x = 30 lands on pixel 20.
  offscreen.Scale(scale);
  offscreen.Translate(-b.Left, -b.Top);
  content_->Draw(offscreen);
  const auto snapshot = surface->Snapshot();
  tirsane::reveal::WipePainter::Paint(&canvas, snapshot.get(), b, progress, wipeStyle_, scale, wipeDirection_,
                                      wipeSeed_);
}

void Form::AddMarkupChild(std::shared_ptr<tirsane::UiElement> child) {
  CheckDrawThread();
  if (!child) throw base::ArgumentNullException("child");
  // Tested here because SetContent would quietly replace the first child.
  if (content_)
    throw base::InvalidOperationException(
        "A Form holds one content element; a second child has nowhere to go.");
  SetContent(std::move(child));
}

std::vector<std::shared_ptr<tirsane::UiElement>> Form::MarkupChildren() const {
  if (!content_) return {};
  return {content_};
}

std::int32_t Form::Signature(const UiElement& element) {
  std::uint32_t h = 2166136261u;
  HashBounds(element, h);
  return static_cast<std::int32_t>(h);
}

std::vector<tirsane::reveal::LineSegment> Form::Dividers(const UiElement& element) {
  std::vector<const UiElement*> children;
  // Children without area are left out first, so that they can't stand between two neighbours and
  // hide their gap.
  for (const auto& child : element.Children())
    if (child->Bounds().Width() > 0 && child->Bounds().Height() > 0) children.push_back(child.get());
  std::stable_sort(children.begin(), children.end(),
                   [](const UiElement* a, const UiElement* b) { return a->Bounds().Top < b->Bounds().Top; });
  std::vector<float> ys;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const float t = children[i]->Bounds().Top;
    const float b = children[i]->Bounds().Bottom;
    // Children at 0-100 and 120-200 give a line at 110. With a rule at 110-112 between them only
    // its middle, 111, is added, since a gap next to a rule gets no line. Children side by side or
    // overlapping fail the test on the next top and give none.
    if (b - t <= kRuleHeight) {
      ys.push_back(t + (b - t) * 0.5f);
    } else if (i + 1 < children.size()) {
      const Rect& next = children[i + 1]->Bounds();
      if (next.Height() > kRuleHeight && next.Top >= b) ys.push_back((b + next.Top) * 0.5f);
    }
  }
  // Order by top is not order by middle: rules at 10-14 and 11-12 give 12 before 11.5.
  std::sort(ys.begin(), ys.end());
  std::vector<tirsane::reveal::LineSegment> lines;
  const Rect& e = element.Bounds();
  for (float y : ys) {
    // The distance is taken from the last line kept, not the last one seen: of 10, 13 and 15 the
    // second is dropped and the third stays.
    if (!lines.empty() && !(y - lines.back().Start.Y > kRuleHeight)) continue;
    lines.push_back({{e.Left, y}, {e.Right, y}});
  }
  return lines;
}

std::vector<Rect> Form::Blocks(const UiElement& element) {
  std::vector<Rect> blocks;
  CollectBlocks(element, true, element.Bounds().Width() / 4, element.Bounds().Height() / 4, blocks);
  std::stable_sort(blocks.begin(), blocks.end(), [](const Rect& a, const Rect& b) {
    return a.Top != b.Top ? a.Top < b.Top : a.Left < b.Left;
  });
  return blocks;
}

}  // namespace markup
