#pragma once

namespace modules::haulvane {

class HaulvaneRegistry;

// The module's settings row: its settings live on the host's settings surface, so the row is a placeholder.
void RegisterSettingsPages(HaulvaneRegistry& registry);

}  // namespace modules::haulvane
