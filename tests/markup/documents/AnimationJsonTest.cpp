/*
 * Checks how animation JSON is read into layers, tracks and keys, and how a track turns its keys
 * into a value at a given time. Reading is lenient about member case, missing members and null
 * lists, but refuses wrong types with a JsonException. The evaluation tests build tracks directly,
 * so they do not depend on the reader.
 */
#include "markup/documents/AnimationJson.h"

#include <gtest/gtest.h>

#include <string>

#include "base/JsonException.h"

namespace markup {
namespace {

// Returns the refusal's message, or "(read)" when the text was accepted. Only JsonException is
// caught; another exception type escapes and fails the test.
std::string Failure(const std::string& json) {
  try {
    AnimationJson::Deserialize(json);
  } catch (const base::JsonException& e) {
    return e.Message();
  }
  return "(read)";
}

// Keys are written as time, value, easing, so {1, 10, 0} means value 10 at time 1.
AnimationTrack Track(std::initializer_list<AnimationKey> keys) {
  AnimationTrack track;
  track.Keys = keys;
  return track;
}

// A key stores its easing as a plain integer, which lets it hold numbers that no enum member has;
// expected values need this cast.
constexpr auto Ease = [](AnimationEasing e) { return static_cast<std::int32_t>(e); };

TEST(AnimationJson, EmptyObjectKeepsTheDefaultsAndNullIsNoAnimation) {
  const auto document = AnimationJson::Deserialize("{}");
  EXPECT_EQ(document.Version, 1);
  EXPECT_EQ(document.Duration, 2);
  EXPECT_EQ(document.Width, 400);
  EXPECT_EQ(document.Height, 300);
  EXPECT_TRUE(document.Layers.empty());
  EXPECT_EQ(Failure("null"), "The document is not an animation.");
  // Member names match in any case, and a null layer list is accepted where a null document is
  // refused.
  EXPECT_EQ(AnimationJson::Deserialize(R"({"Duration": 5, "layers": null})").Duration, 5);
}

TEST(AnimationJson, ReadsLayersTracksKeysAndElements) {
  const auto document = AnimationJson::Deserialize(R"({
    "version": 3, "width": 800, "height": 600,
    "layers": [
      {"name": "logo", "hidden": false, "locked": true,
       "element": {"type": "Label", "properties": {"text": "Hi"}},
       "tracks": [{"channel": "x", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 2, "easing": "linear"}]}],
       "layers": [{"name": "inner", "tracks": null}]},
      null,
      {"hidden": true, "element": null}
    ]})");
  EXPECT_EQ(document.Version, 3);
  // The null entry among the three layers is skipped, so the layer without a name sits at index 1.
  ASSERT_EQ(document.Layers.size(), 2u);
  const AnimationLayer& logo = document.Layers[0];
  EXPECT_EQ(logo.Name, "logo");
  EXPECT_TRUE(logo.Locked);
  ASSERT_TRUE(logo.Element);
  EXPECT_EQ(logo.Element->Type, "Label");
  ASSERT_TRUE(logo.Tracks);
  ASSERT_EQ(logo.Tracks->front().Keys.size(), 2u);
  // The first key names no easing and gets EaseInOut.
  EXPECT_EQ(logo.Tracks->front().Keys[0].Easing, Ease(AnimationEasing::EaseInOut));
  EXPECT_EQ(logo.Tracks->front().Keys[1].Easing, Ease(AnimationEasing::Linear));
  ASSERT_TRUE(logo.Layers);
  // The inner layer's tracks are null, and looking up a channel there gives a null pointer instead
  // of failing.
  EXPECT_EQ(logo.Layers->front().Track("x"), nullptr);
  EXPECT_TRUE(document.Layers[1].Hidden);
  EXPECT_FALSE(document.Layers[1].Element);
}

// Numbers are taken as they are, even 7, which has no name; an unknown name such as "bounce" is
// refused in the next test.
TEST(AnimationJson, EasingsReadByNameInAnyCaseOrByNumber) {
  struct Case {
    const char* easing;
    std::int32_t expected;
  } cases[] = {
      {R"("EASEIN")", 1}, {R"("easein")", 1}, {R"("easeIn")", 1}, {"2", 2}, {R"("EaseInOut")", 3}, {"7", 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.easing);
    const auto document = AnimationJson::Deserialize(
        std::string(R"({"layers": [{"tracks": [{"keys": [{"easing": )") + c.easing + "}]}]}]}");
    EXPECT_EQ((*document.Layers[0].Tracks)[0].Keys[0].Easing, c.expected);
  }
}

// Null is refused for numbers and booleans, unlike for lists. An element must have a type, and the
// root must be an object.
TEST(AnimationJson, RefusesWhatIsNotTheFormat) {
  for (const char* json : {
           R"({"layers": [{"tracks": [{"keys": [{"easing": "bounce"}]}]}]})",
           R"({"layers": [{"tracks": [{"keys": [{"easing": 1.5}]}]}]})",
           R"({"duration": "2"})",
           R"({"duration": null})",
           R"({"version": 1.5})",
           R"({"layers": [{"hidden": null}]})",
           R"({"layers": [{"tracks": [{"keys": [{"time": null}]}]}]})",
           R"({"layers": [{"element": {"name": "no type"}}]})",
           R"({"width": 1,})",
           "[]",
       }) {
    SCOPED_TRACE(json);
    EXPECT_NE(Failure(json), "(read)");
  }
  // Extreme nesting must end in a JsonException; a reader that recursed without a limit could
  // exhaust the stack and end the test process.
  EXPECT_NE(Failure(std::string(100000, '[') + std::string(100000, ']')), "(read)");
}

// The segment runs from 0 to 10, so a quarter of the way Linear gives 2.5, EaseIn 10 × 0.25² =
// 0.625, EaseOut 10 × (1 − 0.75²) = 4.375 and EaseInOut 10 × (3 × 0.25² − 2 × 0.25³) = 1.5625. The
// easing comes from the key that starts the segment; the second key's EaseIn has no effect.
// Outside the keys the nearest end value holds, and the fallback of -1 is not used.
TEST(AnimationTrack, EvaluatesEachEasingBetweenTwoKeys) {
  struct Case {
    AnimationEasing easing;
    float at025;
  } cases[] = {{AnimationEasing::Linear, 2.5f},
               {AnimationEasing::EaseIn, 0.625f},
               {AnimationEasing::EaseOut, 4.375f},
               {AnimationEasing::EaseInOut, 1.5625f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.easing));
    const auto track = Track({{0, 0, Ease(c.easing)}, {1, 10, Ease(AnimationEasing::EaseIn)}});
    EXPECT_FLOAT_EQ(track.Evaluate(0.25f, -1), c.at025);
    EXPECT_EQ(track.Evaluate(0, -1), 0);
    EXPECT_EQ(track.Evaluate(-3, -1), 0);
    EXPECT_EQ(track.Evaluate(1, -1), 10);
    EXPECT_EQ(track.Evaluate(9, -1), 10);
  }
  // An easing no member has shapes its segment like Linear.
  EXPECT_FLOAT_EQ(Track({{0, 0, 42}, {1, 10, 0}}).Evaluate(0.25f, -1), 2.5f);
}

// At time 1 the earlier of the two equal keys wins and gives 5. Just after it the later key takes
// over, so time 1.5 lies halfway between 10 and 20 and gives 15. The fallback is returned only for
// a track without keys; a single key holds its value on both sides.
TEST(AnimationTrack, EqualTimesMakeAStepAndMissingKeysTheFallback) {
  const auto step = Track({{0, 0, 0}, {1, 5, 0}, {1, 10, 0}, {2, 20, 0}});
  EXPECT_FLOAT_EQ(step.Evaluate(1, -1), 5);
  EXPECT_FLOAT_EQ(step.Evaluate(1.5f, -1), 15);
  EXPECT_EQ(Track({}).Evaluate(3, 7), 7);
  EXPECT_EQ(Track({{2, 4, 0}}).Evaluate(-5, 7), 4);
  EXPECT_EQ(Track({{2, 4, 0}}).Evaluate(5, 7), 4);
}

TEST(AnimationLayer, TrackLookupIgnoresCaseAndTakesTheFirst) {
  AnimationLayer layer;
  EXPECT_EQ(layer.Track("x"), nullptr);
  // The list is optional and must be filled before the channels below can be set.
  layer.Tracks = std::vector<AnimationTrack>{Track({{0, 1, 0}}), Track({{0, 2, 0}})};
  (*layer.Tracks)[0].Channel = "x";
  (*layer.Tracks)[1].Channel = "x";
  ASSERT_NE(layer.Track("X"), nullptr);
  // Both tracks are on channel x; the value 1 shows that the first was found, since the second
  // would give 2.
  EXPECT_EQ(layer.Track("X")->Evaluate(0, 0), 1);
  EXPECT_EQ(layer.Track("y"), nullptr);
}

}  // namespace
}  // namespace markup
