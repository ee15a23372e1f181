#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "tirsane/controls/ExpanderHeaderStyle.h"
#include "tirsane/icons/IconGlyph.h"
#include "tirsane/scene/IMarkupChildren.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// A header row that shows or hides one content element with an animated reveal. Enter and Space on
// the focused header toggle it.
class Expander : public UiElement, public IMarkupChildren {
 public:
  Expander();

  const std::string& Header() const { return header_; }
  void SetHeader(std::string value) { Assign(header_, std::move(value)); }
  bool IsExpanded() const { return isExpanded_; }
  // Raises ExpandedChanged when the value changes.
  void SetIsExpanded(bool value);
  base::Event<bool> ExpandedChanged;
  const std::shared_ptr<UiElement>& Content() const { return content_; }
  void SetContent(std::shared_ptr<UiElement> value);
  float HeaderHeight() const { return headerHeight_; }
  void SetHeaderHeight(float value) { Assign(headerHeight_, value); }
  // The card-style header draws its own rounded surface at rest.
  bool Frame() const { return frame_; }
  void SetFrame(bool value) { Assign(frame_, value); }
  ExpanderHeaderStyle HeaderStyle() const { return headerStyle_; }
  void SetHeaderStyle(ExpanderHeaderStyle value) { Assign(headerStyle_, value); }
  IconGlyph Glyph() const { return glyph_; }
  void SetGlyph(IconGlyph value) { Assign(glyph_, value); }

  float HeaderLabelLeft() const;
  gfx::Rect HeaderGlyphBounds() const;
  gfx::Rect HeaderChevronBounds() const;
  // Upper-cased for the section-label style.
  std::string HeaderText() const;
  // Reveal progress 0..1; none before the first update.
  const std::optional<float>& Reveal() const { return reveal_; }
  const std::shared_ptr<UiElement>& HeaderElement() const { return headerElement_; }

  void AddMarkupChild(std::shared_ptr<UiElement> child) override;
  std::vector<std::shared_ptr<UiElement>> MarkupChildren() const override;

  void Update(float elapsedSeconds) override;
  void Layout() override;
  void Draw(gfx::Canvas& canvas) override;
  void OnDraw(gfx::Canvas& canvas) override;
  UiElement* FindElementAt(gfx::Point point) override;

 private:
  class ExpanderHeader;
  void SyncChildren();
  gfx::Rect HeaderRect() const;

  std::string header_;
  bool isExpanded_ = false;
  std::shared_ptr<UiElement> content_;
  float headerHeight_ = 32;
  bool frame_ = true;
  ExpanderHeaderStyle headerStyle_ = ExpanderHeaderStyle::Card;
  IconGlyph glyph_ = IconGlyph::None;
  std::optional<float> reveal_;
  std::shared_ptr<UiElement> headerElement_;
};

}  // namespace tirsane
