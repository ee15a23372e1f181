#pragma once

namespace modules::haulvane {

class HaulvaneRegistry;

// The shipping lines and drivers lists with their editors.
void RegisterPartyPages(HaulvaneRegistry& registry);

}  // namespace modules::haulvane
