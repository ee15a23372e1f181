// The composed modules build their pages from the registries the program installs at start-up.
#include <gtest/gtest.h>

#include "markup/catalog/MarkupCatalog.h"

namespace {

class EditionPagesCatalog : public ::testing::Environment {
 public:
  void SetUp() override { markup::MarkupCatalog::Install(); }
};

[[maybe_unused]] ::testing::Environment* const kEditionPagesCatalog =
    ::testing::AddGlobalTestEnvironment(new EditionPagesCatalog);

}  // namespace
