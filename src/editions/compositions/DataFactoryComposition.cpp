#include "editions/compositions/DataFactoryComposition.h"

namespace editions {

host::ModuleComposition::RegisterFunction DataFactoryComposition::Register() {
  return nullptr;
}

}  // namespace editions
