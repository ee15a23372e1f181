/*
 * Prints a recipient and supplies its member table for the wire, built at the first call and
 * shared afterwards.
 */
#include "modules/communications/contracts/Recipient.h"

#include "base/wire/Member.h"

namespace modules::communications {

std::string Recipient::ToString() const {
  // Tests presence, not length: an empty name yields a leading space before the bracket.
  if (!Name) return Address;
  return *Name + " <" + Address + ">";
}

const base::wire::RecordType<Recipient>& Recipient::Wire() {
  static const base::wire::RecordType<Recipient> type(
      "Recipient", {base::wire::Member("Address", &Recipient::Address).NullKeepsDefault(),
                    base::wire::Member("Name", &Recipient::Name)});
  return type;
}

}  // namespace modules::communications
