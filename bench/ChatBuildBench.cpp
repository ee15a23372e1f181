// The chat module's composition on an empty data folder, as the host resolves it on its main thread:
// the local store is created, the settings loaded and saved, the services resolved, the shell with
// every page built and wired. Each iteration composes into a folder of its own.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "application/PendingWork.h"
#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "host/window/FrameDispatcherRegistration.h"
#include "markup/catalog/MarkupCatalog.h"
#include "modules/chat/screens/ChatAppOptions.h"
#include "modules/chat/screens/ChatHostedModule.h"
#include "modules/chat/screens/ChatModuleRegistration.h"

namespace {

namespace chat = modules::chat;

void BM_ComposeOnAnEmptyFolder(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    char name[] = "/tmp/chat-build-XXXXXX";
    const std::filesystem::path folder = ::mkdtemp(name);
    base::ServiceCollection services;
    host::FrameDispatcherRegistration::AddFrameDispatcher(services);
    chat::ChatModuleRegistration::AddChatModule(
        &services,
        std::make_shared<const chat::ChatAppOptions>(chat::ChatAppOptions{.DataDir = folder.string()}));
    auto provider = services.BuildServiceProvider();
    state.ResumeTiming();

    auto module = provider->GetRequiredService<chat::ChatHostedModule>();
    benchmark::DoNotOptimize(module->Shell());

    state.PauseTiming();
    module->App().Work->WhenIdleAsync().Wait();
    module.reset();
    provider.reset();
    std::filesystem::remove_all(folder);
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(BM_ComposeOnAnEmptyFolder)->Unit(benchmark::kMillisecond)->Iterations(20);

// The runs page builds its frame from markup's components: install them as the program does at start-up.
int main(int argc, char** argv) {
  markup::MarkupCatalog::Install();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
