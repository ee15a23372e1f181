/*
 * Presents one HomeShell as a hosted module, handing out the shell and its pending folder reads;
 * loading completes at once because the shell already read its forms.
 */
#include "host/home/HomeHostedModule.h"

#include "base/Exceptions.h"
#include "host/home/HomeShell.h"

namespace host {

HomeHostedModule::HomeHostedModule(std::shared_ptr<HomeShell> home) : home_(std::move(home)) {
  if (!home_) throw base::ArgumentNullException("home");
}

std::shared_ptr<tirsane::ModuleShell> HomeHostedModule::Shell() const {
  return home_;
}

base::Task<> HomeHostedModule::LoadAsync(base::CancellationToken) {
  return base::CompletedTask();
}

std::shared_ptr<application::PendingWork> HomeHostedModule::Pending() const {
  return home_->Reading();
}

}  // namespace host
