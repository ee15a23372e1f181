#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "tirsane/controls/Button.h"
#include "tirsane/icons/IconGlyph.h"
#include "tirsane/scene/IDialogFields.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

class TextBlock;

// The frame of every modal dialog: a surface centred over the window with a title bar (glyph, title,
// ✕), one content element, a line saying what stops the dialog's action, and a footer row of buttons
// aligned right and left. Show it with UiScene::ShowDialog, which gives the content's first Tab stop
// focus; Escape and the ✕ close it through the scene, which runs the on-closed callback. Enter in a box
// of the dialog that leaves Enter alone presses the default button.
class Dialog : public UiElement, public IDialogFields {
 public:
  class TitleCloseButton;

  Dialog();

  const std::string& Title() const { return title_; }
  void SetTitle(std::string value) { Assign(title_, std::move(value)); }
  IconGlyph TitleGlyph() const { return titleGlyph_; }
  void SetTitleGlyph(IconGlyph value) { Assign(titleGlyph_, value); }
  // The ✕ in the title bar; Escape and any cancel button work without it.
  bool ShowClose() const { return showClose_; }
  void SetShowClose(bool value) { Assign(showClose_, value); }
  // The height follows the content.
  float Width() const { return width_; }
  void SetWidth(float value) { Assign(width_, value); }
  // None is 44.
  const std::optional<float>& TitleHeight() const { return titleHeight_; }
  void SetTitleHeight(std::optional<float> value) { Assign(titleHeight_, value); }
  // None is 56 with buttons, else the padding.
  const std::optional<float>& FooterHeight() const { return footerHeight_; }
  void SetFooterHeight(std::optional<float> value) { Assign(footerHeight_, value); }
  // Body padding on every edge; none is 16.
  const std::optional<float>& Padding() const { return padding_; }
  void SetPadding(std::optional<float> value) { Assign(padding_, value); }
  // The element between the title and the buttons; an IDialogContent sets the height it wants.
  const std::shared_ptr<UiElement>& Content() const { return content_; }
  void SetContent(std::shared_ptr<UiElement> value) { Assign(content_, std::move(value)); }
  // The content holds the fields; the buttons never take focus as the dialog opens.
  UiElement* FirstFieldScope() const override { return content_.get(); }
  // Right-aligned; the last reads as the primary action.
  std::vector<std::shared_ptr<Button>>& Buttons() {
    CheckDrawThread();
    return buttons_;
  }
  const std::vector<std::shared_ptr<Button>>& Buttons() const { return buttons_; }
  // Left-aligned in the same row, for an action that must not sit beside the confirm button.
  std::vector<std::shared_ptr<Button>>& LeftButtons() {
    CheckDrawThread();
    return leftButtons_;
  }
  const std::vector<std::shared_ptr<Button>>& LeftButtons() const { return leftButtons_; }
  const std::shared_ptr<TitleCloseButton>& CloseButton() const { return closeButton_; }
  // What Enter presses: the button set here, else the last of Buttons when it is a primary one.
  std::shared_ptr<Button> DefaultButton() const;
  void SetDefaultButton(std::shared_ptr<Button> value) { Assign(defaultButton_, std::move(value)); }

  // Says, between the content and the buttons, why the dialog's action did not go ahead ("Give the
  // workflow a name."), and gives `fix` focus when one is named; the dialog grows to hold the sentence
  // and stays open. An empty sentence takes the line away, as does an edit of a text box named as `fix`.
  void ShowProblem(std::string sentence, UiElement* fix = nullptr);
  const std::string& Problem() const;
  const std::shared_ptr<TextBlock>& ProblemLine() const { return problem_; }

  float ResolvedTitleHeight() const { return titleHeight_.value_or(44.0f); }
  float ResolvedPadding() const { return padding_.value_or(16.0f); }
  float ResolvedFooterHeight() const;

  // Closes the dialog through the scene that rendered it; nothing before that.
  void Close();
  // Children in order: the ✕ (while ShowClose), the content, the problem line, LeftButtons, Buttons.
  void SyncChildren();

  // A dialog taller than the window keeps a margin round it and its title and buttons in view: its
  // content scrolls inside it (the wheel over it), clipped between them.
  void Layout() override;
  void Draw(gfx::Canvas& canvas) override;
  // The underlay: the shadow, the body, its border and the title bar.
  void DrawUnderlay(gfx::Canvas& canvas) override;
  // The ✕, the content and the buttons.
  void DrawOverUnderlay(gfx::Canvas& canvas) override;
  void OnDraw(gfx::Canvas& canvas) override;
  // The larger arm of the cross between the body's rounded corners, while the body is opaque.
  gfx::Rect CoveredRect() const override;
  UiElement* FindElementAt(gfx::Point point) override;
  using UiElement::OnScroll;
  bool OnScroll(float deltaY, float deltaX) override;
  // A control the keys reach in content scrolled out of view is scrolled into it, the least distance.
  void BringIntoView(const gfx::Rect& rect) override;
  // Enter, unmodified, presses the default button while it is shown and enabled.
  bool OnDescendantKeyDown(const KeyEvent& e) override;
  // How far the content is scrolled, and the part of the dialog it shows in; empty while it fits.
  float ContentScroll() const { return contentScroll_; }
  const gfx::Rect& ContentViewport() const { return contentViewport_; }

 private:
  std::size_t ExpectedChildCount() const;
  float ContentHeight() const;
  // The problem line's height wrapped inside the padding, and the gap above it; 0 without a problem.
  float ProblemHeight();

  std::string title_;
  IconGlyph titleGlyph_ = IconGlyph::None;
  bool showClose_ = true;
  float width_ = 420;
  std::optional<float> titleHeight_;
  std::optional<float> footerHeight_;
  std::optional<float> padding_;
  std::shared_ptr<UiElement> content_;
  std::vector<std::shared_ptr<Button>> buttons_;
  std::vector<std::shared_ptr<Button>> leftButtons_;
  std::shared_ptr<TitleCloseButton> closeButton_;
  std::shared_ptr<Button> defaultButton_;
  std::shared_ptr<TextBlock> problem_;
  base::EventSubscription problemFix_;
  float contentScroll_ = 0;
  gfx::Rect contentViewport_;
};

class Dialog::TitleCloseButton : public UiElement {
 public:
  explicit TitleCloseButton(Dialog& owner) : owner_(owner) { SetCursor(CursorType::Hand); }

  void OnDraw(gfx::Canvas& canvas) override;
  void OnClick() override;

 private:
  Dialog& owner_;
};

}  // namespace tirsane
