#include "editions/HaulvaneApps.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "host/composition/HostComposition.h"

namespace editions {
namespace {

TEST(HaulvaneAppsTest, BuiltInEditions) {
  const auto& admin = HaulvaneApps::Admin();
  EXPECT_EQ(
      admin.ToString(),
      "HaulvaneAppManifest { Title = Quarnix Admin, ProfileDirectory = haulvane-admin, Modules = "
      "[administration, datafactory, monitor, communications, chat], Headless = , HeadlessModules = [], "
      "Edition = Admin }");
  EXPECT_NO_THROW(admin.Validate());
  EXPECT_TRUE(admin.HeadlessModules().empty());
  EXPECT_TRUE(host::HostComposition::ReportsFaults(admin));

  const auto& user = HaulvaneApps::User();
  // The client-only compositions share no key with the hosted ones.
  EXPECT_NO_THROW(user.Validate());
  EXPECT_EQ(user.ToString(),
            "HaulvaneAppManifest { Title = Quarnix, ProfileDirectory = haulvane, Modules = [haulvane, "
            "accounting, chat], Headless = [communications, monitor], HeadlessModules = [communications, "
            "monitor], Edition = User }");
  EXPECT_TRUE(host::HostComposition::ReportsFaults(user));
  EXPECT_EQ(&HaulvaneApps::Admin(), &admin);
  EXPECT_NE(admin, user);

  // The modules whose screens are part of this build compose (the user edition lists Monitor as its relay
  // clients alone); every other one is listed and adds nothing.
  const std::set<std::string> composed{"accounting",  "administration", "chat",   "communications",
                                       "datafactory", "haulvane",       "monitor"};
  for (const auto* manifest : {&admin, &user}) {
    for (const auto* list : {&manifest->Modules, &manifest->HeadlessModules()}) {
      for (const auto& composition : *list)
        EXPECT_EQ(static_cast<bool>(composition.Register), composed.contains(composition.Key))
            << composition.Key;
    }
  }
}

}  // namespace
}  // namespace editions
