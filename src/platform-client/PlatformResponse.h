#pragma once

#include <optional>
#include <string>

#include "base/RecordText.h"
#include "base/wire/Kinds.h"

namespace platform_client {

template <class T = void>
struct PlatformResponse;

// The outcome of one platform request: its status and, for any answer but a success, the whole body
// as text (empty when the body is empty).
template <>
struct PlatformResponse<void> {
  int Status = 0;
  std::optional<std::string> Error;

  bool IsSuccess() const { return Status >= 200 && Status <= 299; }
  bool IsRefused() const { return Status == 401 || Status == 403; }

  bool operator==(const PlatformResponse&) const = default;
  // "PlatformResponse { Status = OK, Error = , IsSuccess = True, IsRefused = False }".
  std::string ToString() const { return AddMembers(base::RecordText("PlatformResponse")).Build(); }

 protected:
  base::RecordText& AddMembers(base::RecordText&& text) const { return AddMembers(text); }
  base::RecordText& AddMembers(base::RecordText& text) const;
};

// Adds the answer read as T: set for a success answer whose body is not JSON null.
template <class T>
struct PlatformResponse : PlatformResponse<void> {
  std::optional<T> Value;

  bool operator==(const PlatformResponse&) const = default;
  std::string ToString() const {
    base::RecordText text("PlatformResponse");
    AddMembers(text);
    std::string value;
    base::wire::ValueKind<std::optional<T>>::Text(value, Value);
    return text.Add("Value", value).Build();
  }
};

// The name of a status as the text forms show it ("OK", "Unauthorized"), or its number.
std::string StatusName(int status);

}  // namespace platform_client
