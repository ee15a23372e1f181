#pragma once

#include <memory>

#include "tirsane/theme/ColorTokens.h"
#include "tirsane/theme/CornerRadiusTokens.h"
#include "tirsane/theme/InteractionTokens.h"
#include "tirsane/theme/MotionTokens.h"
#include "tirsane/theme/ShadowTokens.h"
#include "tirsane/theme/SpacingTokens.h"
#include "tirsane/theme/TypographyTokens.h"

namespace tirsane {

// Every colour, font, radius, spacing, shadow and duration the toolkit draws with. The light theme
// differs from the dark one only in its colours and shadows.
class ThemeData {
 public:
  ColorTokens Colors;
  TypographyTokens Typography;
  CornerRadiusTokens CornerRadius;
  SpacingTokens Spacing;
  ShadowTokens Shadows;
  MotionTokens Motion;
  InteractionTokens Interaction;
  bool IsLight = false;

  // A new instance each time, so a switch never shares tokens with the theme it replaces.
  static std::shared_ptr<ThemeData> Dark();
  static std::shared_ptr<ThemeData> Light();
};

}  // namespace tirsane
