#pragma once

#include <string>
#include <vector>

namespace markup {
class CarriedContracts;
}

namespace modules::haulvane {

// The haulage module's design contracts, carried beside the executable in contracts/haulvane/: every
// list, editor and the module settings read their documents through Carried(). The manifest names all
// of them from the start; a file is only opened when a page asks for it.
class HaulvaneContracts {
 public:
  static const markup::CarriedContracts& Carried();
  // The manifest, in its order.
  static const std::vector<std::string>& Files();

 private:
  friend class HaulvaneContractsTestApi;
  // While set, Carried() answers with these contracts instead of the ones beside the executable: a test
  // that rewrites a contract does so in a folder of its own, never in the one other programs read.
  static void SetStandIn(const markup::CarriedContracts* contracts);
};

}  // namespace modules::haulvane
