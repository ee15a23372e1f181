#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "markup/frames/ScaleEntry.h"
#include "tirsane/controls/Card.h"

namespace tirsane {
class CheckBox;
class Grid;
class Label;
class TextBox;
}  // namespace tirsane

namespace markup {

// A record-form field listing named rows, each with a tick and an amount; an unticked row reads
// "not priced". Its value is the ticked rows with their amounts.
class ScaleTable : public tirsane::Card {
 public:
  struct Row {
    std::string Name;
    std::shared_ptr<tirsane::CheckBox> Tick;
    std::shared_ptr<tirsane::TextBox> Amount;
    std::shared_ptr<tirsane::Label> NotPriced;

    bool operator==(const Row&) const = default;
    std::string ToString() const;
  };

  explicit ScaleTable(const std::vector<std::string>& rows);

  // The names of the rows shown, in order.
  std::vector<std::string> Rows() const;
  // The ticked rows in row order, amounts trimmed.
  std::vector<ScaleEntry> Value() const;
  // Repeated names show once; a row that leaves and comes back keeps its tick and amount.
  void ShowRows(const std::vector<std::string>& rows);
  // Ticks exactly the rows named (the last entry of a name wins) and raises Changed once.
  void SetValue(const std::vector<ScaleEntry>& entries);

  // The value may have changed.
  base::Event<> Changed;

  void Layout() override;

 private:
  Row NewRow(const std::string& name);
  static void Show(const Row& row);

  std::shared_ptr<tirsane::Grid> grid_;
  std::vector<Row> rows_;
  // Every row ever shown, by name, so that a row that leaves and comes back keeps its tick and amount.
  std::map<std::string, Row> made_;
  // Quiets the rows' change handlers while SetValue writes them.
  bool suppress_ = false;
};

}  // namespace markup
