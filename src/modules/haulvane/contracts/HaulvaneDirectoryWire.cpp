#include "base/wire/Context.h"
#include "modules/haulvane/contracts/HaulvaneWireAreas.h"

namespace modules::haulvane {

void DeclareDirectoryTypes(base::wire::Context&) {}

}  // namespace modules::haulvane
