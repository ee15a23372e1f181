#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "application/relay/IRelayTransport.h"
#include "application/relay/RelayClient.h"
#include "base/Task.h"
#include "host/composition/IApplicationHost.h"
#include "host/composition/IFormsWatcher.h"
#include "host/composition/IHostedModule.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/shell/ModuleShell.h"
#include "tirsane/shell/NavigationView.h"

namespace host_tests {

// A module shell whose rail offers the given captions, each selecting a page of that caption.
class FakeShell : public tirsane::ModuleShell {
 public:
  // Takes the captions by value so that each can be moved into its item. Without captions the rail
  // stays empty.
  explicit FakeShell(std::vector<std::string> captions = {})
      : ModuleShell(std::make_shared<tirsane::NavigationView>()) {
    for (auto& caption : captions) {
      auto item = std::make_shared<tirsane::NavigationItem>();
      item->Text = std::move(caption);
      item->Glyph = tirsane::IconGlyph::Document;
      Nav()->Items().push_back(item);
    }
    // The base class was given the rail, and area_ has its initialiser, so both exist by the time
    // this body places them.
    Add(Nav(), 0, 0);
    Add(area_, 0, 1);
  }

  const std::shared_ptr<tirsane::PageHost>& Area() const { return area_; }

 protected:
  void MountPage(const std::shared_ptr<tirsane::UiElement>& page) override { area_->SetContent(page); }
  // Empties the area whichever page is named, so unmounting the old page has to come before
  // mounting the next; the other way round, the new page would vanish.
  void UnmountPage(const std::shared_ptr<tirsane::UiElement>&) override { area_->SetContent(nullptr); }

 private:
  std::shared_ptr<tirsane::PageHost> area_ = std::make_shared<tirsane::PageHost>();
};

// A hosted module whose load runs the given function (completing at once by default).
class FakeModule : public host::IHostedModule {
 public:
  using Loader = std::function<base::Task<>(base::CancellationToken)>;

  // An empty loader and a null shell are both accepted: the load then completes at once, and the
  // shell becomes a FakeShell without captions.
  explicit FakeModule(std::string key, Loader load = {},
                      std::shared_ptr<tirsane::ModuleShell> shell = nullptr)
      : key_(std::move(key)),
        load_(std::move(load)),
        shell_(shell ? std::move(shell) : std::make_shared<FakeShell>()) {}

  std::string Key() const override { return key_; }
  // Derived from the key, so "chat" is labelled "chat label".
  std::string Label() const override { return key_ + " label"; }
  tirsane::IconGlyph Glyph() const override { return tirsane::IconGlyph::Apps; }
  std::shared_ptr<tirsane::ModuleShell> Shell() const override { return shell_; }
  base::Task<> LoadAsync(base::CancellationToken cancellation) override {
    // Counted before the loader runs, so a load that throws or never finishes still counts. The
    // test for an empty loader is needed because calling an empty std::function throws.
    ++loads;
    return load_ ? load_(cancellation) : base::Task<>::CompletedTask();
  }

  int loads = 0;

 private:
  std::string key_;
  Loader load_;
  std::shared_ptr<tirsane::ModuleShell> shell_;
};

// The host shell as the running application sees it: remembers what it was told.
class FakeHost : public host::IApplicationHost {
 public:
  explicit FakeHost(std::vector<std::shared_ptr<host::IHostedModule>> modules = {})
      : modules_(std::move(modules)) {}

  std::vector<std::shared_ptr<host::IHostedModule>> Modules() const override { return modules_; }
  // Keeps the latest value but counts each call, clearing included: a notice followed by nullopt
  // leaves no notice and a count of 2.
  void ShowNotice(const std::optional<host::EnvironmentNotice>& value) override {
    notice = value;
    ++notices;
  }
  void SetStatusTooltip(const std::string& value) override { tooltip = value; }

  std::optional<host::EnvironmentNotice> notice;
  int notices = 0;
  // Empty until first set, which tells "never told" from "told an empty text".
  std::optional<std::string> tooltip;

 private:
  std::vector<std::shared_ptr<host::IHostedModule>> modules_;
};

class FakeForms : public host::IFormsWatcher {
 public:
  // Keeps the dispatcher so a test can check which one was passed, and returns a finished task.
  base::Task<> StartAsync(std::shared_ptr<tirsane::FrameDispatcher> value) override {
    dispatcher = std::move(value);
    ++starts;
    return base::Task<>::CompletedTask();
  }
  // A count and not a flag, so a second disposal shows.
  void Dispose() override { ++disposals; }

  std::shared_ptr<tirsane::FrameDispatcher> dispatcher;
  int starts = 0;
  int disposals = 0;
};

// Never called: the tests only read the relay client's environment.
class UnusedTransport : public application::IRelayTransport {
 public:
  // Not a coroutine: it throws at the call itself and hands back no faulted task.
  base::Task<application::RelayReply> SendAsync(application::RelayCall, base::CancellationToken) override {
    throw base::NotSupportedException("no relay in this test");
  }
};

// Inline because several test files may include this header.
inline std::shared_ptr<application::RelayClient> RelayFor(std::string environment) {
  return std::make_shared<application::RelayClient>(std::make_shared<UnusedTransport>(),
                                                    std::move(environment));
}

}  // namespace host_tests
