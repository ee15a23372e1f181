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

namespace host_tests {

// A hosted module whose load runs the given function (completing at once by default).
class FakeModule : public host::IHostedModule {
 public:
  using Loader = std::function<base::Task<>(base::CancellationToken)>;

  explicit FakeModule(std::string key, Loader load = {}) : key_(std::move(key)), load_(std::move(load)) {}

  std::string Key() const override { return key_; }
  std::string Label() const override { return key_ + " label"; }
  base::Task<> LoadAsync(base::CancellationToken cancellation) override {
    ++loads;
    return load_ ? load_(cancellation) : base::Task<>::CompletedTask();
  }

  int loads = 0;

 private:
  std::string key_;
  Loader load_;
};

// The host shell as the running application sees it: remembers what it was told.
class FakeHost : public host::IApplicationHost {
 public:
  explicit FakeHost(std::vector<std::shared_ptr<host::IHostedModule>> modules = {})
      : modules_(std::move(modules)) {}

  std::vector<std::shared_ptr<host::IHostedModule>> Modules() const override { return modules_; }
  void ShowNotice(const std::optional<host::EnvironmentNotice>& value) override {
    notice = value;
    ++notices;
  }
  void SetStatusTooltip(const std::string& value) override { tooltip = value; }

  std::optional<host::EnvironmentNotice> notice;
  int notices = 0;
  std::optional<std::string> tooltip;

 private:
  std::vector<std::shared_ptr<host::IHostedModule>> modules_;
};

class FakeForms : public host::IFormsWatcher {
 public:
  base::Task<> StartAsync(std::shared_ptr<tirsane::FrameDispatcher> value) override {
    dispatcher = std::move(value);
    ++starts;
    return base::Task<>::CompletedTask();
  }
  void Dispose() override { ++disposals; }

  std::shared_ptr<tirsane::FrameDispatcher> dispatcher;
  int starts = 0;
  int disposals = 0;
};

// Never called: the tests only read the relay client's environment.
class UnusedTransport : public application::IRelayTransport {
 public:
  base::Task<application::RelayReply> SendAsync(application::RelayCall, base::CancellationToken) override {
    throw base::NotSupportedException("no relay in this test");
  }
};

inline std::shared_ptr<application::RelayClient> RelayFor(std::string environment) {
  return std::make_shared<application::RelayClient>(std::make_shared<UnusedTransport>(),
                                                    std::move(environment));
}

}  // namespace host_tests
