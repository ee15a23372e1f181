#include "editions/compositions/AdministrationComposition.h"

namespace editions {

host::ModuleComposition::RegisterFunction AdministrationComposition::Register() {
  return nullptr;
}

}  // namespace editions
