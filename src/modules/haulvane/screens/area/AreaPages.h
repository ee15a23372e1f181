#pragma once

namespace modules::haulvane {

class HaulvaneRegistry;

// The cities list and the service area page, which owns the map and reloads each time its row is chosen.
void RegisterAreaPages(HaulvaneRegistry& registry);

}  // namespace modules::haulvane
