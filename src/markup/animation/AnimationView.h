#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "markup/animation/LayerInstance.h"
#include "markup/documents/AnimationDocument.h"
#include "markup/loader/IFormIsland.h"
#include "markup/loader/IRegistryUser.h"
#include "tirsane/scene/UiElement.h"

namespace markup {

class ControlRegistry;
class FormLoader;

// Plays an animation document: loads it from Source on the update after the path changes, inflates
// each layer's markup element, advances the playhead by the frame time and draws the stage fitted
// and centred in the bounds. Without a usable document it draws a placeholder naming the source.
class AnimationView : public tirsane::UiElement, public IRegistryUser, public IFormIsland {
 public:
  AnimationView();
  ~AnimationView() override;

  const std::string& Source() const { return source_; }
  // A different text is loaded at the next update; the same text changes nothing.
  void SetSource(std::string value);
  const std::shared_ptr<const AnimationDocument>& Document() const { return document_; }
  // Rebuilds the layers, rewinds to 0 and plays when AutoPlay. Failures other than a layer's own
  // markup errors pass to the caller.
  void SetDocument(std::shared_ptr<const AnimationDocument> document);
  // None inflates through ControlRegistry::Default(). Read at every rebuild: set it first.
  const std::shared_ptr<const ControlRegistry>& Registry() const { return registry_; }
  void SetRegistry(std::shared_ptr<const ControlRegistry> value) override {
    Assign(registry_, std::move(value));
  }
  bool AutoPlay() const { return autoPlay_; }
  void SetAutoPlay(bool value) { Assign(autoPlay_, value); }
  bool Loop() const { return loop_; }
  void SetLoop(bool value) { Assign(loop_, value); }
  // Negative plays backwards.
  float Speed() const { return speed_; }
  void SetSpeed(float value) { Assign(speed_, value); }
  // The playhead in seconds.
  float Time() const { return time_; }
  bool IsPlaying() const { return isPlaying_; }
  bool HasAnimation() const override { return document_ != nullptr || !source_.empty(); }
  // A pass ended without Loop.
  base::Event<>& Completed() { return completed_; }

  void Update(float elapsedSeconds) override;
  void OnDraw(tirsane::gfx::Canvas& canvas) override;

 private:
  void LoadSource();
  LayerInstance Build(const AnimationLayer& layer, const FormLoader& loader) const;
  void DrawLayer(tirsane::gfx::Canvas& canvas, LayerInstance& instance) const;
  void DrawPlaceholder(tirsane::gfx::Canvas& canvas) const;

  std::string source_;
  // The source last acted on; none once Source changed, so the next update loads it.
  std::optional<std::string> loadedSource_ = std::string();
  std::shared_ptr<const AnimationDocument> document_;
  std::shared_ptr<const ControlRegistry> registry_;
  bool autoPlay_ = true;
  bool loop_ = true;
  float speed_ = 1;
  float time_ = 0;
  bool isPlaying_ = false;
  base::Event<> completed_;
  std::vector<LayerInstance> layers_;
};

}  // namespace markup
