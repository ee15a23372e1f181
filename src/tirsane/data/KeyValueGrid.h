#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {

class KeyValueRowEditor;

// Edits a caller-owned list of key/value pairs in place: one editor row per pair (check box, key box,
// value box, optional hint, delete cross) and a blank row below that becomes a pair at the first
// non-blank keystroke. Read-only, the rows are drawn as plain facts. The grid grows to its content
// height and never scrolls; given less, it clips.
class KeyValueGrid : public Panel {
 public:
  struct Row {
    std::string Key;
    std::string Value;
    std::optional<std::string> Hint;
    bool IsEnabled = true;
    bool IsLocked = false;
  };
  using RowEditor = KeyValueRowEditor;

  static constexpr float kRowHeight = 30;

  const std::vector<std::shared_ptr<Row>>& Rows() const { return rows_; }
  // Replaces the contents (null entries are skipped) and rebuilds the editors.
  void SetRows(std::vector<std::shared_ptr<Row>> rows);
  const std::string& KeyPlaceholder() const { return keyPlaceholder_; }
  void SetKeyPlaceholder(std::string value) { Assign(keyPlaceholder_, std::move(value)); }
  const std::string& ValuePlaceholder() const { return valuePlaceholder_; }
  void SetValuePlaceholder(std::string value) { Assign(valuePlaceholder_, std::move(value)); }
  bool IsReadOnly() const { return isReadOnly_; }
  void SetIsReadOnly(bool value);

  // A row was added, removed, edited or its check box toggled.
  base::Event<> Changed;

  // One editor per row, then (unless read-only) the blank add-row.
  void Rebuild();
  // Appends the row an add-row produced; that editor stays the row's, a new blank add-row goes below.
  void CommitAddRow(std::shared_ptr<Row> row);
  // Nothing for a locked row or one not in the list.
  void Remove(const std::shared_ptr<Row>& row);
  float HintColumn() const { return hintColumn_; }
  // Rows of 30 for every editor, at least one row: what the grid asks of its container.
  float ContentHeight() const;

  void Layout() override;
  void Draw(gfx::Canvas& canvas) override;
  UiElement* FindElementAt(gfx::Point point) override;
  UiElement* FindFocusableAt(gfx::Point point) override;

 private:
  float MeasureHintColumn() const;
  // The clip, when the container gave less height than the rows need.
  std::optional<gfx::Rect> Clip() const;
  void AddEditor(std::shared_ptr<Row> row);

  std::vector<std::shared_ptr<Row>> rows_;
  std::string keyPlaceholder_ = "key";
  std::string valuePlaceholder_ = "value";
  bool isReadOnly_ = false;
  float hintColumn_ = 0;
  float clipHeight_ = 0;
};

}  // namespace tirsane
