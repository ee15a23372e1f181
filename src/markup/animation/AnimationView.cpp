/*
 * Plays a layered animation inside an element's bounds. Update loads a changed source and moves
 * the playhead; OnDraw samples the tracks at that time, so drawing never advances the animation.
 * SetDocument turns the document's layers into a matching tree of LayerInstance, which keeps raw
 * pointers into the document, and that is why the two are replaced together. A failed load ends as
 * no document, and drawing then falls back to the placeholder.
 */
#include "markup/animation/AnimationView.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "base/Files.h"
#include "markup/animation/AnimationChannels.h"
#include "markup/documents/AnimationJson.h"
#include "markup/documents/FormDocument.h"
#include "markup/documents/MarkupException.h"
#include "markup/loader/ControlRegistry.h"
#include "markup/loader/Form.h"
#include "markup/loader/FormLoader.h"
#include "tirsane/animation/FrameRequests.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/PathEffect.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace markup {

namespace {

using tirsane::gfx::Rect;

bool Turns(float rotation, float scale) {
  return rotation != 0 || std::fabs(scale - 1) > 0.0001f;
}

}  // namespace

AnimationView::AnimationView() = default;
AnimationView::~AnimationView() = default;

void AnimationView::SetSource(std::string value) {
  CheckDrawThread();
  if (value == source_) return;
  source_ = std::move(value);
  // Forgetting the loaded source makes it differ from any text, so the next Update loads; several
  // changes between two updates cost one load.
  loadedSource_.reset();
}

void AnimationView::SetDocument(std::shared_ptr<const AnimationDocument> document) {
  CheckDrawThread();
  document_ = std::move(document);
  layers_.clear();
  time_ = 0;
  isPlaying_ = document_ != nullptr && autoPlay_;
  if (!document_) return;
  const FormLoader loader(registry_ ? registry_ : ControlRegistry::Default());
  // Iterates by reference: Build stores the layer's address, which has to be the one inside
  // document_ and not that of a loop copy.
  for (const auto& layer : document_->Layers) layers_.push_back(Build(layer, loader));
}

LayerInstance AnimationView::Build(const AnimationLayer& layer, const FormLoader& loader) const {
  LayerInstance instance;
  instance.Layer = &layer;
  if (layer.Element) {
    try {
      FormDocument document;
      document.Root = *layer.Element;
      const FormInstance form = loader.Load(document);
      instance.Element = form.Content();
      // The wrapping form is not used; the element leaves it so that it has no parent.
      if (form.GetForm().get() != instance.Element.get()) form.GetForm()->SetContent(nullptr);
      instance.BaseBounds = instance.Element->Bounds();
      if (layer.Tracks)
        for (const auto& track : *layer.Tracks) {
          std::string name;
          // Channels such as x or opacity are not property channels; DrawLayer looks those up by
          // name.
          if (!AnimationChannels::IsProperty(track.Channel, name)) continue;
          if (auto binding = AnimationChannels::Bind(*instance.Element, track.Channel))
            instance.Bindings.emplace_back(&track, std::move(*binding));
        }
    } catch (const MarkupException&) {
      // A markup error costs this layer only its element and bindings; its transform and child
      // layers still play.
      instance.Element.reset();
      instance.Bindings.clear();
    }
  }
  if (layer.Layers)
    for (const auto& child : *layer.Layers) instance.Children.push_back(Build(child, loader));
  return instance;
}

void AnimationView::LoadSource() {
  if (loadedSource_ == source_) return;
  // Recorded before the attempt, so a source that fails is tried once and not again on each
  // update.
  loadedSource_ = source_;
  if (source_.empty()) {
    layers_.clear();
    document_.reset();
    time_ = 0;
    isPlaying_ = false;
    return;
  }
  try {
    std::filesystem::path path(source_);
    if (!path.is_absolute()) {
      // The host's resolver goes first; no answer or an empty one falls back to the executable's
      // directory.
      std::optional<std::string> resolved;
      if (Scene() != nullptr && Scene()->ResolvePath()) resolved = Scene()->ResolvePath()(source_);
      path = resolved && !resolved->empty() ? std::filesystem::path(*resolved)
                                            : base::Files::ExecutableDirectory() / source_;
    }
    std::shared_ptr<const AnimationDocument> document;
    if (std::filesystem::is_regular_file(path))
      document =
          std::make_shared<AnimationDocument>(AnimationJson::Deserialize(base::Files::ReadAllText(path)));
    SetDocument(std::move(document));
  } catch (...) {
    // Whatever failed, the view shows that the source did not give an animation.
    SetDocument(nullptr);
  }
}

void AnimationView::Update(float elapsedSeconds) {
  LoadSource();
  if (isPlaying_ && document_ && document_->Duration > 0) {
    const float duration = document_->Duration;
    time_ += elapsedSeconds * speed_;
    if (time_ >= duration) {
      if (loop_) {
        // Keeps the overshoot: with a duration of 2, a playhead of 2.2 goes on at 0.2.
        time_ = std::fmod(time_, duration);
      } else {
        time_ = duration;
        // State is final before the event, so a handler reading Time or IsPlaying sees the end
        // position and a stopped view.
        isPlaying_ = false;
        completed_.Invoke();
      }
    } else if (time_ < 0) {
      // Backwards without Loop rests at the start but keeps playing.
      time_ = loop_ ? duration + time_ : 0;
    }
  }
  UiElement::Update(elapsedSeconds);
}

void AnimationView::OnDraw(tirsane::gfx::Canvas& canvas) {
  // Asks for another frame while playing; once playback stops, the view no longer asks.
  if (isPlaying_ && document_ && document_->Duration > 0) tirsane::FrameRequests::Next();
  if (!document_ || !(document_->Width > 0) || !(document_->Height > 0)) {
    DrawPlaceholder(canvas);
    return;
  }
  const Rect& b = Bounds();
  // The smaller ratio fits the whole stage: bounds of 200 by 100 and a stage of 100 by 100 give s
  // = 1, with 50 units free on the left and on the right.
  const float s = std::min(b.Width() / document_->Width, b.Height() / document_->Height);
  if (!(s > 0)) return;
  const float ox = b.Left + b.Width() * 0.5f - document_->Width * s * 0.5f;
  const float oy = b.Top + b.Height() * 0.5f - document_->Height * s * 0.5f;
  canvas.Save();
  canvas.ClipRect(b);
  canvas.Translate(ox, oy);
  canvas.Scale(s, s);
  for (auto& layer : layers_) DrawLayer(canvas, layer);
  canvas.Restore();
}

void AnimationView::DrawLayer(tirsane::gfx::Canvas& canvas, LayerInstance& instance) const {
  const AnimationLayer& layer = *instance.Layer;
  if (layer.Hidden) return;
  auto channel = [&](std::string_view name, float fallback) {
    const AnimationTrack* track = layer.Track(name);
    return track ? track->Evaluate(time_, fallback) : fallback;
  };
  const float x = channel("x", 0);
  const float y = channel("y", 0);
  const float scale = channel("scale", 1);
  const float rotation = channel("rotation", 0);
  const float opacity = std::clamp(channel("opacity", 1), 0.0f, 1.0f);
  // An invisible layer hides its children too, as they are drawn from here.
  if (!(opacity > 0)) return;
  // SaveLayer fades the element and its children as one picture; an opacity of 0.5 becomes alpha
  // 127. Either branch is closed by the one Restore at the end.
  if (opacity < 1)
    canvas.SaveLayer(static_cast<std::uint8_t>(opacity * 255));
  else
    canvas.Save();
  canvas.Translate(x, y);
  if (instance.Element) {
    const Rect& base = instance.BaseBounds;
    const float w = channel("width", base.Width());
    const float h = channel("height", base.Height());
    tirsane::UiElement& element = *instance.Element;
    // Bounds start again from the markup size unless a track sets them, so nothing adds up from
    // frame to frame.
    element.SetBounds({base.Left, base.Top, base.Left + w, base.Top + h});
    for (const auto& [track, binding] : instance.Bindings)
      AnimationChannels::Apply(element, binding, track->Evaluate(time_, binding.Authored));
    // Moves the pivot to the element's centre; a layer without an element turns about its own
    // origin instead.
    if (Turns(rotation, scale)) {
      const float cx = element.Bounds().MidX();
      const float cy = element.Bounds().MidY();
      canvas.Translate(cx, cy);
      canvas.Rotate(rotation);
      canvas.Scale(scale, scale);
      canvas.Translate(-cx, -cy);
    }
    // Layout follows the new bounds and bindings, since either may have changed what there is to
    // arrange.
    element.Layout();
    element.Draw(canvas);
  } else if (Turns(rotation, scale)) {
    canvas.Rotate(rotation);
    canvas.Scale(scale, scale);
  }
  // Children draw before Restore and so inherit this layer's offset, turn, scale and opacity.
  for (auto& child : instance.Children) DrawLayer(canvas, child);
  canvas.Restore();
}

void AnimationView::DrawPlaceholder(tirsane::gfx::Canvas& canvas) const {
  const auto theme = tirsane::Theme::Current();
  auto paint = tirsane::gfx::StrokePaint(theme->Colors.Border, 1.5f);
  paint.PathEffect = tirsane::gfx::PathEffect::CreateDash({6, 4}, 0);
  canvas.DrawRoundRect(Bounds(), 8, 8, paint);
  paint.Style = tirsane::gfx::PaintStyle::Fill;
  paint.PathEffect.reset();
  paint.Color = theme->Colors.TextMuted;
  const std::string text = source_.empty() ? "no animation" : "animation not found: " + source_;
  canvas.DrawText(text, Bounds().MidX(), Bounds().MidY(), tirsane::gfx::TextAlign::Center,
                  theme->Typography.Font(12), paint);
}

}  // namespace markup
