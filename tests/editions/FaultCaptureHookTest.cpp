#include "editions/FaultCaptureHook.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "application/relay/RelayException.h"
#include "base/Exceptions.h"
#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "base/logging/ILogger.h"
#include "base/logging/ILoggerFactory.h"
#include "base/logging/LoggerFactory.h"
#include "editions/EditionExtensions.h"
#include "editions/HaulvaneApps.h"
#include "host/TestFolder.h"
#include "host/composition/CompositionFakes.h"
#include "host/root/HaulvaneAppComposition.h"

namespace editions {
namespace {

// Monitor keeps the faults of a profile that has an install; on one without (the isolated profile) it
// has nowhere to write them, so they are written to standard error, where they are still seen, and no
// line says a fault was lost. The offline relay's refusals are no faults there.
TEST(FaultCaptureHookTest, FaultsGoToMonitorOnlyWhereThereIsAnInstall) {
  host_tests::TestHome home;
  host_tests::TestFolder folder;
  const host::HaulvaneAppOptions isolated{(folder.Path() / "profile").string(), false, true};
  auto homeModule = std::make_shared<host_tests::FakeModule>("home");

  auto offline =
      host::HaulvaneAppComposition::BuildServices(HaulvaneApps::Admin(), isolated, homeModule, nullptr,
                                                  nullptr, nullptr, EditionExtensions::Create())
          .BuildServiceProvider();
  auto loggers = offline->GetRequiredService<base::ILoggerFactory>();
  ASSERT_NE(std::dynamic_pointer_cast<base::LoggerFactory>(loggers), nullptr);
  auto logger = loggers->CreateLogger("DataFactory");
  ::testing::internal::CaptureStderr();
  logger->LogInformation("Refreshed");
  // What the offline relay answers every page is expected there, and said on the page.
  logger->LogWarning(
      std::make_exception_ptr(application::RelayUnreachableException(
          {"unreachable", "Offline: this is an isolated profile.", std::nullopt, std::nullopt})),
      "Data Factory: {Operation} failed", "Refresh");
  logger->LogWarning(std::make_exception_ptr(base::InvalidOperationException("The pipeline has no steps.")),
                     "Data Factory: {Operation} failed", "Run all");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "warn: DataFactory[0] Data Factory: Run all failed\nThe pipeline has no steps.\n");

  auto connected = host::HaulvaneAppComposition::BuildServices(HaulvaneApps::Admin(), isolated, homeModule,
                                                               nullptr, nullptr, host_tests::RelayFor("dev"),
                                                               EditionExtensions::Create())
                       .BuildServiceProvider();
  auto captured = connected->GetRequiredService<base::ILoggerFactory>();
  EXPECT_EQ(std::dynamic_pointer_cast<base::LoggerFactory>(captured), nullptr);
}

}  // namespace
}  // namespace editions
