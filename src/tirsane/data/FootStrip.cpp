/*
 * Keeps a footer in step with a grid's ticks: a count with bulk buttons in the bulk state, plain
 * text otherwise, and an optional foot action at the right in both. SetGrid subscribes to tick
 * changes, and a change updates the count and runs Refresh, which tests the buttons against the
 * ticked items. Layout places or collapses the children and sets the text limits that OnDraw uses.
 * Button clicks are passed on as events, and the strip itself deletes no items.
 */
#include "tirsane/data/FootStrip.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "tirsane/animation/Animation.h"
#include "tirsane/controls/Button.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {

constexpr float kInset = 16;
constexpr float kGap = 8;
constexpr float kControlHeight = 28;

std::shared_ptr<Button> MakeButton(const std::string& text, ButtonVariant variant) {
  auto button = std::make_shared<Button>();
  button->SetText(text);
  button->SetVariant(variant);
  button->SetFontSize(13);
  return button;
}

// Enables the button with its plain label when every ticked row is eligible (or none is ticked), else
// disables it and says how many are.
void ApplyEligibility(Button& button, const std::string& label, const FootStrip::ItemPredicate& eligible,
                      const std::vector<Item>& ticked) {
  // Without a predicate every ticked row counts as accepted.
  const auto accepted = eligible ? std::count_if(ticked.begin(), ticked.end(), eligible)
                                 : static_cast<std::ptrdiff_t>(ticked.size());
  if (ticked.empty() || static_cast<std::size_t>(accepted) == ticked.size()) {
    button.SetIsEnabled(true);
    button.SetText(label);
    return;
  }
  button.SetIsEnabled(false);
  // With 3 of 5 ticked rows accepted, the label reads "Delete · 3 of 5 eligible".
  button.SetText(label + " \u00B7 " + std::to_string(accepted) + " of " + std::to_string(ticked.size()) +
                 " eligible");
}

}  // namespace

FootStrip::FootStrip() {
  SetCornerRadius(0);
  delete_ = MakeButton("Delete", ButtonVariant::Subtle);
  clear_ = MakeButton("Clear", ButtonVariant::Subtle);
  delete_->Clicked.Subscribe([this] {
    // Raised with or without a grid, while BulkInvoked needs one. The ticks are read after these
    // handlers have run, so the list reflects any change they made to them.
    DeleteRequested.Invoke();
    if (grid_) BulkInvoked.Invoke("delete", Ticked());
  });
  clear_->Clicked.Subscribe([this] { Clear(); });
  AddChild(delete_);
  AddChild(clear_);
}

FootStrip::~FootStrip() = default;

const std::string& FootStrip::DeleteText() const {
  return delete_->Text();
}

bool FootStrip::DeleteIsEnabled() const {
  return delete_->IsEnabled();
}

std::vector<Item> FootStrip::Ticked() const {
  // No grid reads as nothing ticked, which spares the callers a null check.
  return grid_ ? grid_->TickedItems() : std::vector<Item>{};
}

void FootStrip::SetGrid(std::shared_ptr<DataGrid> grid) {
  CheckDrawThread();
  // Setting the same grid again keeps the existing subscription.
  if (grid == grid_) return;
  // The old subscription is released before the strip lets go of the grid it belongs to.
  ticksSubscription_.Reset();
  grid_ = std::move(grid);
  if (!grid_) return;
  ticksSubscription_ = grid_->TicksChanged.SubscribeScoped([this] { TicksChanged(); });
  // The new grid may already hold ticks, and no event would announce those.
  TicksChanged();
}

void FootStrip::TicksChanged() {
  SetSelectedCount(grid_ ? static_cast<int>(grid_->TickedItems().size()) : 0);
  Refresh();
}

std::string FootStrip::CountText() const {
  std::string text = std::to_string(selectedCount_) + " " + selectedNoun_;
  if (selectedSum_) {
    // Three rows, the noun "jobs" and a sum of "12 h" give "3 jobs · 12 h"; an empty sum adds no
    // separator.
    const std::string sum = selectedSum_(Ticked());
    if (!sum.empty()) text += " \u00B7 " + sum;
  }
  return text;
}

void FootStrip::AddAction(std::shared_ptr<UiElement> element) {
  CheckDrawThread();
  if (!element) throw base::ArgumentNullException("element");
  actions_.push_back(element);
  // The constructor adds the delete button, so the search finds it. Inserting before it keeps the
  // actions in the order they were added, ahead of Delete and Clear.
  const auto at = std::find(Children().begin(), Children().end(), delete_);
  InsertChild(static_cast<std::size_t>(at - Children().begin()), std::move(element));
}

std::shared_ptr<Button> FootStrip::AddSetAction(const std::string& name, const std::string& label,
                                                ItemPredicate eligible) {
  CheckDrawThread();
  if (name.empty()) throw base::ArgumentException("A set action needs a name.", "name");
  auto button = MakeButton(label, ButtonVariant::Primary);
  // Recorded before AddAction because Layout recognises a set button by its entry here.
  setActions_.push_back({name, label, button, std::move(eligible)});
  // The handler captures the name rather than a reference to the entry, since a later push_back
  // may move the entries.
  button->Clicked.Subscribe([this, name] { OnSetAction(name); });
  AddAction(button);
  return button;
}

void FootStrip::OnSetAction(const std::string& name) {
  if (!grid_) return;
  const std::vector<Item> ticked = Ticked();
  if (ticked.empty()) return;
  const auto action = std::find_if(setActions_.begin(), setActions_.end(),
                                   [&](const SetAction& a) { return a.Name == name; });
  if (action == setActions_.end()) return;
  // Eligibility is tested again against the ticks at the click; one ineligible row stops the whole
  // action instead of being left out.
  if (action->Eligible && !std::all_of(ticked.begin(), ticked.end(), action->Eligible)) return;
  BulkInvoked.Invoke(name, ticked);
}

std::shared_ptr<Button> FootStrip::SetFootAction(const std::string& label, IconGlyph glyph,
                                                 ButtonVariant variant, ItemsPredicate enabledWhen) {
  CheckDrawThread();
  if (label.empty()) throw base::ArgumentException("A foot action needs a label.", "label");
  // There is one foot action at a time, so a second call replaces the first button.
  if (footAction_) RemoveChild(footAction_.get());
  footAction_ = MakeButton(label, variant);
  footAction_->SetGlyph(glyph);
  footEnabledWhen_ = std::move(enabledWhen);
  footAction_->Clicked.Subscribe([this] {
    const std::vector<Item> ticked = Ticked();
    // The condition is tested again at the click. Unlike a set action, this one may fire with an
    // empty list when the condition allows it or there is none.
    if (footEnabledWhen_ && !footEnabledWhen_(ticked)) return;
    FootActionInvoked.Invoke(ticked);
  });
  AddChild(footAction_);
  // Sets the enabled state at once instead of waiting for the next tick change or layout.
  RefreshFootAction(Ticked());
  return footAction_;
}

void FootStrip::Clear() {
  CheckDrawThread();
  if (grid_) {
    // With a grid the ticks are cleared at their source and the count is left to TicksChanged;
    // only without one is it reset here.
    grid_->ClearTicks();
  } else {
    selectedCount_ = 0;
  }
  Cleared.Invoke();
}

void FootStrip::RefreshFootAction(const std::vector<Item>& ticked) {
  if (footAction_) footAction_->SetIsEnabled(!footEnabledWhen_ || footEnabledWhen_(ticked));
}

void FootStrip::Refresh() {
  CheckDrawThread();
  const std::vector<Item> ticked = Ticked();
  for (const SetAction& action : setActions_)
    ApplyEligibility(*action.Button, action.Label, action.Eligible, ticked);
  ApplyEligibility(*delete_, "Delete", deleteEligible_, ticked);
  RefreshFootAction(ticked);
}

void FootStrip::Layout() {
  const gfx::Rect& b = Bounds();
  const float top = b.Top + b.Height() / 2 - kControlHeight / 2;
  textLeft_ = b.Left + kInset;
  if (IsBulk()) {
    // Must come before the buttons are measured, since Refresh can change their labels and with
    // them their widths.
    Refresh();
  } else {
    RefreshFootAction(Ticked());
  }
  // Space is handed out from the right. With a right edge of 800 and a 120 px foot action, that
  // button spans 664 to 784 and the rest must end at 656; a 60 px Clear then starts at 596 and
  // Delete ends at 588.
  float right = b.Right - kInset;
  if (footAction_) {
    const float width = footAction_->MeasuredWidth();
    Place(*footAction_, gfx::Rect::FromXYWH(right - width, top, width, kControlHeight));
    footAction_->SetIsHitTestVisible(true);
    right -= width + kGap;
  }
  textRight_ = right;
  if (!IsBulk()) {
    for (const auto& child : Children()) {
      // The foot action keeps its place outside the bulk state; the other children lose both their
      // area and their pointer hits.
      if (child == footAction_) continue;
      Place(*child, gfx::Rect{});
      child->SetIsHitTestVisible(false);
    }
  } else {
    const gfx::Font font = Theme::Current()->Typography.SemiBoldFont(fontSize_);
    // Measured with the same font and text that OnDraw uses for the count, so the first action
    // starts clear of it.
    float x = textLeft_ + GlyphFallback::Measure(CountText(), font) + kInset;
    for (const auto& action : actions_) {
      const bool setButton = std::any_of(setActions_.begin(), setActions_.end(),
                                         [&](const SetAction& a) { return a.Button == action; });
      // A set button ignores its size request, because its label grows and shrinks with
      // eligibility. Other actions use a positive requested width, else a button's measured width,
      // else 100.
      float width = setButton ? 0 : action->SizeRequest().Width;
      if (!(width > 0)) {
        auto* button = dynamic_cast<Button*>(action.get());
        width = button ? button->MeasuredWidth() : 100;
      }
      action->SetIsHitTestVisible(true);
      Place(*action, gfx::Rect::FromXYWH(x, top, width, kControlHeight));
      x += width + kGap;
    }
    const float clearWidth = clear_->MeasuredWidth();
    Place(*clear_, gfx::Rect::FromXYWH(right - clearWidth, top, clearWidth, kControlHeight));
    clear_->SetIsHitTestVisible(true);
    if (showDelete_) {
      const float deleteWidth = delete_->MeasuredWidth();
      const float deleteRight = right - clearWidth - kGap;
      Place(*delete_, gfx::Rect::FromXYWH(deleteRight - deleteWidth, top, deleteWidth, kControlHeight));
      delete_->SetIsHitTestVisible(true);
    } else {
      Place(*delete_, gfx::Rect{});
      delete_->SetIsHitTestVisible(false);
    }
  }
  UiElement::Layout();
}

gfx::Color FootStrip::ResolveBackground(const ColorTokens& colors) const {
  // An explicit background wins even in the bulk state.
  if (Background()) return *Background();
  if (!IsBulk()) return colors.Surface;
  // The selection colour's alpha goes into the mixing share, so the colour itself is passed
  // opaque: alpha 255 mixes in 40 %, alpha 51 only 8 %.
  const float share = 0.4f * static_cast<float>(colors.Selection.Alpha()) / 255.0f;
  return Animation::Lerp(colors.Surface, colors.Selection.WithAlpha(255), share);
}

void FootStrip::OnDraw(gfx::Canvas& canvas) {
  // The panel paints first, so the accent line and the text lie on top of it.
  Panel::OnDraw(canvas);
  auto theme = Theme::Current();
  const ColorTokens& colors = theme->Colors;
  const gfx::Rect& b = Bounds();
  if (IsBulk()) {
    gfx::Paint line;
    line.Color = colors.Accent;
    canvas.DrawRect(gfx::Rect::FromLTRB(b.Left, b.Top, b.Right, b.Top + 1), line);
  }
  const bool bulk = IsBulk();
  const std::string text = bulk ? CountText() : text_;
  if (text.empty()) return;
  const gfx::Font font = bulk ? theme->Typography.SemiBoldFont(fontSize_) : theme->Typography.Font(fontSize_);
  const gfx::FontMetrics metrics = font.Metrics();
  gfx::Paint paint;
  paint.IsAntialias = true;
  paint.Color = bulk ? colors.AccentText : colors.TextMuted;
  // Clipping matters only beside a foot action: textRight_ ends one gap before that button, so
  // long text cannot run under it. Save and Restore depend on the same flag and stay paired.
  const bool clip = footAction_ != nullptr;
  if (clip) {
    canvas.Save();
    canvas.ClipRect(gfx::Rect::FromLTRB(b.Left, b.Top, textRight_, b.Bottom));
  }
  GlyphFallback::Draw(canvas, text, textLeft_, b.MidY() - (metrics.Ascent + metrics.Descent) / 2,
                      gfx::TextAlign::Left, font, paint);
  if (clip) canvas.Restore();
}

}  // namespace tirsane
