#include "editions/compositions/CommunicationsComposition.h"

namespace editions {

host::ModuleComposition::RegisterFunction CommunicationsComposition::Register() {
  return nullptr;
}

host::ModuleComposition::RegisterFunction CommunicationsComposition::RegisterClient() {
  return nullptr;
}

}  // namespace editions
