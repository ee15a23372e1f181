/*
 * Refuses every attempt to read or load a form with the same sentence, and reports every type name
 * as unknown.
 */
#include "host/home/NoFormLoader.h"

#include "base/Exceptions.h"

namespace host {

std::shared_ptr<IFormDocument> NoFormLoader::Deserialize(const std::string&) {
  throw base::NotSupportedException(Message);
}

bool NoFormLoader::IsKnownType(const std::string&) const {
  return false;
}

std::shared_ptr<tirsane::UiElement> NoFormLoader::Load(const IFormDocument&) {
  throw base::NotSupportedException(Message);
}

}  // namespace host
