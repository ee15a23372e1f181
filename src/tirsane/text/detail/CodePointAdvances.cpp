/*
 * Measures a code point once at size 1 and multiplies the stored width by the font's real size on
 * each call. The constructor picks the table by typeface id, and Advance fills it as code points
 * turn up.
 */
#include "tirsane/text/detail/CodePointAdvances.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Utf16.h"

namespace tirsane::detail {

struct CodePointAdvanceTable {
  // NaN marks a slot not yet measured, since 0 is a real advance.
  std::vector<float> Basic = std::vector<float>(0x10000, std::numeric_limits<float>::quiet_NaN());
  std::unordered_map<char32_t, float> Supplementary;
};

namespace {

float MeasureUnit(const gfx::Font& unit, char32_t codePoint) {
  std::string text;
  base::AppendUtf8(text, codePoint);
  return unit.MeasureText(text);
}

}  // namespace

CodePointAdvances::CodePointAdvances(const gfx::Font& font) : unit_(font), size_(font.Size()) {
  static std::unordered_map<std::uint32_t, std::unique_ptr<CodePointAdvanceTable>> tables;
  // Fonts without a typeface share key 0. Entries are never erased, so the raw table_ pointer
  // stays valid.
  auto& slot = tables[font.Typeface() ? font.Typeface()->UniqueId() : 0];
  if (!slot) slot = std::make_unique<CodePointAdvanceTable>();
  table_ = slot.get();
  unit_.SetSize(1);
}

float CodePointAdvances::Advance(char32_t codePoint) {
  if (codePoint < 0x10000) {
    float& advance = table_->Basic[codePoint];
    if (std::isnan(advance)) advance = MeasureUnit(unit_, codePoint);
    return advance * size_;
  }
  auto [it, added] = table_->Supplementary.try_emplace(codePoint, 0.0f);
  if (added) it->second = MeasureUnit(unit_, codePoint);
  return it->second * size_;
}

}  // namespace tirsane::detail
