#pragma once

#include "tirsane/gfx/Font.h"

namespace tirsane::detail {

struct CodePointAdvanceTable;

// The advance of one code point measured on its own, remembered per typeface for the life of the
// process, so that wrapping a long text walks a table instead of shaping thousands of single
// characters. Frame thread only.
class CodePointAdvances {
 public:
  explicit CodePointAdvances(const gfx::Font& font);

  float Advance(char32_t codePoint);

 private:
  CodePointAdvanceTable* table_;
  // The font at size 1: shaped runs do not depend on the size, so one table serves every size.
  gfx::Font unit_;
  float size_;
};

}  // namespace tirsane::detail
