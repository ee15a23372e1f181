#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "application/PendingWork.h"
#include "application/relay/HttpRelayTransport.h"
#include "application/relay/RelayClient.h"
#include "base/ThreadPool.h"
#include "base/http/HttpClient.h"
#include "host/TestFolder.h"
#include "host/composition/HaulvaneApp.h"
#include "host/composition/IPendingWorkSource.h"
#include "support/FakeInstall.h"
#include "support/editions/AdminEdition.h"

namespace host {
namespace {

using test_support::AdminEdition;

long Entries(const char* folder) {
  return static_cast<long>(
      std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator{}));
}

// What a process loads once (the network library, the fonts), loaded before a count.
void LoadWhatAProcessLoadsOnce(const std::filesystem::path& profile) {
  test_support::FakeInstall install;
  auto app = AdminEdition::Compose(AdminEdition::With({}), AdminEdition::Options(profile),
                                   AdminEdition::RelayTo(install));
  AdminEdition::WaitIdle(*app);
  app->Dispose();
}

// A socket listening on this machine's loopback at a port of the kernel's choosing, or -1.
int ListenOnLoopback(int flags, int& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | flags, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 && ::listen(fd, 512) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
    port = ntohs(address.sin_port);
    return fd;
  }
  if (fd >= 0) ::close(fd);
  return -1;
}

std::shared_ptr<application::RelayClient> RelayAt(int port) {
  auto http = std::make_shared<base::http::HttpClient>();
  http->SetBaseAddress("http://127.0.0.1:" + std::to_string(port) + "/data/");
  return std::make_shared<application::RelayClient>(
      std::make_shared<application::HttpRelayTransport>(http, "relay/"), "test");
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
    return Entries("/proc/self/fd") - descriptors > 20 || ownThreads() - threads > 3 ||
           surplusWorkers() > surplus;
  };
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (kept() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_LE(Entries("/proc/self/fd") - descriptors, 20) << descriptors << " before";
  EXPECT_LE(ownThreads() - threads, 3) << threads << " threads outside the pool before";
  EXPECT_LE(surplusWorkers(), surplus) << "workers past the pool's start-now limit";
}

// An install that takes every connection and never answers: the kernel completes the connections and
// queues them unaccepted, so each request waits for its answer, and none of it costs this process a
// descriptor of its own.
class SilentInstall {
 public:
  SilentInstall() : fd_(ListenOnLoopback(0, port_)), listening_(fd_ >= 0) {}
  ~SilentInstall() {
    if (fd_ >= 0) ::close(fd_);
  }
  SilentInstall(const SilentInstall&) = delete;
  SilentInstall& operator=(const SilentInstall&) = delete;
  bool Listening() const { return listening_; }
  std::shared_ptr<application::RelayClient> Relay() const { return RelayAt(port_); }

 private:
  // Before the socket, which the constructor makes and which sets it.
  int port_ = 0;
  int fd_ = -1;
  bool listening_ = false;
};

// Disposed while its first loads still wait for the install's answers (a sign-out or a change of install
// in the middle of the start), a composition cancels them and gives back every descriptor they and its
// HTTP handlers took, without waiting for the answers or the requests' time-out.
TEST(CompositionRelease, ADisposedCompositionWhoseLoadsAreInFlightKeepsNothing) {
  host_tests::TestHome home;
  host_tests::TestFolder folder;
  LoadWhatAProcessLoadsOnce(folder.Path() / "first");
  SilentInstall install;
  ASSERT_TRUE(install.Listening());
  const long descriptors = Entries("/proc/self/fd");
  auto app = AdminEdition::Compose(AdminEdition::With({}), AdminEdition::Options(folder.Path() / "profile"),
                                   install.Relay());
  // The loads are out once the relay's handler has opened its lanes and connections.
  ASSERT_TRUE(AdminEdition::SettleUntil(*app, [&] { return Entries("/proc/self/fd") - descriptors > 10; }));
  const long inFlight = Entries("/proc/self/fd") - descriptors;
  app->Dispose();
  // The frame goes on after a sign-out, the start screen's: what the pages' cancelled loads bring back
  // to it is taken, as the window's loop takes it.
  EXPECT_TRUE(AdminEdition::WaitIdle(*app).Idle) << "the loads end with the disposal, not at their answers";
  for (const auto& module : app->Modules())
    if (auto* source = dynamic_cast<IPendingWorkSource*>(module.get()); source && source->Pending()) {
      EXPECT_TRUE(AdminEdition::WaitIdle(*app, *source->Pending()).Idle) << module->Key();
    }
  app.reset();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (Entries("/proc/self/fd") - descriptors > 3 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_LE(Entries("/proc/self/fd") - descriptors, 3)
      << descriptors << " before, " << inFlight << " more while the loads were in flight";
}

// An install that accepts every connection and never answers: the connections are made and each request
// waits on the wire for its answer. The install's own ends of them are counted apart, and each is closed
// once the other end goes.
class AcceptingInstall {
 public:
  AcceptingInstall() : fd_(ListenOnLoopback(SOCK_NONBLOCK, port_)), listening_(fd_ >= 0) {
    if (listening_) serving_ = std::thread([this] { Serve(); });
  }
  ~AcceptingInstall() {
    stop_ = true;
    if (serving_.joinable()) serving_.join();
    for (const pollfd& held : held_) ::close(held.fd);
    if (fd_ >= 0) ::close(fd_);
  }
  AcceptingInstall(const AcceptingInstall&) = delete;
  AcceptingInstall& operator=(const AcceptingInstall&) = delete;
  bool Listening() const { return listening_; }
  // The descriptors the install holds: its listening socket and the connections it accepted.
  long Held() const { return 1 + heldCount_.load(); }
  std::shared_ptr<application::RelayClient> Relay() const { return RelayAt(port_); }

 private:
  void Serve() {
    char sink[4096];
    while (!stop_) {
      for (int accepted; (accepted = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;)
        held_.push_back({accepted, POLLIN, 0});
      ::poll(held_.data(), held_.size(), 5);
      // What a request sends is read and left unanswered; a connection whose other end went is closed.
      std::erase_if(held_, [&](const pollfd& held) {
        if (!(held.revents & (POLLIN | POLLHUP | POLLERR))) return false;
        if (::read(held.fd, sink, sizeof sink) != 0 && !(held.revents & (POLLHUP | POLLERR))) return false;
        ::close(held.fd);
        return true;
      });
      heldCount_ = static_cast<long>(held_.size());
    }
  }
  // Before the socket, which the constructor makes and which sets it.
  int port_ = 0;
  int fd_ = -1;
  bool listening_ = false;
  std::atomic<bool> stop_ = false;
  std::atomic<long> heldCount_ = 0;
  std::vector<pollfd> held_;
  std::thread serving_;
};

// Disposed and let go at once while their first loads are connected and wait for answers that never come
// (a sign-out in the middle of the start), compositions give back their HTTP handlers' lanes and
// connections, whatever still holds the handlers, without waiting for the requests' time-out.
TEST(CompositionRelease, DisposedCompositionsWhoseLoadsAreConnectedKeepNoConnection) {
  host_tests::TestHome home;
  host_tests::TestFolder folder;
  LoadWhatAProcessLoadsOnce(folder.Path() / "first");
  AcceptingInstall install;
  ASSERT_TRUE(install.Listening());
  const long descriptors = Entries("/proc/self/fd") - install.Held();
  const auto own = [&] { return Entries("/proc/self/fd") - install.Held() - descriptors; };
  long inFlight = 0;
  for (int i = 0; i < 10; ++i) {
    auto app = AdminEdition::Compose(AdminEdition::With({}),
                                     AdminEdition::Options(folder.Path() / ("profile" + std::to_string(i))),
                                     install.Relay());
    ASSERT_TRUE(AdminEdition::SettleUntil(*app, [&] { return install.Held() > 1 && own() > 10; }));
    inFlight = std::max(inFlight, own());
    app->Dispose();
  }
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while ((own() > 20 || install.Held() > 1) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_LE(own(), 20) << descriptors << " before, " << inFlight << " more while the loads were in flight";
  EXPECT_EQ(install.Held(), 1) << "connections the disposed compositions kept open";
}

}  // namespace
}  // namespace host
