#include "host/install/Company.h"

#include "base/RecordText.h"

namespace host {

std::string Company::ToString() const {
  return base::RecordText("Company").Add("Name", Name).Add("Host", Host).Build();
}

}  // namespace host
