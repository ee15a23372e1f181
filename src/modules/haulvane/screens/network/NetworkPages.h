#pragma once

namespace modules::haulvane {

class HaulvaneRegistry;

// The lanes, rates, tariffs and yards lists with their editors; a rate is also started from a tariff, and a
// yard opens on the yard board.
void RegisterNetworkPages(HaulvaneRegistry& registry);

}  // namespace modules::haulvane
