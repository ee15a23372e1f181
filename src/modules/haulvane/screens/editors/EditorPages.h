#pragma once

namespace modules::haulvane {

class HaulvaneRegistry;

// The equipment list and its editor.
void RegisterEditorPages(HaulvaneRegistry& registry);

}  // namespace modules::haulvane
