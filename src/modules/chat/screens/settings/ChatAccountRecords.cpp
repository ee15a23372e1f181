/*
 * Renders the account and preset records as one line of text, with the glyph written by name. The
 * strings are joined unescaped, so a name containing a comma or brace cannot be told from the
 * punctuation around it.
 */
#include "modules/chat/screens/settings/ChatAccountRecords.h"

#include "tirsane/icons/IconGlyphNames.h"

namespace modules::chat {
namespace {

std::string FlagText(bool value) {
  return value ? "True" : "False";
}

}  // namespace

std::string ChatAccountRow::ToString() const {
  return "ChatAccountRow { Id = " + Id + ", Name = " + Name + ", Detail = " + Detail +
         ", Glyph = " + std::string(tirsane::IconGlyphNames::NameOf(Glyph)) +
         ", IsActive = " + FlagText(IsActive) + ", CanRemove = " + FlagText(CanRemove) +
         ", IsDraft = " + FlagText(IsDraft) + " }";
}

std::string ChatProviderPreset::ToString() const {
  return "ChatProviderPreset { Id = " + Id + ", Name = " + Name + ", Note = " + Note +
         ", Glyph = " + std::string(tirsane::IconGlyphNames::NameOf(Glyph)) + " }";
}

}  // namespace modules::chat
