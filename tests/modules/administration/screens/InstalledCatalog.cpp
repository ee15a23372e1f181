// The pages build markup frames: every test runs with the registries the program installs at start-up.
#include <gtest/gtest.h>

#include "markup/catalog/MarkupCatalog.h"

namespace {

class AdministrationInstalledCatalog : public ::testing::Environment {
 public:
  void SetUp() override { markup::MarkupCatalog::Install(); }
};

[[maybe_unused]] ::testing::Environment* const kAdministrationCatalog =
    ::testing::AddGlobalTestEnvironment(new AdministrationInstalledCatalog);

}  // namespace
