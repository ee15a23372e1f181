/*
 * Decides whether a rate's end is filled in and builds the text by which two ends are compared.
 */
#include "modules/haulvane/contracts/rates/RateEndpoint.h"

#include "base/EnumText.h"
#include "base/Text.h"

namespace modules::haulvane {

bool RateEndpoint::Complete() const {
  if (base::IsBlank(base::wire::TextOf(Ref))) return false;
  return Type != RateEndpointType::City || !base::IsBlank(base::wire::TextOf(State));
}

std::string RateEndpoint::Key() const {
  std::string key = base::EnumToString(Type) + ":";
  // The state keeps cities of one name apart: "City:IL:AURORA" is not "City:CO:AURORA".
  if (Type == RateEndpointType::City)
    key += base::ToUpperInvariant(base::Trim(base::wire::TextOf(State))) + ":";
  return key + base::ToUpperInvariant(base::Trim(base::wire::TextOf(Ref)));
}

}  // namespace modules::haulvane
