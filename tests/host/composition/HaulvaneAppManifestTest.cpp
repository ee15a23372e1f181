/*
 * Checks the rules a manifest must meet before the host is composed from it, using a table of
 * manifests and the exact message each should raise. It also covers when two module compositions
 * are equal, and how the monitor's key decides whether faults are reported.
 */
#include "host/composition/HaulvaneAppManifest.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "host/composition/HostComposition.h"

namespace host {
namespace {

// The compose function may be null here because these checks look at keys and run nothing.
ModuleComposition Key(const char* key) {
  return ModuleComposition::Of(key, nullptr);
}

TEST(HaulvaneAppManifestTest, ValidateRefusesWhatCannotBeComposed) {
  struct Case {
    const char* name;
    HaulvaneAppManifest manifest;
    const char* message;  // empty: valid
  };
  // Each manifest gives title, profile directory, modules and a second module list. Keys must be
  // unique across both lists. In a, b, b, a the scan meets b's repeat first, yet the message names
  // a, which appears first. Repeats are also reported ahead of reserved keys.
  const Case cases[] = {
      {"empty title", {"", "p", {}, {}}, "a manifest needs a window title (Parameter 'Title')"},
      {"blank title", {" \t", "p", {}, {}}, "a manifest needs a window title (Parameter 'Title')"},
      {"blank profile",
       {"T", "  ", {}, {}},
       "'  ' is not a profile directory name (Parameter 'ProfileDirectory')"},
      {"slash in profile",
       {"T", "a/b", {}, {}},
       "'a/b' is not a profile directory name (Parameter 'ProfileDirectory')"},
      {"colon in profile",
       {"T", "a:b", {}, {}},
       "'a:b' is not a profile directory name (Parameter 'ProfileDirectory')"},
      {"monitor twice across lists",
       {"T", "p", {Key("chat"), Key("monitor")}, std::vector<ModuleComposition>{Key("monitor")}},
       "the manifest composes 'monitor' twice (Parameter 'Modules')"},
      {"first repeated key by first appearance",
       {"T", "p", {Key("a"), Key("b"), Key("b"), Key("a")}, {}},
       "the manifest composes 'a' twice (Parameter 'Modules')"},
      {"keys are ordinal", {"T", "p", {Key("chat"), Key("Chat")}, {}}, ""},
      {"reserved home",
       {"T", "p", {Key("chat"), Key("home")}, {}},
       "'home' is the host's own key, not a module's (Parameter 'Modules')"},
      {"reserved headless",
       {"T", "p", {}, std::vector<ModuleComposition>{Key("settings")}},
       "'settings' is the host's own key, not a module's (Parameter 'Modules')"},
      {"twice wins over reserved",
       {"T", "p", {Key("host"), Key("x"), Key("x")}, {}},
       "the manifest composes 'x' twice (Parameter 'Modules')"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty message marks a manifest that must pass.
    if (*c.message == '\0') {
      EXPECT_NO_THROW(c.manifest.Validate());
      continue;
    }
    try {
      c.manifest.Validate();
      ADD_FAILURE() << "accepted";
    } catch (const base::ArgumentException& e) {
      // Compares the whole text, parameter name included, so rewording a message means changing
      // the table.
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

TEST(HaulvaneAppManifestTest, CompositionsEqualOnlyWhenTheyRunTheSameFunction) {
  auto a = ModuleComposition::Of("chat", [](base::ServiceCollection&, const CompositionContext&) {});
  // Same key and same empty body, but a separate lambda and so a different function.
  auto b = ModuleComposition::Of("chat", [](base::ServiceCollection&, const CompositionContext&) {});
  EXPECT_EQ(a, a);
  EXPECT_NE(a, b);
  // Two null functions count as the same one.
  EXPECT_EQ(Key("chat"), Key("chat"));
}

TEST(HostCompositionTest, ReportsFaultsWhenMonitorIsComposedAnywhere) {
  // Keys are matched with case, so "Monitor" does not count; the next line finds the key in the
  // second list.
  EXPECT_FALSE(HostComposition::ReportsFaults({"T", "p", {Key("chat"), Key("Monitor")}, {}}));
  EXPECT_TRUE(HostComposition::ReportsFaults({"T", "p", {Key("chat")}, std::vector{Key("monitor")}}));
  EXPECT_TRUE(HostComposition::ReportsFaults({"T", "p", {Key("monitor")}, {}}));
}

}  // namespace
}  // namespace host
