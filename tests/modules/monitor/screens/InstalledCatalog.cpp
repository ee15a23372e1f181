// The pages build their frames from the registries the program installs at start-up.
#include <gtest/gtest.h>

#include "markup/catalog/MarkupCatalog.h"

namespace {

class MonitorPagesCatalog : public ::testing::Environment {
 public:
  void SetUp() override { markup::MarkupCatalog::Install(); }
};

[[maybe_unused]] ::testing::Environment* const kMonitorPagesCatalog =
    ::testing::AddGlobalTestEnvironment(new MonitorPagesCatalog);

}  // namespace
