#pragma once

#include <mutex>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace tirsane::gfx::detail {

// The process's FreeType library. Creating and releasing faces must hold Mutex().
class FreeTypeLibrary {
 public:
  static FreeTypeLibrary& Instance();
  FT_Library Handle() const { return library_; }
  std::mutex& Mutex() { return mutex_; }

 private:
  FreeTypeLibrary();
  FT_Library library_ = nullptr;
  std::mutex mutex_;
};

}  // namespace tirsane::gfx::detail
