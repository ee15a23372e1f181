#include "base/wire/Context.h"
#include "modules/haulvane/contracts/HaulvaneWireAreas.h"

namespace modules::haulvane {

void DeclareRatingTypes(base::wire::Context&) {}

}  // namespace modules::haulvane
