#include "modules/haulvane/screens/HaulvaneContracts.h"

#include <atomic>

#include "markup/contracts/CarriedContracts.h"

namespace modules::haulvane {

namespace {

// Not owned: the contracts must outlive both their time here and any reference Carried() gave out
// to them.
std::atomic<const markup::CarriedContracts*> carriedStandIn{nullptr};

}  // namespace

const std::vector<std::string>& HaulvaneContracts::Files() {
  // A local static is ready whenever Carried() first asks, whatever the order of static
  // initialisation.
  static const std::vector<std::string> files = {
      "ports.form.json",          "terminals.form.json",      "ports.view.json",        "terminals.view.json",
      "shipping-lines.view.json", "shipping-lines.form.json", "lanes.view.json",        "lanes.form.json",
      "quotes.view.json",         "quotes.form.json",         "bookings.view.json",     "bookings.form.json",
      "organizations.view.json",  "contacts.view.json",       "orders.view.json",       "orders.form.json",
      "containers.view.json",     "equipment.view.json",      "containers.form.json",   "equipment.form.json",
      "cities.view.json",         "rates.view.json",          "rates.form.json",        "tariffs.view.json",
      "tariffs.form.json",        "billing.view.json",        "haulvane.settings.json", "zones.view.json",
      "zones.form.json",          "drivers.view.json",        "drivers.form.json",      "yard.form.json",
      "yard.view.json",           "service-area.form.json",   "map.view.json"};
  return files;
}

const markup::CarriedContracts& HaulvaneContracts::Carried() {
  // Pairs with the release store in SetStandIn, so a thread that sees the pointer also sees the
  // contracts behind it fully built.
  if (const markup::CarriedContracts* contracts = carriedStandIn.load(std::memory_order_acquire))
    return *contracts;
  static const markup::CarriedContracts carried("haulvane", Files());
  return carried;
}

void HaulvaneContracts::SetStandIn(const markup::CarriedContracts* contracts) {
  // Null brings back the carried set.
  carriedStandIn.store(contracts, std::memory_order_release);
}

}  // namespace modules::haulvane
