#pragma once

#include <optional>
#include <string>

#include "base/wire/Kinds.h"

namespace modules::communications {

// Who a message goes to.
struct Recipient {
  std::string Address;
  // The display name; an empty name still prints in angle-bracket form.
  std::optional<std::string> Name;

  bool operator==(const Recipient&) const = default;
  // "Name <address>", or the address alone when there is no name.
  std::string ToString() const;
  static const base::wire::RecordType<Recipient>& Wire();
};

}  // namespace modules::communications

// Records holding a recipient print its own text, not its members.
template <>
struct base::wire::ValueKind<modules::communications::Recipient>
    : RecordKind<modules::communications::Recipient> {
  static void Text(std::string& out, const modules::communications::Recipient& value) {
    out += value.ToString();
  }
};
