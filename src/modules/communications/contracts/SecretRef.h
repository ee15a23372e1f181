#pragma once

#include <string>

#include "base/wire/Kinds.h"

namespace modules::communications {

// Names a secret the install keeps, never the secret itself. A value: never absent, an empty key
// meaning none is set.
struct SecretRef {
  std::string Key;

  bool IsSet() const { return !Key.empty(); }
  bool operator==(const SecretRef&) const = default;
  // "secret:<key>", or "(not set)".
  std::string ToString() const;
  static const base::wire::RecordType<SecretRef>& Wire();
};

}  // namespace modules::communications

// Records holding a secret reference print it in its own form only.
template <>
struct base::wire::ValueKind<modules::communications::SecretRef>
    : RecordKind<modules::communications::SecretRef> {
  static void Text(std::string& out, const modules::communications::SecretRef& value) {
    out += value.ToString();
  }
};
