/*
 * Keeps a secret's hint to four characters or none, whether it is constructed in code or read from
 * the wire, since both paths run the same check.
 */
#include "modules/communications/contracts/SecretHint.h"

#include "base/Exceptions.h"
#include "base/Utf16.h"
#include "base/wire/Member.h"

namespace modules::communications {
namespace {

void CheckLastFour(const std::optional<std::string>& lastFour) {
  // Counts UTF-16 units, not bytes: "é" is two bytes in UTF-8 but one unit, while an emoji outside
  // the basic plane takes two.
  if (lastFour && base::Utf16Length(*lastFour) != 4)
    throw base::ArgumentException("A secret hint is exactly four characters, or none.", "lastFour");
}

}  // namespace

SecretHint::SecretHint(std::optional<std::string> lastFour, base::DateTimeOffset setAt)
    : lastFour_(std::move(lastFour)), setAt_(setAt) {
  // Checks the member, because the parameter has already been moved from.
  CheckLastFour(lastFour_);
}

void SecretHint::AfterWireRead() const {
  CheckLastFour(lastFour_);
}

std::string SecretHint::ToString() const {
  return Wire().Text(*this);
}

const base::wire::RecordType<SecretHint>& SecretHint::Wire() {
  static const base::wire::RecordType<SecretHint> type(
      "SecretHint", {base::wire::Member("LastFour", &SecretHint::lastFour_),
                     base::wire::Member("SetAt", &SecretHint::setAt_)});
  return type;
}

}  // namespace modules::communications

void base::wire::ValueKind<modules::communications::SecretHint>::Sample(
    modules::communications::SecretHint& value, int& seed) {
  base::DateTimeOffset setAt;
  ValueKind<base::DateTimeOffset>::Sample(setAt, seed);
  // "é", "b", "<" and one digit make four units. The literal is split after \xA9 because "b" would
  // otherwise be read as another hex digit.
  value = modules::communications::SecretHint(
      "\xC3\xA9"
      "b<" +
          std::to_string(++seed % 10),
      setAt);
}
