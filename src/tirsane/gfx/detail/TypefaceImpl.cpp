/*
 * Opens a font from a path or from bytes and derives the rest from that one FreeType face: the
 * Cairo face, the HarfBuzz font, the rasteriser's own size, the style and the per-em metrics. Both
 * open functions create the face under the library's mutex and then call Finish, which fills in
 * every other field. The face is reference counted: the typeface, Cairo's holder and HarfBuzz each
 * own a reference, so they may let go at different times.
 */
#include "tirsane/gfx/detail/TypefaceImpl.h"

#include <atomic>

#include <fontconfig/fcfreetype.h>
#include <fontconfig/fontconfig.h>
#include <hb-ft.h>
#include <hb-ot.h>
#include FT_SIZES_H

#include <fmt/format.h>

#include "base/Exceptions.h"
#include "tirsane/gfx/detail/FontconfigStyle.h"
#include "tirsane/gfx/detail/FreeTypeLibrary.h"

namespace tirsane::gfx::detail {
namespace {

// The first typeface gets 1, which keeps it apart from the field's default of 0.
std::atomic<uint32_t> nextId{1};
// Cairo tells user data apart by the key's address; its content is never read.
cairo_user_data_key_t faceKey;

// What Cairo's font face keeps alive: a reference to the FreeType face and the bytes under it.
struct CairoFaceHolder {
  FT_Face Face;
  // Null for a font opened by path. FreeType does not copy memory fonts, so their bytes must be
  // held.
  std::shared_ptr<std::vector<uint8_t>> Data;
};

// Cairo calls this when its font face dies, which can be after the TypefaceImpl is gone, because
// scaled fonts hold the face too.
void ReleaseCairoFace(void* p) {
  auto* holder = static_cast<CairoFaceHolder*>(p);
  {
    std::lock_guard lock(FreeTypeLibrary::Instance().Mutex());
    FT_Done_Face(holder->Face);
  }
  delete holder;
}

}  // namespace

std::unique_ptr<TypefaceImpl> TypefaceImpl::OpenFile(const std::string& path, int index) {
  auto& library = FreeTypeLibrary::Instance();
  std::unique_ptr<TypefaceImpl> impl(new TypefaceImpl());
  {
    std::lock_guard lock(library.Mutex());
    if (FT_New_Face(library.Handle(), path.c_str(), index, &impl->Face) != 0) {
      // The destructor runs as the exception unwinds, and a null Face makes it skip FT_Done_Face.
      impl->Face = nullptr;
      throw base::IOException(fmt::format("The font file '{}' could not be opened.", path));
    }
  }
  impl->Finish(path, index, nullptr);
  return impl;
}

std::unique_ptr<TypefaceImpl> TypefaceImpl::OpenData(std::span<const uint8_t> data, int index) {
  auto& library = FreeTypeLibrary::Instance();
  // A copy, so the caller's span may go as soon as this returns.
  auto bytes = std::make_shared<std::vector<uint8_t>>(data.begin(), data.end());
  std::unique_ptr<TypefaceImpl> impl(new TypefaceImpl());
  {
    std::lock_guard lock(library.Mutex());
    if (bytes->empty() || FT_New_Memory_Face(library.Handle(), bytes->data(),
                                             static_cast<FT_Long>(bytes->size()), index, &impl->Face) != 0) {
      impl->Face = nullptr;
      throw base::ArgumentException("The data is not a font FreeType can read.", "data");
    }
  }
  impl->Finish("", index, std::move(bytes));
  return impl;
}

void TypefaceImpl::Finish(const std::string& path, int index, std::shared_ptr<std::vector<uint8_t>> data) {
  Id = nextId.fetch_add(1);
  HasColor = FT_HAS_COLOR(Face);
  Scalable = FT_IS_SCALABLE(Face);

  // This reference belongs to the holder below and is given back by ReleaseCairoFace.
  FT_Reference_Face(Face);
  CairoFace = cairo_ft_font_face_create_for_ft_face(Face, HasColor ? FT_LOAD_COLOR : 0);
  auto* holder = new CairoFaceHolder{Face, data};
  if (cairo_font_face_set_user_data(CairoFace, &faceKey, holder, ReleaseCairoFace) != CAIRO_STATUS_SUCCESS) {
    // Cairo releases only data it accepted, so a refused holder is freed here.
    ReleaseCairoFace(holder);
  }

  hb_face_t* hbFace = hb_ft_face_create_referenced(Face);
  UnitsPerEm = static_cast<int>(hb_face_get_upem(hbFace));
  if (UnitsPerEm <= 0) UnitsPerEm = 1000;
  HbFont = hb_font_create(hbFace);
  hb_face_destroy(hbFace);
  // HarfBuzz's own OpenType functions read unhinted design-unit advances: layout stays fractional.
  hb_ot_font_set_funcs(HbFont);
  // Positions now come out in design units: an ascender of 1900 in a 2048-unit font reads 1900,
  // and metric makes it 0.93.
  hb_font_set_scale(HbFont, UnitsPerEm, UnitsPerEm);

  {
    std::lock_guard lock(FreeTypeLibrary::Instance().Mutex());
    if (FT_New_Size(Face, &RasterSize) != 0) RasterSize = nullptr;
  }

  float em = static_cast<float>(UnitsPerEm);
  auto metric = [&](hb_ot_metrics_tag_t tag) {
    hb_position_t v = 0;
    hb_ot_metrics_get_position_with_fallback(HbFont, tag, &v);
    return static_cast<float>(v) / em;
  };
  // OpenType measures upwards and these fields downwards, hence the sign: 0.93 is stored as -0.93.
  Ascent = -metric(HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER);
  Descent = -metric(HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER);
  Leading = metric(HB_OT_METRICS_TAG_HORIZONTAL_LINE_GAP);
  CapHeight = metric(HB_OT_METRICS_TAG_CAP_HEIGHT);
  XHeight = metric(HB_OT_METRICS_TAG_X_HEIGHT);
  UnderlinePosition = -metric(HB_OT_METRICS_TAG_UNDERLINE_OFFSET);
  UnderlineThickness = metric(HB_OT_METRICS_TAG_UNDERLINE_SIZE);
  if (Scalable && Face->bbox.yMax > Face->bbox.yMin) {
    Top = -static_cast<float>(Face->bbox.yMax) / static_cast<float>(Face->units_per_EM);
    Bottom = -static_cast<float>(Face->bbox.yMin) / static_cast<float>(Face->units_per_EM);
  } else {
    Top = Ascent, Bottom = Descent;
  }

  FixedPitch = FT_IS_FIXED_WIDTH(Face);
  Family = Face->family_name ? Face->family_name : "";
  Style = FontStyle{};
  if (Face->style_flags & FT_STYLE_FLAG_BOLD) Style.Weight = 700;
  if (Face->style_flags & FT_STYLE_FLAG_ITALIC) Style.Slant = FontSlant::Italic;
  // Fontconfig reads the typographic family ("Inter", not "Inter Semi Bold") and the OS/2 weight and width.
  if (FcPattern* pattern = FcFreeTypeQueryFace(Face, reinterpret_cast<const FcChar8*>(path.c_str()),
                                               static_cast<unsigned>(index), nullptr)) {
    FcChar8* family = nullptr;
    if (FcPatternGetString(pattern, FC_FAMILY, 0, &family) == FcResultMatch) {
      // The string belongs to the pattern, so it is copied before the pattern is destroyed.
      Family = reinterpret_cast<const char*>(family);
    }
    Style = StyleFromPattern(pattern, Style);
    int spacing = 0;
    if (FcPatternGetInteger(pattern, FC_SPACING, 0, &spacing) == FcResultMatch && spacing >= FC_MONO) {
      FixedPitch = true;
    }
    FcPatternDestroy(pattern);
  }
}

TypefaceImpl::~TypefaceImpl() {
  if (HbFont) hb_font_destroy(HbFont);
  if (CairoFace) cairo_font_face_destroy(CairoFace);
  // Null after a failed open. FT_Done_Face also frees the face's sizes, RasterSize among them.
  if (Face) {
    std::lock_guard lock(FreeTypeLibrary::Instance().Mutex());
    FT_Done_Face(Face);
  }
}

}  // namespace tirsane::gfx::detail
