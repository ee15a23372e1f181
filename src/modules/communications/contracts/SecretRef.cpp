/*
 * Gives a secret reference its printed form and its wire table, neither of which holds anything
 * beyond the key.
 */
#include "modules/communications/contracts/SecretRef.h"

#include "base/wire/Member.h"

namespace modules::communications {

std::string SecretRef::ToString() const {
  return IsSet() ? "secret:" + Key : "(not set)";
}

const base::wire::RecordType<SecretRef>& SecretRef::Wire() {
  // IsSet is listed as computed because it derives from Key and has no storage.
  static const base::wire::RecordType<SecretRef> type(
      "SecretRef", {base::wire::Member("Key", &SecretRef::Key).NullKeepsDefault(),
                    base::wire::Computed("IsSet", &SecretRef::IsSet)});
  return type;
}

}  // namespace modules::communications
