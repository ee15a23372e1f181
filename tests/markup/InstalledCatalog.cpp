// Every markup test runs with the registries the program installs at start-up.
#include <gtest/gtest.h>

#include "markup/catalog/MarkupCatalog.h"

namespace {

class InstalledCatalog : public ::testing::Environment {
 public:
  void SetUp() override { markup::MarkupCatalog::Install(); }
};

[[maybe_unused]] ::testing::Environment* const kInstalled =
    ::testing::AddGlobalTestEnvironment(new InstalledCatalog);

}  // namespace
