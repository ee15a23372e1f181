#include "editions/compositions/HaulvaneComposition.h"

namespace editions {

host::ModuleComposition::RegisterFunction HaulvaneComposition::Register() {
  return nullptr;
}

}  // namespace editions
