#include "editions/compositions/MonitorComposition.h"

namespace editions {

host::ModuleComposition::RegisterFunction MonitorComposition::Register() {
  return nullptr;
}

host::ModuleComposition::RegisterFunction MonitorComposition::RegisterClient() {
  return nullptr;
}

}  // namespace editions
