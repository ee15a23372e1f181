#pragma once

#include <optional>
#include <string>

#include "base/DateTimeOffset.h"
#include "base/wire/TimeKinds.h"
#include "base/wire/Types.h"

namespace modules::administration {

// The platform may send null for any text, list or map, and for an element of a list of text.
using NullableText = std::optional<std::string>;
using TextList = base::wire::List<std::optional<std::string>>;
// A JSON object of strings or nulls, keys exactly as written (the health answer).
using FlatStringMap = base::wire::Map<std::optional<std::string>>;
using OptionalInstant = std::optional<base::DateTimeOffset>;

}  // namespace modules::administration
