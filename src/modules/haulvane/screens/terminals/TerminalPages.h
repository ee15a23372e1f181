#pragma once

namespace modules::haulvane {

class HaulvaneRegistry;

// The terminals list, its editor, the terminal rows it lends the ports list and its hand-off to the
// appointments board.
void RegisterTerminalPages(HaulvaneRegistry& registry);

}  // namespace modules::haulvane
