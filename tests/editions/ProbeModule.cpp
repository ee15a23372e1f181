/*
 * Implements a hosted module that records what happens to it in a shared ProbeLog. Composition
 * registers a settings contributor and a factory; the factory builds the module, whose constructor
 * creates the shell and its landing page. Selecting a rail row then asks PageFor for a new page,
 * and "Orders" also starts a relay call whose result comes back through the frame dispatcher. Log
 * entries are written under the log's mutex, because the test reads them from another thread.
 */
#include "editions/ProbeModule.h"

#include "application/PendingWork.h"
#include "application/relay/RelayClient.h"
#include "base/Exceptions.h"
#include "base/JsonValue.h"
#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "host/settings/ISettingsContributor.h"
#include "host/settings/SettingDefinition.h"
#include "host/settings/SettingsSchema.h"
#include "host/settings/SettingsStore.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/ModuleShell.h"
#include "tirsane/shell/NavigationView.h"

namespace editions_tests {

namespace {

// Returns a snapshot: the copy is made before the lock is released, so the caller can iterate it
// while the module keeps appending. The cast lets a const reference be locked, and ProbeLog's
// mutex is mutable.
template <class T>
std::vector<T> Copy(const std::mutex& mutex, const std::vector<T>& list) {
  std::lock_guard lock(const_cast<std::mutex&>(mutex));
  return list;
}

// Registers one string setting, for example "probe.greeting" for the key "probe". The id must stay
// the same as the one ProbeModule's constructor reads on each change.
class ProbeContributor : public host::ISettingsContributor {
 public:
  explicit ProbeContributor(std::string key) : key_(std::move(key)) {}
  std::string Module() const override { return key_; }
  void Contribute(host::SettingsSchema& schema) override {
    schema.Register(
        std::make_shared<host::SettingDefinition>(host::SettingDefinition{.Id = key_ + ".greeting",
                                                                          .Label = "Greeting",
                                                                          .Category = "Probe " + key_,
                                                                          .Kind = host::SettingKind::String,
                                                                          .Default = std::string("hello")}));
  }

 private:
  std::string key_;
};

}  // namespace

std::vector<std::string> ProbeLog::DrawnCopy() const {
  return Copy(Mutex, Drawn);
}
std::vector<std::string> ProbeLog::AcceleratorsCopy() const {
  return Copy(Mutex, Accelerators);
}
std::vector<std::string> ProbeLog::GreetingsCopy() const {
  return Copy(Mutex, Greetings);
}
std::vector<std::string> ProbeLog::FaultsCopy() const {
  return Copy(Mutex, Faults);
}

// A page that notes, each time it is drawn, its text and how many dialogs cover the scene.
class ProbeModule::Page : public tirsane::Panel {
 public:
  Page(std::string caption, std::string text, std::shared_ptr<ProbeLog> log)
      : caption_(std::move(caption)), log_(std::move(log)) {
    text_->SetText(std::move(text));
    AddChild(text_);
  }
  void SetText(std::string text) { text_->SetText(std::move(text)); }
  void OnDraw(tirsane::gfx::Canvas& canvas) override {
    tirsane::Panel::OnDraw(canvas);
    // A page that is not in a scene counts zero dialogs. The lock is taken only after the base
    // class has drawn, so drawing never runs while the log is held.
    const std::size_t dialogs = Scene() ? Scene()->Dialogs().size() : 0;
    std::lock_guard lock(log_->Mutex);
    log_->Drawn.push_back(caption_ + ": " + text_->Text() + " (" + std::to_string(dialogs) + " dialogs)");
  }

 private:
  std::string caption_;
  std::shared_ptr<ProbeLog> log_;
  std::shared_ptr<tirsane::TextBlock> text_ = std::make_shared<tirsane::TextBlock>();
};

class ProbeModule::ProbeShell : public tirsane::ModuleShell {
 public:
  explicit ProbeShell(ProbeModule& module)
      : ModuleShell(std::make_shared<tirsane::NavigationView>()), module_(module) {
    // The rail starts on its first row, which the landing page stands for.
    for (const char* caption : {"Overview", "Orders", "Confirm", "After"}) {
      auto item = std::make_shared<tirsane::NavigationItem>();
      item->Text = caption;
      Nav()->Items().push_back(item);
    }
    Add(area_, 0, 1);
    // The rows are added before this subscription, so filling the rail cannot open a page. The
    // handler captures this, and selection_ is declared last so that it is dropped before the
    // other members.
    selection_ = Nav()->SelectionChanged().SubscribeScoped([this](std::int32_t index) {
      const auto& items = Nav()->Items();
      // An index outside the rows leaves the current page in place.
      if (index >= 0 && static_cast<std::size_t>(index) < items.size())
        ShowPage(module_.PageFor(items[static_cast<std::size_t>(index)]->Text));
    });
  }

 protected:
  void MountPage(const std::shared_ptr<tirsane::UiElement>& page) override { area_->SetContent(page); }
  // Clears the area whichever page is passed, so it has to run before the next page is mounted or
  // it would remove that one.
  void UnmountPage(const std::shared_ptr<tirsane::UiElement>&) override { area_->SetContent(nullptr); }

 private:
  ProbeModule& module_;
  std::shared_ptr<tirsane::PageHost> area_ = std::make_shared<tirsane::PageHost>();
  base::EventSubscription selection_;
};

// The fault handler holds its own reference to the log rather than to the module. It copies log_,
// which works because log_ is declared, and so initialized, before pending_.
ProbeModule::ProbeModule(std::string key, std::shared_ptr<application::RelayClient> relay,
                         std::shared_ptr<host::SettingsStore> settings,
                         std::shared_ptr<tirsane::FrameDispatcher> dispatcher, std::shared_ptr<ProbeLog> log)
    : key_(std::move(key)),
      relay_(std::move(relay)),
      settings_(std::move(settings)),
      dispatcher_(std::move(dispatcher)),
      log_(std::move(log)),
      pending_(std::make_shared<application::PendingWork>([log = log_](std::exception_ptr fault) {
        std::lock_guard lock(log->Mutex);
        log->Faults.push_back(base::ExceptionMessage(fault));
      })) {
  shell_ = std::make_shared<ProbeShell>(*this);
  shell_->ShowPage(std::make_shared<Page>("(landing)", "Probe " + key_, log_));
  {
    // The block releases the mutex before the subscription below, whose handler locks the same
    // non-recursive mutex.
    std::lock_guard lock(log_->Mutex);
    log_->Settings = settings_;
  }
  // Runs on any change of the store, not just of this setting, so the same greeting can be logged
  // several times.
  settingsChanged_ = settings_->Changed().SubscribeScoped([this] {
    std::lock_guard lock(log_->Mutex);
    log_->Greetings.push_back(settings_->GetString(key_ + ".greeting"));
  });
}

ProbeModule::~ProbeModule() = default;

// The key is copied into both arguments, not moved, since their evaluation order is unspecified.
host::ModuleComposition ProbeModule::Composition(std::string key, std::shared_ptr<ProbeLog> log) {
  return host::ModuleComposition::Of(key, [key, log](base::ServiceCollection& services,
                                                     const host::CompositionContext& context) {
    {
      std::lock_guard lock(log->Mutex);
      // Counts runs of this composition callback, not modules built; the factory below runs
      // separately.
      ++log->Composed;
    }
    services.AddSingleton<host::ISettingsContributor>(std::make_shared<ProbeContributor>(key));
    // The context arrives by reference, so the relay is copied out for the factory, which may run
    // after this callback has returned.
    auto relay = context.Relay;
    services.AddSingleton<host::IHostedModule>(base::ServiceCollection::Factory<host::IHostedModule>(
        [key, log, relay](base::ServiceProvider& provider) -> std::shared_ptr<host::IHostedModule> {
          return std::make_shared<ProbeModule>(key, relay, provider.GetRequiredService<host::SettingsStore>(),
                                               provider.GetRequiredService<tirsane::FrameDispatcher>(), log);
        }));
  });
}

// Defined here because converting to the base shell pointer needs the full ProbeShell type, which
// the header only declares.
std::shared_ptr<tirsane::ModuleShell> ProbeModule::Shell() const {
  return shell_;
}

base::Task<> ProbeModule::LoadAsync(base::CancellationToken) {
  return base::Task<>::CompletedTask();
}

bool ProbeModule::HandleAccelerator(const tirsane::KeyEvent& e) {
  std::lock_guard lock(log_->Mutex);
  log_->Accelerators.push_back(e.ToString());
  // Every key is reported as handled, whatever it is.
  return true;
}

std::shared_ptr<tirsane::UiElement> ProbeModule::PageFor(const std::string& caption) {
  auto page = std::make_shared<Page>(caption, caption == "Orders" ? "Loading" : caption, log_);
  // The page is returned at once showing "Loading"; tracking the call in pending_ lets a host see
  // that work is still open.
  if (caption == "Orders") pending_->Track(LoadOrdersAsync(page));
  // The dialog opens before the page is returned for mounting, so the page's first drawing already
  // counts it: "Confirm: Confirm (1 dialogs)". Without a scene no dialog is shown.
  if (caption == "Confirm" && shell_->Scene()) {
    auto dialog = std::make_shared<tirsane::Panel>();
    shell_->Scene()->ShowDialog(dialog);
  }
  return page;
}

// Taking the page by value keeps it alive in the coroutine while the call is open, even if the
// user has moved to another row. If the call throws, the post is skipped and the page keeps
// "Loading".
base::Task<> ProbeModule::LoadOrdersAsync(std::shared_ptr<Page> page) {
  base::Task<> call =
      relay_->InvokeAsync(key_, "IOrders", "ListAsync", std::nullopt, base::JsonValue::Object(), nullptr);
  // Only completion matters: the reply's content is dropped and the text is the fixed "3 orders".
  co_await call;
  // The page belongs to the frame thread, wherever the reply resumed.
  dispatcher_->Post([page] { page->SetText("3 orders"); });
}

}  // namespace editions_tests
