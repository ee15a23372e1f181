#pragma once

namespace modules::haulvane {

class HaulvaneRegistry;

// The blades' mini maps, attached to the lists whose records have a place: registered after them.
void RegisterMapPages(HaulvaneRegistry& registry);

}  // namespace modules::haulvane
