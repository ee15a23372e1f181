/*
 * Checks the small value types of the drawing code by worked numbers: colour channels and
 * blending, matrix order and inversion, and the arguments that dash and gradient factories refuse.
 * The tests share no state.
 */
#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Matrix.h"
#include "tirsane/gfx/PathEffect.h"
#include "tirsane/gfx/Shader.h"

namespace tirsane::gfx {
namespace {

TEST(Color, ChannelsAlphaAndLerp) {
  Color c = 0x80112233;
  EXPECT_EQ(c.Alpha(), 0x80);
  EXPECT_EQ(c.Red(), 0x11);
  EXPECT_EQ(c.Blue(), 0x33);
  EXPECT_EQ(c.WithAlpha(0xFF), Color(0xFF112233));
  EXPECT_EQ(Color::FromArgb(1, 2, 3, 4), Color(0x01020304));
  EXPECT_EQ(c.ToString(), "#80112233");
  struct Case {
    float T;
    Color Expected;
  };
  // Channels round half to even: 127.5 → 128, 0.5 of 0..1 → 0.
  const Case cases[] = {
      {0, 0xFF000000}, {1, 0x00FF0100}, {0.5f, 0x80800000}, {-2, 0xFF000000}, {7, 0x00FF0100}};
  // T is held to 0..1, so -2 gives the first colour and 7 the second instead of overflowing a
  // channel.
  for (const Case& k : cases) EXPECT_EQ(Color::Lerp(0xFF000000, 0x00FF0100, k.T), k.Expected) << k.T;
}

TEST(Matrix, ConcatMapsAndInverts) {
  // The second matrix acts first: (1, 1) scales to (2, 3), then moves to (12, 8). The other order
  // would give (22, 18).
  Matrix m = Matrix::Concat(Matrix::CreateTranslation(10, 5), Matrix::CreateScale(2, 3));
  EXPECT_EQ(m.MapPoint({1, 1}), (Point{12, 8}));
  auto inv = m.Invert();
  ASSERT_TRUE(inv);
  EXPECT_NEAR(inv->MapPoint({12, 8}).X, 1, 1e-5);
  EXPECT_NEAR(inv->MapPoint({12, 8}).Y, 1, 1e-5);
  // A scale of 0 flattens x, so no inverse exists and the result is empty; callers must test it
  // before use.
  EXPECT_FALSE(Matrix::CreateScale(0, 1).Invert());
  EXPECT_EQ(Matrix::CreateRotationDegrees(90).MapPoint({1, 0}), (Point{0, 1}));  // clockwise on screen
  EXPECT_EQ(Matrix::CreateRotationDegrees(-270), Matrix::CreateRotationDegrees(90));
  EXPECT_EQ(m.MapRect(Rect::FromLTRB(0, 0, 1, 1)), Rect::FromLTRB(10, 5, 12, 8));
}

TEST(PaintEffects, RefuseInvalidDefinitions) {
  // A dash needs more than one interval, none negative, and not all of them zero.
  EXPECT_THROW(PathEffect::CreateDash({4}, 0), base::ArgumentException);
  EXPECT_THROW(PathEffect::CreateDash({4, -1}, 0), base::ArgumentException);
  EXPECT_THROW(PathEffect::CreateDash({0, 0}, 0), base::ArgumentException);
  EXPECT_EQ(PathEffect::CreateDash({10, 6}, 0)->Intervals(), (std::vector<float>{10, 6}));
  EXPECT_THROW(Shader::CreateLinearGradient({}, {1, 0}, {Colors::Black}), base::ArgumentException);
  EXPECT_THROW(Shader::CreateLinearGradient({}, {1, 0}, {Colors::Black, Colors::White}, {0.5f, 0.2f}),
               base::ArgumentException);
  // Without positions the stops are spread evenly, so the middle one of three lands at 0.5.
  auto even = Shader::CreateLinearGradient({}, {1, 0}, {Colors::Black, Colors::White, Colors::Black});
  EXPECT_FLOAT_EQ(even->Stops()[1].Position, 0.5f);
}

}  // namespace
}  // namespace tirsane::gfx
