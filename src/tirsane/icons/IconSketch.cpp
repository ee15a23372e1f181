/*
 * Draws an icon from a table of strokes laid out on a unit square and scaled into the square the
 * caller gives. IconSketch::Draw finds the glyph's first row, sets up a Pen with the square and
 * two paints, and hands it row after row until the glyph changes. Pen::Draw unpacks a row's
 * numbers by its shape and calls the matching primitive, which maps them to canvas positions and
 * draws at once, so later rows lie on top of earlier ones. Rows of one glyph must be adjacent: one
 * placed apart from its group is not reached. The table is constant and a Pen lives for one call,
 * so nothing carries over between icons.
 */
#include "tirsane/icons/IconSketch.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "tirsane/gfx/Paint.h"
#include "tirsane/gfx/Path.h"
#include "tirsane/gfx/Point.h"
#include "tirsane/gfx/Rect.h"

namespace tirsane {
namespace {

// A position on the unit grid, not yet mapped by Pen::P. Being a type of its own, it cannot be
// mistaken for a gfx::Point, which holds canvas positions here.
struct GridPoint {
  float X;
  float Y;
};

// One stroke of a built-in drawing on the unit grid. A glyph's strokes stand together, in drawing order.
// Line: x1 y1 x2 y2. Circle, Dot (filled): cx cy r. Rect: x1 y1 x2 y2. RoundRect, FillRect: x1 y1 x2 y2
// radius. Oval: x1 y1 x2 y2. Arc: x1 y1 x2 y2 start sweep (degrees). Cubic: from, two controls, to.
struct Stroke {
  // Decides how many numbers of V count and what they mean. A new value also needs a case in
  // Pen::Draw: the switch there has no default, so rows of an unhandled shape would draw nothing.
  // The enumeration is unscoped, which lets the table write Stroke::Line without naming Kind.
  enum Kind : std::uint8_t { Line, Circle, Dot, Rect, RoundRect, FillRect, Oval, Arc, Cubic };
  // Repeated in each row of a drawing, since it is the only mark of where a glyph's group starts
  // and ends.
  IconGlyph Glyph;
  Kind Shape;
  // Eight places, because Cubic needs four points. Shorter rows leave the rest at zero: the circle
  // of RadioChecked is 0.5, 0.5, 0.3 and five zeros that are not read. A forgotten number
  // therefore still compiles and counts as 0; a RoundRect without its fifth number would get a
  // radius of 0. Positions and radii are fractions of the icon's side, while an Arc's last two
  // numbers are degrees.
  std::array<float, 8> V;
};

// clang-format off
const Stroke kStrokes[] = {
    {IconGlyph::RadioChecked, Stroke::Circle, {0.5f, 0.5f, 0.3f}},
    {IconGlyph::RadioChecked, Stroke::Dot, {0.5f, 0.5f, 0.15f}},
    {IconGlyph::RadioUnchecked, Stroke::Circle, {0.5f, 0.5f, 0.3f}},
    {IconGlyph::Image, Stroke::Rect, {0.16f, 0.22f, 0.84f, 0.78f}},
    {IconGlyph::Image, Stroke::Circle, {0.36f, 0.38f, 0.06f}},
    {IconGlyph::Image, Stroke::Line, {0.16f, 0.78f, 0.4f, 0.5f}},
    {IconGlyph::Image, Stroke::Line, {0.4f, 0.5f, 0.58f, 0.66f}},
    {IconGlyph::Image, Stroke::Line, {0.58f, 0.66f, 0.84f, 0.4f}},
    {IconGlyph::ArrowDown, Stroke::Line, {0.5f, 0.23f, 0.5f, 0.73f}},
    {IconGlyph::ArrowDown, Stroke::Line, {0.5f, 0.74f, 0.31f, 0.55f}},
    {IconGlyph::ArrowDown, Stroke::Line, {0.5f, 0.74f, 0.69f, 0.55f}},
    {IconGlyph::ArrowUp, Stroke::Line, {0.5f, 0.77f, 0.5f, 0.27f}},
    {IconGlyph::ArrowUp, Stroke::Line, {0.5f, 0.26f, 0.31f, 0.45f}},
    {IconGlyph::ArrowUp, Stroke::Line, {0.5f, 0.26f, 0.69f, 0.45f}},
    {IconGlyph::Branch, Stroke::Line, {0.5f, 0.28f, 0.5f, 0.5f}},
    {IconGlyph::Branch, Stroke::Line, {0.5f, 0.5f, 0.3f, 0.72f}},
    {IconGlyph::Branch, Stroke::Line, {0.5f, 0.5f, 0.7f, 0.72f}},
    {IconGlyph::Branch, Stroke::Circle, {0.5f, 0.24f, 0.06f}},
    {IconGlyph::Branch, Stroke::Circle, {0.3f, 0.76f, 0.06f}},
    {IconGlyph::Branch, Stroke::Circle, {0.7f, 0.76f, 0.06f}},
    {IconGlyph::History, Stroke::Circle, {0.5f, 0.5f, 0.32f}},
    {IconGlyph::History, Stroke::Line, {0.5f, 0.5f, 0.5f, 0.31f}},
    {IconGlyph::History, Stroke::Line, {0.5f, 0.5f, 0.64f, 0.56f}},
    {IconGlyph::Document, Stroke::Line, {0.3f, 0.2f, 0.6f, 0.2f}},
    {IconGlyph::Document, Stroke::Line, {0.6f, 0.2f, 0.72f, 0.32f}},
    {IconGlyph::Document, Stroke::Line, {0.72f, 0.32f, 0.72f, 0.8f}},
    {IconGlyph::Document, Stroke::Line, {0.72f, 0.8f, 0.3f, 0.8f}},
    {IconGlyph::Document, Stroke::Line, {0.3f, 0.8f, 0.3f, 0.2f}},
    {IconGlyph::Document, Stroke::Line, {0.6f, 0.2f, 0.6f, 0.32f}},
    {IconGlyph::Document, Stroke::Line, {0.6f, 0.32f, 0.72f, 0.32f}},
    {IconGlyph::Document, Stroke::Line, {0.38f, 0.5f, 0.64f, 0.5f}},
    {IconGlyph::Document, Stroke::Line, {0.38f, 0.62f, 0.64f, 0.62f}},
    {IconGlyph::Cloud, Stroke::Arc, {0.24f, 0.4f, 0.52f, 0.68f, 90, 180}},
    {IconGlyph::Cloud, Stroke::Arc, {0.44f, 0.3f, 0.72f, 0.58f, 180, 200}},
    {IconGlyph::Cloud, Stroke::Line, {0.38f, 0.68f, 0.66f, 0.68f}},
    {IconGlyph::Commit, Stroke::Line, {0.12f, 0.5f, 0.35f, 0.5f}},
    {IconGlyph::Commit, Stroke::Circle, {0.5f, 0.5f, 0.15f}},
    {IconGlyph::Commit, Stroke::Line, {0.65f, 0.5f, 0.88f, 0.5f}},
    {IconGlyph::ArrowLeft, Stroke::Line, {0.78f, 0.5f, 0.24f, 0.5f}},
    {IconGlyph::ArrowLeft, Stroke::Line, {0.24f, 0.5f, 0.45f, 0.31f}},
    {IconGlyph::ArrowLeft, Stroke::Line, {0.24f, 0.5f, 0.45f, 0.69f}},
    {IconGlyph::Fetch, Stroke::Line, {0.5f, 0.22f, 0.5f, 0.66f}},
    {IconGlyph::Fetch, Stroke::Line, {0.5f, 0.67f, 0.31f, 0.48f}},
    {IconGlyph::Fetch, Stroke::Line, {0.5f, 0.67f, 0.69f, 0.48f}},
    {IconGlyph::Pull, Stroke::Line, {0.5f, 0.18f, 0.5f, 0.58f}},
    {IconGlyph::Pull, Stroke::Line, {0.5f, 0.59f, 0.31f, 0.4f}},
    {IconGlyph::Pull, Stroke::Line, {0.5f, 0.59f, 0.69f, 0.4f}},
    {IconGlyph::Pull, Stroke::Line, {0.28f, 0.74f, 0.72f, 0.74f}},
    {IconGlyph::Push, Stroke::Line, {0.5f, 0.66f, 0.5f, 0.26f}},
    {IconGlyph::Push, Stroke::Line, {0.5f, 0.25f, 0.31f, 0.44f}},
    {IconGlyph::Push, Stroke::Line, {0.5f, 0.25f, 0.69f, 0.44f}},
    {IconGlyph::Push, Stroke::Line, {0.28f, 0.8f, 0.72f, 0.8f}},
    {IconGlyph::Square, Stroke::Rect, {0.26f, 0.26f, 0.74f, 0.74f}},
    {IconGlyph::AppShell, Stroke::Rect, {0.18f, 0.26f, 0.82f, 0.74f}},
    {IconGlyph::AppShell, Stroke::Line, {0.38f, 0.26f, 0.38f, 0.74f}},
    {IconGlyph::CommandBarLayout, Stroke::Rect, {0.18f, 0.26f, 0.82f, 0.74f}},
    {IconGlyph::CommandBarLayout, Stroke::Line, {0.18f, 0.4f, 0.82f, 0.4f}},
    {IconGlyph::CommandBarLayout, Stroke::Line, {0.5f, 0.4f, 0.5f, 0.74f}},
    {IconGlyph::SignIn, Stroke::Line, {0.2f, 0.5f, 0.54f, 0.5f}},
    {IconGlyph::SignIn, Stroke::Line, {0.54f, 0.5f, 0.42f, 0.38f}},
    {IconGlyph::SignIn, Stroke::Line, {0.54f, 0.5f, 0.42f, 0.62f}},
    {IconGlyph::SignIn, Stroke::Line, {0.66f, 0.26f, 0.8f, 0.26f}},
    {IconGlyph::SignIn, Stroke::Line, {0.8f, 0.26f, 0.8f, 0.74f}},
    {IconGlyph::SignIn, Stroke::Line, {0.8f, 0.74f, 0.66f, 0.74f}},
    {IconGlyph::Sliders, Stroke::Line, {0.2f, 0.38f, 0.8f, 0.38f}},
    {IconGlyph::Sliders, Stroke::Line, {0.2f, 0.62f, 0.8f, 0.62f}},
    {IconGlyph::Sliders, Stroke::Circle, {0.62f, 0.38f, 0.075f}},
    {IconGlyph::Sliders, Stroke::Circle, {0.38f, 0.62f, 0.075f}},
    {IconGlyph::Dashboard, Stroke::Rect, {0.22f, 0.22f, 0.46f, 0.46f}},
    {IconGlyph::Dashboard, Stroke::Rect, {0.54f, 0.22f, 0.78f, 0.46f}},
    {IconGlyph::Dashboard, Stroke::Rect, {0.22f, 0.54f, 0.46f, 0.78f}},
    {IconGlyph::Dashboard, Stroke::Rect, {0.54f, 0.54f, 0.78f, 0.78f}},
    {IconGlyph::SplitPanes, Stroke::Rect, {0.18f, 0.28f, 0.82f, 0.72f}},
    {IconGlyph::SplitPanes, Stroke::Line, {0.5f, 0.28f, 0.5f, 0.72f}},
    {IconGlyph::ListDetail, Stroke::Line, {0.2f, 0.28f, 0.2f, 0.72f}},
    {IconGlyph::ListDetail, Stroke::Line, {0.2f, 0.36f, 0.4f, 0.36f}},
    {IconGlyph::ListDetail, Stroke::Line, {0.2f, 0.5f, 0.4f, 0.5f}},
    {IconGlyph::ListDetail, Stroke::Line, {0.2f, 0.64f, 0.4f, 0.64f}},
    {IconGlyph::ListDetail, Stroke::Rect, {0.5f, 0.28f, 0.82f, 0.72f}},
    {IconGlyph::StackLayout, Stroke::Rect, {0.24f, 0.26f, 0.76f, 0.38f}},
    {IconGlyph::StackLayout, Stroke::Rect, {0.24f, 0.44f, 0.76f, 0.56f}},
    {IconGlyph::StackLayout, Stroke::Rect, {0.24f, 0.62f, 0.76f, 0.74f}},
    {IconGlyph::WrapLayout, Stroke::Rect, {0.22f, 0.28f, 0.22f + 0.16f, 0.44f}},
    {IconGlyph::WrapLayout, Stroke::Rect, {0.42f, 0.28f, 0.42f + 0.16f, 0.44f}},
    {IconGlyph::WrapLayout, Stroke::Rect, {0.62f, 0.28f, 0.62f + 0.16f, 0.44f}},
    {IconGlyph::WrapLayout, Stroke::Rect, {0.22f, 0.52f, 0.22f + 0.16f, 0.68f}},
    {IconGlyph::WrapLayout, Stroke::Rect, {0.42f, 0.52f, 0.42f + 0.16f, 0.68f}},
    {IconGlyph::GridLayout, Stroke::Rect, {0.22f, 0.22f, 0.78f, 0.78f}},
    {IconGlyph::GridLayout, Stroke::Line, {0.4133f, 0.22f, 0.4133f, 0.78f}},
    {IconGlyph::GridLayout, Stroke::Line, {0.22f, 0.4133f, 0.78f, 0.4133f}},
    {IconGlyph::GridLayout, Stroke::Line, {0.5866f, 0.22f, 0.5866f, 0.78f}},
    {IconGlyph::GridLayout, Stroke::Line, {0.22f, 0.5866f, 0.78f, 0.5866f}},
    {IconGlyph::Scroll, Stroke::Rect, {0.2f, 0.24f, 0.8f, 0.76f}},
    {IconGlyph::Scroll, Stroke::Line, {0.66f, 0.24f, 0.66f, 0.76f}},
    {IconGlyph::Scroll, Stroke::FillRect, {0.7f, 0.3f, 0.76f, 0.52f, 0.5f}},
    {IconGlyph::Scale, Stroke::Line, {0.26f, 0.4f, 0.26f, 0.26f}},
    {IconGlyph::Scale, Stroke::Line, {0.26f, 0.26f, 0.4f, 0.26f}},
    {IconGlyph::Scale, Stroke::Line, {0.74f, 0.6f, 0.74f, 0.74f}},
    {IconGlyph::Scale, Stroke::Line, {0.74f, 0.74f, 0.6f, 0.74f}},
    {IconGlyph::Scale, Stroke::Line, {0.36f, 0.36f, 0.64f, 0.64f}},
    {IconGlyph::Scale, Stroke::Line, {0.36f, 0.36f, 0.44f, 0.36f}},
    {IconGlyph::Scale, Stroke::Line, {0.36f, 0.36f, 0.36f, 0.44f}},
    {IconGlyph::Scale, Stroke::Line, {0.64f, 0.64f, 0.56f, 0.64f}},
    {IconGlyph::Scale, Stroke::Line, {0.64f, 0.64f, 0.64f, 0.56f}},
    {IconGlyph::Card, Stroke::Rect, {0.22f, 0.24f, 0.78f, 0.76f}},
    {IconGlyph::Card, Stroke::Line, {0.22f, 0.48f, 0.78f, 0.48f}},
    {IconGlyph::Card, Stroke::Line, {0.3f, 0.58f, 0.7f, 0.58f}},
    {IconGlyph::Card, Stroke::Line, {0.3f, 0.66f, 0.58f, 0.66f}},
    {IconGlyph::Tabs, Stroke::Rect, {0.2f, 0.4f, 0.8f, 0.76f}},
    {IconGlyph::Tabs, Stroke::Line, {0.24f, 0.4f, 0.24f, 0.28f}},
    {IconGlyph::Tabs, Stroke::Line, {0.24f, 0.28f, 0.44f, 0.28f}},
    {IconGlyph::Tabs, Stroke::Line, {0.44f, 0.28f, 0.44f, 0.4f}},
    {IconGlyph::Tabs, Stroke::Line, {0.48f, 0.4f, 0.48f, 0.32f}},
    {IconGlyph::Tabs, Stroke::Line, {0.48f, 0.32f, 0.66f, 0.32f}},
    {IconGlyph::Tabs, Stroke::Line, {0.66f, 0.32f, 0.66f, 0.4f}},
    {IconGlyph::Line, Stroke::Line, {0.26f, 0.72f, 0.74f, 0.28f}},
    {IconGlyph::Line, Stroke::Dot, {0.26f, 0.72f, 0.055f}},
    {IconGlyph::Line, Stroke::Dot, {0.74f, 0.28f, 0.055f}},
    {IconGlyph::ArrowRight, Stroke::Line, {0.22f, 0.5f, 0.76f, 0.5f}},
    {IconGlyph::ArrowRight, Stroke::Line, {0.76f, 0.5f, 0.6f, 0.36f}},
    {IconGlyph::ArrowRight, Stroke::Line, {0.76f, 0.5f, 0.6f, 0.64f}},
    {IconGlyph::Ellipse, Stroke::Oval, {0.2f, 0.32f, 0.8f, 0.68f}},
    {IconGlyph::Arc, Stroke::Arc, {0.24f, 0.24f, 0.76f, 0.76f, 150, 240}},
    {IconGlyph::Path, Stroke::Cubic, {0.26f, 0.7f, 0.3f, 0.3f, 0.7f, 0.72f, 0.74f, 0.32f}},
    {IconGlyph::Path, Stroke::Rect, {0.21f, 0.65f, 0.31f, 0.75f}},
    {IconGlyph::Path, Stroke::Rect, {0.69f, 0.27f, 0.79f, 0.37f}},
    {IconGlyph::Number, Stroke::Rect, {0.2f, 0.36f, 0.8f, 0.64f}},
    {IconGlyph::Number, Stroke::Line, {0.64f, 0.36f, 0.64f, 0.64f}},
    {IconGlyph::Number, Stroke::Line, {0.69f, 0.48f, 0.72f, 0.44f}},
    {IconGlyph::Number, Stroke::Line, {0.72f, 0.44f, 0.75f, 0.48f}},
    {IconGlyph::Number, Stroke::Line, {0.69f, 0.54f, 0.72f, 0.58f}},
    {IconGlyph::Number, Stroke::Line, {0.72f, 0.58f, 0.75f, 0.54f}},
    {IconGlyph::Clock, Stroke::Circle, {0.5f, 0.5f, 0.3f}},
    {IconGlyph::Clock, Stroke::Line, {0.5f, 0.5f, 0.5f, 0.32f}},
    {IconGlyph::Clock, Stroke::Line, {0.5f, 0.5f, 0.64f, 0.5f}},
    {IconGlyph::Palette, Stroke::Circle, {0.5f, 0.5f, 0.3f}},
    {IconGlyph::Palette, Stroke::Circle, {0.42f, 0.62f, 0.06f}},
    {IconGlyph::Palette, Stroke::Dot, {0.4f, 0.38f, 0.045f}},
    {IconGlyph::Palette, Stroke::Dot, {0.58f, 0.36f, 0.045f}},
    {IconGlyph::Palette, Stroke::Dot, {0.66f, 0.52f, 0.045f}},
    {IconGlyph::Token, Stroke::Line, {0.32f, 0.3f, 0.72f, 0.3f}},
    {IconGlyph::Token, Stroke::Line, {0.72f, 0.3f, 0.72f, 0.7f}},
    {IconGlyph::Token, Stroke::Line, {0.72f, 0.7f, 0.32f, 0.7f}},
    {IconGlyph::Token, Stroke::Line, {0.32f, 0.7f, 0.2f, 0.5f}},
    {IconGlyph::Token, Stroke::Line, {0.2f, 0.5f, 0.32f, 0.3f}},
    {IconGlyph::Token, Stroke::Circle, {0.36f, 0.5f, 0.05f}},
    {IconGlyph::Button, Stroke::RoundRect, {0.2f, 0.38f, 0.8f, 0.62f, 0.12f}},
    {IconGlyph::Button, Stroke::Line, {0.4f, 0.5f, 0.6f, 0.5f}},
    {IconGlyph::SplitButton, Stroke::RoundRect, {0.18f, 0.38f, 0.82f, 0.62f, 0.1f}},
    {IconGlyph::SplitButton, Stroke::Line, {0.63f, 0.38f, 0.63f, 0.62f}},
    {IconGlyph::SplitButton, Stroke::Line, {0.3f, 0.5f, 0.52f, 0.5f}},
    {IconGlyph::SplitButton, Stroke::Line, {0.69f, 0.48f, 0.725f, 0.52f}},
    {IconGlyph::SplitButton, Stroke::Line, {0.725f, 0.52f, 0.76f, 0.48f}},
    {IconGlyph::Link, Stroke::Line, {0.26f, 0.44f, 0.26f, 0.74f}},
    {IconGlyph::Link, Stroke::Line, {0.26f, 0.74f, 0.58f, 0.74f}},
    {IconGlyph::Link, Stroke::Line, {0.58f, 0.74f, 0.58f, 0.54f}},
    {IconGlyph::Link, Stroke::Line, {0.46f, 0.54f, 0.74f, 0.26f}},
    {IconGlyph::Link, Stroke::Line, {0.74f, 0.26f, 0.62f, 0.26f}},
    {IconGlyph::Link, Stroke::Line, {0.74f, 0.26f, 0.74f, 0.38f}},
    {IconGlyph::Radio, Stroke::Circle, {0.5f, 0.5f, 0.28f}},
    {IconGlyph::Radio, Stroke::Dot, {0.5f, 0.5f, 0.12f}},
    {IconGlyph::Toggle, Stroke::RoundRect, {0.22f, 0.4f, 0.78f, 0.6f, 0.5f}},
    {IconGlyph::Toggle, Stroke::Dot, {0.64f, 0.5f, 0.07f}},
    {IconGlyph::Segmented, Stroke::RoundRect, {0.18f, 0.4f, 0.82f, 0.6f, 0.1f}},
    {IconGlyph::Segmented, Stroke::Line, {0.3933f, 0.4f, 0.3933f, 0.6f}},
    {IconGlyph::Segmented, Stroke::Line, {0.6067f, 0.4f, 0.6067f, 0.6f}},
    {IconGlyph::Text, Stroke::Line, {0.28f, 0.32f, 0.72f, 0.32f}},
    {IconGlyph::Text, Stroke::Line, {0.5f, 0.32f, 0.5f, 0.7f}},
    {IconGlyph::Glyph, Stroke::RoundRect, {0.22f, 0.22f, 0.78f, 0.78f, 0.14f}},
    {IconGlyph::Glyph, Stroke::Line, {0.5f, 0.34f, 0.5f, 0.66f}},
    {IconGlyph::Glyph, Stroke::Line, {0.36f, 0.42f, 0.64f, 0.58f}},
    {IconGlyph::Glyph, Stroke::Line, {0.64f, 0.42f, 0.36f, 0.58f}},
    {IconGlyph::Badge, Stroke::Rect, {0.24f, 0.34f, 0.62f, 0.72f}},
    {IconGlyph::Badge, Stroke::Circle, {0.66f, 0.32f, 0.12f}},
    {IconGlyph::Chip, Stroke::RoundRect, {0.2f, 0.4f, 0.8f, 0.6f, 0.5f}},
    {IconGlyph::Chip, Stroke::Dot, {0.33f, 0.5f, 0.05f}},
    {IconGlyph::Chip, Stroke::Line, {0.64f, 0.46f, 0.72f, 0.54f}},
    {IconGlyph::Chip, Stroke::Line, {0.72f, 0.46f, 0.64f, 0.54f}},
    {IconGlyph::Progress, Stroke::RoundRect, {0.18f, 0.45f, 0.82f, 0.55f, 0.5f}},
    {IconGlyph::Progress, Stroke::FillRect, {0.18f, 0.45f, 0.54f, 0.55f, 0.5f}},
    {IconGlyph::Spinner, Stroke::Arc, {0.24f, 0.24f, 0.76f, 0.76f, -60, 300}},
    {IconGlyph::Skeleton, Stroke::FillRect, {0.22f, 0.3f, 0.42f, 0.5f, 0.12f}},
    {IconGlyph::Skeleton, Stroke::FillRect, {0.48f, 0.32f, 0.78f, 0.39f, 0.5f}},
    {IconGlyph::Skeleton, Stroke::FillRect, {0.48f, 0.43f, 0.7f, 0.5f, 0.5f}},
    {IconGlyph::Skeleton, Stroke::FillRect, {0.22f, 0.58f, 0.78f, 0.66f, 0.5f}},
    {IconGlyph::List, Stroke::Line, {0.36f, 0.32f, 0.78f, 0.32f}},
    {IconGlyph::List, Stroke::Dot, {0.26f, 0.32f, 0.035f}},
    {IconGlyph::List, Stroke::Line, {0.36f, 0.5f, 0.78f, 0.5f}},
    {IconGlyph::List, Stroke::Dot, {0.26f, 0.5f, 0.035f}},
    {IconGlyph::List, Stroke::Line, {0.36f, 0.68f, 0.78f, 0.68f}},
    {IconGlyph::List, Stroke::Dot, {0.26f, 0.68f, 0.035f}},
    {IconGlyph::StatusBar, Stroke::Rect, {0.18f, 0.28f, 0.82f, 0.72f}},
    {IconGlyph::StatusBar, Stroke::Line, {0.18f, 0.61f, 0.82f, 0.61f}},
    {IconGlyph::StatusBar, Stroke::Dot, {0.7f, 0.665f, 0.028f}},
    {IconGlyph::StatusBar, Stroke::Dot, {0.76f, 0.665f, 0.028f}},
    {IconGlyph::Nav, Stroke::Rect, {0.18f, 0.26f, 0.82f, 0.74f}},
    {IconGlyph::Nav, Stroke::Line, {0.4f, 0.26f, 0.4f, 0.74f}},
    {IconGlyph::Nav, Stroke::Line, {0.24f, 0.37f, 0.35f, 0.37f}},
    {IconGlyph::Nav, Stroke::Line, {0.24f, 0.5f, 0.35f, 0.5f}},
    {IconGlyph::Nav, Stroke::Line, {0.24f, 0.63f, 0.35f, 0.63f}},
    {IconGlyph::AtSign, Stroke::Arc, {0.16f, 0.16f, 0.84f, 0.84f, 30, 300}},
    {IconGlyph::AtSign, Stroke::Circle, {0.47f, 0.5f, 0.12f}},
    {IconGlyph::AtSign, Stroke::Line, {0.59f, 0.4f, 0.59f, 0.62f}},
    {IconGlyph::Key, Stroke::Circle, {0.34f, 0.34f, 0.15f}},
    {IconGlyph::Key, Stroke::Line, {0.44f, 0.44f, 0.78f, 0.78f}},
    {IconGlyph::Key, Stroke::Line, {0.66f, 0.66f, 0.74f, 0.58f}},
    {IconGlyph::Key, Stroke::Line, {0.72f, 0.72f, 0.8f, 0.64f}},
    {IconGlyph::Database, Stroke::Oval, {0.24f, 0.16f, 0.76f, 0.3f}},
    {IconGlyph::Database, Stroke::Line, {0.24f, 0.23f, 0.24f, 0.7f}},
    {IconGlyph::Database, Stroke::Line, {0.76f, 0.23f, 0.76f, 0.7f}},
    {IconGlyph::Database, Stroke::Arc, {0.24f, 0.4f, 0.76f, 0.54f, 0, 180}},
    {IconGlyph::Database, Stroke::Arc, {0.24f, 0.63f, 0.76f, 0.77f, 0, 180}},
    {IconGlyph::Api, Stroke::Line, {0.34f, 0.34f, 0.2f, 0.5f}},
    {IconGlyph::Api, Stroke::Line, {0.2f, 0.5f, 0.34f, 0.66f}},
    {IconGlyph::Api, Stroke::Line, {0.66f, 0.34f, 0.8f, 0.5f}},
    {IconGlyph::Api, Stroke::Line, {0.8f, 0.5f, 0.66f, 0.66f}},
    {IconGlyph::Api, Stroke::Line, {0.56f, 0.28f, 0.44f, 0.72f}},
    {IconGlyph::FolderSpecial, Stroke::Line, {0.18f, 0.3f, 0.42f, 0.3f}},
    {IconGlyph::FolderSpecial, Stroke::Line, {0.42f, 0.3f, 0.47f, 0.37f}},
    {IconGlyph::FolderSpecial, Stroke::Line, {0.47f, 0.37f, 0.82f, 0.37f}},
    {IconGlyph::FolderSpecial, Stroke::Line, {0.82f, 0.37f, 0.82f, 0.72f}},
    {IconGlyph::FolderSpecial, Stroke::Line, {0.82f, 0.72f, 0.18f, 0.72f}},
    {IconGlyph::FolderSpecial, Stroke::Line, {0.18f, 0.72f, 0.18f, 0.3f}},
    {IconGlyph::FolderSpecial, Stroke::Line, {0.5f, 0.45f, 0.5f, 0.63f}},
    {IconGlyph::FolderSpecial, Stroke::Line, {0.41f, 0.54f, 0.59f, 0.54f}},
    {IconGlyph::FolderSpecial, Stroke::Line, {0.445f, 0.485f, 0.555f, 0.595f}},
    {IconGlyph::FolderSpecial, Stroke::Line, {0.555f, 0.485f, 0.445f, 0.595f}},
    {IconGlyph::ConveyorBelt, Stroke::Circle, {0.27f, 0.6f, 0.08f}},
    {IconGlyph::ConveyorBelt, Stroke::Circle, {0.73f, 0.6f, 0.08f}},
    {IconGlyph::ConveyorBelt, Stroke::Line, {0.27f, 0.52f, 0.73f, 0.52f}},
    {IconGlyph::ConveyorBelt, Stroke::Line, {0.27f, 0.68f, 0.73f, 0.68f}},
    {IconGlyph::ConveyorBelt, Stroke::RoundRect, {0.41f, 0.3f, 0.59f, 0.47f, 0.03f}},
    {IconGlyph::Rocket, Stroke::Arc, {0.567f, 0.207f, 0.793f, 0.433f, 225, 180}},
    {IconGlyph::Rocket, Stroke::Line, {0.6f, 0.245f, 0.36f, 0.485f}},
    {IconGlyph::Rocket, Stroke::Line, {0.755f, 0.405f, 0.515f, 0.64f}},
    {IconGlyph::Rocket, Stroke::Line, {0.36f, 0.485f, 0.515f, 0.64f}},
    {IconGlyph::Rocket, Stroke::Circle, {0.575f, 0.425f, 0.075f}},
    {IconGlyph::Rocket, Stroke::Line, {0.36f, 0.485f, 0.22f, 0.555f}},
    {IconGlyph::Rocket, Stroke::Line, {0.22f, 0.555f, 0.405f, 0.53f}},
    {IconGlyph::Rocket, Stroke::Line, {0.515f, 0.64f, 0.445f, 0.78f}},
    {IconGlyph::Rocket, Stroke::Line, {0.445f, 0.78f, 0.47f, 0.595f}},
    {IconGlyph::Rocket, Stroke::Line, {0.35f, 0.65f, 0.22f, 0.78f}},
    {IconGlyph::Send, Stroke::Line, {0.14f, 0.2f, 0.86f, 0.5f}},
    {IconGlyph::Send, Stroke::Line, {0.86f, 0.5f, 0.14f, 0.8f}},
    {IconGlyph::Send, Stroke::Line, {0.14f, 0.8f, 0.3f, 0.5f}},
    {IconGlyph::Send, Stroke::Line, {0.3f, 0.5f, 0.14f, 0.2f}},
    {IconGlyph::Upload, Stroke::Line, {0.28f, 0.24f, 0.72f, 0.24f}},
    {IconGlyph::Upload, Stroke::Line, {0.5f, 0.78f, 0.5f, 0.36f}},
    {IconGlyph::Upload, Stroke::Line, {0.5f, 0.35f, 0.33f, 0.52f}},
    {IconGlyph::Upload, Stroke::Line, {0.5f, 0.35f, 0.67f, 0.52f}},
    {IconGlyph::Cottage, Stroke::Line, {0.16f, 0.46f, 0.5f, 0.2f}},
    {IconGlyph::Cottage, Stroke::Line, {0.5f, 0.2f, 0.84f, 0.46f}},
    {IconGlyph::Cottage, Stroke::Line, {0.26f, 0.42f, 0.26f, 0.8f}},
    {IconGlyph::Cottage, Stroke::Line, {0.74f, 0.42f, 0.74f, 0.8f}},
    {IconGlyph::Cottage, Stroke::Line, {0.26f, 0.8f, 0.74f, 0.8f}},
    {IconGlyph::Cottage, Stroke::Line, {0.42f, 0.8f, 0.42f, 0.58f}},
    {IconGlyph::Cottage, Stroke::Line, {0.42f, 0.58f, 0.58f, 0.58f}},
    {IconGlyph::Cottage, Stroke::Line, {0.58f, 0.58f, 0.58f, 0.8f}},
    {IconGlyph::Circle, Stroke::Dot, {0.5f, 0.5f, 0.28f}},
    {IconGlyph::Mic, Stroke::RoundRect, {0.38f, 0.12f, 0.62f, 0.56f, 0.12f}},
    {IconGlyph::Mic, Stroke::Arc, {0.24f, 0.28f, 0.76f, 0.74f, 0, 180}},
    {IconGlyph::Mic, Stroke::Line, {0.5f, 0.74f, 0.5f, 0.88f}},
    {IconGlyph::Mic, Stroke::Line, {0.36f, 0.88f, 0.64f, 0.88f}},
};
// clang-format on

// The drawing primitives over the unit grid: (x, y) maps to (ox + x·side, oy + y·side).
class Pen {
 public:
  // Takes the top-left corner and the side of the target square in canvas units. Both paints are
  // prepared here once, so all strokes of an icon share one colour and one width. The canvas is
  // kept by reference and must outlive the pen.
  Pen(gfx::Canvas& canvas, float ox, float oy, float side, gfx::Color color, float strokeWidth)
      : canvas_(canvas), ox_(ox), oy_(oy), side_(side) {
    // The width is not multiplied by the side, so it does not grow with the icon: 1.6 is a tenth
    // of an icon of side 16 but a fortieth of one of side 64.
    stroke_ = gfx::StrokePaint(color, strokeWidth);
    // Most drawings are separate lines that meet at a shared end point. Round caps fill the notch
    // that flat ends would leave on the outside of such a corner.
    stroke_.Cap = gfx::StrokeCap::Round;
    // Joins work only inside a single path, so this does nothing for corners made of two Line
    // rows; those depend on the cap above.
    stroke_.Join = gfx::StrokeJoin::Round;
    // Copied after the colour is set, so filled and stroked parts match. A setting meant for both
    // paints has to be made before this line.
    fill_ = stroke_;
    fill_.Style = gfx::PaintStyle::Fill;
  }

  // Maps a grid position to the canvas. With the origin at (10, 20) and a side of 50, the grid's
  // centre (0.5, 0.5) becomes (35, 45). Nothing is rounded or clamped, so a value outside 0 to 1
  // lands outside the icon's square. This is for positions only: a length such as a radius is
  // multiplied by side_ alone, because adding the origin would make it depend on where the icon
  // stands.
  gfx::Point P(float x, float y) const { return {ox_ + x * side_, oy_ + y * side_}; }
  // Maps two opposite corners. The first must be the left top one and the second the right bottom
  // one, as they are not sorted here. With the origin at (10, 20) and a side of 50, corners (0.26,
  // 0.26) and (0.74, 0.74) give left 23, top 33, right 47 and bottom 57.
  gfx::Rect R(float x1, float y1, float x2, float y2) const {
    auto a = P(x1, y1);
    auto b = P(x2, y2);
    return gfx::Rect::FromLTRB(a.X, a.Y, b.X, b.Y);
  }

  // The round caps add half the stroke width at each end. The shaft of ArrowRight, from 0.22 to
  // 0.76, is 27 long on a side of 50, and with a width of 1.6 its ink is 28.6 long. Rows that run
  // close to the grid's edge need room for this.
  void Line(float x1, float y1, float x2, float y2) {
    auto a = P(x1, y1);
    auto b = P(x2, y2);
    canvas_.DrawLine(a.X, a.Y, b.X, b.Y, stroke_);
  }
  // The centre is a position and goes through P; the radius is a length and is only scaled. The
  // stroke straddles the radius: 0.3 on a side of 50 is 15, so a width of 1.6 inks from 14.2 to
  // 15.8.
  void Circle(float cx, float cy, float r) {
    auto c = P(cx, cy);
    canvas_.DrawCircle(c.X, c.Y, r * side_, stroke_);
  }
  // Filled, so the ink ends at the radius itself, with no half stroke width added. In RadioChecked
  // on a side of 16 the dot reaches 2.4 and the ring, of radius 4.8 and width 1.6, starts at 4.0.
  // The gap of 1.6 between them narrows on smaller icons, because the ring's width stays the same.
  void Dot(float cx, float cy, float r) {
    auto c = P(cx, cy);
    canvas_.DrawCircle(c.X, c.Y, r * side_, fill_);
  }
  // Four separate lines around the box, so the corners are rounded by the caps of the lines that
  // meet there. Unlike the shapes that go through R, this one gives the same frame whichever two
  // opposite corners are passed.
  void Rect(float x1, float y1, float x2, float y2) {
    Line(x1, y1, x2, y1);
    Line(x2, y1, x2, y2);
    Line(x2, y2, x1, y2);
    Line(x1, y2, x1, y1);
  }
  // The radius is a fraction of the icon's side, not of the box, and is the same on both axes.
  // Button uses 0.12 on a box 0.24 high, which is exactly half, so its short ends become half
  // circles. Chip gives 0.5 for a box only 0.2 high, more than the box can hold, and leaves the
  // fitting to DrawRoundRect.
  void RoundRect(float x1, float y1, float x2, float y2, float radius) {
    canvas_.DrawRoundRect(R(x1, y1, x2, y2), radius * side_, radius * side_, stroke_);
  }
  // Same geometry as RoundRect but filled, so it has no stroke reaching past the box. Progress
  // uses both on the same left edge: the outline spans 0.18 to 0.82 and the fill 0.18 to 0.54,
  // which is 0.36 of 0.64, a little over half.
  void FillRect(float x1, float y1, float x2, float y2, float radius) {
    canvas_.DrawRoundRect(R(x1, y1, x2, y2), radius * side_, radius * side_, fill_);
  }
  // The box is mapped and then stroked, so the line keeps one width all round even when the two
  // axes differ. The Ellipse row, 0.6 by 0.36 on the grid, is 30 by 18 on a side of 50.
  void Oval(float x1, float y1, float x2, float y2) { canvas_.DrawOval(R(x1, y1, x2, y2), stroke_); }
  // The box is that of the whole ellipse, even when only a part of it is drawn. Only the box is
  // mapped; the angles are passed on as they are, since they do not change with the icon's size.
  // AtSign sweeps 300 of 360 degrees and so leaves a gap of 60.
  void ArcSeg(float x1, float y1, float x2, float y2, float start, float sweep) {
    canvas_.DrawArc(R(x1, y1, x2, y2), start, sweep, false, stroke_);
  }
  // Builds a path of one curve and strokes it. Mapping the two controls in the same way as the
  // ends is enough, because moving and scaling a Bézier curve's four points moves and scales the
  // whole curve. The controls pull the curve towards them, but it need not pass through them, so
  // they say little about where the ink lies.
  void Cubic(GridPoint from, GridPoint c1, GridPoint c2, GridPoint to) {
    gfx::Path path;
    auto a = P(from.X, from.Y);
    auto b = P(c1.X, c1.Y);
    auto c = P(c2.X, c2.Y);
    auto d = P(to.X, to.Y);
    // CubicTo takes only the controls and the end; the curve starts at the point set here.
    path.MoveTo(a.X, a.Y);
    path.CubicTo(b.X, b.Y, c.X, c.Y, d.X, d.Y);
    canvas_.DrawPath(path, stroke_);
  }

  // Reads V in the order given in the comment above Stroke, so the two must change together, along
  // with the table's rows. Numbers beyond those a shape uses are ignored.
  void Draw(const Stroke& s) {
    const auto& v = s.V;
    switch (s.Shape) {
      case Stroke::Line:
        Line(v[0], v[1], v[2], v[3]);
        break;
      case Stroke::Circle:
        Circle(v[0], v[1], v[2]);
        break;
      case Stroke::Dot:
        Dot(v[0], v[1], v[2]);
        break;
      // Only four numbers: a fifth one in a Rect row would have no effect, and rounded corners
      // need RoundRect.
      case Stroke::Rect:
        Rect(v[0], v[1], v[2], v[3]);
        break;
      case Stroke::RoundRect:
        RoundRect(v[0], v[1], v[2], v[3], v[4]);
        break;
      case Stroke::FillRect:
        FillRect(v[0], v[1], v[2], v[3], v[4]);
        break;
      case Stroke::Oval:
        Oval(v[0], v[1], v[2], v[3]);
        break;
      // The first four numbers are the box and the last two the angles: the arc of Mic has the box
      // 0.24, 0.28, 0.76, 0.74, starts at 0 and sweeps 180.
      case Stroke::Arc:
        ArcSeg(v[0], v[1], v[2], v[3], v[4], v[5]);
        break;
      // Taken in pairs: the curve of Path runs from (0.26, 0.7) to (0.74, 0.32) with the controls
      // (0.3, 0.3) and (0.7, 0.72).
      case Stroke::Cubic:
        Cubic({v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}, {v[6], v[7]});
        break;
    }
  }

 private:
  gfx::Canvas& canvas_;
  float ox_;
  float oy_;
  // One length for both axes, which is what keeps circles round and lets a radius be scaled by a
  // single number.
  float side_;
  gfx::Paint stroke_;
  // Used by Dot and FillRect; the other shapes use stroke_.
  gfx::Paint fill_;
};

}  // namespace

// Returns false, with the canvas untouched, when the table has no row for the glyph. True means
// that rows were handed to the canvas, not that ink is visible. The side is not checked here;
// IconRenderer calls this only with one above zero. It ignores the result, because this is its
// last resort.
bool IconSketch::Draw(gfx::Canvas& canvas, IconGlyph glyph, float ox, float oy, float side, gfx::Color color,
                      float strokeWidth) {
  // A linear search from the top on each draw. It needs no order among the glyphs, so a new group
  // may be added anywhere in the table except in the middle of another group.
  const auto* first = std::find_if(std::begin(kStrokes), std::end(kStrokes),
                                   [glyph](const Stroke& s) { return s.Glyph == glyph; });
  // Leaves before the Pen is made, so a glyph without strokes costs only the search.
  if (first == std::end(kStrokes)) return false;
  Pen pen(canvas, ox, oy, side, color, strokeWidth);
  // RadioChecked starts at the first row, so two rows are drawn and the third, which belongs to
  // RadioUnchecked, ends the loop. The test for the table's end must come first: the last group,
  // Mic, runs up to it, and reading Glyph there would go past the array.
  for (const auto* s = first; s != std::end(kStrokes) && s->Glyph == glyph; ++s) pen.Draw(*s);
  return true;
}

}  // namespace tirsane
