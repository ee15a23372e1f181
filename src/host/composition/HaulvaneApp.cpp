#include "host/composition/HaulvaneApp.h"

#include "application/PendingWork.h"
#include "application/relay/RelayClient.h"
#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "base/RecordText.h"
#include "base/ServiceProvider.h"
#include "base/Text.h"
#include "base/logging/ILogger.h"
#include "base/logging/ILoggerFactory.h"
#include "host/composition/IApplicationHost.h"
#include "host/composition/IFormsWatcher.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiElement.h"

namespace host {

namespace {

std::string FirstLine(const std::exception_ptr& failure) {
  std::string message = base::ErrorSentence::Of(failure);
  if (auto end = message.find('\n'); end != std::string::npos) message.erase(end);
  return message;
}

}  // namespace

HaulvaneApp::HaulvaneApp(std::shared_ptr<tirsane::UiScene> scene,
                         std::shared_ptr<tirsane::FrameDispatcher> dispatcher,
                         std::shared_ptr<tirsane::UiElement> shell, std::shared_ptr<IApplicationHost> host,
                         std::string dataDir, std::shared_ptr<tirsane::UiElement> home,
                         std::shared_ptr<IFormsWatcher> forms,
                         std::shared_ptr<base::ServiceProvider> services)
    : scene_(std::move(scene)),
      dispatcher_(std::move(dispatcher)),
      shell_(std::move(shell)),
      host_(std::move(host)),
      dataDir_(std::move(dataDir)),
      home_(std::move(home)),
      forms_(std::move(forms)),
      services_(std::move(services)),
      pending_(std::make_shared<application::PendingWork>()) {}

HaulvaneApp::~HaulvaneApp() = default;

void HaulvaneApp::SetPending(std::shared_ptr<application::PendingWork> pending) {
  if (!pending) throw base::ArgumentNullException("pending");
  pending_ = std::move(pending);
}

std::vector<std::shared_ptr<IHostedModule>> HaulvaneApp::Modules() const {
  return host_ ? host_->Modules() : std::vector<std::shared_ptr<IHostedModule>>{};
}

void HaulvaneApp::RecordLoadFailure(const std::string& module, std::exception_ptr failure) {
  {
    std::lock_guard lock(failuresMutex_);
    failures_.emplace_back(module, failure);
  }
  // A module that fails after the application closed is still recorded, but nothing is logged through
  // the released services.
  std::shared_ptr<base::ILoggerFactory> loggers;
  try {
    if (services_) loggers = services_->GetService<base::ILoggerFactory>();
  } catch (const base::ObjectDisposedException&) {
  }
  if (loggers) loggers->CreateLogger("Quarnix.Load")->LogError(failure, "{Module} did not load", module);

  if (dispatcher_)
    dispatcher_->Post([weak = weak_from_this()] {
      if (auto app = weak.lock()) app->RefreshLoadState();
    });
  else
    RefreshLoadState();
}

std::vector<HaulvaneApp::LoadFailure> HaulvaneApp::LoadFailures() const {
  std::lock_guard lock(failuresMutex_);
  return failures_;
}

void HaulvaneApp::SayNotSaved(const std::string& what, const std::exception_ptr& failure) {
  SetProfileNotice(EnvironmentNotice{"A change wasn't saved",
                                     base::ErrorSentence::Of(what + " couldn't be saved", failure)});
  RefreshLoadState();
}

void HaulvaneApp::RefreshLoadState() {
  RefreshFooterTooltip();
  if (!host_) return;
  std::optional<EnvironmentNotice> notice;
  if (connectedEnvironment_) {
    std::vector<std::exception_ptr> failures;
    for (const auto& [module, failure] : LoadFailures()) failures.push_back(failure);
    notice = EnvironmentNotice::For(*connectedEnvironment_, install_, failures);
  }
  host_->ShowNotice(notice ? notice : profileNotice_);
}

void HaulvaneApp::RefreshFooterTooltip() {
  std::vector<std::string> lines;
  if (offlineReason_) lines.push_back("Offline: " + *offlineReason_ + ".");
  for (const auto& [module, failure] : LoadFailures())
    lines.push_back(module + " did not load: " + FirstLine(failure));
  if (host_) host_->SetStatusTooltip(base::Join("\r\n", lines));
}

void HaulvaneApp::Resize(float width, float height) {
  if (!shell_) return;
  shell_->SetBounds(tirsane::gfx::Rect::FromLTRB(0, 0, width, height));
  shell_->Layout();
}

void HaulvaneApp::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  closing_.Cancel();
  // What the application still asks of the install ends now: a call nobody waits for any more would
  // keep its connection, the relay's HTTP handler and every page awaiting it until its reply came. The
  // handler's lanes and connections go too, whoever still holds the relay.
  if (services_)
    if (auto relay = services_->GetService<application::RelayClient>()) relay->Close();
  if (forms_) forms_->Dispose();
  if (services_) services_->Dispose();
}

std::string HaulvaneApp::ToString() const {
  auto present = [](bool has, const char* type) { return has ? type : ""; };
  return base::RecordText("HaulvaneApp")
      .Add("Scene", present(scene_ != nullptr, "UiScene"))
      .Add("Shell", present(shell_ != nullptr, "HaulvaneHostShell"))
      .Add("Host", present(host_ != nullptr, "HaulvaneHostShell"))
      .Add("DataDir", dataDir_)
      .Add("Home", present(home_ != nullptr, "HomeShell"))
      .Add("Forms", present(forms_ != nullptr, "HomeFormsWatcher"))
      .Add("Services", present(services_ != nullptr, "ServiceProvider"))
      .Add("Closing", "CancellationTokenSource")
      .Add("Pending", "PendingWork")
      .Add("OfflineReason", offlineReason_.value_or(""))
      .Add("Manifest", manifest_.ToString())
      .Add("LoadFailures", std::to_string(LoadFailures().size()) + " failures")
      .Add("ConnectedEnvironment", connectedEnvironment_.value_or(""))
      .Add("Install", install_.value_or(""))
      .Build();
}

}  // namespace host
