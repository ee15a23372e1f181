/*
 * Feeds path strings and shape calls to Path and compares the result as text, so a failed case
 * shows the whole outline rather than one differing float. Describe turns the verbs and points, or
 * a rectangle, into that text and formats each coordinate with Num. The SVG cases check the parsed
 * commands, then arcs by their bounds, then the wording and offset of refusals. The last test
 * builds shapes directly and sets loose bounds against tight ones.
 */
#include "tirsane/gfx/Path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/Exceptions.h"

namespace tirsane::gfx {
namespace {

std::string Num(float v) {
  char text[32];
  // Rounding to thousandths hides float noise from curve arithmetic. Adding 0.0 turns negative
  // zero into plain zero: -0.0001 rounds to -0, which would otherwise print as "-0" and fail
  // against "0".
  std::snprintf(text, sizeof text, "%g", std::round(v * 1000) / 1000 + 0.0);
  return text;
}

// "M0 0 L10 0 Q1 1 2 2 C… Z": the verbs and their points.
std::string Describe(const Path& path) {
  std::string text;
  // Runs on across verbs, because the points lie in one flat list: Move and Line take one, Quad
  // two, Cubic three and Close none. A wrong n would shift the points of every later verb.
  size_t pi = 0;
  for (PathVerb v : path.Verbs()) {
    if (!text.empty()) text += ' ';
    int n = 0;
    switch (v) {
      case PathVerb::Move:
        text += 'M', n = 1;
        break;
      case PathVerb::Line:
        text += 'L', n = 1;
        break;
      case PathVerb::Quad:
        text += 'Q', n = 2;
        break;
      case PathVerb::Cubic:
        text += 'C', n = 3;
        break;
      case PathVerb::Close:
        text += 'Z';
        break;
    }
    for (int i = 0; i < n; ++i, ++pi) {
      text += (i ? " " : "") + Num(path.Points()[pi].X) + " " + Num(path.Points()[pi].Y);
    }
  }
  return text;
}

std::string Describe(const Rect& r) {
  return Num(r.Left) + " " + Num(r.Top) + " " + Num(r.Right) + " " + Num(r.Bottom);
}

TEST(SvgPathData, ParsesCommandsRepeatsAndCompactNumbers) {
  struct Case {
    const char* Data;
    const char* Expected;
  };
  // S and T mirror the previous control point about the current point: after Q1 1 2 0, T gets
  // 2*2-1, 0-1 = (3, -1). With no matching curve just before, the control point is the current
  // point itself. Drawing on after Z first adds a Move back to the start of the closed figure.
  const Case cases[] = {
      {"", ""},
      {" \t\n", ""},
      {"M10 20L30 40", "M10 20 L30 40"},
      {"M1 2 3 4 5 6", "M1 2 L3 4 L5 6"},
      {"m1 2 3 4", "M1 2 L4 6"},
      {"m10 20l5 5 5 5", "M10 20 L15 25 L20 30"},
      {"M0 0H10V5h-5v-5z", "M0 0 L10 0 L10 5 L5 5 L5 0 Z"},
      {"M1.5.5L-.5-1e1", "M1.5 0.5 L-0.5 -10"},
      {"M0,0 L1e+1,2E-1 +3 4", "M0 0 L10 0.2 L3 4"},
      {"M0 0C1 2 3 4 5 6S9 10 11 12", "M0 0 C1 2 3 4 5 6 C7 8 9 10 11 12"},
      {"M0 0S1 1 2 2", "M0 0 C0 0 1 1 2 2"},
      {"M0 0c1 1 2 2 3 3s1 1 2 2", "M0 0 C1 1 2 2 3 3 C4 4 4 4 5 5"},
      {"M0 0Q1 1 2 0T4 0", "M0 0 Q1 1 2 0 Q3 -1 4 0"},
      {"M0 0t2 0", "M0 0 Q0 0 2 0"},
      {"M0 0Q1 1 2 0L3 0T4 0", "M0 0 Q1 1 2 0 L3 0 Q3 0 4 0"},
      {"M0 0 L10 10 Z l5 0", "M0 0 L10 10 Z M0 0 L5 0"},
      {"M10 10 Z m5 5 l1 0", "M10 10 Z M15 15 L16 15"},
      {"M0 0A0 5 0 0 1 10 0", "M0 0 L10 0"},
      {"M3 3A5 5 0 0 1 3 3", "M3 3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(Path::FromSvgPathData(c.Data)), c.Expected) << c.Data;
  }
}

TEST(SvgPathData, ArcsFollowTheirFlags) {
  struct Case {
    const char* Data;
    const char* Bounds;
  };
  // Y grows downwards, so an arc over the top has a negative Top. Radii of 1 cannot span a chord
  // of 10 and grow to 5, which gives the same -5 as the first case.
  const Case cases[] = {
      {"M0 0A5 5 0 0 1 10 0", "0 -5 10 0"},     // sweep 1: clockwise on screen, over the top
      {"M0 0a5 5 0 0110 0", "0 -5 10 0"},       // flags written without separators
      {"M0 0a5,5,0,1,0,10,0", "0 0 10 5"},      // sweep 0 passes below
      {"M0 0A1 1 0 0 1 10 0", "0 -5 10 0"},     // radii too small are scaled up to reach
      {"M0 0A-5 -5 0 0 1 10 0", "0 -5 10 0"},   // negative radii count as positive
      {"M0 0A10 5 90 0 1 10 0", "0 -10 10 0"},  // rotated: the long axis stands upright
      {"M0 0A5 5 0 1 1 0 10", "0 0 5 10"},      // clockwise from the top goes right
  };
  for (const Case& c : cases) {
    Path path = Path::FromSvgPathData(c.Data);
    EXPECT_EQ(Describe(path.TightBounds()), c.Bounds) << c.Data;
  }
  Path end = Path::FromSvgPathData("M0 0A5 5 0 0 1 10 0");
  EXPECT_EQ(end.LastPoint(), (Point{10, 0}));
}

TEST(SvgPathData, RefusesMalformedDataWithAPositionedSentence) {
  struct Case {
    const char* Data;
    const char* Message;
  };
  // Offsets count from 0. Most name the place where reading stopped, so "M1e 2" gives 3, just past
  // the e; a number out of range is reported at its first character instead.
  const Case cases[] = {
      {"L10 10", "the data must begin with a move command at offset 0"},
      {"M10", "expected a number, found the end at offset 3"},
      {"M10 10 L", "expected a number, found the end at offset 8"},
      {"M10 10 X5", "unexpected character 'X' at offset 7"},
      {"M . 0", "expected a number, found '.' at offset 2"},
      {"M1e 2", "an exponent needs digits at offset 3"},
      {"M0 0 A5 5 0 2 1 10 0", "expected an arc flag (0 or 1) at offset 12"},
      {"M0 0 L1,,2", "a number must follow ',' at offset 8"},
      {"M0 0 L1 2,", "a number must follow ',' at offset 10"},
      {"M0 0 Z 5 5", "unexpected character '5' at offset 7"},
      {"M1e999 0", "number out of range at offset 1"},
  };
  for (const Case& c : cases) {
    try {
      Path::FromSvgPathData(c.Data);
      // Reached only when nothing was thrown; an exception of another type passes the catch below
      // and fails the test through gtest.
      ADD_FAILURE() << "accepted " << c.Data;
    } catch (const base::ArgumentException& e) {
      EXPECT_EQ(e.Message(),
                std::string("The path data is not valid: ") + c.Message + ". (Parameter 'data')");
      EXPECT_EQ(e.ParamName(), "data");
    }
  }
}

TEST(Path, ShapesAndBounds) {
  Path rr;
  rr.AddRoundRect(Rect::FromLTRB(0, 0, 20, 10), 30, 30);  // clamped to 5: a pill
  EXPECT_EQ(Describe(rr.TightBounds()), "0 0 20 10");
  EXPECT_EQ(rr.Points().front(), (Point{5, 0}));

  // Bounds takes in the control points at y -10, while TightBounds follows the curve itself, whose
  // peak at t = 0.5 is 3/4 of -10, or -7.5.
  Path curve = Path::FromSvgPathData("M0 0C0 -10 10 -10 10 0");
  EXPECT_EQ(Describe(curve.Bounds()), "0 -10 10 0");
  EXPECT_EQ(Describe(curve.TightBounds()), "0 -7.5 10 0");

  Path arc;
  // Angle 0 is the middle of the right side, and a positive sweep runs clockwise on screen, so 90
  // degrees end at the bottom middle, (5, 10).
  arc.AddArc(Rect::FromLTRB(0, 0, 10, 10), 0, 90);
  EXPECT_EQ(arc.Points().front(), (Point{10, 5}));
  EXPECT_NEAR(arc.LastPoint().X, 5, 1e-4);
  EXPECT_NEAR(arc.LastPoint().Y, 10, 1e-4);
  Path full;
  full.AddArc(Rect::FromLTRB(0, 0, 10, 10), 30, 360);
  EXPECT_EQ(full.Verbs().back(), PathVerb::Close);

  Path flat = Path::FromSvgPathData("M0 5H10");
  EXPECT_EQ(flat.TightBounds().Height(), 0);
  EXPECT_TRUE(Path().IsEmpty());
}

}  // namespace
}  // namespace tirsane::gfx
