/*
 * Collects what a recording canvas draws into separate lists, stamping runs and covers with the
 * current layer and one shared running order, so a reader can tell which was painted later. Drop
 * and Folded find the recorder through the canvas and do nothing when it has none. Two
 * process-wide counters, apart from any instance, hold the live recorders and the runs that went
 * unrecorded.
 */
#include "tirsane/gfx/DrawRecorder.h"

#include <atomic>
#include <utility>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/detail/CanvasImpl.h"

namespace tirsane::gfx {
namespace {

// Relaxed order is enough for both counters: no other data is published through them.
std::atomic<int> live{0};
std::atomic<std::int64_t> unseen{0};

}  // namespace

DrawRecorder::DrawRecorder() {
  live.fetch_add(1, std::memory_order_relaxed);
}

DrawRecorder::~DrawRecorder() {
  live.fetch_sub(1, std::memory_order_relaxed);
}

bool DrawRecorder::AnyLive() {
  return live.load(std::memory_order_relaxed) > 0;
}

void DrawRecorder::CountUnseen() {
  unseen.fetch_add(1, std::memory_order_relaxed);
}

std::int64_t DrawRecorder::UnseenCount() {
  return unseen.load(std::memory_order_relaxed);
}

void DrawRecorder::BeginLayer(std::string name, const Rect& bounds) {
  layers_.push_back({std::move(name), bounds});
}

void DrawRecorder::AddRun(Run run) {
  // The layer is the number of layers begun so far: 0 means before any BeginLayer, and n belongs
  // to layers_[n - 1].
  run.Layer = CurrentLayer();
  run.Order = order_++;
  runs_.push_back(std::move(run));
}

void DrawRecorder::AddCover(const Rect& box) {
  // Returning here leaves order_ untouched, so an empty box uses up no number.
  if (box.IsEmpty()) return;
  covers_.push_back({box, CurrentLayer(), order_++, overlaying_});
}

void DrawRecorder::Drop(const Canvas& canvas, std::string_view caption, const Rect& box) {
  DrawRecorder* recorder = canvas.Recorder();
  if (!recorder || caption.empty()) return;
  const detail::CanvasImpl& impl = canvas.Impl();
  recorder->dropped_.push_back({std::string(caption), canvas.TotalMatrix().MapRect(box.Sorted()),
                                impl.Cutting, impl.Scrolled, recorder->CurrentLayer()});
}

void DrawRecorder::Folded(const Canvas& canvas, std::string_view pane, const Rect& control) {
  DrawRecorder* recorder = canvas.Recorder();
  if (!recorder) return;
  const detail::CanvasImpl& impl = canvas.Impl();
  const Rect shown = control.IsEmpty() ? Rect{} : canvas.TotalMatrix().MapRect(control.Sorted());
  recorder->folds_.push_back({std::string(pane), shown, impl.Cutting, impl.Scrolled});
}

void DrawRecorder::Clear() {
  runs_.clear();
  covers_.clear();
  layers_.clear();
  dropped_.clear();
  folds_.clear();
  order_ = 0;
  overlaying_ = false;
}

}  // namespace tirsane::gfx
