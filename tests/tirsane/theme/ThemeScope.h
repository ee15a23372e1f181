#pragma once

#include <memory>

#include "tirsane/theme/Theme.h"

namespace tirsane::testing {

// Puts a theme in place for one test and restores the previous one, callback included.
class ThemeScope {
 public:
  explicit ThemeScope(std::shared_ptr<ThemeData> theme = ThemeData::Dark())
      : saved_(Theme::Current()), savedCallback_(Theme::CurrentChanged()) {
    Theme::SetCurrent(std::move(theme));
  }
  ~ThemeScope() {
    Theme::SetCurrentChanged(nullptr);
    Theme::SetCurrent(saved_);
    Theme::SetCurrentChanged(savedCallback_);
  }
  ThemeScope(const ThemeScope&) = delete;
  ThemeScope& operator=(const ThemeScope&) = delete;

  ThemeData& Data() const { return *Theme::Current(); }

 private:
  std::shared_ptr<ThemeData> saved_;
  Theme::ChangedCallback savedCallback_;
};

}  // namespace tirsane::testing
