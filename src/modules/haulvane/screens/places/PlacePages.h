#pragma once

namespace modules::haulvane {

class HaulvaneRegistry;

// The ports list and the place editor it opens, which names the port's listed terminals.
void RegisterPlacePages(HaulvaneRegistry& registry);

}  // namespace modules::haulvane
