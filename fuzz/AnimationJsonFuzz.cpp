// Reads arbitrary bytes as an animation document. Text that is not an animation may fail only with the
// JSON layer's error; a document that reads evaluates every track at its ends and in between.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/JsonException.h"
#include "markup/documents/AnimationJson.h"

namespace {

void Visit(const std::vector<markup::AnimationLayer>& layers, float duration) {
  for (const auto& layer : layers) {
    if (layer.Tracks)
      for (const auto& track : *layer.Tracks) {
        const float fallback = 7;
        const float none = track.Evaluate(0, fallback);
        if (track.Keys.empty() && none != fallback) std::abort();
        for (float t : {-1.0f, 0.0f, duration * 0.5f, duration, duration + 1})
          (void)track.Evaluate(t, fallback);
        (void)layer.Track(track.Channel);
      }
    if (layer.Layers) Visit(*layer.Layers, duration);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  markup::AnimationDocument document;
  try {
    document = markup::AnimationJson::Deserialize(text);
  } catch (const base::JsonException&) {
    return 0;
  }
  Visit(document.Layers, std::isfinite(document.Duration) ? document.Duration : 1);
  return 0;
}
