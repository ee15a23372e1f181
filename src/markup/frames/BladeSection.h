#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "markup/frames/BladePair.h"
#include "markup/frames/BladeSectionKind.h"
#include "tirsane/icons/IconGlyph.h"

namespace tirsane {
class UiElement;
}

namespace markup {

// One collapsible section of the blade. Which members draw depends on Kind: Pairs the pairs, Rows the
// columns, rows and empty note, Note the note, Stanzas the lines and empty note, Component the
// content (else the note).
struct BladeSection {
  BladeSection() = default;
  BladeSection(std::string label, BladeSectionKind kind, bool open)
      : Label(std::move(label)), Kind(kind), Open(open) {}

  std::string Label;
  BladeSectionKind Kind = BladeSectionKind::Pairs;
  bool Open = false;
  std::vector<BladePair> Pairs;
  std::vector<std::string> Columns;
  std::vector<std::vector<std::string>> Rows;
  std::optional<std::string> EmptyNote;
  std::optional<std::string> Note;
  std::vector<std::string> Lines;
  tirsane::IconGlyph Glyph = tirsane::IconGlyph::None;
  std::shared_ptr<tirsane::UiElement> Content;  // compared by identity

  bool operator==(const BladeSection&) const = default;
  std::string ToString() const;
};

}  // namespace markup
