#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "modules/chat/screens/workflows/WorkflowLibraryRow.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class Label;
class ScrollView;
class WindowedStack;
}  // namespace tirsane

namespace modules::chat {

// One saved workflow in the library: its name, then its step count or a pill with its error count. A Tab
// stop: Enter or Space opens it as a click does, the menu key opens its menu.
class LibraryRowView : public tirsane::UiElement {
 public:
  static constexpr float RowHeight = 30;

  LibraryRowView(std::string name, std::string meta, std::string error, bool selected);

  const std::string& Name() const { return name_; }
  const std::string& MetaText() const { return meta_; }
  const std::string& ErrorText() const { return error_; }
  bool Selected() const { return selected_; }
  // The name as it is drawn in a row of that width: shortened at its end with "…" when it does not fit.
  std::string FittedName(float width) const;
  // A sentence under the name (why an action on this row did not happen), also the row's tooltip.
  const std::string& Note() const { return note_; }
  void SetNote(std::string note);
  // The note as drawn in a row of that width, and the row's height with it.
  std::vector<std::string> NoteLines(float width) const;
  float HeightFor(float width) const;

  base::Event<> Clicked;

  void OnClick() override { Clicked.Invoke(); }
  bool OnKeyDown(const tirsane::KeyEvent& e) override;
  void OnDraw(tirsane::gfx::Canvas& canvas) override;

 private:
  std::string name_;
  std::string meta_;
  std::string error_;
  std::string note_;
  bool selected_;
};

// The left pane of the workflows page: the saved workflows, one row each, with a New button. A click
// asks to open a workflow, a row's menu asks to rename, duplicate or delete it.
class WorkflowLibraryPanel : public tirsane::Panel {
 public:
  WorkflowLibraryPanel();

  void SetRows(const std::vector<WorkflowLibraryRow>& rows);
  const std::string& SelectedId() const { return selectedId_; }
  // Drawn from the next SetRows.
  void SetSelectedId(std::string value) { Assign(selectedId_, std::move(value)); }
  // Until the next SetRows; nothing for an id without a row.
  void SetRowNote(const std::string& id, std::string note);
  // Every workflow listed, each with its row's view while that is built: the library builds the rows
  // around its view only, so a workflow scrolled far from it has none.
  const std::vector<std::pair<WorkflowLibraryRow, std::shared_ptr<LibraryRowView>>>& Rows() const;
  // "3 errors" or "1 step".
  static std::string CountText(const WorkflowLibraryRow& row);
  // The name cut by characters so that it and the count text suit a row.
  static std::string ShortName(const std::string& name, const std::string& countText);

  base::Event<std::string> WorkflowSelected;
  base::Event<> NewWorkflowRequested;
  base::Event<std::string, WorkflowRowAction> RowActionRequested;

  const std::shared_ptr<tirsane::Button>& NewButton() const { return new_; }
  const std::shared_ptr<tirsane::Label>& EmptyLabel() const { return empty_; }
  const std::shared_ptr<tirsane::ScrollView>& Scroll() const { return scroll_; }

  void Layout() override;

 private:
  // The view of a listed workflow: `previous` when it still reads the same.
  std::shared_ptr<LibraryRowView> RowView(const WorkflowLibraryRow& row,
                                          std::shared_ptr<LibraryRowView> previous);

  std::shared_ptr<tirsane::Label> title_;
  std::shared_ptr<tirsane::Button> new_;
  std::shared_ptr<tirsane::WindowedStack> list_;
  std::shared_ptr<tirsane::ScrollView> scroll_;
  std::shared_ptr<tirsane::Label> empty_;
  std::string selectedId_;
  // The views are those built as of the last Rows().
  mutable std::vector<std::pair<WorkflowLibraryRow, std::shared_ptr<LibraryRowView>>> rows_;
  std::map<std::string, std::string> notes_;
};

}  // namespace modules::chat
