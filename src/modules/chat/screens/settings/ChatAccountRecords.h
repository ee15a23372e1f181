#pragma once

#include <string>

#include "tirsane/icons/IconGlyph.h"

namespace modules::chat {

// One account card of the Accounts category.
struct ChatAccountRow {
  std::string Id;
  std::string Name;
  std::string Detail;
  tirsane::IconGlyph Glyph = tirsane::IconGlyph::None;
  bool IsActive = false;
  bool CanRemove = false;
  // The unsaved new account: it cannot be made active before it is created.
  bool IsDraft = false;

  bool operator==(const ChatAccountRow&) const = default;
  std::string ToString() const;
};

// One provider tile of a new account (and one entry of the provider drop-down).
struct ChatProviderPreset {
  std::string Id;
  std::string Name;
  std::string Note;
  tirsane::IconGlyph Glyph = tirsane::IconGlyph::None;

  bool operator==(const ChatProviderPreset&) const = default;
  std::string ToString() const;
};

}  // namespace modules::chat
