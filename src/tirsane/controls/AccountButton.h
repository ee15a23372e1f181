#pragma once

#include <memory>
#include <string>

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
  void SetCompact(bool value) { compact_ = value; }
  base::Event<> Clicked;
  const std::string& UserName() const { return avatar_->Name(); }
  void SetUserName(std::string value) { avatar_->SetName(std::move(value)); }
  float PreferredWidth() const;

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  void OnClick() override;
  bool OnKeyDown(const KeyEvent& e) override;

 private:
  std::shared_ptr<tirsane::Avatar> avatar_;
  bool compact_ = false;
};

}  // namespace tirsane
