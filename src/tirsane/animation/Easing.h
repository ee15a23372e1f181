#pragma once

namespace tirsane {

class Easing {
 public:
  // 1 − (1 − t)^5: fast start, long gentle landing. t is not clamped.
  static float EmphasizedDecelerate(float t) {
    float u = 1 - t;
    return 1 - u * u * u * u * u;
  }
};

}  // namespace tirsane
