#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "application/relay/RelayRecords.h"

namespace application {

// The relay's own serialiser: compact UTF-8 JSON, camelCase member names matched exactly when
// reading, unknown members ignored, null or absent members left out when writing ("args" always
// written), roles as their names.
struct RelayJson {
  // The most values a reply's document may hold. Each costs a node of 16 bytes however short its text
  // ("{}," is three bytes), so the reply's byte limit alone does not bound the memory it takes: about
  // 128 MB of nodes here; a reply that holds more throws JsonException of kind TooLarge before it
  // takes more.
  static constexpr std::size_t MaxReplyValues = std::size_t{8} << 20;

  static std::string Write(const RelayCall& call);
  static std::string Write(const RelayReply& reply);
  static std::string Write(const RelayFault& fault);

  // The reply in `json`, or nothing when the document is the literal null. Malformed JSON, or JSON of
  // another shape, throws JsonException.
  static std::optional<RelayReply> ReadReply(std::string_view json);
  static RelayCall ReadCall(std::string_view json);
};

}  // namespace application
