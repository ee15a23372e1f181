/*
 * Parses the module's carried view contracts on request and names the files the commercial pages
 * use.
 */
#include "modules/haulvane/screens/commercial/CommercialViews.h"

#include "markup/contracts/CarriedContracts.h"
#include "markup/contracts/MainViewContract.h"
#include "modules/haulvane/screens/HaulvaneContracts.h"

namespace modules::haulvane {

std::shared_ptr<const markup::MainViewContract> CommercialViews::Read(std::string_view file) {
  return std::make_shared<const markup::MainViewContract>(
      markup::MainViewContract::Parse(HaulvaneContracts::Carried().Read(file)));
}

const std::array<std::string, 7>& CommercialViews::Files() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for callers.
  static const std::array<std::string, 7> files = {
      "organizations.view.json", "contacts.view.json", "quotes.view.json",    "bookings.view.json",
      "orders.view.json",        "billing.view.json",  "containers.view.json"};
  return files;
}

}  // namespace modules::haulvane
