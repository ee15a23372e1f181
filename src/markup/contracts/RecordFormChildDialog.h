#pragma once

#include <memory>
#include <string>

namespace markup {

class RecordFormContract;

// The small form in which a collection row is added or edited: its caption ({key} tokens filled by the
// tab) and its one-tab form. Dialogs compare their forms by identity.
struct RecordFormChildDialog {
  std::string Title;
  std::shared_ptr<const RecordFormContract> Form;

  bool operator==(const RecordFormChildDialog&) const = default;
  std::string ToString() const;
};

}  // namespace markup
