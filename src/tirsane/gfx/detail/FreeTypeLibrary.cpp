#include "tirsane/gfx/detail/FreeTypeLibrary.h"

#include "base/Exceptions.h"

namespace tirsane::gfx::detail {

FreeTypeLibrary& FreeTypeLibrary::Instance() {
  // Never destroyed: faces may be released by Cairo's caches during exit.
  static auto* instance = new FreeTypeLibrary();
  return *instance;
}

FreeTypeLibrary::FreeTypeLibrary() {
  if (FT_Init_FreeType(&library_) != 0) throw base::InvalidOperationException("FreeType could not start.");
}

}  // namespace tirsane::gfx::detail
