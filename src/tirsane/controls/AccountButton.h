#pragma once

#include <memory>
#include <string>
#include <utility>

#include "base/Event.h"
#include "tirsane/controls/Avatar.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// The signed-in user's avatar and name with a chevron; compact shows the avatar and chevron only.
// Enter and Space click it while it has focus.
class AccountButton final : public UiElement {
 public:
  AccountButton();

  const std::shared_ptr<tirsane::Avatar>& Avatar() const { return avatar_; }
  bool Compact() const { return compact_; }
  void SetCompact(bool value) { Assign(compact_, value); }
  base::Event<> Clicked;
  // The label: the person's name, or a status such as "Not signed in".
  const std::string& UserName() const { return label_; }
  // A person: the avatar shows their initials.
  void SetUserName(std::string value) {
    CheckDrawThread();
    avatar_->SetName(value);
    label_ = std::move(value);
  }
  // A status where no person is named: the avatar shows no initials, since the text names nobody.
  void SetUserStatus(std::string value) {
    CheckDrawThread();
    avatar_->SetName({});
    label_ = std::move(value);
  }
  float PreferredWidth() const;

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  void OnClick() override;
  bool OnKeyDown(const KeyEvent& e) override;

 private:
  std::shared_ptr<tirsane::Avatar> avatar_;
  std::string label_;
  bool compact_ = false;
};

}  // namespace tirsane
