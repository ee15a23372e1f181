#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "tirsane/shell/ModuleShell.h"

namespace tirsane {
class Panel;
}

namespace host {

class AskPage;
class IFormLoader;
class LiveFormPage;

// The Home module's shell: one rail row and page per form document in the forms folder, or a single
// "Get started" row showing the ask page while the folder holds none. UI thread only.
class HomeShell : public tirsane::ModuleShell {
 public:
  // Refuses a blank folder. Without a loader the pages use the build's NoFormLoader.
  explicit HomeShell(std::string formsFolder, std::shared_ptr<IFormLoader> loader = nullptr);
  ~HomeShell() override;

  const std::string& FormsFolder() const { return formsFolder_; }
  const std::vector<std::shared_ptr<LiveFormPage>>& Pages() const { return pages_; }
  const std::shared_ptr<AskPage>& Ask() const { return askPage_; }

  // Lists the folder again: keeps the pages of files still there, adds new ones, drops vanished
  // ones, rebuilds the rail and keeps showing the same file when it is still listed.
  void Refresh();
  // A watched file changed on disk.
  void Touched(const std::string& path);
  // Work dispatched on the UI thread failed: the form page in front shows it.
  void ReportDispatchError(std::exception_ptr error);
  // Selects the rail row (clamped to the rows) and shows its page.
  void Select(std::int32_t index);
  // The form page at the index, or the ask page outside the pages.
  std::shared_ptr<tirsane::UiElement> PageAt(std::int32_t index) const;
  // The document of the page shown now; none on the ask page.
  std::optional<std::string> SelectedPath() const;
  // The first page of that file, or −1; no path gives 0.
  std::int32_t IndexOfPath(const std::optional<std::string>& path) const;
  static bool SamePath(const std::string& a, const std::string& b);

  void Layout() override;

 protected:
  void MountPage(const std::shared_ptr<tirsane::UiElement>& element) override;
  void UnmountPage(const std::shared_ptr<tirsane::UiElement>& element) override;

 private:
  void OnDestinationChanged(std::int32_t index);

  std::string formsFolder_;
  std::shared_ptr<IFormLoader> loader_;
  std::shared_ptr<tirsane::Panel> pageContainer_;
  std::vector<std::shared_ptr<LiveFormPage>> pages_;
  std::shared_ptr<AskPage> askPage_;
  bool suppressSelection_ = false;
  base::EventSubscription railSubscription_;
};

}  // namespace host
