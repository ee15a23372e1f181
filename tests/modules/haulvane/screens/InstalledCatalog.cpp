#include <gtest/gtest.h>

#include "markup/catalog/MarkupCatalog.h"

namespace {

// The pages build their frames from markup's components, as the program does once it installed the
// catalogue.
class HaulvaneScreensCatalog : public ::testing::Environment {
 public:
  void SetUp() override { markup::MarkupCatalog::Install(); }
};

[[maybe_unused]] ::testing::Environment* const kHaulvaneCatalog =
    ::testing::AddGlobalTestEnvironment(new HaulvaneScreensCatalog);

}  // namespace
