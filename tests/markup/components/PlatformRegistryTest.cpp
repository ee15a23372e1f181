/*
 * Checks which registries can create components by type name and how deeply components may nest.
 * Two tests replace the library's documents through a ComponentLibraryTestApi object and then
 * register the platform components on a new registry. That object has to stay in scope while
 * instances are created, because its destructor brings the embedded documents back.
 */
#include <gtest/gtest.h>

#include "markup/catalog/MarkupCatalog.h"
#include "markup/components/ComponentInstance.h"
#include "markup/components/ComponentLibraryTestApi.h"
#include "markup/documents/MarkupException.h"
#include "markup/loader/ControlRegistry.h"

namespace markup {
namespace {

using Documents = std::vector<std::pair<std::string, std::string>>;

TEST(PlatformRegistryTest, PlatformMakesComponentsDefaultDoesNot) {
  EXPECT_NE(ControlRegistry::Platform(), ControlRegistry::Default());
  // The cast tells a component from an ordinary control. "recordheader" shows that the registry
  // ignores case for component names.
  for (const char* name :
       {"RecordHeader", "recordheader", "ExplorerPane", "PropertyPane", "RecordFooter", "ViewHeader"})
    EXPECT_TRUE(
        std::dynamic_pointer_cast<ComponentInstance>(ControlRegistry::Platform()->CreateInstance(name)))
        << name;
  EXPECT_FALSE(ControlRegistry::Default()->IsRegistered("recordheader"));
  try {
    ControlRegistry::Default()->CreateInstance("recordheader");
    FAIL();
  } catch (const MarkupException& e) {
    EXPECT_TRUE(e.Message().starts_with("Control type 'recordheader' is not registered.")) << e.Message();
  }
}

// The depth comes back to 0 once the failure has passed every enclosing inflation.
TEST(PlatformRegistryTest, AComponentContainingItselfFailsAfterSeventeenLevels) {
  // The root of "loop" is of type Loop, so each inflation starts another one and only the depth
  // limit ends it. "plain" contains no component and serves as the check afterwards.
  ComponentLibraryTestApi library(Documents{{"loop", R"({"root": {"type": "Loop"}})"},
                                            {"plain", R"({"root": {"type": "Label", "name": "text"},
                                      "inputs": [{"name": "text", "bindsTo": "text.Text", "default": "ok"}]})"}});
  auto registry = MarkupCatalog::CreateDefault();
  MarkupCatalog::RegisterPlatformComponents(registry);
  try {
    registry->CreateInstance("Loop");
    FAIL();
  } catch (const MarkupException& e) {
    EXPECT_EQ(e.Message(), "Component reference cycle detected while inflating 'Loop'.");
  }
  // Uses the same thread and registry after the failure. A depth left at the limit would make this
  // simple component fail too.
  auto plain = std::dynamic_pointer_cast<ComponentInstance>(registry->CreateInstance("Plain"));
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->ComponentName(), "Plain");
}

TEST(PlatformRegistryTest, NestingDepthIsSeventeen) {
  // A chain of components each holding the next: seventeen nest, eighteen fail.
  std::vector<std::pair<std::string, std::string>> documents;
  // Builds c0 to c17, each naming the next as its child; the last, i = 17, gets no children and
  // ends the chain.
  for (int i = 0; i < 18; ++i) {
    std::string next = i + 1 < 18 ? R"(, "children": [{"type": "C)" + std::to_string(i + 1) + R"("}])" : "";
    documents.emplace_back("c" + std::to_string(i), R"({"root": {"type": "StackPanel")" + next + "}}");
  }
  {
    ComponentLibraryTestApi library(documents);
    auto registry = MarkupCatalog::CreateDefault();
    MarkupCatalog::RegisterPlatformComponents(registry);
    // Starting at C0 passes through 18 components, one too many. Starting at C1 passes through 17
    // and succeeds, even straight after the failure.
    EXPECT_THROW(registry->CreateInstance("C0"), MarkupException);
    EXPECT_TRUE(registry->CreateInstance("C1"));
  }
}

}  // namespace
}  // namespace markup
