#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Event.h"
#include "tirsane/shell/ModuleShell.h"

namespace application {
class PendingWork;
}
namespace base {
class CancellationTokenSource;
}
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
  // ones, rebuilds the rail and keeps showing the same file when it is still listed. The folder and
  // the new files are read on the pool; the pages change when the read lands on the frame.
  void Refresh();
  // A watched file changed on disk: read again as Refresh reads, a form applied when its text
  // changed, the pages that reference an animation document applied again.
  void Touched(const std::string& path);
  // The folder's reads in flight, for the walk and the close to wait on.
  const std::shared_ptr<application::PendingWork>& Reading() const { return reading_; }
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
  struct FolderRead;
  // What a read of the folder is asked, taken on the frame: the pages' paths, the files read again
  // although a page has them, and those of them applied whatever their text (an animation changed).
  struct ReadAsk {
    std::vector<std::string> Known;
    std::set<std::string> Again;
    std::set<std::string> Forced;
  };
  // Any thread: lists the folder and reads the files of new pages and of `ask.Again`.
  static FolderRead ReadFolder(const std::string& folder, const ReadAsk& ask);
  // Reads what is waiting (every touch since the last landing) off the frame; the newest read lands.
  void Reload();
  void Land(const FolderRead& read, const ReadAsk& ask);
  void OnDestinationChanged(std::int32_t index);

  std::string formsFolder_;
  std::shared_ptr<IFormLoader> loader_;
  std::shared_ptr<tirsane::Panel> pageContainer_;
  std::vector<std::shared_ptr<LiveFormPage>> pages_;
  std::shared_ptr<AskPage> askPage_;
  bool suppressSelection_ = false;
  // Touched since the last landing: forms to read again, and pages an animation change applies again.
  std::set<std::string> touched_;
  std::set<std::string> forced_;
  std::shared_ptr<base::CancellationTokenSource> readTurn_;
  std::shared_ptr<application::PendingWork> reading_;
  base::EventSubscription railSubscription_;
};

}  // namespace host
