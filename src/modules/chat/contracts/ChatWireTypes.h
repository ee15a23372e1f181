#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::chat {

// The chat stores accept null for every text member, also where the chat itself never writes one, and
// write it back as null; so stored texts can hold null.
using base::wire::NullableText;
// A list of texts: shared, compared by identity, null when missing; an element may be null too.
using TextList = base::wire::List<NullableText>;
// Encoded bytes (an image): shared, compared by identity.
using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

// Records start with the one shared empty list of their element type, so that two records built
// alike compare equal although lists compare by identity.
using base::wire::EmptyList;
inline TextList EmptyTextList() {
  return EmptyList<NullableText>();
}

using base::wire::TextOf;

}  // namespace modules::chat
