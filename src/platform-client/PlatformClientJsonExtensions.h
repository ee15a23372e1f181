#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/JsonWriter.h"
#include "platform-client/PlatformClientJson.h"

namespace platform_client {

// Bodies to and from the platform through PlatformClientJson.
struct PlatformClientJsonExtensions {
  // The body read as T; nothing for a JSON null. Malformed or empty text, or JSON that does not map to
  // T, throws JsonException.
  template <class T>
  static std::optional<T> ReadFromJson(std::string_view content) {
    const base::JsonTypeInfo<T>& info = PlatformClientJson::Info<T>();
    const base::JsonValue json = PlatformClientJson::Default().Parse(content);
    if (json.IsNull()) return std::nullopt;
    return info.Read(json);
  }

  template <class T>
  static std::string WriteToJson(const T& value) {
    const base::JsonTypeInfo<T>& info = PlatformClientJson::Info<T>();
    std::string body;
    base::JsonWriter writer(body, {.Escaping = PlatformClientJson::Default().Options().Escaping});
    info.Write(writer, value);
    return body;
  }
};

}  // namespace platform_client
