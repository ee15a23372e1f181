#pragma once

#include <memory>
#include <string>

#include "base/Task.h"
#include "tirsane/controls/ButtonVariant.h"
#include "tirsane/icons/IconGlyph.h"

namespace tirsane {
class Button;
class Card;
class Grid;
class Label;
class TextBlock;
}  // namespace tirsane

namespace modules::haulvane {

class HaulvaneStatusLine;

// What the three boards of the haulage day build alike: their texts, captions, grids, cards and buttons,
// and the status line under them.
class BoardParts {
 public:
  static std::shared_ptr<tirsane::TextBlock> Text(float size, std::string text = {}, bool bold = false);
  // The text upper-cased, 11 px bold, letters 0.6 apart.
  static std::shared_ptr<tirsane::TextBlock> Caption(const std::string& text);
  static std::shared_ptr<tirsane::Label> Line(float size, std::string text = {}, bool bold = false);
  static std::shared_ptr<tirsane::Grid> Grid(float padding, float columnGap, float rowGap);
  // Corner 8, the given padding, with or without border and resting shadow.
  static std::shared_ptr<tirsane::Card> Card(float padding, bool border, bool elevated);
  static std::shared_ptr<tirsane::Button> Button(std::string text, tirsane::ButtonVariant variant,
                                                 const char* glyph = nullptr);
  // The icon of that name; none when the icon set has no such name.
  static tirsane::IconGlyph Glyph(const char* name);
  // The status line's text for no yard, or the empty text without a status line.
  static base::Task<std::string> ReadStatusAsync(std::shared_ptr<HaulvaneStatusLine> statusLine,
                                                 base::CancellationToken cancellation = {});
};

}  // namespace modules::haulvane
