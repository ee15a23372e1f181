#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace platform_client {

// The platform accepts null for every text, list, map and record member, whatever the record declares,
// and writes it back as null; so each of them can hold null here.
using base::wire::NullableText;
using TextList = base::wire::List<std::optional<std::string>>;
using TextMap = base::wire::Map<std::optional<std::string>>;
using base::wire::RecordList;

// A list of its own, for a member that is never null.
inline TextList EmptyTextList() {
  return base::wire::MakeList<std::optional<std::string>>({});
}

}  // namespace platform_client
