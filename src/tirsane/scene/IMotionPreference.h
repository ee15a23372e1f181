#pragma once

namespace tirsane {

// Marks a source of the user's reduced-motion preference; nothing is called through it. Reduced motion
// itself is expressed by the theme's motion tokens.
class IMotionPreference {
 public:
  virtual ~IMotionPreference() = default;
};

// The null object for hosts that have no preference to offer.
class NoMotionPreference final : public IMotionPreference {};

}  // namespace tirsane
