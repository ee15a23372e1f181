#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/chat/contracts/ChatDensity.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Label;
class ScrollView;
class SegmentedControl;
class Separator;
class Slider;
class StackPanel;
class TextBlock;
class ToggleSwitch;
}  // namespace tirsane

namespace modules::chat {

class ChatPreview;
class ChatSettingsHost;
class SurfaceCard;

// A density slider with its name on the left and its value on the right.
class DensitySliderRow : public tirsane::Panel {
 public:
  DensitySliderRow(std::string name, std::shared_ptr<tirsane::Slider> slider,
                   std::shared_ptr<tirsane::Label> readout);
  const std::shared_ptr<tirsane::Label>& Name() const { return name_; }
  void Layout() override;

 private:
  std::shared_ptr<tirsane::Label> name_;
  std::shared_ptr<tirsane::Slider> slider_;
  std::shared_ptr<tirsane::Label> readout_;
};

// Holds the behaviour block as one row of the scrolling column, when the page has no room for it beside
// the rows; the owner lays the block out in the row's bounds.
class BehaviourRow : public tirsane::Panel {
 public:
  explicit BehaviourRow(std::function<void(const tirsane::gfx::Rect&)> layout) : layout_(std::move(layout)) {}
  void Layout() override;

 private:
  std::function<void(const tirsane::gfx::Rect&)> layout_;
};

// The Appearance category of the settings page: theme, font scale, reading width and transcript
// density in a scrolling column, a live preview beside it and the behaviour block under the preview.
class ChatAppearanceSettings {
 public:
  explicit ChatAppearanceSettings(ChatSettingsHost& page);
  ~ChatAppearanceSettings();

  // Fills the stack and wires the controls; ends with a refresh that keeps the preset selector.
  void BuildRows();
  ChatDensity CurrentDensity() const;
  // Writes the four sliders without a refresh; the font scale is left alone.
  void ApplyDensity(const ChatDensity& density);
  void Refresh(bool keepPreset);
  // 630, 720 or 860, or none for "Full".
  std::optional<float> ReadingWidth() const;
  // None selects "Full"; a width the nearest of the three, the narrower on a tie.
  void SetReadingWidth(std::optional<float> width);
  float FoldedBehaviourHeight() const;
  std::vector<std::shared_ptr<tirsane::UiElement>> BehaviourChildren() const;
  // X, Y and the content width as the page gives them; `bottom` is the padded bottom edge.
  void Layout(float x, float y, float contentWidth, float bottom);

  const std::optional<ChatDensity>& CustomDensity() const { return customDensity_; }
  const std::shared_ptr<tirsane::ScrollView>& Scroll() const { return scroll_; }
  const std::shared_ptr<tirsane::StackPanel>& Stack() const { return stack_; }
  const std::shared_ptr<tirsane::Label>& PreviewLabel() const { return previewLabel_; }
  const std::shared_ptr<SurfaceCard>& PreviewCard() const { return previewCard_; }
  const std::shared_ptr<ChatPreview>& Preview() const { return preview_; }
  const std::shared_ptr<tirsane::SegmentedControl>& Theme() const { return theme_; }
  const std::shared_ptr<tirsane::Slider>& FontScale() const { return fontScale_; }
  const std::shared_ptr<tirsane::Label>& FontScaleReadout() const { return fontScaleReadout_; }
  const std::shared_ptr<tirsane::SegmentedControl>& ReadingWidthSelector() const { return readingWidth_; }
  const std::shared_ptr<tirsane::SegmentedControl>& Presets() const { return presets_; }
  const std::shared_ptr<tirsane::Slider>& LineHeight() const { return lineHeight_; }
  const std::shared_ptr<tirsane::Slider>& ParagraphSpacing() const { return paragraphSpacing_; }
  const std::shared_ptr<tirsane::Slider>& ListItemSpacing() const { return listItemSpacing_; }
  const std::shared_ptr<tirsane::Slider>& MessageSpacing() const { return messageSpacing_; }
  const std::shared_ptr<tirsane::Label>& LineHeightReadout() const { return readouts_[0]; }
  const std::shared_ptr<tirsane::SegmentedControl>& Activity() const { return activity_; }
  const std::shared_ptr<tirsane::ToggleSwitch>& ReduceMotion() const { return reduceMotion_; }

 private:
  void OnSliderMoved();
  void OnPresetChosen(int index);
  void LayoutBehaviour(float x, float y, float width, float bottom);
  // The rows' height as they wrap at the scroll view's width, the behaviour block back beside them.
  float StackHeight(float scrollWidth);
  // The behaviour block follows the rows in the scrolling column, so the category scrolls as one.
  void FoldIntoColumn(float scrollWidth);

  ChatSettingsHost& page_;
  std::optional<ChatDensity> customDensity_;
  bool applyingDensity_ = false;

  std::shared_ptr<tirsane::SegmentedControl> theme_;
  std::shared_ptr<tirsane::Slider> fontScale_;
  std::shared_ptr<tirsane::Label> fontScaleReadout_;
  std::shared_ptr<tirsane::SegmentedControl> readingWidth_;
  std::shared_ptr<tirsane::SegmentedControl> presets_;
  std::shared_ptr<tirsane::Slider> lineHeight_;
  std::shared_ptr<tirsane::Slider> paragraphSpacing_;
  std::shared_ptr<tirsane::Slider> listItemSpacing_;
  std::shared_ptr<tirsane::Slider> messageSpacing_;
  std::shared_ptr<tirsane::Label> readouts_[4];
  std::shared_ptr<tirsane::Label> previewLabel_;
  std::shared_ptr<ChatPreview> preview_;
  std::shared_ptr<SurfaceCard> previewCard_;
  std::shared_ptr<tirsane::Separator> separator_;
  std::shared_ptr<tirsane::Label> behaviourLabel_;
  std::shared_ptr<tirsane::Label> activityLabel_;
  std::shared_ptr<tirsane::SegmentedControl> activity_;
  std::shared_ptr<tirsane::TextBlock> activityHint_;
  std::shared_ptr<tirsane::Label> motionLabel_;
  std::shared_ptr<tirsane::ToggleSwitch> reduceMotion_;
  std::shared_ptr<tirsane::TextBlock> motionHint_;
  std::shared_ptr<tirsane::StackPanel> stack_;
  std::shared_ptr<tirsane::ScrollView> scroll_;
  std::shared_ptr<BehaviourRow> behaviourRow_;
};

}  // namespace modules::chat
