#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/Event.h"
#include "base/Task.h"

namespace tirsane {
class Dialog;
class UiElement;
}  // namespace tirsane

namespace modules::haulvane {

// The question a commercial list asks before it deletes one row: "Delete <ref>?", 420 wide, with
// "Cancel" and "Delete". Delete starts the page's delete with this dialog (which the delete closes once
// the install answered) and reports it through the page's Working; without a Working handler it
// starts nothing, and while one delete of this dialog runs a second press starts nothing either.
class DeleteConfirmation {
 public:
  using Start = std::function<base::Task<>(const std::shared_ptr<tirsane::Dialog>&)>;

  // Shown on the page's scene when it has one; returned either way.
  static std::shared_ptr<tirsane::Dialog> Open(tirsane::UiElement& page, const std::string& reference,
                                               base::Event<base::Task<>>& working, Start start);
  // Closes the dialog through its scene when it is still shown in one.
  static void Close(const std::shared_ptr<tirsane::Dialog>& dialog);
};

}  // namespace modules::haulvane
