#pragma once

namespace tirsane {

// A dialog body that knows how tall it wants to be; the dialog sizes itself to it.
class IDialogContent {
 public:
  virtual ~IDialogContent() = default;
  virtual float PreferredHeight() const = 0;
};

}  // namespace tirsane
