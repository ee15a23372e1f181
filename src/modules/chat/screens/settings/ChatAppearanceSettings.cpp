/*
 * Builds the appearance controls of a settings page and arranges them by the room available. The
 * four density sliders hold the current density; a move reaches Refresh, which rewrites the
 * readouts, feeds the preview, lays the page out and raises AppearanceChanged. Preset selector and
 * sliders drive each other, and applyingDensity_ keeps one from echoing into the other. BuildRows
 * has to run once after the constructor, which subscribes nothing to the controls. Layout measures
 * first, then lets the behaviour block stand alone or folds it into the scrolling column; its
 * elements change parent between the two, so each pass starts by undoing the fold.
 */
#include "modules/chat/screens/settings/ChatAppearanceSettings.h"

#include <algorithm>
#include <cmath>

#include "base/NumberFormat.h"
#include "modules/chat/screens/ChatPreview.h"
#include "modules/chat/screens/settings/ChatSettingsHost.h"
#include "modules/chat/screens/settings/SettingsCards.h"
#include "modules/chat/screens/settings/SettingsRows.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/Separator.h"
#include "tirsane/controls/Slider.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;

// Indexed by the segment position in readingWidth_, so the order must match its first three items.
// "Full" is the fourth segment and has no entry.
constexpr float ReadingWidths[] = {630, 720, 860};
// Refresh uses the position found here as the index to select in presets_, so both lists need the
// same order, with "Custom" last.
const char* const PresetNames[] = {"Compact", "Comfortable", "Relaxed", "Custom"};

// Only the height is given; the width comes from whoever places the control, the stretching stack
// or LayoutBehaviour.
std::shared_ptr<tirsane::SegmentedControl> Segments(std::vector<std::string> items, int selected) {
  auto control = std::make_shared<tirsane::SegmentedControl>();
  control->Items() = std::move(items);
  control->SetSelectedIndex(selected);
  control->SetBounds(Rect::FromXYWH(0, 0, 0, 30));
  return control;
}

std::shared_ptr<tirsane::Slider> RangeSlider(float minimum, float maximum, float value) {
  auto slider = std::make_shared<tirsane::Slider>();
  slider->SetMinimum(minimum);
  slider->SetMaximum(maximum);
  slider->SetValue(value);
  slider->SetBounds(Rect::FromXYWH(0, 0, 0, 26));
  return slider;
}

std::shared_ptr<tirsane::Label> Readout(bool bold) {
  auto label = std::make_shared<tirsane::Label>();
  label->SetFontSize(12);
  label->SetBold(bold);
  label->SetBounds(Rect::FromXYWH(0, 0, 0, 18));
  return label;
}

std::shared_ptr<tirsane::Label> SmallLabel(std::string text) {
  auto label = std::make_shared<tirsane::Label>();
  label->SetText(std::move(text));
  label->SetFontSize(11);
  return label;
}

// Wraps a hint at the width it will get and reports its height.
float HintHeight(tirsane::TextBlock& hint, float width) {
  // Without a usable width the last measured height stands, so a collapsed page does not disturb
  // later sums.
  if (width <= 0) return std::max(0.0f, hint.Bounds().Height());
  const Rect& b = hint.Bounds();
  // The height of 16 is provisional: Layout wraps the text at the new width and the result is read
  // back from the bounds. This leaves the hint resized, which FoldedBehaviourHeight depends on.
  tirsane::UiElement::Place(hint, Rect::FromXYWH(b.Left, b.Top, width, 16));
  hint.Layout();
  return std::max(0.0f, hint.Bounds().Height());
}

}  // namespace

DensitySliderRow::DensitySliderRow(std::string name, std::shared_ptr<tirsane::Slider> slider,
                                   std::shared_ptr<tirsane::Label> readout)
    : name_(std::make_shared<tirsane::Label>()), slider_(std::move(slider)), readout_(std::move(readout)) {
  name_->SetText(std::move(name));
  name_->SetFontSize(12);
  AddChild(name_);
  AddChild(slider_);
  AddChild(readout_);
  SetBounds(Rect::FromXYWH(0, 0, 0, 26));
}

// Columns are 132 for the name, 56 for the readout and two gaps of 10, the slider taking the rest.
// In a row 400 wide the slider runs from 142 to 334 and the readout from 344 to 400.
void DensitySliderRow::Layout() {
  const Rect& b = Bounds();
  // Colours are read on each pass, so a changed theme shows at the next layout.
  const auto& colors = tirsane::Theme::Current()->Colors;
  name_->SetColor(colors.TextMuted);
  readout_->SetColor(colors.Text);
  const float middle = b.Top + b.Height() / 2;
  Place(*name_, Rect::FromXYWH(b.Left, middle - 9, std::min(132.0f, b.Width()), 18));
  Place(*slider_, Rect::FromXYWH(b.Left + 142, middle - 13, std::max(0.0f, b.Width() - 132 - 56 - 20), 26));
  Place(*readout_,
        Rect::FromXYWH(std::max(b.Left, b.Right - 56), middle - 9, std::min(56.0f, b.Width()), 18));
  // Comes after the placing, so that the base pass works with the children's new bounds.
  tirsane::Panel::Layout();
}

// The callback places the block's elements inside this row first; the base pass then runs on those
// positions.
void BehaviourRow::Layout() {
  layout_(Bounds());
  tirsane::Panel::Layout();
}

ChatAppearanceSettings::ChatAppearanceSettings(ChatSettingsHost& page) : page_(page) {
  theme_ = Segments({"Dark", "Light", "System"}, 0);
  fontScale_ = RangeSlider(0.8f, 1.6f, 1.08f);
  fontScaleReadout_ = Readout(true);
  readingWidth_ = Segments({"Narrow 630", "Standard 720", "Wide 860", "Full"}, 1);
  presets_ = Segments({"Compact", "Comfortable", "Relaxed", "Custom"}, 0);
  presets_->DerivedSegments().insert("Custom");
  lineHeight_ = RangeSlider(1.2f, 2.0f, 1.55f);
  paragraphSpacing_ = RangeSlider(2, 24, 10);
  listItemSpacing_ = RangeSlider(2, 16, 6);
  messageSpacing_ = RangeSlider(6, 36, 18);
  for (auto& readout : readouts_) readout = Readout(false);

  previewLabel_ = SettingsRows::SectionLabel("PREVIEW — LIVE, USES YOUR SETTINGS");
  preview_ = std::make_shared<ChatPreview>();
  previewCard_ = std::make_shared<SurfaceCard>();
  previewCard_->AddChild(preview_);
  previewCard_->SetClipsChildren(true);
  // The placer captures this, as the subscriptions in BuildRows do, so the object has to stay at
  // its address while the controls are in use.
  previewCard_->SetChildPlacer([this](const Rect& inner) { tirsane::UiElement::Place(*preview_, inner); });

  separator_ = std::make_shared<tirsane::Separator>();
  separator_->SetThickness(1);
  behaviourLabel_ = SmallLabel("BEHAVIOUR");
  activityLabel_ = SmallLabel("AGENT ACTIVITY");
  activity_ = Segments({"Expanded while running", "Always collapsed"}, 0);
  activityHint_ = SettingsRows::Hint(
      "Whether the run block opens itself while the model works. Always collapsed keeps the one-line "
      "summary and the pulse — it hides the task rows, never the fact that something is running.");
  motionLabel_ = SmallLabel("MOTION");
  reduceMotion_ = SettingsRows::Switch("Reduce motion", false, 24);
  motionHint_ = SettingsRows::Hint(
      "Stops the activity pulse and the streaming ring; both fall back to a static dot in Accent, so the "
      "running state is still stated, it just stops moving. Follows the OS preference on first run and can "
      "be overridden here. Text is never animated in the first place.");

  stack_ = std::make_shared<tirsane::StackPanel>();
  stack_->SetSpacing(10);
  stack_->SetStretchCross(true);
  // StackHeight and FoldIntoColumn place the stack with height 0 and read the real height after
  // its layout, which needs auto sizing.
  stack_->SetAutoSize(true);
  scroll_ = std::make_shared<tirsane::ScrollView>();
  // Layout subtracts this inset from the column before measuring, so the rows wrap at the width
  // they really get.
  scroll_->SetContentInsetRight(16);
  scroll_->SetContent(stack_);
  // The row's bottom edge is passed as the limit, so LayoutBehaviour shows the block only if the
  // row is tall enough for it.
  behaviourRow_ = std::make_shared<BehaviourRow>(
      [this](const Rect& b) { LayoutBehaviour(b.Left, b.Top, b.Width(), b.Bottom); });
}

ChatAppearanceSettings::~ChatAppearanceSettings() = default;

// The order of the rows vector is the order on screen. A second call would add the rows and the
// subscriptions again.
void ChatAppearanceSettings::BuildRows() {
  using Element = std::shared_ptr<tirsane::UiElement>;
  static const char* const RowNames[] = {"Line height", "Paragraph spacing", "List item spacing",
                                         "Message spacing"};
  // RowNames, sliders and readouts_ are matched by position, and Refresh writes the readouts by
  // the same indices, so a reordering has to be made in all of them.
  const std::shared_ptr<tirsane::Slider> sliders[] = {lineHeight_, paragraphSpacing_, listItemSpacing_,
                                                      messageSpacing_};
  std::vector<Element> rows = {
      SettingsRows::SectionLabel("THEME"),
      theme_,
      SettingsRows::Hint("The toolkit's dark and light presets. System is always dark in this build."),
      SettingsRows::SectionLabel("FONT SIZE"),
      fontScale_,
      fontScaleReadout_,
      SettingsRows::Hint(
          "FontScale multiplies the whole ramp. Chrome (rail, footer, headers) does not scale."),
      SettingsRows::SectionLabel("READING WIDTH"),
      readingWidth_,
      SettingsRows::Hint("The content column, centred in the pane and scaled by FontScale. This is the "
                         "control that actually "
                         "fixes a cramped maximised window — the density sliders cannot, because the "
                         "problem is line length, "
                         "not leading. Full is an escape hatch for side-by-side diffs, not a default."),
      SettingsRows::SectionLabel("TRANSCRIPT DENSITY"),
      presets_,
  };
  for (int i = 0; i < 4; ++i)
    rows.push_back(std::make_shared<DensitySliderRow>(RowNames[i], sliders[i], readouts_[i]));
  rows.push_back(
      SettingsRows::Hint("The presets set all four; moving any slider switches the preset chip to "
                         "Custom. Compact = 1.4 / 6 / 4 / "
                         "12 · Comfortable = 1.55 / 10 / 6 / 18 · Relaxed = 1.7 / 14 / 8 / 24."));
  for (const Element& row : rows) stack_->AddChild(row);

  // The font scale is no part of the density but takes the same path, because its readout and the
  // preview need a Refresh.
  fontScale_->ValueChanged.Subscribe([this](float) { OnSliderMoved(); });
  for (const auto& slider : sliders) slider->ValueChanged.Subscribe([this](float) { OnSliderMoved(); });
  presets_->SelectionChanged.Subscribe([this](int index) { OnPresetChosen(index); });
  // These four change neither density nor font scale, so they only raise the event and skip the
  // Refresh.
  theme_->SelectionChanged.Subscribe([this](int) { page_.AppearanceChanged.Invoke(); });
  readingWidth_->SelectionChanged.Subscribe([this](int) { page_.AppearanceChanged.Invoke(); });
  activity_->SelectionChanged.Subscribe([this](int) { page_.AppearanceChanged.Invoke(); });
  reduceMotion_->Toggled.Subscribe([this](bool) { page_.AppearanceChanged.Invoke(); });
  // Gives the readouts and the preview their first values. It also calls the page's Layout and
  // raises AppearanceChanged, so the page has to be ready for both.
  Refresh(true);
}

ChatDensity ChatAppearanceSettings::CurrentDensity() const {
  return ChatDensity{lineHeight_->Value(), paragraphSpacing_->Value(), listItemSpacing_->Value(),
                     messageSpacing_->Value()};
}

void ChatAppearanceSettings::ApplyDensity(const ChatDensity& density) {
  // The destructor lowers the flag on every way out, exceptions included. It sets false instead of
  // the earlier value, so calls to ApplyDensity must not be nested inside another guarded section.
  struct Flag {
    bool& value;
    explicit Flag(bool& v) : value(v) { value = true; }
    ~Flag() { value = false; }
  } applying(applyingDensity_);
  lineHeight_->SetValue(density.LineHeight);
  paragraphSpacing_->SetValue(density.ParagraphSpacing);
  listItemSpacing_->SetValue(density.ListItemSpacing);
  messageSpacing_->SetValue(density.MessageSpacing);
}

// Pass true when the selector already shows the user's choice, false when it has to follow the
// sliders.
void ChatAppearanceSettings::Refresh(bool keepPreset) {
  const ChatDensity density = CurrentDensity();
  const std::string presetName = density.PresetName();
  // Remembers the last density that matched no preset, so that choosing "Custom" later can bring
  // it back.
  if (presetName == "Custom") customDensity_ = density;

  const float scale = fontScale_->Value();
  // Body text is 13px before scaling: 1.08 gives 14.04 and reads "1.08× · 14px body".
  fontScaleReadout_->SetText(base::Format(scale, "F2") + "× · " + base::Format(scale * 13, "F0") + "px body");
  readouts_[0]->SetText(base::Format(density.LineHeight, "F2"));
  readouts_[1]->SetText(base::Format(density.ParagraphSpacing, "F0") + "px");
  readouts_[2]->SetText(base::Format(density.ListItemSpacing, "F0") + "px");
  readouts_[3]->SetText(base::Format(density.MessageSpacing, "F0") + "px");

  if (!keepPreset) {
    // The comparison is by text, since presetName is a std::string. A name not in the list gives
    // 4, which the min below turns into 3, "Custom".
    const int index = static_cast<int>(std::find(std::begin(PresetNames), std::end(PresetNames), presetName) -
                                       std::begin(PresetNames));
    if (index != presets_->SelectedIndex()) {
      // The selector follows the sliders here; that move is not a choice of a preset.
      const bool was = applyingDensity_;
      // With the flag up OnPresetChosen returns at once; otherwise this selection would write the
      // sliders and start another Refresh. The former value is put back in case the flag was
      // already up.
      applyingDensity_ = true;
      presets_->SetSelectedIndex(std::min(index, 3));
      applyingDensity_ = was;
    }
  }
  preview_->SetDensity(density);
  preview_->SetFontScale(scale);
  // A new density or scale changes how tall the preview wraps, so the page is laid out again
  // before listeners are told.
  page_.Layout();
  page_.AppearanceChanged.Invoke();
}

void ChatAppearanceSettings::OnSliderMoved() {
  // ApplyDensity moves the sliders one by one. Going from Compact to Relaxed, the first step is
  // 1.7 / 6 / 4 / 12, which is neither preset; a Refresh there would store it in customDensity_.
  if (!applyingDensity_) Refresh(false);
}

void ChatAppearanceSettings::OnPresetChosen(int index) {
  if (applyingDensity_ || index < 0 || index >= static_cast<int>(presets_->Items().size())) return;
  const std::string& name = presets_->Items()[static_cast<std::size_t>(index)];
  // "Custom" has no fixed values: it restores the last custom density, which is empty until the
  // sliders have once left the presets.
  std::optional<ChatDensity> density = name == "Custom" ? customDensity_ : ChatDensity::Preset(name);
  if (!density) {
    // Nothing to apply, so the selector goes back to the name that fits the sliders as they stand.
    Refresh(false);
    return;
  }
  ApplyDensity(*density);
  Refresh(true);
}

std::optional<float> ChatAppearanceSettings::ReadingWidth() const {
  const int index = readingWidth_->SelectedIndex();
  // Index 3, "Full", and an index of -1 for no selection both fall through to no width.
  if (index >= 0 && index < 3) return ReadingWidths[index];
  return std::nullopt;
}

void ChatAppearanceSettings::SetReadingWidth(std::optional<float> width) {
  int index = 3;
  if (width) {
    index = 0;
    // The strict comparison keeps the earlier entry on a tie: 675 is 45 from both 630 and 720 and
    // selects 630, while 800 is 80 from 720 and 60 from 860 and selects 860.
    for (int i = 1; i < 3; ++i)
      if (std::abs(ReadingWidths[i] - *width) < std::abs(ReadingWidths[index] - *width)) index = i;
  }
  readingWidth_->SetSelectedIndex(index);
}

// The 175 covers the fixed steps of LayoutBehaviour: 164 down to the motion hint, not counting the
// activity hint, and 11 to spare below. Hints of 32 and 48 give 255. It reads the hints' last
// measured heights, so HintHeight has to run at the intended width first, and a changed step there
// needs a change here.
float ChatAppearanceSettings::FoldedBehaviourHeight() const {
  return std::max(0.0f, activityHint_->Bounds().Height()) + std::max(0.0f, motionHint_->Bounds().Height()) +
         175;
}

// Used to move the block between parents and to hide it as a whole, so a new element of the block
// must be listed here too.
std::vector<std::shared_ptr<tirsane::UiElement>> ChatAppearanceSettings::BehaviourChildren() const {
  return {separator_,    behaviourLabel_, activityLabel_, activity_,
          activityHint_, motionLabel_,    reduceMotion_,  motionHint_};
}

float ChatAppearanceSettings::StackHeight(float scrollWidth) {
  // The folded row is taken out first, or its height would count as part of the rows.
  if (behaviourRow_->Parent() == stack_.get()) stack_->RemoveChild(behaviourRow_.get());
  auto& panel = *page_.ContentPanel();
  for (const auto& element : BehaviourChildren())
    if (element->Parent() != &panel) panel.AddChild(element);
  const Rect& b = stack_->Bounds();
  tirsane::UiElement::Place(*stack_, Rect::FromXYWH(b.Left, b.Top, std::max(0.0f, scrollWidth), 0));
  stack_->Layout();
  return stack_->Bounds().Height();
}

void ChatAppearanceSettings::FoldIntoColumn(float scrollWidth) {
  const float width = std::max(0.0f, scrollWidth);
  // Layout measured the hints at the block's width, which can differ from the column's, so they
  // are wrapped again before the row's height is taken from them.
  HintHeight(*activityHint_, width);
  HintHeight(*motionHint_, width);
  // LayoutBehaviour hides the whole block when it gets less than this height, so the row must be
  // given all of it.
  behaviourRow_->SetBounds(Rect::FromXYWH(0, 0, 0, FoldedBehaviourHeight()));
  for (const auto& element : BehaviourChildren())
    if (element->Parent() != behaviourRow_.get()) behaviourRow_->AddChild(element);
  if (behaviourRow_->Parent() != stack_.get()) stack_->AddChild(behaviourRow_);
  // Measured again with the block, so that the scroll view reaches its end.
  const Rect& b = stack_->Bounds();
  tirsane::UiElement::Place(*stack_, Rect::FromXYWH(b.Left, b.Top, width, 0));
  stack_->Layout();
}

void ChatAppearanceSettings::Layout(float x, float y, float contentWidth, float bottom) {
  const float limit = std::max(y, bottom - 28);
  // The preview takes 44% up to 560, and shows only if 380 is left for the controls after a gap of
  // 24. A width of 1000 gives 440 and a column of 536; at 700 only 368 would remain, so the
  // preview is dropped.
  const float preview = std::min(560.0f, std::max(0.0f, contentWidth * 0.44f));
  const bool withPreview = contentWidth - preview - 24 >= 380;
  const float column = withPreview ? std::max(0.0f, contentWidth - preview - 24) : contentWidth;
  const float scrollWidth = column - scroll_->ContentInsetRight();
  const float blockWidth = withPreview ? preview : column;
  // Also brings a block folded by an earlier pass back to the page's panel, so each layout decides
  // afresh.
  const float rows = StackHeight(scrollWidth);
  // Must precede the calls to FoldedBehaviourHeight below, which read these heights.
  HintHeight(*activityHint_, blockWidth);
  HintHeight(*motionHint_, blockWidth);

  if (!withPreview) {
    // An empty rectangle takes the element off the page without changing its parent.
    tirsane::UiElement::Place(*previewLabel_, Rect());
    tirsane::UiElement::Place(*previewCard_, Rect());
    // The block sits at the bottom edge. With y 100, limit 900 and a block of 255 it starts at
    // 645, and the rows may be 529 tall. If the block alone exceeds the page, blockTop becomes y,
    // the allowance is -16 and the fold follows.
    const float blockTop = std::max(y, limit - FoldedBehaviourHeight());
    if (rows <= blockTop - y - 16) {
      tirsane::UiElement::Place(*scroll_, Rect::FromXYWH(x, y, column, std::max(0.0f, blockTop - y - 16)));
      LayoutBehaviour(x, blockTop, column, limit);
      return;
    }
    // Under the rows the block would leave them a box too short to read.
    FoldIntoColumn(scrollWidth);
    tirsane::UiElement::Place(*scroll_, Rect::FromXYWH(x, y, column, std::max(0.0f, limit - y)));
    return;
  }
  tirsane::UiElement::Place(*scroll_, Rect::FromXYWH(x, y, column, std::max(0.0f, limit - y)));
  const float px = x + column + 24;
  tirsane::UiElement::Place(*previewLabel_, Rect::FromXYWH(px, y + 4, preview, 16));
  const float cardTop = y + 28;
  // The card is sized from the preview as it wraps at the card's width.
  tirsane::UiElement::Place(*preview_,
                            Rect::FromXYWH(px + 18, cardTop + 18, std::max(0.0f, preview - 36), 0));
  preview_->Layout();
  const float wanted = preview_->ContentHeightForTest() + 36;
  // With cardTop 128, limit 900 and a block of 255 the card may take 495. A wanted height of 420
  // fits and puts the block at 570; 520 does not, and the block is folded.
  const float room = std::max(0.0f, limit - cardTop - FoldedBehaviourHeight() - 22);
  if (std::max(260.0f, wanted) <= room) {
    const float cardHeight = std::max(260.0f, wanted);
    tirsane::UiElement::Place(*previewCard_, Rect::FromXYWH(px, cardTop, preview, cardHeight));
    LayoutBehaviour(px, cardTop + cardHeight + 22, preview, limit);
    return;
  }
  // Under the preview the block would cut its last lines: it follows the rows instead.
  FoldIntoColumn(scrollWidth);
  // The inner max keeps the upper bound from falling below 260, as std::clamp requires. A taller
  // preview is clipped by the card.
  const float cardHeight = std::clamp(wanted, 260.0f, std::max(260.0f, limit - cardTop));
  tirsane::UiElement::Place(*previewCard_, Rect::FromXYWH(px, cardTop, preview, cardHeight));
}

void ChatAppearanceSettings::LayoutBehaviour(float x, float y, float width, float bottom) {
  const auto& colors = tirsane::Theme::Current()->Colors;
  for (const auto& label : {behaviourLabel_, activityLabel_, motionLabel_}) label->SetColor(colors.TextMuted);
  const float folded = FoldedBehaviourHeight();
  // All or nothing: the block is never shown cut off. Written as a negation, the width test also
  // rejects NaN.
  if (!(width > 0) || y + folded > bottom) {
    for (const auto& element : BehaviourChildren()) tirsane::UiElement::Place(*element, Rect());
    return;
  }
  using tirsane::UiElement;
  UiElement::Place(*separator_, Rect::FromXYWH(x, y, width, 1));
  UiElement::Place(*behaviourLabel_, Rect::FromXYWH(x, y + 16, width, 14));
  float top = y + 16 + 22;
  UiElement::Place(*activityLabel_, Rect::FromXYWH(x, top, width, 14));
  top += 20;
  UiElement::Place(*activity_, Rect::FromXYWH(x, top, width, 30));
  top += 38;
  const float activityHeight = HintHeight(*activityHint_, width);
  // HintHeight measures at the hint's old position, so it still has to be placed at its own.
  UiElement::Place(*activityHint_, Rect::FromXYWH(x, top, width, activityHeight));
  top += activityHeight + 18;
  UiElement::Place(*motionLabel_, Rect::FromXYWH(x, top, width, 14));
  top += 20;
  UiElement::Place(*reduceMotion_, Rect::FromXYWH(x, top, std::min(200.0f, width), 24));
  top += 30;
  // The measuring call is an argument and finishes before Place runs, so the final position is the
  // one that stays.
  UiElement::Place(*motionHint_, Rect::FromXYWH(x, top, width, HintHeight(*motionHint_, width)));
}

}  // namespace modules::chat
