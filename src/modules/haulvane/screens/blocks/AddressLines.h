#pragma once

#include <string>
#include <vector>

#include "modules/haulvane/contracts/parties/OrganizationAddress.h"

namespace modules::haulvane {

// An organisation's address as a blade's lines: street, second line, "City, State Postcode", country;
// empty parts and blank lines are left out.
class AddressLines {
 public:
  static std::vector<std::string> Of(const OrganizationAddress& address);
};

}  // namespace modules::haulvane
