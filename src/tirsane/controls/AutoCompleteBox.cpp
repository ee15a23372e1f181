/*
 * Filters the items on each text change and shows the matches in a popup owned by the scene.
 * Filter fills suggestions_ and opens or closes the popup; the rows hold only an index and read
 * their text from the box while drawing. Arrow keys and pointer share highlight_, and Enter or a
 * click ends in Accept, which sets the text with filtering switched off.
 */
#include "tirsane/controls/AutoCompleteBox.h"

#include "base/Text.h"
#include "base/Utf16.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/theme/Elevation.h"
#include "tirsane/theme/HoverFill.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {
namespace {

constexpr float kRowHeight = 28;

}  // namespace

// The open list of suggestions, placed under its box. It holds the box weakly: the scene may keep a
// popup a moment longer than the page keeps the box.
class AutoCompleteBox::SuggestionPopup : public Panel {
 public:
  class SuggestionRow;

  explicit SuggestionPopup(std::weak_ptr<AutoCompleteBox> box) : box_(std::move(box)) {}

  gfx::Color ResolveBackground(const ColorTokens& colors) const override {
    return Background().value_or(colors.Surface);
  }

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;

 private:
  std::weak_ptr<AutoCompleteBox> box_;
};

// Since a row knows only its index, it can stay when the texts change but their number does not.
// The list may also have shrunk since the last Layout, so the index is checked before each read of
// it.
class AutoCompleteBox::SuggestionPopup::SuggestionRow : public UiElement {
 public:
  SuggestionRow(std::weak_ptr<AutoCompleteBox> box, std::int32_t index)
      : box_(std::move(box)), index_(index) {}

  void OnPointerEnter() override {
    if (auto box = box_.lock()) box->highlight_ = index_;
  }

  void OnClick() override {
    auto box = box_.lock();
    if (!box || index_ >= static_cast<std::int32_t>(box->suggestions_.size())) return;
    box->Accept(box->suggestions_[static_cast<std::size_t>(index_)]);
  }

  void OnDraw(gfx::Canvas& canvas) override {
    auto box = box_.lock();
    if (!box || index_ >= static_cast<std::int32_t>(box->suggestions_.size())) return;
    auto theme = Theme::Current();
    const gfx::Rect& b = Bounds();
    if (index_ == box->highlight_ || IsHovered()) {
      gfx::Paint fill = gfx::FillPaint(detail::HoverFill(*theme));
      canvas.DrawRoundRect(b, 5, 5, fill);
    }
    gfx::Font font = theme->Typography.Font(box->FontSize());
    const gfx::FontMetrics metrics = font.Metrics();
    gfx::Paint ink = gfx::FillPaint(theme->Colors.Text);
    // Centres the text on the row, with the ascent negative: for -12 and 4 the baseline lies 4
    // below the middle and the text reaches 8 to either side.
    GlyphFallback::Draw(canvas, box->suggestions_[static_cast<std::size_t>(index_)], b.Left + 10,
                        b.MidY() - (metrics.Ascent + metrics.Descent) / 2, gfx::TextAlign::Left, font, ink);
  }

 private:
  std::weak_ptr<AutoCompleteBox> box_;
  std::int32_t index_;
};

// Reads the box's bounds and suggestions afresh each time, so an open popup follows both. Three
// suggestions give a height of 92: three rows of 28 and a margin of 4 above and below. Once the
// box is gone, the popup keeps its last place.
void AutoCompleteBox::SuggestionPopup::Layout() {
  auto box = box_.lock();
  if (box) {
    SetCornerRadius(Theme::Current()->CornerRadius.Medium);
    const gfx::Rect& anchor = box->Bounds();
    const std::size_t count = box->suggestions_.size();
    const float top = anchor.Bottom + 4;
    Place(*this, gfx::Rect::FromLTRB(anchor.Left, top, anchor.Right,
                                     top + 8 + kRowHeight * static_cast<float>(count)));
    if (Children().size() != count) {
      ClearChildren();
      for (std::size_t i = 0; i < count; ++i)
        AddChild(std::make_shared<SuggestionRow>(box_, static_cast<std::int32_t>(i)));
    }
    const gfx::Rect& b = Bounds();
    for (std::size_t i = 0; i < Children().size(); ++i) {
      const float rowTop = b.Top + 4 + kRowHeight * static_cast<float>(i);
      Place(*Children()[i], gfx::Rect::FromLTRB(b.Left + 4, rowTop, b.Right - 4, rowTop + kRowHeight));
    }
  }
  UiElement::Layout();
}

void AutoCompleteBox::SuggestionPopup::OnDraw(gfx::Canvas& canvas) {
  auto theme = Theme::Current();
  const float radius = CornerRadius();
  Elevation::DrawShadow(canvas, Bounds(), radius, theme->Shadows.Elevation3);
  Panel::OnDraw(canvas);
  gfx::Paint outline = gfx::StrokePaint(theme->Colors.Border, 1);
  canvas.DrawRoundRect(Bounds(), radius, radius, outline);
}

AutoCompleteBox::AutoCompleteBox() {
  TextChanged.Subscribe([this](const std::string&) {
    if (!accepting_) Filter();
  });
}

AutoCompleteBox::~AutoCompleteBox() = default;

// Takes matches in item order until the limit is reached, and none while the box lacks focus, so
// text set from code opens no list. An item equal to the text is left out, having nothing to add:
// "PARIS" proposes "Paris Nord" but not "Paris".
void AutoCompleteBox::Filter() {
  suggestions_.clear();
  const std::string& text = Text();
  if (IsFocused() && !text.empty()) {
    for (const std::string& item : items_) {
      if (static_cast<std::int32_t>(suggestions_.size()) >= maxSuggestions_) break;
      if (base::Contains(item, text, base::StringComparison::OrdinalIgnoreCase) &&
          !base::EqualsOrdinalIgnoreCase(item, text)) {
        suggestions_.push_back(item);
      }
    }
  }
  // The old index belonged to the previous list.
  highlight_ = -1;
  if (suggestions_.empty()) {
    ClosePopup();
  } else {
    OpenPopup();
  }
}

void AutoCompleteBox::OpenPopup() {
  UiScene* scene = Scene();
  // An open popup is kept; its next Layout picks up the new list.
  if (popup_ || !scene) return;
  auto self = std::static_pointer_cast<AutoCompleteBox>(shared_from_this());
  popup_ = std::make_shared<SuggestionPopup>(self);
  std::weak_ptr<AutoCompleteBox> weak = self;
  scene->OpenPopup(
      popup_,
      [weak] {
        // The only place that clears popup_, so it also covers a close that did not start in
        // ClosePopup. The weak pointer keeps the callback from holding the box alive.
        if (auto box = weak.lock()) {
          box->popup_.reset();
          box->highlight_ = -1;
        }
      },
      true);
}

void AutoCompleteBox::ClosePopup() {
  if (popup_ && Scene()) Scene()->ClosePopup(popup_.get());
}

// Takes a copy because callers pass an element of suggestions_, which a handler may cause to be
// refilled while the text is still needed.
void AutoCompleteBox::Accept(std::string suggestion) {
  accepting_ = true;
  SetText(suggestion);
  MoveCaretTo(base::Utf16Length(Text()));
  // Cleared before the event, so a handler that sets the text gets normal filtering.
  accepting_ = false;
  ClosePopup();
  SuggestionAccepted.Invoke(suggestion);
}

bool AutoCompleteBox::OnKeyDown(const KeyEvent& e) {
  const auto count = static_cast<std::int32_t>(suggestions_.size());
  // suggestions_ stays filled after Accept or a loss of focus, so the popup must be tested as
  // well, or the arrows would move an unseen highlight.
  if (popup_ && count > 0) {
    switch (e.Key) {
      case Key::Down:
        // Wraps round: with three suggestions Down goes from -1 to 0, 1, 2 and back to 0, while Up
        // from -1 or 0 goes to 2.
        highlight_ = (highlight_ + 1) % count;
        return true;
      case Key::Up:
        highlight_ = highlight_ > 0 ? highlight_ - 1 : count - 1;
        return true;
      case Key::Enter:
        if (highlight_ >= 0 && highlight_ < count) {
          Accept(suggestions_[static_cast<std::size_t>(highlight_)]);
          return true;
        }
        // Enter with nothing highlighted is left to the text box.
        break;
      default:
        break;
    }
  }
  return TextBox::OnKeyDown(e);
}

void AutoCompleteBox::OnFocusLost() {
  TextBox::OnFocusLost();
  ClosePopup();
}

}  // namespace tirsane
