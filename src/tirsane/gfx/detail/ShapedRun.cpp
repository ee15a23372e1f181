#include "tirsane/gfx/detail/ShapedRun.h"

#include <hb.h>
#include <pthread.h>

#include "tirsane/gfx/Typeface.h"
#include "tirsane/gfx/detail/TypefaceImpl.h"

namespace tirsane::gfx::detail {

namespace {

// This thread's shaping buffer, destroyed when the thread ends (pool workers beyond the start-now limit
// end when idle). A thread-specific key rather than a thread_local with a destructor: registering that
// destructor on a thread's first shape waits for the dynamic loader's lock, which a library loading on
// another thread holds for milliseconds.
hb_buffer_t* ThisThreadsBuffer() {
  static const pthread_key_t key = [] {
    pthread_key_t made;
    pthread_key_create(&made, [](void* buffer) { hb_buffer_destroy(static_cast<hb_buffer_t*>(buffer)); });
    return made;
  }();
  thread_local hb_buffer_t* buffer = nullptr;
  if (!buffer) {
    buffer = hb_buffer_create();
    pthread_setspecific(key, buffer);
  }
  return buffer;
}

}  // namespace

std::shared_ptr<const ShapedRun> ShapedRun::Shape(const Typeface& typeface, std::string_view text) {
  TypefaceImpl& impl = typeface.Impl();
  auto result = std::make_shared<ShapedRun>();
  ShapedRun& run = *result;
  run.typeface_ = &typeface;
  if (text.empty()) return result;
  hb_buffer_t* buffer = ThisThreadsBuffer();
  hb_buffer_clear_contents(buffer);
  hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
  hb_buffer_guess_segment_properties(buffer);
  {
    // The first use of a table reads it through FreeType; serialise with other users of the face.
    std::lock_guard lock(impl.Mutex);
    hb_shape(impl.HbFont, buffer, nullptr, 0);
  }
  unsigned count = 0;
  hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
  float em = static_cast<float>(impl.UnitsPerEm);
  run.Glyphs.resize(count);
  run.X.resize(count);
  run.Y.resize(count);
  int32_t pen = 0;
  for (unsigned i = 0; i < count; ++i) {
    run.Glyphs[i] = info[i].codepoint;
    run.X[i] = static_cast<float>(pen + pos[i].x_offset) / em;
    run.Y[i] = -static_cast<float>(pos[i].y_offset) / em;
    pen += pos[i].x_advance;
  }
  run.Advance = static_cast<float>(pen) / em;
  return result;
}

Rect ShapedRun::InkBounds() const {
  std::call_once(inkOnce_, [this] {
    if (!typeface_) return;
    TypefaceImpl& impl = typeface_->Impl();
    float em = static_cast<float>(impl.UnitsPerEm);
    std::lock_guard lock(impl.Mutex);
    for (size_t i = 0; i < Glyphs.size(); ++i) {
      auto [known, unread] = impl.GlyphExtents.try_emplace(Glyphs[i]);
      if (unread && !hb_font_get_glyph_extents(impl.HbFont, Glyphs[i], &known->second)) known->second = {};
      const hb_glyph_extents_t& ext = known->second;
      if (ext.width != 0 && ext.height != 0) {
        Rect glyph =
            Rect::FromLTRB(static_cast<float>(ext.x_bearing) / em, -static_cast<float>(ext.y_bearing) / em,
                           static_cast<float>(ext.x_bearing + ext.width) / em,
                           -static_cast<float>(ext.y_bearing + ext.height) / em)
                .Sorted()
                .Offset(X[i], Y[i]);
        ink_ = ink_.Union(glyph);
      }
    }
  });
  return ink_;
}

}  // namespace tirsane::gfx::detail
