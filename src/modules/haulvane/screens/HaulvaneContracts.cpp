#include "modules/haulvane/screens/HaulvaneContracts.h"

#include "markup/contracts/CarriedContracts.h"

namespace modules::haulvane {

const markup::CarriedContracts& HaulvaneContracts::Carried() {
  static const markup::CarriedContracts carried("haulvane", {"map.view.json"});
  return carried;
}

}  // namespace modules::haulvane
