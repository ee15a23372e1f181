#include "modules/administration/screens/AdministrationHostedModule.h"

#include "base/Exceptions.h"
#include "modules/administration/screens/AdministrationApp.h"
#include "modules/administration/screens/AdministrationShell.h"
#include "modules/administration/screens/AdministrationShellDocument.h"
#include "modules/administration/screens/PageParts.h"
#include "tirsane/shell/ShellDescription.h"

namespace modules::administration {

AdministrationHostedModule::AdministrationHostedModule(std::shared_ptr<AdministrationOptions> options,
                                                       std::shared_ptr<EnvironmentsService> environments,
                                                       std::shared_ptr<AdministrationSession> session,
                                                       std::shared_ptr<EnvironmentContext> context,
                                                       std::shared_ptr<SecurityService> security,
                                                       std::shared_ptr<HubSources> hubSources) {
  base::ThrowIfNull(options, "options");
  base::ThrowIfNull(environments, "environments");
  base::ThrowIfNull(session, "session");
  base::ThrowIfNull(context, "context");
  base::ThrowIfNull(security, "security");
  base::ThrowIfNull(hubSources, "hubSources");
  app_ =
      AdministrationApp::Compose(options->Edition, AdministrationShellDocument::TryDescribe(options->Edition),
                                 {std::move(environments), std::move(session), std::move(context),
                                  std::move(security), std::move(hubSources)});
}

AdministrationHostedModule::~AdministrationHostedModule() = default;

tirsane::IconGlyph AdministrationHostedModule::Glyph() const {
  return page_parts::Glyph("lock");
}

std::shared_ptr<tirsane::ModuleShell> AdministrationHostedModule::Shell() const {
  return app_->Shell();
}

base::Task<> AdministrationHostedModule::LoadAsync(base::CancellationToken cancellationToken) {
  return app_->OpenAsync(std::move(cancellationToken));
}

std::shared_ptr<application::PendingWork> AdministrationHostedModule::Pending() const {
  return app_->Pending();
}

}  // namespace modules::administration
