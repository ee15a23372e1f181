#include "editions/compositions/ChatComposition.h"

namespace editions {

host::ModuleComposition::RegisterFunction ChatComposition::Register() {
  return nullptr;
}

}  // namespace editions
