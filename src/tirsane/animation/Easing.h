#pragma once

namespace tirsane {

class Easing {
 public:
  // Progress held to [0, 1]; a NaN progress (a zero-length span) reads as not started.
  static float Clamp01(float t) { return t > 0 ? (t < 1 ? t : 1.0f) : 0.0f; }

  // 1 − (1 − t)^5: fast start, long gentle landing. t is not clamped.
  static float EmphasizedDecelerate(float t) {
    float u = 1 - t;
    return 1 - u * u * u * u * u;
  }
};

}  // namespace tirsane
