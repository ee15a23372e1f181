#include <gtest/gtest.h>

#include "markup/catalog/MarkupCatalog.h"

namespace {

// The runs page builds its frame from markup's components, as the program does once it installed the
// catalogue.
class ChatScreensCatalog : public ::testing::Environment {
 public:
  void SetUp() override { markup::MarkupCatalog::Install(); }
};

[[maybe_unused]] ::testing::Environment* const kChatScreensCatalog =
    ::testing::AddGlobalTestEnvironment(new ChatScreensCatalog);

}  // namespace
