#include "tirsane/icons/IconSketch.h"

#include <initializer_list>

#include "tirsane/gfx/Paint.h"
#include "tirsane/gfx/Path.h"
#include "tirsane/gfx/Point.h"
#include "tirsane/gfx/Rect.h"

namespace tirsane {
namespace {

struct GridPoint {
  float X;
  float Y;
};

// The drawing primitives over the unit grid: (x, y) maps to (ox + x·side, oy + y·side).
class Pen {
 public:
  Pen(gfx::Canvas& canvas, float ox, float oy, float side, gfx::Color color, float strokeWidth)
      : canvas_(canvas), ox_(ox), oy_(oy), side_(side) {
    stroke_.Color = color;
    stroke_.IsAntialias = true;
    stroke_.Style = gfx::PaintStyle::Stroke;
    stroke_.StrokeWidth = strokeWidth;
    stroke_.Cap = gfx::StrokeCap::Round;
    stroke_.Join = gfx::StrokeJoin::Round;
    fill_ = stroke_;
    fill_.Style = gfx::PaintStyle::Fill;
  }

  gfx::Point P(float x, float y) const { return {ox_ + x * side_, oy_ + y * side_}; }
  gfx::Rect R(float x1, float y1, float x2, float y2) const {
    auto a = P(x1, y1);
    auto b = P(x2, y2);
    return gfx::Rect::FromLTRB(a.X, a.Y, b.X, b.Y);
  }

  void Line(float x1, float y1, float x2, float y2) {
    auto a = P(x1, y1);
    auto b = P(x2, y2);
    canvas_.DrawLine(a.X, a.Y, b.X, b.Y, stroke_);
  }
  // Consecutive lines through the points.
  void Lines(std::initializer_list<GridPoint> points) {
    const GridPoint* previous = nullptr;
    for (const auto& point : points) {
      if (previous) Line(previous->X, previous->Y, point.X, point.Y);
      previous = &point;
    }
  }
  void Circle(float cx, float cy, float r) {
    auto c = P(cx, cy);
    canvas_.DrawCircle(c.X, c.Y, r * side_, stroke_);
  }
  void Dot(float cx, float cy, float r) {
    auto c = P(cx, cy);
    canvas_.DrawCircle(c.X, c.Y, r * side_, fill_);
  }
  void Rect(float x1, float y1, float x2, float y2) {
    Line(x1, y1, x2, y1);
    Line(x2, y1, x2, y2);
    Line(x2, y2, x1, y2);
    Line(x1, y2, x1, y1);
  }
  void RoundRect(float x1, float y1, float x2, float y2, float radius) {
    canvas_.DrawRoundRect(R(x1, y1, x2, y2), radius * side_, radius * side_, stroke_);
  }
  void FillRect(float x1, float y1, float x2, float y2, float radius) {
    canvas_.DrawRoundRect(R(x1, y1, x2, y2), radius * side_, radius * side_, fill_);
  }
  void Oval(float x1, float y1, float x2, float y2) { canvas_.DrawOval(R(x1, y1, x2, y2), stroke_); }
  void ArcSeg(float x1, float y1, float x2, float y2, float start, float sweep) {
    canvas_.DrawArc(R(x1, y1, x2, y2), start, sweep, false, stroke_);
  }
  void Cubic(GridPoint from, GridPoint c1, GridPoint c2, GridPoint to) {
    gfx::Path path;
    auto a = P(from.X, from.Y);
    auto b = P(c1.X, c1.Y);
    auto c = P(c2.X, c2.Y);
    auto d = P(to.X, to.Y);
    path.MoveTo(a.X, a.Y);
    path.CubicTo(b.X, b.Y, c.X, c.Y, d.X, d.Y);
    canvas_.DrawPath(path, stroke_);
  }

 private:
  gfx::Canvas& canvas_;
  float ox_;
  float oy_;
  float side_;
  gfx::Paint stroke_;
  gfx::Paint fill_;
};

bool Sketch(Pen& g, IconGlyph glyph) {
  switch (glyph) {
    case IconGlyph::RadioChecked:
      g.Circle(0.5f, 0.5f, 0.3f);
      g.Dot(0.5f, 0.5f, 0.15f);
      return true;
    case IconGlyph::RadioUnchecked:
      g.Circle(0.5f, 0.5f, 0.3f);
      return true;
    case IconGlyph::Image:
      g.Rect(0.16f, 0.22f, 0.84f, 0.78f);
      g.Circle(0.36f, 0.38f, 0.06f);
      g.Lines({{0.16f, 0.78f}, {0.4f, 0.5f}, {0.58f, 0.66f}, {0.84f, 0.4f}});
      return true;
    case IconGlyph::ArrowDown:
      g.Line(0.5f, 0.23f, 0.5f, 0.73f);
      g.Line(0.5f, 0.74f, 0.31f, 0.55f);
      g.Line(0.5f, 0.74f, 0.69f, 0.55f);
      return true;
    case IconGlyph::ArrowUp:
      g.Line(0.5f, 0.77f, 0.5f, 0.27f);
      g.Line(0.5f, 0.26f, 0.31f, 0.45f);
      g.Line(0.5f, 0.26f, 0.69f, 0.45f);
      return true;
    case IconGlyph::Branch:
      g.Line(0.5f, 0.28f, 0.5f, 0.5f);
      g.Line(0.5f, 0.5f, 0.3f, 0.72f);
      g.Line(0.5f, 0.5f, 0.7f, 0.72f);
      g.Circle(0.5f, 0.24f, 0.06f);
      g.Circle(0.3f, 0.76f, 0.06f);
      g.Circle(0.7f, 0.76f, 0.06f);
      return true;
    case IconGlyph::History:
      g.Circle(0.5f, 0.5f, 0.32f);
      g.Line(0.5f, 0.5f, 0.5f, 0.31f);
      g.Line(0.5f, 0.5f, 0.64f, 0.56f);
      return true;
    case IconGlyph::Document:
      g.Lines({{0.3f, 0.2f}, {0.6f, 0.2f}, {0.72f, 0.32f}, {0.72f, 0.8f}, {0.3f, 0.8f}, {0.3f, 0.2f}});
      g.Lines({{0.6f, 0.2f}, {0.6f, 0.32f}, {0.72f, 0.32f}});
      g.Line(0.38f, 0.5f, 0.64f, 0.5f);
      g.Line(0.38f, 0.62f, 0.64f, 0.62f);
      return true;
    case IconGlyph::Cloud:
      g.ArcSeg(0.24f, 0.4f, 0.52f, 0.68f, 90, 180);
      g.ArcSeg(0.44f, 0.3f, 0.72f, 0.58f, 180, 200);
      g.Line(0.38f, 0.68f, 0.66f, 0.68f);
      return true;
    case IconGlyph::Commit:
      g.Line(0.12f, 0.5f, 0.35f, 0.5f);
      g.Circle(0.5f, 0.5f, 0.15f);
      g.Line(0.65f, 0.5f, 0.88f, 0.5f);
      return true;
    case IconGlyph::ArrowLeft:
      g.Line(0.78f, 0.5f, 0.24f, 0.5f);
      g.Line(0.24f, 0.5f, 0.45f, 0.31f);
      g.Line(0.24f, 0.5f, 0.45f, 0.69f);
      return true;
    case IconGlyph::Fetch:
      g.Line(0.5f, 0.22f, 0.5f, 0.66f);
      g.Line(0.5f, 0.67f, 0.31f, 0.48f);
      g.Line(0.5f, 0.67f, 0.69f, 0.48f);
      return true;
    case IconGlyph::Pull:
      g.Line(0.5f, 0.18f, 0.5f, 0.58f);
      g.Line(0.5f, 0.59f, 0.31f, 0.4f);
      g.Line(0.5f, 0.59f, 0.69f, 0.4f);
      g.Line(0.28f, 0.74f, 0.72f, 0.74f);
      return true;
    case IconGlyph::Push:
      g.Line(0.5f, 0.66f, 0.5f, 0.26f);
      g.Line(0.5f, 0.25f, 0.31f, 0.44f);
      g.Line(0.5f, 0.25f, 0.69f, 0.44f);
      g.Line(0.28f, 0.8f, 0.72f, 0.8f);
      return true;
    case IconGlyph::Square:
      g.Rect(0.26f, 0.26f, 0.74f, 0.74f);
      return true;
    case IconGlyph::AppShell:
      g.Rect(0.18f, 0.26f, 0.82f, 0.74f);
      g.Line(0.38f, 0.26f, 0.38f, 0.74f);
      return true;
    case IconGlyph::CommandBarLayout:
      g.Rect(0.18f, 0.26f, 0.82f, 0.74f);
      g.Line(0.18f, 0.4f, 0.82f, 0.4f);
      g.Line(0.5f, 0.4f, 0.5f, 0.74f);
      return true;
    case IconGlyph::SignIn:
      g.Line(0.2f, 0.5f, 0.54f, 0.5f);
      g.Line(0.54f, 0.5f, 0.42f, 0.38f);
      g.Line(0.54f, 0.5f, 0.42f, 0.62f);
      g.Lines({{0.66f, 0.26f}, {0.8f, 0.26f}, {0.8f, 0.74f}, {0.66f, 0.74f}});
      return true;
    case IconGlyph::Sliders:
      g.Line(0.2f, 0.38f, 0.8f, 0.38f);
      g.Line(0.2f, 0.62f, 0.8f, 0.62f);
      g.Circle(0.62f, 0.38f, 0.075f);
      g.Circle(0.38f, 0.62f, 0.075f);
      return true;
    case IconGlyph::Dashboard:
      g.Rect(0.22f, 0.22f, 0.46f, 0.46f);
      g.Rect(0.54f, 0.22f, 0.78f, 0.46f);
      g.Rect(0.22f, 0.54f, 0.46f, 0.78f);
      g.Rect(0.54f, 0.54f, 0.78f, 0.78f);
      return true;
    case IconGlyph::SplitPanes:
      g.Rect(0.18f, 0.28f, 0.82f, 0.72f);
      g.Line(0.5f, 0.28f, 0.5f, 0.72f);
      return true;
    case IconGlyph::ListDetail:
      g.Line(0.2f, 0.28f, 0.2f, 0.72f);
      for (float y : {0.36f, 0.5f, 0.64f}) g.Line(0.2f, y, 0.4f, y);
      g.Rect(0.5f, 0.28f, 0.82f, 0.72f);
      return true;
    case IconGlyph::StackLayout:
      g.Rect(0.24f, 0.26f, 0.76f, 0.38f);
      g.Rect(0.24f, 0.44f, 0.76f, 0.56f);
      g.Rect(0.24f, 0.62f, 0.76f, 0.74f);
      return true;
    case IconGlyph::WrapLayout:
      for (float x : {0.22f, 0.42f, 0.62f}) g.Rect(x, 0.28f, x + 0.16f, 0.44f);
      for (float x : {0.22f, 0.42f}) g.Rect(x, 0.52f, x + 0.16f, 0.68f);
      return true;
    case IconGlyph::GridLayout:
      g.Rect(0.22f, 0.22f, 0.78f, 0.78f);
      for (float v : {0.4133f, 0.5866f}) {
        g.Line(v, 0.22f, v, 0.78f);
        g.Line(0.22f, v, 0.78f, v);
      }
      return true;
    case IconGlyph::Scroll:
      g.Rect(0.2f, 0.24f, 0.8f, 0.76f);
      g.Line(0.66f, 0.24f, 0.66f, 0.76f);
      g.FillRect(0.7f, 0.3f, 0.76f, 0.52f, 0.5f);
      return true;
    case IconGlyph::Scale:
      g.Lines({{0.26f, 0.4f}, {0.26f, 0.26f}, {0.4f, 0.26f}});
      g.Lines({{0.74f, 0.6f}, {0.74f, 0.74f}, {0.6f, 0.74f}});
      g.Line(0.36f, 0.36f, 0.64f, 0.64f);
      // Arrow heads at both ends, each two ticks along the axes pointing back into the diagonal.
      g.Line(0.36f, 0.36f, 0.44f, 0.36f);
      g.Line(0.36f, 0.36f, 0.36f, 0.44f);
      g.Line(0.64f, 0.64f, 0.56f, 0.64f);
      g.Line(0.64f, 0.64f, 0.64f, 0.56f);
      return true;
    case IconGlyph::Card:
      g.Rect(0.22f, 0.24f, 0.78f, 0.76f);
      g.Line(0.22f, 0.48f, 0.78f, 0.48f);
      g.Line(0.3f, 0.58f, 0.7f, 0.58f);
      g.Line(0.3f, 0.66f, 0.58f, 0.66f);
      return true;
    case IconGlyph::Tabs:
      g.Rect(0.2f, 0.4f, 0.8f, 0.76f);
      g.Lines({{0.24f, 0.4f}, {0.24f, 0.28f}, {0.44f, 0.28f}, {0.44f, 0.4f}});
      g.Lines({{0.48f, 0.4f}, {0.48f, 0.32f}, {0.66f, 0.32f}, {0.66f, 0.4f}});
      return true;
    case IconGlyph::Line:
      g.Line(0.26f, 0.72f, 0.74f, 0.28f);
      g.Dot(0.26f, 0.72f, 0.055f);
      g.Dot(0.74f, 0.28f, 0.055f);
      return true;
    case IconGlyph::ArrowRight:
      g.Line(0.22f, 0.5f, 0.76f, 0.5f);
      g.Line(0.76f, 0.5f, 0.6f, 0.36f);
      g.Line(0.76f, 0.5f, 0.6f, 0.64f);
      return true;
    case IconGlyph::Ellipse:
      g.Oval(0.2f, 0.32f, 0.8f, 0.68f);
      return true;
    case IconGlyph::Arc:
      g.ArcSeg(0.24f, 0.24f, 0.76f, 0.76f, 150, 240);
      return true;
    case IconGlyph::Path:
      g.Cubic({0.26f, 0.7f}, {0.3f, 0.3f}, {0.7f, 0.72f}, {0.74f, 0.32f});
      g.Rect(0.21f, 0.65f, 0.31f, 0.75f);
      g.Rect(0.69f, 0.27f, 0.79f, 0.37f);
      return true;
    case IconGlyph::Number:
      g.Rect(0.2f, 0.36f, 0.8f, 0.64f);
      g.Line(0.64f, 0.36f, 0.64f, 0.64f);
      g.Lines({{0.69f, 0.48f}, {0.72f, 0.44f}, {0.75f, 0.48f}});
      g.Lines({{0.69f, 0.54f}, {0.72f, 0.58f}, {0.75f, 0.54f}});
      return true;
    case IconGlyph::Clock:
      g.Circle(0.5f, 0.5f, 0.3f);
      g.Line(0.5f, 0.5f, 0.5f, 0.32f);
      g.Line(0.5f, 0.5f, 0.64f, 0.5f);
      return true;
    case IconGlyph::Palette:
      g.Circle(0.5f, 0.5f, 0.3f);
      g.Circle(0.42f, 0.62f, 0.06f);
      g.Dot(0.4f, 0.38f, 0.045f);
      g.Dot(0.58f, 0.36f, 0.045f);
      g.Dot(0.66f, 0.52f, 0.045f);
      return true;
    case IconGlyph::Token:
      g.Lines({{0.32f, 0.3f}, {0.72f, 0.3f}, {0.72f, 0.7f}, {0.32f, 0.7f}, {0.2f, 0.5f}, {0.32f, 0.3f}});
      g.Circle(0.36f, 0.5f, 0.05f);
      return true;
    case IconGlyph::Button:
      g.RoundRect(0.2f, 0.38f, 0.8f, 0.62f, 0.12f);
      g.Line(0.4f, 0.5f, 0.6f, 0.5f);
      return true;
    case IconGlyph::SplitButton:
      g.RoundRect(0.18f, 0.38f, 0.82f, 0.62f, 0.1f);
      g.Line(0.63f, 0.38f, 0.63f, 0.62f);
      g.Line(0.3f, 0.5f, 0.52f, 0.5f);
      g.Lines({{0.69f, 0.48f}, {0.725f, 0.52f}, {0.76f, 0.48f}});
      return true;
    case IconGlyph::Link:
      g.Lines({{0.26f, 0.44f}, {0.26f, 0.74f}, {0.58f, 0.74f}, {0.58f, 0.54f}});
      g.Line(0.46f, 0.54f, 0.74f, 0.26f);
      g.Line(0.74f, 0.26f, 0.62f, 0.26f);
      g.Line(0.74f, 0.26f, 0.74f, 0.38f);
      return true;
    case IconGlyph::Radio:
      g.Circle(0.5f, 0.5f, 0.28f);
      g.Dot(0.5f, 0.5f, 0.12f);
      return true;
    case IconGlyph::Toggle:
      g.RoundRect(0.22f, 0.4f, 0.78f, 0.6f, 0.5f);
      g.Dot(0.64f, 0.5f, 0.07f);
      return true;
    case IconGlyph::Segmented:
      g.RoundRect(0.18f, 0.4f, 0.82f, 0.6f, 0.1f);
      g.Line(0.3933f, 0.4f, 0.3933f, 0.6f);
      g.Line(0.6067f, 0.4f, 0.6067f, 0.6f);
      return true;
    case IconGlyph::Text:
      g.Line(0.28f, 0.32f, 0.72f, 0.32f);
      g.Line(0.5f, 0.32f, 0.5f, 0.7f);
      return true;
    case IconGlyph::Glyph:
      g.RoundRect(0.22f, 0.22f, 0.78f, 0.78f, 0.14f);
      g.Line(0.5f, 0.34f, 0.5f, 0.66f);
      g.Line(0.36f, 0.42f, 0.64f, 0.58f);
      g.Line(0.64f, 0.42f, 0.36f, 0.58f);
      return true;
    case IconGlyph::Badge:
      g.Rect(0.24f, 0.34f, 0.62f, 0.72f);
      g.Circle(0.66f, 0.32f, 0.12f);
      return true;
    case IconGlyph::Chip:
      g.RoundRect(0.2f, 0.4f, 0.8f, 0.6f, 0.5f);
      g.Dot(0.33f, 0.5f, 0.05f);
      g.Line(0.64f, 0.46f, 0.72f, 0.54f);
      g.Line(0.72f, 0.46f, 0.64f, 0.54f);
      return true;
    case IconGlyph::Progress:
      g.RoundRect(0.18f, 0.45f, 0.82f, 0.55f, 0.5f);
      g.FillRect(0.18f, 0.45f, 0.54f, 0.55f, 0.5f);
      return true;
    case IconGlyph::Spinner:
      g.ArcSeg(0.24f, 0.24f, 0.76f, 0.76f, -60, 300);
      return true;
    case IconGlyph::Skeleton:
      g.FillRect(0.22f, 0.3f, 0.42f, 0.5f, 0.12f);
      g.FillRect(0.48f, 0.32f, 0.78f, 0.39f, 0.5f);
      g.FillRect(0.48f, 0.43f, 0.7f, 0.5f, 0.5f);
      g.FillRect(0.22f, 0.58f, 0.78f, 0.66f, 0.5f);
      return true;
    case IconGlyph::List:
      for (float y : {0.32f, 0.5f, 0.68f}) {
        g.Line(0.36f, y, 0.78f, y);
        g.Dot(0.26f, y, 0.035f);
      }
      return true;
    case IconGlyph::StatusBar:
      g.Rect(0.18f, 0.28f, 0.82f, 0.72f);
      g.Line(0.18f, 0.61f, 0.82f, 0.61f);
      g.Dot(0.7f, 0.665f, 0.028f);
      g.Dot(0.76f, 0.665f, 0.028f);
      return true;
    case IconGlyph::Nav:
      g.Rect(0.18f, 0.26f, 0.82f, 0.74f);
      g.Line(0.4f, 0.26f, 0.4f, 0.74f);
      for (float y : {0.37f, 0.5f, 0.63f}) g.Line(0.24f, y, 0.35f, y);
      return true;
    case IconGlyph::AtSign:
      g.ArcSeg(0.16f, 0.16f, 0.84f, 0.84f, 30, 300);
      g.Circle(0.47f, 0.5f, 0.12f);
      g.Line(0.59f, 0.4f, 0.59f, 0.62f);
      return true;
    case IconGlyph::Key:
      g.Circle(0.34f, 0.34f, 0.15f);
      g.Line(0.44f, 0.44f, 0.78f, 0.78f);
      g.Line(0.66f, 0.66f, 0.74f, 0.58f);
      g.Line(0.72f, 0.72f, 0.8f, 0.64f);
      return true;
    case IconGlyph::Database:
      g.Oval(0.24f, 0.16f, 0.76f, 0.3f);
      g.Line(0.24f, 0.23f, 0.24f, 0.7f);
      g.Line(0.76f, 0.23f, 0.76f, 0.7f);
      g.ArcSeg(0.24f, 0.4f, 0.76f, 0.54f, 0, 180);
      g.ArcSeg(0.24f, 0.63f, 0.76f, 0.77f, 0, 180);
      return true;
    case IconGlyph::Api:
      g.Lines({{0.34f, 0.34f}, {0.2f, 0.5f}, {0.34f, 0.66f}});
      g.Lines({{0.66f, 0.34f}, {0.8f, 0.5f}, {0.66f, 0.66f}});
      g.Line(0.56f, 0.28f, 0.44f, 0.72f);
      return true;
    case IconGlyph::FolderSpecial:
      g.Lines({{0.18f, 0.3f},
               {0.42f, 0.3f},
               {0.47f, 0.37f},
               {0.82f, 0.37f},
               {0.82f, 0.72f},
               {0.18f, 0.72f},
               {0.18f, 0.3f}});
      g.Line(0.5f, 0.45f, 0.5f, 0.63f);
      g.Line(0.41f, 0.54f, 0.59f, 0.54f);
      g.Line(0.445f, 0.485f, 0.555f, 0.595f);
      g.Line(0.555f, 0.485f, 0.445f, 0.595f);
      return true;
    case IconGlyph::ConveyorBelt:
      g.Circle(0.27f, 0.6f, 0.08f);
      g.Circle(0.73f, 0.6f, 0.08f);
      g.Line(0.27f, 0.52f, 0.73f, 0.52f);
      g.Line(0.27f, 0.68f, 0.73f, 0.68f);
      g.RoundRect(0.41f, 0.3f, 0.59f, 0.47f, 0.03f);
      return true;
    case IconGlyph::Rocket:
      g.ArcSeg(0.567f, 0.207f, 0.793f, 0.433f, 225, 180);
      g.Line(0.6f, 0.245f, 0.36f, 0.485f);
      g.Line(0.755f, 0.405f, 0.515f, 0.64f);
      g.Line(0.36f, 0.485f, 0.515f, 0.64f);
      g.Circle(0.575f, 0.425f, 0.075f);
      g.Lines({{0.36f, 0.485f}, {0.22f, 0.555f}, {0.405f, 0.53f}});
      g.Lines({{0.515f, 0.64f}, {0.445f, 0.78f}, {0.47f, 0.595f}});
      g.Line(0.35f, 0.65f, 0.22f, 0.78f);
      return true;
    case IconGlyph::Send:
      g.Lines({{0.14f, 0.2f}, {0.86f, 0.5f}, {0.14f, 0.8f}, {0.3f, 0.5f}, {0.14f, 0.2f}});
      return true;
    case IconGlyph::Upload:
      g.Line(0.28f, 0.24f, 0.72f, 0.24f);
      g.Line(0.5f, 0.78f, 0.5f, 0.36f);
      g.Line(0.5f, 0.35f, 0.33f, 0.52f);
      g.Line(0.5f, 0.35f, 0.67f, 0.52f);
      return true;
    case IconGlyph::Cottage:
      g.Lines({{0.16f, 0.46f}, {0.5f, 0.2f}, {0.84f, 0.46f}});
      g.Line(0.26f, 0.42f, 0.26f, 0.8f);
      g.Line(0.74f, 0.42f, 0.74f, 0.8f);
      g.Line(0.26f, 0.8f, 0.74f, 0.8f);
      g.Lines({{0.42f, 0.8f}, {0.42f, 0.58f}, {0.58f, 0.58f}, {0.58f, 0.8f}});
      return true;
    case IconGlyph::Circle:
      g.Dot(0.5f, 0.5f, 0.28f);
      return true;
    case IconGlyph::Mic:
      g.RoundRect(0.38f, 0.12f, 0.62f, 0.56f, 0.12f);
      g.ArcSeg(0.24f, 0.28f, 0.76f, 0.74f, 0, 180);
      g.Line(0.5f, 0.74f, 0.5f, 0.88f);
      g.Line(0.36f, 0.88f, 0.64f, 0.88f);
      return true;
    default:
      return false;
  }
}

}  // namespace

bool IconSketch::Draw(gfx::Canvas& canvas, IconGlyph glyph, float ox, float oy, float side, gfx::Color color,
                      float strokeWidth) {
  Pen pen(canvas, ox, oy, side, color, strokeWidth);
  return Sketch(pen, glyph);
}

}  // namespace tirsane
