/*
 * Connects the pages to the composed app: showing a page and choosing a rail row go to the app's
 * shell, and work goes to its tracker. The app is held by reference and its shell and tracker are
 * looked up at the moment of the call, so both must be set before pages start using these methods.
 */
#include "modules/haulvane/screens/HaulvaneRegistry.h"

#include "application/PendingWork.h"
#include "modules/haulvane/screens/HaulvaneHostedModule.h"
#include "modules/haulvane/screens/hosting/IPartyEditors.h"
#include "modules/haulvane/screens/hosting/PartyEditorHost.h"
#include "modules/haulvane/screens/shell/HaulvaneShell.h"
#include "modules/haulvane/services/HaulvaneMapTiles.h"
#include "modules/haulvane/services/HaulvaneUseCases.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::haulvane {

// The table's callback captures this registry and reads the tracker only when a task arrives,
// which is why the app may still be empty here.
HaulvaneRegistry::HaulvaneRegistry(HaulvaneApp& app, std::shared_ptr<HaulvaneUseCases> useCases,
                                   std::shared_ptr<tirsane::FrameDispatcher> dispatcher,
                                   std::shared_ptr<IPartyEditors> parties,
                                   std::shared_ptr<const HaulvaneMapTiles> mapTiles)
    : app_(app),
      useCases_(std::move(useCases)),
      parties_(std::move(parties)),
      mapTiles_(std::move(mapTiles)),
      table_(std::move(dispatcher), [this](base::Task<> task) { Track(std::move(task)); }) {}

HaulvaneRegistry::~HaulvaneRegistry() = default;

PartyEditorHost& HaulvaneRegistry::PartyHost() {
  if (!partyHost_) {
    // An opening may outlive the module: it keeps the shell it shows its editor in.
    partyHost_ = std::make_shared<PartyEditorHost>(
        [shell = app_.Shell](const std::shared_ptr<tirsane::UiElement>& page) { shell->ShowPage(page); },
        table_.Track(), Dispatcher());
  }
  // Later calls return the same host, with the shell captured on the first.
  return *partyHost_;
}

void HaulvaneRegistry::Show(const std::shared_ptr<tirsane::UiElement>& page) const {
  app_.Shell->ShowPage(page);
}

void HaulvaneRegistry::Track(base::Task<> task) const {
  // A null task means there is no work to follow, so it never reaches the tracker.
  if (task.IsNull()) return;
  app_.Work->Track(std::move(task));
}

void HaulvaneRegistry::Select(const std::string& row) const {
  app_.Shell->SelectDestination(row);
}

// Calls the load actions in registration order without awaiting them, so the result has one task
// per action, in that order. Each receives its own copy of the token.
std::vector<base::Task<>> HaulvaneRegistry::StartLoads(const base::CancellationToken& cancellation) const {
  std::vector<base::Task<>> loads;
  loads.reserve(loads_.size());
  for (const LoadAction& load : loads_) loads.push_back(load(cancellation));
  return loads;
}

}  // namespace modules::haulvane
