/*
 * Describes the record's two fields once, in a table built on the first call and shared
 * afterwards, from which its text form is produced.
 */
#include "host/install/Company.h"

#include "base/wire/Kinds.h"
#include "base/wire/Member.h"

namespace host {

const base::wire::RecordType<Company>& Company::Wire() {
  static const base::wire::RecordType<Company> type(
      "Company", {base::wire::Member("Name", &Company::Name), base::wire::Member("Host", &Company::Host)});
  return type;
}

std::string Company::ToString() const {
  return Wire().Text(*this);
}

}  // namespace host
