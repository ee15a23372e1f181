#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/JsonValue.h"
#include "markup/contracts/RecordFormHeaderStatus.h"
#include "markup/contracts/RecordFormReading.h"
#include "markup/contracts/RecordFormTab.h"

namespace markup {

// A record editor's design: the record's name and subtitle, the save rule and footer, the header
// status and the tabs with their sections, fields, collections and parties. Parsing never stops at a
// broken design rule: each is a sentence in Problems, what the runtime will not draw is a sentence in
// NotDrawn, and keys only the host page honours are listed with their values in HostOwned.
// A different format from the markup form documents that share the ".form.json" ending.
// Immutable once parsed; may be shared between threads.
class RecordFormContract {
 public:
  // Fails only when the text is not a contract at all: not JSON (the reader's JsonException); a root,
  // tab, section, field, column, row action, row rule or header field element that is not an object, or
  // a transition that is not a string (InvalidOperationException); a width beyond a single-precision
  // float (FormatException).
  static RecordFormContract Parse(std::string_view json);

  RecordFormContract() = default;

  const std::string& Entity() const { return entity_; }
  const std::string& Label() const { return label_; }
  const std::string& Subline() const { return subline_; }
  const std::optional<std::string>& SaveRule() const { return saveRule_; }
  const std::optional<std::string>& Footer() const { return footer_; }
  const std::optional<RecordFormHeaderStatus>& HeaderStatus() const { return headerStatus_; }
  const std::vector<RecordFormTab>& Tabs() const { return tabs_; }
  const std::vector<std::string>& Problems() const { return problems_; }
  const std::vector<std::string>& NotDrawn() const { return notDrawn_; }
  const std::vector<std::string>& HostOwned() const { return hostOwned_; }

  // Every field: each tab's section fields in order, then its collection header's.
  std::vector<const RecordFormField*> Fields() const { return FieldsOf(tabs_); }
  static std::vector<const RecordFormField*> FieldsOf(const std::vector<RecordFormTab>& tabs);

  // The fixed tables of the format; all compare exactly.
  static const std::vector<std::string>& TabKinds();
  // Control names a field may use, each with the toolkit control it stands for.
  static const std::map<std::string, std::string>& LibraryControls();
  static const std::vector<std::string>& AuthoringModes();
  static const std::vector<std::string>& CellEditControls();
  static const std::vector<std::string>& PickerControls();
  // Tab kinds the hosting page draws itself, each with when the runtime will draw it. None so far.
  static const std::map<std::string, std::string>& CarriedTabKinds();

 private:
  friend class RecordFormDialogReader;

  static RecordFormTab ReadTab(const RecordFormReading& reading, const base::JsonValue& element,
                               const std::string& path);

  std::string entity_;
  std::string label_;
  std::string subline_;
  std::optional<std::string> saveRule_;
  std::optional<std::string> footer_;
  std::optional<RecordFormHeaderStatus> headerStatus_;
  std::vector<RecordFormTab> tabs_;
  std::vector<std::string> problems_;
  std::vector<std::string> notDrawn_;
  std::vector<std::string> hostOwned_;
};

}  // namespace markup
