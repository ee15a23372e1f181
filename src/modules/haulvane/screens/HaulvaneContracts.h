#pragma once

namespace markup {
class CarriedContracts;
}

namespace modules::haulvane {

// The module's design contracts, carried beside the executable in contracts/haulvane/.
class HaulvaneContracts {
 public:
  static const markup::CarriedContracts& Carried();
};

}  // namespace modules::haulvane
