#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tirsane/controls/LookupBox.h"

namespace markup {
struct RecordFormAdd;
}
namespace tirsane {
class Dialog;
}

namespace modules::haulvane {

// An organisation typed into an editor before Accounting has it: the question that takes its name and
// the one "(new)" record that stands for it in the organisation lookup until a save creates it.
class NewOrganization {
 public:
  static constexpr const char* Id = "new-organization";

  // A dialog titled with the add entry's label over one text box (placeholder the entry's field label,
  // else the fallback; text the prefill). "Add" is enabled only while the name is not blank; it hands
  // the text to pick and closes the dialog.
  static std::shared_ptr<tirsane::Dialog> Ask(const markup::RecordFormAdd& add,
                                              const std::string& fallbackLabel, const std::string& prefill,
                                              std::function<void(const std::string&)> pick);
  // Replaces any "(new)" record by one for the name and selects it.
  static void Put(tirsane::LookupBox& lookup, const std::string& name);
  // The save created the organisation although it refused the record: the "(new)" record gives way to
  // the organisation under its real id, selected, so a second save does not create it again.
  static void Swap(tirsane::LookupBox& lookup, const std::string& createdId, const std::string& name);
};

}  // namespace modules::haulvane
