#include "modules/datafactory/screens/DataFactoryApp.h"

#include "base/RecordText.h"

namespace modules::datafactory {

DataFactoryApp::DataFactoryApp(std::shared_ptr<DataFactoryShell> shell, std::shared_ptr<HomePage> home,
                               std::shared_ptr<PipelinesPage> pipelines, std::shared_ptr<BuilderPage> builder,
                               std::shared_ptr<NotebooksPage> notebooks,
                               std::shared_ptr<TriggersPage> triggers,
                               std::shared_ptr<SettingsStubPage> settings,
                               std::shared_ptr<application::PendingWork> pendingWork, std::string dataDir)
    : Shell(std::move(shell)),
      Home(std::move(home)),
      Pipelines(std::move(pipelines)),
      Builder(std::move(builder)),
      Notebooks(std::move(notebooks)),
      Triggers(std::move(triggers)),
      Settings(std::move(settings)),
      PendingWork(std::move(pendingWork)),
      DataDir(std::move(dataDir)) {}

std::string DataFactoryApp::ToString() const {
  const auto named = [](bool present, const char* type) { return present ? type : ""; };
  return base::RecordText("DataFactoryApp")
      .Add("Shell", named(Shell != nullptr, "DataFactoryShell"))
      .Add("Home", named(Home != nullptr, "HomePage"))
      .Add("Pipelines", named(Pipelines != nullptr, "PipelinesPage"))
      .Add("Builder", named(Builder != nullptr, "BuilderPage"))
      .Add("Notebooks", named(Notebooks != nullptr, "NotebooksPage"))
      .Add("Triggers", named(Triggers != nullptr, "TriggersPage"))
      .Add("Settings", named(Settings != nullptr, "SettingsStubPage"))
      .Add("PendingWork", named(PendingWork != nullptr, "PendingWork"))
      .Add("DataDir", DataDir)
      .Add("Scene", named(Scene != nullptr, "UiScene"))
      .Add("Accelerators", named(Accelerators != nullptr, "KeyHandler"))
      .Build();
}

}  // namespace modules::datafactory
