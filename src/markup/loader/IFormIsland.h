#pragma once

namespace markup {

// The element a form plays animations with over its content ("AnimationView" of the default
// registry); the form only asks whether it has one to play.
class IFormIsland {
 public:
  virtual ~IFormIsland() = default;
  // A document or a source is set.
  virtual bool HasAnimation() const = 0;
};

}  // namespace markup
