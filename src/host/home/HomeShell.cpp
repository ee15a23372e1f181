/*
 * Keeps a navigation rail and its pages in step with the form files of one folder. Work runs in
 * two halves: ReadFolder() lists and reads files without touching the shell, and Land() applies
 * the result to the pages and, if the list changed, to the rail. The constructor runs both
 * directly; later, Touched() and Refresh() go through Reload(), which reads off the frame and
 * lands on it. Touches collect in touched_ and forced_ until a read that covers them lands.
 * Selection ends in ShowPage(), whether it comes from the rail or from Select().
 */
#include "host/home/HomeShell.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "application/FrameReads.h"
#include "application/PendingWork.h"
#include "base/Exceptions.h"
#include "base/Text.h"
#include "host/home/AskPage.h"
#include "host/home/HomeForms.h"
#include "host/home/LiveFormPage.h"
#include "host/home/NoFormLoader.h"
#include "tirsane/scene/ElementFrame.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/shell/NavigationView.h"

namespace host {

namespace {

namespace fs = std::filesystem;

std::shared_ptr<tirsane::NavigationItem> RailItem(std::string text, tirsane::IconGlyph glyph) {
  auto item = std::make_shared<tirsane::NavigationItem>();
  item->Text = std::move(text);
  item->Glyph = glyph;
  return item;
}

// Declared ahead of FolderRead and defined after it; it compares with SamePath, so two spellings
// of one path match.
bool AnySame(const auto& paths, const std::string& path);

}  // namespace

struct HomeShell::FolderRead {
  // The folder's forms in rail order.
  std::vector<std::string> Paths;
  // By listed path: the files of new pages and those read again.
  std::map<std::string, LiveFormPage::FileRead> Reads;
};

namespace {

bool AnySame(const auto& paths, const std::string& path) {
  return std::any_of(paths.begin(), paths.end(),
                     [&](const std::string& other) { return HomeShell::SamePath(other, path); });
}

}  // namespace

HomeShell::HomeShell(std::string formsFolder, std::shared_ptr<IFormLoader> loader)
    : tirsane::ModuleShell(std::make_shared<tirsane::NavigationView>()),
      formsFolder_(std::move(formsFolder)),
      loader_(loader ? std::move(loader) : std::make_shared<NoFormLoader>()),
      pageContainer_(std::make_shared<tirsane::Panel>()),
      askPage_(std::make_shared<AskPage>()),
      reading_(std::make_shared<application::PendingWork>()) {
  if (base::IsBlank(formsFolder_))
    throw base::ArgumentException("The value cannot be an empty string or composed entirely of whitespace.",
                                  "formsFolder");
  Rows().push_back(tirsane::GridLength::Star(1));
  Add(Nav(), 0, 0);
  Add(pageContainer_, 0, 1);
  railSubscription_ =
      Nav()->SelectionChanged().SubscribeScoped([this](std::int32_t index) { OnDestinationChanged(index); });
  // Built while the application is composed, before its first frame: the forms are there when it shows.
  Land(ReadFolder(formsFolder_, {}), {});
}

HomeShell::~HomeShell() = default;

void HomeShell::Refresh() {
  CheckDrawThread();
  Reload();
}

void HomeShell::Touched(const std::string& path) {
  CheckDrawThread();
  if (base::IsBlank(path))
    throw base::ArgumentException("The value cannot be an empty string or composed entirely of whitespace.",
                                  "path");
  // An animation document has no page of its own, so its change is turned into a forced apply of
  // the forms that use it. Their own text is unchanged and would otherwise be skipped.
  if (HomeForms::IsAsset(path)) {
    for (const auto& page : pages_)
      if (page->References(path)) forced_.insert(page->Path());
  } else {
    touched_.insert(path);
  }
  Reload();
}

HomeShell::FolderRead HomeShell::ReadFolder(const std::string& folder, const ReadAsk& ask) {
  FolderRead read;
  read.Paths = HomeForms::Enumerate(folder);
  for (const auto& path : read.Paths) {
    // A file that already has a page and was not touched is listed but not read.
    if (!AnySame(ask.Known, path) || AnySame(ask.Again, path))
      read.Reads.emplace(path, LiveFormPage::Read(path));
  }
  return read;
}

void HomeShell::Reload() {
  // The ask is a snapshot: the pool works on copies, while touches that arrive meanwhile go into
  // the members and start a newer read.
  ReadAsk ask;
  for (const auto& page : pages_) ask.Known.push_back(page->Path());
  ask.Again = touched_;
  ask.Again.insert(forced_.begin(), forced_.end());
  ask.Forced = forced_;
  auto self = std::static_pointer_cast<HomeShell>(shared_from_this());
  application::ReadThenLand<FolderRead>(
      self, &HomeShell::readTurn_, {tirsane::FrameOf(*this), reading_.get(), "the Home forms"},
      [folder = formsFolder_, ask](const base::CancellationToken&) { return ReadFolder(folder, ask); },
      [ask](const std::shared_ptr<HomeShell>& shell, const base::Task<FolderRead>& landed) {
        // The newest read covers every touch waiting when it started.
        for (const auto& path : ask.Again) {
          shell->touched_.erase(path);
          shell->forced_.erase(path);
        }
        shell->Land(landed.Result(), ask);
      });
}

void HomeShell::Land(const FolderRead& read, const ReadAsk& ask) {
  // Remembered as a path, because row indexes shift when files come or go.
  std::optional<std::string> shown = SelectedPath();
  // The empty-rail test matters for the first landing in an empty folder: zero files equal zero
  // pages, yet the "Get started" row still has to be made.
  bool listChanged = Nav()->Items().empty() || read.Paths.size() != pages_.size();
  std::vector<std::shared_ptr<LiveFormPage>> pages;
  pages.reserve(read.Paths.size());
  for (const auto& path : read.Paths) {
    auto found = read.Reads.find(path);
    auto existing = std::find_if(pages_.begin(), pages_.end(),
                                 [&](const auto& page) { return SamePath(page->Path(), path); });
    std::shared_ptr<LiveFormPage> page;
    if (existing != pages_.end()) {
      page = *existing;
      // A page that stays is reused, and its file is applied here only when the text differs.
      // Forced paths are left to the block below, which applies them whatever their text.
      if (found != read.Reads.end() && !AnySame(ask.Forced, path)) page->ApplyIfChanged(found->second);
    } else {
      page = std::make_shared<LiveFormPage>(path, loader_);
    }
    const bool fresh = existing == pages_.end() || AnySame(ask.Forced, path);
    if (found != read.Reads.end() && fresh) {
      // With no text, because the file was unreadable or refused, nothing is applied. Otherwise
      // the text is recorded as last read, so a later touch with the same content does not apply
      // it again.
      if (auto text = page->Take(found->second)) {
        page->SetLastRead(text);
        page->Apply(*text);
      }
    }
    // pages.size() is the position this page is about to take. With pages a, b and files a, c the
    // counts agree, but position 1 holds another page, so the rail is rebuilt. When the counts
    // differ, listChanged is already true and pages_ is not indexed, which keeps the index in
    // range.
    if (listChanged || pages_[pages.size()] != page) listChanged = true;
    pages.push_back(std::move(page));
  }
  pages_ = std::move(pages);
  // The pages were updated in place, so the same list in the same order leaves the rail and the
  // selection alone.
  if (!listChanged) return;

  auto& items = Nav()->Items();
  items.clear();
  for (const auto& page : pages_)
    items.push_back(RailItem(HomeForms::LabelFor(page->Path()), tirsane::IconGlyph::Document));
  if (pages_.empty()) items.push_back(RailItem("Get started", tirsane::IconGlyph::Cottage));

  // If the shown file has vanished, the index is −1 and Select() clamps it to the first row.
  // Coming from the ask page there is no path, which gives row 0: the first form, if one has
  // appeared.
  Select(IndexOfPath(shown));
}

void HomeShell::ReportDispatchError(std::exception_ptr error) {
  CheckDrawThread();
  if (!error) throw base::ArgumentNullException("error");
  // The cast gives null when the ask page is in front, and the error is then not displayed.
  if (auto* page = dynamic_cast<LiveFormPage*>(CurrentPage().get())) page->ReportDispatchError(error);
}

void HomeShell::Select(std::int32_t index) {
  CheckDrawThread();
  auto rows = static_cast<std::int32_t>(Nav()->Items().size());
  // With three rows, −1 becomes 0 and 7 becomes 2. An empty rail is handled apart because
  // std::clamp requires its upper bound not to lie below the lower one.
  index = rows == 0 ? 0 : std::clamp(index, 0, rows - 1);
  // Keeps OnDestinationChanged from showing the page as well; ShowPage() below runs whether or not
  // setting the index raises the event.
  suppressSelection_ = true;
  try {
    Nav()->SetSelectedIndex(index);
  } catch (...) {
    // Left set, the flag would make the shell ignore later clicks on the rail.
    suppressSelection_ = false;
    throw;
  }
  suppressSelection_ = false;
  ShowPage(PageAt(index));
}

std::shared_ptr<tirsane::UiElement> HomeShell::PageAt(std::int32_t index) const {
  if (index >= 0 && static_cast<std::size_t>(index) < pages_.size())
    return pages_[static_cast<std::size_t>(index)];
  return askPage_;
}

std::optional<std::string> HomeShell::SelectedPath() const {
  if (auto* page = dynamic_cast<LiveFormPage*>(CurrentPage().get())) return page->Path();
  return std::nullopt;
}

std::int32_t HomeShell::IndexOfPath(const std::optional<std::string>& path) const {
  if (!path) return 0;
  for (std::size_t i = 0; i < pages_.size(); ++i)
    if (SamePath(pages_[i]->Path(), *path)) return static_cast<std::int32_t>(i);
  return -1;
}

// Compares paths as text after making them absolute: "forms/./a.form.json" equals
// "forms/a.form.json". Links are not followed, and the files need not exist.
bool HomeShell::SamePath(const std::string& a, const std::string& b) {
  // Linux file names are case-sensitive: two names differing only in case are two files.
  return fs::absolute(a).lexically_normal() == fs::absolute(b).lexically_normal();
}

void HomeShell::Layout() {
  // The base layout comes first because the container's bounds are read right after it.
  tirsane::ModuleShell::Layout();
  const auto& slot = pageContainer_->Bounds();
  for (const auto& child : pageContainer_->Children()) {
    tirsane::UiElement::Place(*child, tirsane::UiElement::AlignInSlot(*child, slot));
    child->Layout();
  }
}

void HomeShell::MountPage(const std::shared_ptr<tirsane::UiElement>& element) {
  pageContainer_->AddChild(element);
}

void HomeShell::UnmountPage(const std::shared_ptr<tirsane::UiElement>& element) {
  pageContainer_->RemoveChild(element.get());
}

void HomeShell::OnDestinationChanged(std::int32_t index) {
  if (suppressSelection_) return;
  ShowPage(PageAt(index));
}

}  // namespace host
