#pragma once

namespace modules::haulvane {

class HaulvaneRegistry;

// The quotes, bookings, orders and containers lists with their editors, the billing page (reloaded each
// time its row is chosen) and the parties, whose editors are Accounting's.
void RegisterCommercialPages(HaulvaneRegistry& registry);

}  // namespace modules::haulvane
