#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/Guid.h"
#include "base/TimeSpan.h"
#include "modules/chat/contracts/ChatWireTypes.h"

namespace modules::chat {

// A new record id: a random GUID as 32 lower-case hexadecimal digits without hyphens.
inline std::string NewRecordId() {
  return base::Guid::NewGuid().ToString("N");
}

// How long before `now` the moment `then` was; negative when it lies ahead.
inline base::TimeSpan Since(base::DateTime then, base::DateTime now) {
  return base::TimeSpan::FromTicks(now.Ticks() - then.Ticks());
}

// A stored list of names as the tool policy reads it: null stays null, null entries name nothing.
inline std::optional<std::vector<std::string>> NamesOf(const TextList& list) {
  if (!list) return std::nullopt;
  std::vector<std::string> names;
  names.reserve(list->size());
  for (const auto& name : *list)
    if (name) names.push_back(*name);
  return names;
}

// The first record whose id equals `id` ordinally; nothing in a null list.
template <class Record>
std::optional<Record> FindById(const base::wire::List<Record>& records, std::string_view id) {
  if (!records) return std::nullopt;
  for (const auto& record : *records)
    if (record.Id && *record.Id == id) return record;
  return std::nullopt;
}

inline TextList TextListOf(const std::vector<std::string>& names) {
  return base::wire::MakeList(std::vector<NullableText>(names.begin(), names.end()));
}

}  // namespace modules::chat
