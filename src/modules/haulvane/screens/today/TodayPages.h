#pragma once

namespace modules::haulvane {

class HaulvaneRegistry;

// Today: the home page, which reloads each time its row is chosen.
void RegisterTodayPages(HaulvaneRegistry& registry);

}  // namespace modules::haulvane
