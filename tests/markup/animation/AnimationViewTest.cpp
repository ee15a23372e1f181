/*
 * Drives a view through short hand-built or JSON documents and checks it two ways: by its
 * properties (time, playing flag, document) and by reading pixels of a surface it was drawn on.
 * Layers get their elements from a registry in which the tests register their own control, so a
 * red pixel shows where a layer landed and a transparent one shows that nothing was drawn there.
 * Update moves the playhead and Draw paints the current time, so tests that only render see time
 * 0. The registry is set before the document that needs it.
 */
#include "markup/animation/AnimationView.h"
#include "markup/catalog/MarkupCatalog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "markup/loader/ControlRegistry.h"
#include "tirsane/controls/Label.h"
#include "tirsane/gfx/Surface.h"

namespace markup {
namespace {

using tirsane::gfx::Rect;

class Swatch : public tirsane::UiElement {
 public:
  // Fills the whole of its bounds with opaque red, so the alpha read at a covered pixel is the
  // layer's own opacity.
  void OnDraw(tirsane::gfx::Canvas& canvas) override {
    canvas.DrawRect(Bounds(), tirsane::gfx::FillPaint(0xFFFF0000));
  }
};

// A registry whose "Swatch" comes out at `at` and is kept for the test to look at.
struct Fixture {
  std::shared_ptr<ControlRegistry> registry = MarkupCatalog::CreateDefault();
  std::vector<std::shared_ptr<tirsane::UiElement>> made;
  explicit Fixture(Rect at = {0, 0, 10, 10}) {
    // The factory keeps a pointer to this fixture, so the fixture must stay in place and outlive
    // every use of its registry. Each element built is also added to made, which lets a test count
    // the elements and inspect their bounds.
    registry->RegisterFactory("Swatch", [this, at] {
      auto swatch = std::make_shared<Swatch>();
      swatch->SetBounds(at);
      made.push_back(swatch);
      return swatch;
    });
  }
};

// One key at time 0 is enough to hold a value, because the tests that use this either render at
// time 0 or expect the value to stay the same later.
AnimationTrack Constant(const char* channel, float value) {
  AnimationTrack track;
  track.Channel = channel;
  track.Keys = {{0, value, 0}};
  return track;
}

AnimationLayer SwatchLayer(std::vector<AnimationTrack> tracks = {}) {
  AnimationLayer layer;
  layer.Element = MarkupNode{"Swatch", std::nullopt, {}, {}, {}};
  layer.Tracks = std::move(tracks);
  return layer;
}

// Sets no stage size, so the pixel tests rest on the document's default, which their numbers put
// at 400 by 300.
std::shared_ptr<AnimationDocument> Stage(std::vector<AnimationLayer> layers, float duration = 2) {
  auto document = std::make_shared<AnimationDocument>();
  document->Duration = duration;
  document->Layers = std::move(layers);
  return document;
}

// Bounds must be set before drawing, since the stage is fitted into them. The view is not updated
// here, so rendering does not advance the playhead.
std::unique_ptr<tirsane::gfx::Surface> Render(AnimationView& view, int width, int height) {
  auto surface = tirsane::gfx::Surface::Create(width, height);
  view.SetBounds(Rect{0, 0, static_cast<float>(width), static_cast<float>(height)});
  view.Draw(surface->Canvas());
  return surface;
}

TEST(AnimationView, StartsIdleAndTurnsAMissingSourceIntoNoDocument) {
  AnimationView view;
  EXPECT_EQ(view.Source(), "");
  EXPECT_EQ(view.Document(), nullptr);
  EXPECT_TRUE(view.AutoPlay());
  EXPECT_TRUE(view.Loop());
  EXPECT_EQ(view.Speed(), 1);
  EXPECT_EQ(view.Time(), 0);
  EXPECT_FALSE(view.IsPlaying());

  view.SetSource("no-such-folder/missing.animation.json");
  view.Update(0.1f);
  EXPECT_EQ(view.Document(), nullptr);
  EXPECT_EQ(view.Source(), "no-such-folder/missing.animation.json");
  // Both placeholders draw their dashed frame.
  EXPECT_GT(Render(view, 200, 40)->ReadPixel(100, 0).Alpha(), 0);
}

TEST(AnimationView, LoadsAFileOncePerChangeOfSource) {
  const auto path = std::filesystem::temp_directory_path() / "qx-view-test.animation.json";
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // view reads it.
  std::ofstream(path) << R"({"duration": 4, "layers": [{"name": "a"}]})";
  AnimationView view;
  view.SetSource(path.string());
  view.Update(0);
  ASSERT_NE(view.Document(), nullptr);
  EXPECT_EQ(view.Document()->Duration, 4);
  EXPECT_TRUE(view.IsPlaying());
  const auto first = view.Document();
  // Setting the same path again is no change: the document stays the very same object.
  view.SetSource(path.string());
  view.Update(0);
  EXPECT_EQ(view.Document(), first);

  std::ofstream(path) << "not json";
  // Adding an empty string leaves the path equal to the current source, so only the empty source
  // that follows is a change, and it drops the document. Setting the path once more is a change
  // again and reads the file, which no longer parses; the result is no document, not an exception.
  view.SetSource(path.string() + "");
  view.SetSource("");
  view.Update(0);
  EXPECT_EQ(view.Document(), nullptr);
  view.SetSource(path.string());
  view.Update(0);
  EXPECT_EQ(view.Document(), nullptr);
  std::filesystem::remove(path);
}

TEST(AnimationView, PlayheadLoopsStopsOrRunsBackwards) {
  struct Case {
    const char* name;
    bool loop;
    float speed, start, step, time;
    bool playing;
    int completed;
  } cases[] = {
      {"looping past the end", true, 1, 1.9f, 0.3f, 0.2f, true, 0},
      {"stopping at the end", false, 1, 1.9f, 0.3f, 2, false, 1},
      {"looping backwards", true, -1, 0.1f, 0.3f, 1.8f, true, 0},
      {"resting at the start", false, -1, 0.1f, 0.3f, 0, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AnimationView view;
    view.SetDocument(Stage({}));
    int completed = 0;
    // Declared after the counter it captures by reference, so the subscription ends before the
    // counter does.
    auto subscription = view.Completed().SubscribeScoped([&] { ++completed; });
    // Places the playhead by playing forward at the default speed of 1; loop and speed are changed
    // only afterwards.
    view.Update(c.start);
    view.SetLoop(c.loop);
    view.SetSpeed(c.speed);
    view.Update(c.step);
    EXPECT_NEAR(view.Time(), c.time, 1e-5);
    EXPECT_EQ(view.IsPlaying(), c.playing);
    // One more step shows that a stopped view stays at its end and does not raise Completed a
    // second time.
    view.Update(0.3f);
    if (!c.playing) {
      EXPECT_EQ(view.Time(), c.time);
    }
    EXPECT_EQ(completed, c.completed);
  }
  AnimationView still;
  // With a duration of 0 there is nothing to wrap around, and the time must stay 0.
  still.SetDocument(Stage({}, 0));
  still.Update(1);
  EXPECT_EQ(still.Time(), 0);
  AnimationView paused;
  // Autoplay is turned off before the document arrives, so playback does not begin and Update
  // leaves the time alone.
  paused.SetAutoPlay(false);
  paused.SetDocument(Stage({}));
  paused.Update(1);
  EXPECT_FALSE(paused.IsPlaying());
  EXPECT_EQ(paused.Time(), 0);
}

TEST(AnimationView, StageIsFittedAndCentred) {
  Fixture fixture;
  AnimationView view;
  view.SetRegistry(fixture.registry);
  view.SetDocument(Stage({SwatchLayer()}));
  // The height limits the scale to 300 / 300 = 1, leaving (800 - 400) / 2 = 200 pixels on either
  // side. The swatch therefore covers x 200 to 210, and x 5 lies in the empty margin.
  auto wide = Render(view, 800, 300);
  EXPECT_EQ(wide->ReadPixel(205, 5).Argb, 0xFFFF0000u);
  EXPECT_EQ(wide->ReadPixel(5, 5).Alpha(), 0);
  auto half = Render(view, 200, 300);  // scale 0.5, offset (0, 75)
  // At half size the swatch covers x 0 to 5 and y 75 to 80, so y 77 hits it and y 72 lies just
  // above the stage.
  EXPECT_EQ(half->ReadPixel(2, 77).Argb, 0xFFFF0000u);
  EXPECT_EQ(half->ReadPixel(2, 72).Alpha(), 0);
}

TEST(AnimationView, OpacityClampsFadesOrHidesALayerWithItsNestedLayers) {
  struct Case {
    float opacity;
    int alpha;
  } cases[] = {{1.5f, 255}, {0.5f, 127}, {-0.2f, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opacity);
    Fixture fixture;
    AnimationView view;
    view.SetRegistry(fixture.registry);
    auto outer = SwatchLayer({Constant("opacity", c.opacity)});
    auto inner = SwatchLayer({Constant("x", 100)});
    // The inner layer has no opacity track, so its alpha at x 105 can only come from the outer
    // layer. Half opacity gives 0.5 * 255 = 127.5, hence the tolerance of 1.
    outer.Layers = std::vector<AnimationLayer>{inner};
    view.SetDocument(Stage({outer}));
    auto surface = Render(view, 400, 300);
    EXPECT_NEAR(surface->ReadPixel(5, 5).Alpha(), c.alpha, 1);
    EXPECT_NEAR(surface->ReadPixel(105, 5).Alpha(), c.alpha, 1);
  }
}

TEST(AnimationView, HiddenLayersAndFailedElementsKeepTheirNestingRules) {
  Fixture fixture;
  AnimationView view;
  view.SetRegistry(fixture.registry);
  auto hidden = SwatchLayer();
  hidden.Hidden = true;
  hidden.Layers = std::vector<AnimationLayer>{SwatchLayer({Constant("x", 100)})};
  // An element that cannot be made does not remove its layer: the x track still shifts the nested
  // swatch to 200 to 210. A hidden layer, by contrast, takes its nested layers with it.
  AnimationLayer broken;
  broken.Element = MarkupNode{"NoSuchControl", std::nullopt, {}, {}, {}};
  broken.Tracks = std::vector<AnimationTrack>{Constant("x", 200)};
  broken.Layers = std::vector<AnimationLayer>{SwatchLayer()};
  view.SetDocument(Stage({hidden, broken}));
  auto surface = Render(view, 400, 300);
  EXPECT_EQ(surface->ReadPixel(105, 5).Alpha(), 0);
  EXPECT_EQ(surface->ReadPixel(5, 5).Alpha(), 0);
  EXPECT_EQ(surface->ReadPixel(205, 5).Argb, 0xFFFF0000u);
}

TEST(AnimationView, SizeTracksKeepTheTopLeftAndRotationTurnsAboutTheCentre) {
  Fixture sized(Rect{10, 20, 110, 60});
  AnimationView view;
  view.SetRegistry(sized.registry);
  view.SetDocument(Stage({SwatchLayer({Constant("width", 200)})}));
  Render(view, 400, 300);
  ASSERT_EQ(sized.made.size(), 1u);
  // Rect holds edges, not a size: width 200 moves the right edge to 10 + 200 = 210 and leaves the
  // other three alone.
  EXPECT_EQ(sized.made[0]->Bounds(), (Rect{10, 20, 210, 60}));

  Fixture turned(Rect{0, 0, 100, 50});
  view.SetRegistry(turned.registry);
  view.SetDocument(Stage({SwatchLayer({Constant("rotation", 90)})}));
  auto surface = Render(view, 400, 300);
  // The 100 by 50 swatch turns about (50, 25) and then covers x 25 to 75 and y -25 to 75. The
  // point (50, 70) is newly covered, while (90, 10) was covered before the turn.
  EXPECT_EQ(surface->ReadPixel(50, 70).Argb, 0xFFFF0000u);
  EXPECT_EQ(surface->ReadPixel(90, 10).Alpha(), 0);
}

TEST(AnimationView, PropertyTracksWriteEveryFrameAndTheLaterTrackWins) {
  auto registry = MarkupCatalog::CreateDefault();
  std::shared_ptr<tirsane::Label> label;
  registry->RegisterFactory("Caption", [&] {
    label = std::make_shared<tirsane::Label>();
    label->SetFontSize(14);
    return label;
  });
  AnimationView view;
  view.SetRegistry(registry);
  AnimationLayer layer;
  layer.Element = MarkupNode{"Caption", std::nullopt, {}, {}, {}};
  AnimationTrack grow;
  grow.Channel = "prop:FontSize";
  grow.Keys = {{0, 10, 0}, {2, 30, 0}};
  AnimationTrack unkeyed;
  unkeyed.Channel = "prop:GridRow";
  // Three tracks write GridRow, the second under a name in other case. They apply in list order,
  // so 3 and 5 are both overwritten by the last one.
  layer.Tracks = std::vector<AnimationTrack>{grow, Constant("prop:GridRow", 3), Constant("PROP:gridrow", 5),
                                             unkeyed, Constant("prop:Time", 1)};
  view.SetDocument(Stage({layer}));
  // The element already exists once the document is set, before any update or drawing.
  ASSERT_TRUE(label);
  view.Update(1);
  Render(view, 400, 300);
  // Time 1 is halfway between the keys at 0 and 2, so the size is halfway from 10 to 30, replacing
  // the 14 set by the factory.
  EXPECT_FLOAT_EQ(label->FontSize(), 20);
  // The unkeyed track writes the value the label had when it was bound: 0.
  EXPECT_EQ(label->GridRow(), 0);
  // Layer elements are not children of the view.
  EXPECT_TRUE(view.Children().empty());
  EXPECT_EQ(label->Parent(), nullptr);
}

}  // namespace
}  // namespace markup
