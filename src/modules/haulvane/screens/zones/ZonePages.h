#pragma once

namespace modules::haulvane {

class HaulvaneRegistry;

// The zones list and its editor.
void RegisterZonePages(HaulvaneRegistry& registry);

}  // namespace modules::haulvane
