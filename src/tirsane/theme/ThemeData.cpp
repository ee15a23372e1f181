/*
 * Builds the two stock themes; Light starts from the dark defaults and overwrites colours, shadows
 * and the flag.
 */
#include "tirsane/theme/ThemeData.h"

namespace tirsane {

std::shared_ptr<ThemeData> ThemeData::Dark() {
  return std::make_shared<ThemeData>();
}

std::shared_ptr<ThemeData> ThemeData::Light() {
  auto theme = std::make_shared<ThemeData>();
  theme->Colors = ColorTokens::Light();
  theme->Shadows = ShadowTokens::Light();
  theme->IsLight = true;
  return theme;
}

}  // namespace tirsane
