#include "tirsane/gfx/DrawRecorder.h"

#include <utility>

namespace tirsane::gfx {

void DrawRecorder::BeginLayer(std::string name, const Rect& bounds) {
  layers_.push_back({std::move(name), bounds});
}

void DrawRecorder::AddRun(Run run) {
  run.Layer = CurrentLayer();
  run.Order = order_++;
  runs_.push_back(std::move(run));
}

void DrawRecorder::AddCover(const Rect& box) {
  if (box.IsEmpty()) return;
  covers_.push_back({box, CurrentLayer(), order_++, overlaying_});
}

void DrawRecorder::Clear() {
  runs_.clear();
  covers_.clear();
  layers_.clear();
  order_ = 0;
  overlaying_ = false;
}

}  // namespace tirsane::gfx
