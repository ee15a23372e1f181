#pragma once

#include <cstdint>
#include <vector>

#include "tirsane/layout/GridLength.h"

namespace markup {

struct PatternDocument;

// The section geometry of record forms: one section column's width, the gap between sections and the
// most columns a record body flows into, read once from the record-form page pattern's fixed
// columns. Every record form, contract reader and row dialog measures against these numbers.
class RecordFormGrid {
 public:
  struct Geometry {
    float ColumnWidth = 0;
    float Gap = 0;
    std::int32_t MaxColumns = 1;

    // span columns and the gaps between them; the span is clamped to 1 … MaxColumns.
    float SpanWidth(std::int32_t span) const;
    // The most columns, down to 2, whose span plus 32 fits the width; else 1.
    std::int32_t ColumnsFor(float width) const;
  };

  // The geometry of a pattern's section columns and gap: its pixel columns, which must agree.
  // InvalidOperationException when there is none or they differ.
  static Geometry Read(const PatternDocument& pattern);
  static Geometry Read(const std::vector<tirsane::GridLength>& columns, float gap);

  // The record-form pattern's geometry, read on first use from any thread. A failure to read it is
  // raised to that caller and again to every later one.
  static const Geometry& Current();
  static std::int32_t MaxColumns() { return Current().MaxColumns; }
  static float Gap() { return Current().Gap; }
  static float SpanWidth(std::int32_t span) { return Current().SpanWidth(span); }
  static std::int32_t ColumnsFor(float width) { return Current().ColumnsFor(width); }

 private:
  // Reads the "entity-main-form" pattern the program carries; defined beside the pattern reader.
  static Geometry Load();
};

}  // namespace markup
