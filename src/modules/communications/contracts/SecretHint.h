#pragma once

#include <optional>
#include <string>

#include "base/DateTimeOffset.h"
#include "base/wire/Kinds.h"

namespace modules::communications {

// What may be shown of a stored secret: its last four characters, or none, and when it was set.
class SecretHint {
 public:
  SecretHint() = default;
  // A `lastFour` that is present and not exactly four UTF-16 units throws ArgumentException.
  SecretHint(std::optional<std::string> lastFour, base::DateTimeOffset setAt);

  const std::optional<std::string>& LastFour() const { return lastFour_; }
  const base::DateTimeOffset& SetAt() const { return setAt_; }

  bool operator==(const SecretHint&) const = default;
  std::string ToString() const;
  static const base::wire::RecordType<SecretHint>& Wire();
  // A hint read from the wire passes the constructor's check.
  void AfterWireRead() const;

 private:
  std::optional<std::string> lastFour_;
  base::DateTimeOffset setAt_;
};

}  // namespace modules::communications

// Samples (round trips, fuzz seeds) hold four characters, so they pass the check.
template <>
struct base::wire::ValueKind<modules::communications::SecretHint>
    : RecordKind<modules::communications::SecretHint> {
  static void Sample(modules::communications::SecretHint& value, int& seed);
};
