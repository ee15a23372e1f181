#pragma once

namespace modules::haulvane {

class HaulvaneRegistry;

// The appointments, dispatch and yard boards, each reloaded when its row is chosen.
void RegisterBoardPages(HaulvaneRegistry& registry);

}  // namespace modules::haulvane
