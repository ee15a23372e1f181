#include "editions/compositions/AccountingComposition.h"

namespace editions {

host::ModuleComposition::RegisterFunction AccountingComposition::Register() {
  return nullptr;
}

}  // namespace editions
