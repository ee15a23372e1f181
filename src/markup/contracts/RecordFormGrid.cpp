/*
 * Computes section widths and column counts from a geometry that is loaded once and shared between
 * threads. Read takes it from the pixel columns, whose number becomes MaxColumns, and Current
 * keeps either that result or the failure.
 */
#include "markup/contracts/RecordFormGrid.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <string>

#include "base/Exceptions.h"
#include "base/RoundTrip.h"

namespace markup {

float RecordFormGrid::Geometry::SpanWidth(std::int32_t span) const {
  // The inner max keeps the upper bound at 1 or more, as std::clamp is undefined when the bounds
  // cross.
  const std::int32_t n = std::clamp(span, 1, std::max(MaxColumns, 1));
  return ColumnWidth * static_cast<float>(n) + Gap * static_cast<float>(n - 1);
}

std::int32_t RecordFormGrid::Geometry::ColumnsFor(float width) const {
  // Goes from widest to narrowest, so the first fit is the largest. With columns of 300 and a gap
  // of 20, two need 620 + 32 = 652; below that the answer is 1, even if one column does not fit.
  for (std::int32_t n = MaxColumns; n >= 2; --n)
    if (width >= SpanWidth(n) + 32) return n;
  return 1;
}

RecordFormGrid::Geometry RecordFormGrid::Read(const std::vector<tirsane::GridLength>& columns, float gap) {
  std::vector<float> fixed;
  for (const auto& column : columns)
    if (column.Type == tirsane::GridUnitType::Pixel) fixed.push_back(column.Value);
  if (fixed.empty())
    throw base::InvalidOperationException("entity-main-form states no fixed section column.");
  if (std::any_of(fixed.begin(), fixed.end(), [&](float width) { return width != fixed.front(); })) {
    std::string widths;
    for (float width : fixed) widths += (widths.empty() ? "" : ", ") + base::FormatRoundTrip(width);
    throw base::InvalidOperationException("entity-main-form's section columns disagree (" + widths +
                                          "); a record's column is one number.");
  }
  return Geometry{fixed.front(), gap, static_cast<std::int32_t>(fixed.size())};
}

const RecordFormGrid::Geometry& RecordFormGrid::Current() {
  static std::once_flag once;
  static Geometry geometry;
  static std::exception_ptr failure;
  // call_once would run again after a throw; the failure is kept instead, so every caller sees it.
  std::call_once(once, [] {
    try {
      geometry = Load();
    } catch (...) {
      failure = std::current_exception();
    }
  });
  if (failure) std::rethrow_exception(failure);
  return geometry;
}

}  // namespace markup
