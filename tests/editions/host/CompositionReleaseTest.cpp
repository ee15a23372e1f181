#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <thread>

#include "host/TestFolder.h"
#include "host/composition/HaulvaneApp.h"
#include "support/FakeInstall.h"
#include "support/editions/AdminEdition.h"

namespace host {
namespace {

using test_support::AdminEdition;

long Entries(const char* folder) {
  return static_cast<long>(
      std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator{}));
}

// Composed again after every sign-out or change of install: each composition over a relay, once
// disposed and let go, gives back the descriptors and threads it took (the HTTP handlers' lanes among
// them), so that many compositions never run the process out of descriptors.
TEST(CompositionRelease, ComposingOverARelayAgainAndAgainKeepsNothing) {
  host_tests::TestHome home;
  host_tests::TestFolder folder;
  test_support::FakeInstall install;
  const auto composeOnce = [&] {
    auto app = AdminEdition::Compose(AdminEdition::With({}), AdminEdition::Options(folder.Path() / "profile"),
                                     AdminEdition::RelayTo(install));
    AdminEdition::WaitIdle(*app);
    app->Dispose();
  };
  // The first composition loads what a process loads once (the network library, the fonts).
  composeOnce();
  const long descriptors = Entries("/proc/self/fd");
  const long threads = Entries("/proc/self/task");
  for (int i = 0; i < 10; ++i) composeOnce();
  // Threads that waited on the lanes go back to the pool within a second of their last answer.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while ((Entries("/proc/self/fd") - descriptors > 20 || Entries("/proc/self/task") - threads > 3) &&
         std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_LE(Entries("/proc/self/fd") - descriptors, 20) << descriptors << " before";
  EXPECT_LE(Entries("/proc/self/task") - threads, 3) << threads << " before";
}

}  // namespace
}  // namespace host
