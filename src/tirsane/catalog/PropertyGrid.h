#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "tirsane/catalog/DynamicValue.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/icons/IconGlyph.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {

class Button;
class DynamicList;
class InspectableProperty;
class ScrollView;
class StackPanel;
class TextBlock;

// The toolkit's inspector: lists the inspectable properties of any object group by group, from its
// most derived registered type to its bases, and gives each writable property an editor chosen by
// its type. Lists of strings and lists of model objects are edited in dialogs of their own, in place.
// The footer shows the description of the last property touched, or why setting a value failed.
class PropertyGrid : public Panel {
 public:
  using VisibleFunction = std::function<bool(const std::string& name)>;
  using ChoicesFunction = std::function<std::vector<std::string>(const std::string& name)>;
  // A group header's glyph and colour, or none for the plain muted title.
  using GroupLook = std::optional<std::pair<IconGlyph, gfx::Color>>;
  using GroupStyleFunction = std::function<GroupLook(const std::string& typeName)>;

  static constexpr float kFooterHeight = 58;

  PropertyGrid();
  ~PropertyGrid() override;

  const DynamicValue& SelectedObject() const { return selected_; }
  // Another object (by identity) rebuilds the rows.
  void SetSelectedObject(DynamicValue value);
  float NameColumnFraction() const { return nameColumnFraction_; }
  void SetNameColumnFraction(float value) { Assign(nameColumnFraction_, value); }
  // These three are consulted while the rows are made, so a change shows at the next rebuild.
  const VisibleFunction& PropertyVisible() const { return propertyVisible_; }
  void SetPropertyVisible(VisibleFunction value) { Assign(propertyVisible_, std::move(value)); }
  const ChoicesFunction& PropertyChoices() const { return propertyChoices_; }
  void SetPropertyChoices(ChoicesFunction value) { Assign(propertyChoices_, std::move(value)); }
  const GroupStyleFunction& GroupStyle() const { return groupStyle_; }
  void SetGroupStyle(GroupStyleFunction value) { Assign(groupStyle_, std::move(value)); }
  const std::optional<std::string>& HeaderText() const { return headerText_; }
  void SetHeaderText(std::optional<std::string> value) { Assign(headerText_, std::move(value)); }
  bool Chromeless() const { return chromeless_; }
  void SetChromeless(bool value) { Assign(chromeless_, value); }

  // Raised with the property's name after the grid changed a value.
  base::Event<std::string> PropertyValueChanged;

  void Rebuild();
  // Through the property's setter; a refused value shows in the footer and raises nothing.
  void SetValue(const InspectableProperty& property, const DynamicValue& value);
  void ShowDescription(const InspectableProperty& property);
  // "<name> — could not set: <reason>" in the footer.
  void ShowFailure(const InspectableProperty& property, const std::string& reason);
  const std::string& FooterText() const;
  std::shared_ptr<UiElement> CreateEditor(const std::shared_ptr<const InspectableProperty>& property);
  // The item type of a list of model objects; null for any other type.
  static const TypeDescriptor* ModelListItemType(const TypeDescriptor& propertyType);
  void OpenStringListEditor(const InspectableProperty& property, const std::shared_ptr<DynamicList>& list,
                            const std::shared_ptr<Button>& button);
  void OpenCollectionEditor(const InspectableProperty& property, const std::shared_ptr<DynamicList>& list,
                            const TypeDescriptor& itemType, const std::shared_ptr<Button>& button);

  void Layout() override;
  void Draw(gfx::Canvas& canvas) override;
  void OnDraw(gfx::Canvas& canvas) override;
  gfx::Color ResolveBackground(const ColorTokens& colors) const override;

 private:
  friend class PropertyGridTestAccess;

  void AddRow(std::shared_ptr<UiElement> row);
  void AddEmptyLabel(const std::string& text);
  std::shared_ptr<UiElement> NumberEditor(const std::shared_ptr<const InspectableProperty>& property,
                                          const TypeDescriptor& number, const DynamicValue& value);
  std::shared_ptr<UiElement> TextEditor(const std::shared_ptr<const InspectableProperty>& property,
                                        const DynamicValue& value);
  std::shared_ptr<UiElement> EditButton(std::size_t count,
                                        std::function<void(const std::shared_ptr<Button>&)> open);

  DynamicValue selected_;
  float nameColumnFraction_ = 0.42f;
  VisibleFunction propertyVisible_;
  ChoicesFunction propertyChoices_;
  GroupStyleFunction groupStyle_;
  std::optional<std::string> headerText_;
  bool chromeless_ = false;
  bool rebuilding_ = false;
  std::shared_ptr<ScrollView> scroll_;
  std::shared_ptr<StackPanel> rows_;
  std::shared_ptr<TextBlock> footer_;
};

}  // namespace tirsane
