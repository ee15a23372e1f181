#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <thread>

#include "base/ThreadPool.h"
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
  // The pool keeps the workers it starts up to its start-now limit (more of them the busier the machine
  // makes the compositions overlap); only those past that limit end once idle. What a composition may
  // not keep is a thread of its own, or a worker past that limit.
  const auto ownThreads = [] { return Entries("/proc/self/task") - base::ThreadPool::ThreadCount(); };
  const auto surplusWorkers = [] {
    return std::max(0, base::ThreadPool::ThreadCount() - base::ThreadPool::StartNowLimit());
  };
  const long descriptors = Entries("/proc/self/fd");
  const long threads = ownThreads();
  const int surplus = surplusWorkers();
  for (int i = 0; i < 10; ++i) composeOnce();
  // Workers past the limit end after a few idle seconds; lanes give their threads back at their last answer.
  const auto kept = [&] {
    return Entries("/proc/self/fd") - descriptors > 20 || ownThreads() - threads > 3 || surplusWorkers() > surplus;
  };
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (kept() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_LE(Entries("/proc/self/fd") - descriptors, 20) << descriptors << " before";
  EXPECT_LE(ownThreads() - threads, 3) << threads << " threads outside the pool before";
  EXPECT_LE(surplusWorkers(), surplus) << "workers past the pool's start-now limit";
}

}  // namespace
}  // namespace host
