/*
 * Small factories that create a control, set its size, weight, spacing or variant and hand it back
 * unparented, so the boards look alike without repeating these settings. Nothing is kept between
 * calls. The one asynchronous helper reads the status line and copes with a page that was given
 * none.
 */
#include "modules/haulvane/screens/boards/BoardParts.h"

#include <algorithm>
#include <utility>

#include "base/Text.h"
#include "modules/haulvane/services/HaulvaneStatusLine.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Card.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/icons/IconGlyphNames.h"
#include "tirsane/layout/Grid.h"

namespace modules::haulvane {

std::shared_ptr<tirsane::TextBlock> BoardParts::Text(float size, std::string text, bool bold) {
  auto block = std::make_shared<tirsane::TextBlock>();
  block->SetFontSize(size);
  block->SetBold(bold);
  block->SetText(std::move(text));
  return block;
}

std::shared_ptr<tirsane::TextBlock> BoardParts::Caption(const std::string& text) {
  // Upper-casing happens here once. A later SetText on the caption bypasses it, so callers that
  // change the text must pass capitals themselves.
  auto caption = Text(11, base::ToUpperInvariant(text), true);
  caption->SetTracking(0.6f);
  return caption;
}

std::shared_ptr<tirsane::Label> BoardParts::Line(float size, std::string text, bool bold) {
  auto label = std::make_shared<tirsane::Label>();
  label->SetFontSize(size);
  label->SetBold(bold);
  label->SetText(std::move(text));
  return label;
}

std::shared_ptr<tirsane::Grid> BoardParts::Grid(float padding, float columnGap, float rowGap) {
  auto grid = std::make_shared<tirsane::Grid>();
  grid->SetPadding(padding);
  grid->SetColumnSpacing(columnGap);
  grid->SetRowSpacing(rowGap);
  return grid;
}

std::shared_ptr<tirsane::Card> BoardParts::Card(float padding, bool border, bool elevated) {
  auto card = std::make_shared<tirsane::Card>();
  card->SetCornerRadius(8);
  card->SetPadding(padding);
  card->SetShowBorder(border);
  card->SetElevated(elevated);
  return card;
}

std::shared_ptr<tirsane::Button> BoardParts::Button(std::string text, tirsane::ButtonVariant variant,
                                                    const char* glyph) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetText(std::move(text));
  button->SetVariant(variant);
  // A null glyph skips the lookup and leaves the button's glyph untouched.
  if (glyph) button->SetGlyph(Glyph(glyph));
  return button;
}

tirsane::IconGlyph BoardParts::Glyph(const char* name) {
  // The result of TryParse is not looked at: the glyph starts as None, so an unknown name gives a
  // button without an icon rather than an error.
  tirsane::IconGlyph glyph = tirsane::IconGlyph::None;
  tirsane::IconGlyphNames::TryParse(name, glyph);
  return glyph;
}

base::Task<std::string> BoardParts::ReadStatusAsync(std::shared_ptr<HaulvaneStatusLine> statusLine,
                                                    base::CancellationToken cancellation) {
  // A page whose SetStatusLine was never called arrives here with null and gets the empty text, so
  // its reread still completes.
  if (!statusLine) co_return std::string();
  auto reading = statusLine->ReadAsync(std::nullopt, cancellation);
  co_return co_await std::move(reading);
}

}  // namespace modules::haulvane
