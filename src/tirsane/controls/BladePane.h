#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tirsane/scene/IMarkupChildren.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {

// A side pane holding one record's view, with an empty state while no record is focused.
class BladePane : public Panel, public IMarkupChildren {
 public:
  const std::shared_ptr<UiElement>& Content() const { return content_; }
  // Replaces the previous content among the children; the next layout mounts it per HasRecord.
  void SetContent(std::shared_ptr<UiElement> value);
  bool HasRecord() const { return hasRecord_; }
  void SetHasRecord(bool value) { Assign(hasRecord_, value); }
  // The entity's plural name: the empty state's first line.
  const std::string& EntityName() const { return entityName_; }
  void SetEntityName(std::string value) { Assign(entityName_, std::move(value)); }
  // How many the list holds; negative shows no count.
  std::int32_t Count() const { return count_; }
  void SetCount(std::int32_t value) { Assign(count_, value); }
  const std::string& EmptyText() const { return emptyText_; }
  void SetEmptyText(std::string value) { Assign(emptyText_, std::move(value)); }
  float Padding() const { return padding_; }
  void SetPadding(float value) { Assign(padding_, value); }
  bool IsContentMounted() const;

  void AddMarkupChild(std::shared_ptr<UiElement> child) override;
  std::vector<std::shared_ptr<UiElement>> MarkupChildren() const override;

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;

 private:
  std::shared_ptr<UiElement> content_;
  bool hasRecord_ = false;
  std::string entityName_;
  std::int32_t count_ = -1;
  std::string emptyText_ = "Select a row to read it.";
  float padding_ = 16;
};

}  // namespace tirsane
