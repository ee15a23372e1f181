#pragma once

namespace tirsane {

class UiElement;

// A dialog that says where what it asks lies: as it opens, the first Tab stop inside that part takes
// focus (UiScene::ShowDialog), so typing goes to its first field, and never to one of its buttons,
// which a key would press unread. None: nothing takes focus.
class IDialogFields {
 public:
  virtual ~IDialogFields() = default;
  virtual UiElement* FirstFieldScope() const = 0;
};

}  // namespace tirsane
