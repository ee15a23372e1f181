#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "tirsane/controls/PresenceStatus.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// A round picture, or initials on a colour chosen from the name, with an optional presence dot.
class Avatar : public UiElement {
 public:
  Avatar() { SetIsHitTestVisible(false); }

  const std::string& Name() const { return name_; }
  void SetName(std::string value) { Assign(name_, std::move(value)); }
  // Wins over initials derived from Name.
  const std::string& Initials() const { return initials_; }
  void SetInitials(std::string value) { Assign(initials_, std::move(value)); }
  const std::shared_ptr<const gfx::Image>& Picture() const { return picture_; }
  void SetPicture(std::shared_ptr<const gfx::Image> value) { Assign(picture_, std::move(value)); }
  PresenceStatus Presence() const { return presence_; }
  void SetPresence(PresenceStatus value) { Assign(presence_, value); }
  // None picks a palette colour from the name, the same for the same name every time.
  const std::optional<gfx::Color>& Background() const { return background_; }
  void SetBackground(std::optional<gfx::Color> value) { Assign(background_, value); }

  void OnDraw(gfx::Canvas& canvas) override;

  // Initials upper-cased, else the first letters of the first and last words of Name.
  std::string ResolveInitials() const;
  // A hash that never changes between runs: 17, then × 31 + each UTF-16 unit, wrapping at 32 bits.
  static std::int32_t StableHash(std::string_view text);
  // The palette colour for a name.
  static gfx::Color PaletteColor(std::string_view name);

 private:
  std::string name_;
  std::string initials_;
  std::shared_ptr<const gfx::Image> picture_;
  PresenceStatus presence_ = PresenceStatus::None;
  std::optional<gfx::Color> background_;
};

}  // namespace tirsane
