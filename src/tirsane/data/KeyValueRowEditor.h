#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tirsane/data/KeyValueGrid.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

class CheckBox;
class TextBox;

// One row of a key-value grid: the row it edits (none for the blank add-row) with its check box, key
// box and value box; read-only, no children and the pair drawn as text.
class KeyValueRowEditor : public UiElement {
 public:
  static constexpr float kDeleteZone = 26;
  static constexpr float kFontSize = 12;
  static constexpr float kHintFontSize = 9.5f;

  KeyValueRowEditor(KeyValueGrid& grid, std::shared_ptr<KeyValueGrid::Row> row);

  const std::shared_ptr<KeyValueGrid::Row>& Row() const { return row_; }
  // Null when read-only.
  CheckBox* Check() const { return check_.get(); }
  TextBox* KeyBox() const { return keyBox_.get(); }
  TextBox* ValueBox() const { return valueBox_.get(); }

  // Cut to whole user-perceived characters plus "…"; just "…" when nothing fits.
  static std::string Shorten(const std::string& text, float width, float fontSize);

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnClick() override;

 private:
  void Edit(std::optional<std::string> key, std::optional<std::string> value);
  float KeyColumn() const;
  void DrawReadOnly(gfx::Canvas& canvas);

  KeyValueGrid& grid_;
  std::shared_ptr<KeyValueGrid::Row> row_;
  std::shared_ptr<CheckBox> check_;
  std::shared_ptr<TextBox> keyBox_;
  std::shared_ptr<TextBox> valueBox_;
  float pressX_ = 0;
};

}  // namespace tirsane
