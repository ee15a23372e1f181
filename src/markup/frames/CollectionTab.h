#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "markup/contracts/RecordFormCollection.h"
#include "tirsane/controls/LookupBox.h"
#include "tirsane/layout/StackPanel.h"

namespace tirsane {
class Button;
class Card;
class Dialog;
class Grid;
class Label;
class TextBlock;
}  // namespace tirsane

namespace markup {

class RecordForm;

// The child lines of a record (an order's containers, a quote's lines) as a table whose columns,
// editors, actions, picker and line dialog come from the tab's collection contract. Lines are edited in
// place, in a dialog holding the line's own record form, or by linking an existing record from a
// picker. The host sets hooks for what the contract cannot know; an unset hook allows, offers no rows
// and gives no value.
class CollectionTab : public tirsane::StackPanel {
 public:
  // Column key → text; an absent key and none both read as empty.
  using Line = std::map<std::string, std::optional<std::string>>;
  using Rows = std::vector<tirsane::LookupBox::Row>;

  static constexpr const char* NotSavedNote = "available once the record is saved";
  static constexpr const char* NotSavedEmpty =
      "Nothing here yet. A line cannot exist without the record it belongs to.";

  // headerRow: the record form's row of the collection's header fields, placed under the header bar.
  CollectionTab(std::string tabLabel, std::shared_ptr<const RecordFormCollection> collection,
                bool parentSaved, std::shared_ptr<tirsane::UiElement> headerRow = nullptr);
  ~CollectionTab() override;

  const RecordFormCollection& Contract() const { return *contract_; }
  const std::vector<Line>& Values() const { return lines_; }
  bool ParentSaved() const { return parentSaved_; }
  // Copies the lines and redraws.
  void Show(const std::vector<Line>* lines);

  const std::optional<std::string>& AddRefusal() const { return addRefusal_; }
  // A sentence disables the add button and shows; none or empty enables it again.
  void SetAddRefusal(std::optional<std::string> refusal);
  bool RuleBroken() const { return ruleBroken_; }
  void SetRuleBroken(bool broken);
  std::optional<std::string> RuleRefusal() const;
  const std::shared_ptr<tirsane::TextBlock>& RuleText() const { return ruleText_; }
  // The stated key, else the picker's key, else the id field of the records it offers.
  std::optional<std::string> LinkKey() const;
  void SetLinkKey(std::optional<std::string> key) { Assign(linkKey_, std::move(key)); }
  const RecordFormRowAction* RemoveAction() const { return removeAction_; }
  const RecordFormRowAction* EditAction() const { return editAction_; }
  // "<tab> › line <n>: <column> is required." per required cell left empty.
  std::vector<std::string> RequiredMissing() const;
  bool CanAdd() const;
  const std::vector<std::string>& HostOwned() const { return contract_->HostOwned; }
  const std::shared_ptr<tirsane::LookupBox>& Picker() const { return picker_; }
  bool IsPicking() const;
  const std::shared_ptr<tirsane::Dialog>& OpenDialogView() const { return dialog_; }
  const std::shared_ptr<RecordForm>& DialogForm() const { return dialogForm_; }
  std::int32_t DialogRow() const { return dialogRow_; }
  std::optional<std::string> DialogRule() const;

  void RemoveAt(std::int32_t index);
  void EditAt(std::int32_t index);
  void PressHeaderAct(const std::string& act);
  bool HeaderActAllowed(const std::string& act) const;
  void RefreshHeaderActs();
  bool Allows(const RecordFormRowAction* action, std::int32_t index) const;
  std::optional<RecordFormRowRule> Locked(const Line& line) const;

  // The hooks.
  std::function<std::optional<std::string>(const std::string&)> RecordValue;
  std::function<bool(const RecordFormHeaderAct&)> HeaderActEnabled;
  std::function<std::optional<RecordFormRowRule>(const Line&)> RowRule;
  std::function<std::optional<std::string>(const Line&, std::int32_t, const RecordFormCollectionColumn&)>
      Derive;
  std::function<Rows(const RecordFormCollectionColumn&)> OptionRows;
  std::function<bool(const RecordFormRowAction&, const Line&)> ActEnabled;
  std::function<std::optional<std::string>(const std::string&)> DialogToken;
  std::function<Rows(const RecordFormPicker&)> PickerRows;
  std::function<bool(const tirsane::LookupBox::Row&)> PickerFilter;

  base::Event<> Changed;
  base::Event<std::string, std::int32_t> ActRequested;
  base::Event<> RuleChanged;
  base::Event<std::shared_ptr<RecordForm>, std::int32_t> DialogOpening;
  base::Event<std::int32_t, Line> DialogCommitted;

 private:
  friend class CollectionTabTestAccess;
  class ChildBody;
  struct HeaderAct {
    const RecordFormHeaderAct* Act = nullptr;
    std::shared_ptr<tirsane::Button> Button;
    std::shared_ptr<tirsane::Label> Note;
  };
  struct TrackedCell {
    std::shared_ptr<tirsane::UiElement> Cell;
    const RecordFormCollectionColumn* Column = nullptr;
    std::int32_t Index = 0;
  };

  std::shared_ptr<tirsane::UiElement> HeaderBar();
  void Refresh();
  void GateAdd();
  void Add();
  void Edited(std::int32_t index);
  std::string CellText(const Line& line, std::int32_t index, const RecordFormCollectionColumn& column) const;
  std::shared_ptr<tirsane::UiElement> TextCell(const std::string& text,
                                               const RecordFormCollectionColumn& column, bool header) const;
  std::shared_ptr<tirsane::UiElement> Check(const Line& line, const RecordFormCollectionColumn& column,
                                            bool enabled);
  std::shared_ptr<tirsane::UiElement> Editor(const Line& line, std::int32_t index,
                                             const RecordFormCollectionColumn& column);
  std::shared_ptr<tirsane::UiElement> ActCell(std::int32_t index);
  bool Holds(const RecordFormHeaderAct& act) const;
  void OpenDialog(std::int32_t index);
  std::string Title(const std::string& title, std::int32_t index) const;
  void GateDialog();
  void CommitDialog();
  void CloseDialog();
  void ForgetDialog();
  void OpenPicker();
  void Picked(int index);
  void CancelPick();
  std::int32_t Count() const { return static_cast<std::int32_t>(lines_.size()); }
  static std::optional<std::string> ValueOf(const Line& line, const std::string& key);

  std::string tabLabel_;
  std::shared_ptr<const RecordFormCollection> contract_;
  bool parentSaved_ = false;
  std::vector<Line> lines_;
  std::optional<std::string> addRefusal_;
  bool ruleBroken_ = false;
  std::optional<std::string> linkKey_;
  const RecordFormRowAction* removeAction_ = nullptr;
  const RecordFormRowAction* editAction_ = nullptr;
  const RecordFormRowAction* addAction_ = nullptr;

  std::shared_ptr<tirsane::Grid> grid_;
  std::shared_ptr<tirsane::Card> tableFrame_;
  std::shared_ptr<tirsane::Button> addButton_;
  std::shared_ptr<tirsane::Label> refusalText_;
  std::shared_ptr<tirsane::TextBlock> emptyText_;
  std::shared_ptr<tirsane::TextBlock> ruleText_;
  std::shared_ptr<tirsane::LookupBox> picker_;
  std::vector<HeaderAct> headerActs_;
  std::vector<TrackedCell> derivedCells_;
  std::vector<TrackedCell> conditionalCells_;
  bool refilling_ = false;

  std::shared_ptr<tirsane::Dialog> dialog_;
  std::shared_ptr<RecordForm> dialogForm_;
  std::shared_ptr<tirsane::TextBlock> dialogMessage_;
  std::shared_ptr<tirsane::Button> dialogSave_;
  std::int32_t dialogRow_ = -1;
};

}  // namespace markup
