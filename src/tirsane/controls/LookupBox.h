#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/IRowFields.h"

namespace tirsane {

// A combo box over a list of records: option texts come from a field or a template of fields in braces,
// and the selection is by record id. An id that names no record yet stays pending, shown as its text,
// and is selected as soon as a matching record arrives.
class LookupBox : public ComboBox {
 public:
  using Row = std::shared_ptr<const IRowFields>;

  // The records, filled in place by the page. Items follow them and are not filled by callers.
  std::vector<Row>& Rows() {
    CheckDrawThread();
    return rows_;
  }
  const std::vector<Row>& Rows() const { return rows_; }
  const std::string& DisplayField() const { return displayField_; }
  void SetDisplayField(std::string value) { Assign(displayField_, std::move(value)); }
  const std::string& IdField() const { return idField_; }
  void SetIdField(std::string value) { Assign(idField_, std::move(value)); }
  // Field names in braces joined by middle dots ("{code} · {name}"); empty uses DisplayField.
  const std::string& DisplayTemplate() const { return displayTemplate_; }
  void SetDisplayTemplate(std::string value) { Assign(displayTemplate_, std::move(value)); }
  const std::optional<std::string>& PendingId() const { return pendingId_; }

  int SelectedIndex() override;
  // A negative index also forgets the pending id.
  void SetSelectedIndex(int value) override;
  // The id of the selected record, else the pending id.
  std::optional<std::string> SelectedId();
  // Keeps the id pending and selects the record it resolves to, if any.
  void SetSelectedId(std::optional<std::string> id);

  // Rebuilds the option texts when the rows or the label settings changed, keeping the selected record.
  void Sync();
  std::string LabelOf(const Row& row) const;
  std::optional<std::string> IdOf(const Row& row) const;
  // The first record whose id field, label, or label's first part (before " · ") is the id; −1 for none.
  int Resolve(std::string_view id) const;
  static std::optional<std::string> FieldOf(const Row& row, std::string_view name);

 protected:
  std::optional<std::string> FallbackText() override { return pendingId_; }
  void RefreshItems() override { Sync(); }

 private:
  std::vector<Row> syncedRows_;
  std::string syncedSignature_;
  std::optional<std::string> pendingId_;
  std::vector<Row> rows_;
  std::string displayField_ = "name";
  std::string idField_ = "_id";
  std::string displayTemplate_;
};

}  // namespace tirsane
