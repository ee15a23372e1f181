#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/JsonSourceMap.h"
#include "markup/contracts/ContractAudit.h"
#include "markup/contracts/RecordFormPredicate.h"
#include "markup/contracts/RecordFormReading.h"

namespace markup {

// The key tables of record-form contracts and the walk that sorts the keys of a form, its sections and
// its fields by them. Collection tabs, dialogs and pickers are audited by their readers with the
// tables here.
class RecordFormAudit {
 public:
  using KeySet = ContractAudit::KeySet;
  struct KeySets {
    KeySet Form, Section, Field;
    KeySet CollectionTab, Column, ColumnEdit, RowAction, HeaderAct, Target, RowRule, MovedFrom, Rule;
    KeySet Dialog, DialogSaveRule, Picker, PickerOptions;
  };
  // Built once, on first use, and only read afterwards.
  static const KeySets& Sets();

  // Sorts the keys of one object; host keys pass silently without a host-owned list.
  static void Audit(const RecordFormReading& reading, const base::JsonValue& element, std::string_view path,
                    const KeySet& keys, std::vector<std::string>* hostOwned);
  // The form object, and the sections and fields of every tab.
  static void AuditForm(const base::JsonSourceMap& document, std::vector<std::string>& notDrawn,
                        std::vector<std::string>& hostOwned);

  // A predicate the tab evaluates when it parses; otherwise "<path>: <text>" is the host's.
  static std::optional<RecordFormPredicate> RowPredicate(const std::optional<std::string>& text,
                                                         const std::string& path,
                                                         std::vector<std::string>& hostOwned);
  // A predicate only the host evaluates: "<path>: <text>" is listed, and there is none.
  static std::optional<RecordFormPredicate> HostPredicate(const std::optional<std::string>& text,
                                                          const std::string& path,
                                                          std::vector<std::string>& hostOwned);
};

}  // namespace markup
