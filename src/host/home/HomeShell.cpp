#include "host/home/HomeShell.h"

#include <algorithm>
#include <filesystem>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "host/home/AskPage.h"
#include "host/home/HomeForms.h"
#include "host/home/LiveFormPage.h"
#include "host/home/NoFormLoader.h"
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

bool FileExists(const std::string& path) {
  std::error_code error;
  return fs::exists(path, error);
}

}  // namespace

HomeShell::HomeShell(std::string formsFolder, std::shared_ptr<IFormLoader> loader)
    : tirsane::ModuleShell(std::make_shared<tirsane::NavigationView>()),
      formsFolder_(std::move(formsFolder)),
      loader_(loader ? std::move(loader) : std::make_shared<NoFormLoader>()),
      pageContainer_(std::make_shared<tirsane::Panel>()),
      askPage_(std::make_shared<AskPage>()) {
  if (base::IsBlank(formsFolder_))
    throw base::ArgumentException("The value cannot be an empty string or composed entirely of whitespace.",
                                  "formsFolder");
  Rows().push_back(tirsane::GridLength::Star(1));
  Add(Nav(), 0, 0);
  Add(pageContainer_, 0, 1);
  railSubscription_ =
      Nav()->SelectionChanged().SubscribeScoped([this](std::int32_t index) { OnDestinationChanged(index); });
  Refresh();
}

HomeShell::~HomeShell() = default;

void HomeShell::Refresh() {
  CheckDrawThread();
  std::vector<std::string> paths = HomeForms::Enumerate(formsFolder_);
  std::optional<std::string> shown = SelectedPath();

  std::vector<std::shared_ptr<LiveFormPage>> pages;
  pages.reserve(paths.size());
  for (const auto& path : paths) {
    auto existing = std::find_if(pages_.begin(), pages_.end(),
                                 [&](const auto& page) { return SamePath(page->Path(), path); });
    if (existing != pages_.end()) {
      pages.push_back(*existing);
      continue;
    }
    auto page = std::make_shared<LiveFormPage>(path, loader_);
    if (auto text = page->ReadFile()) {
      page->SetLastRead(text);
      page->Apply(*text);
    }
    pages.push_back(std::move(page));
  }
  pages_ = std::move(pages);

  auto& items = Nav()->Items();
  items.clear();
  for (const auto& page : pages_)
    items.push_back(RailItem(HomeForms::LabelFor(page->Path()), tirsane::IconGlyph::Document));
  if (pages_.empty()) items.push_back(RailItem("Get started", tirsane::IconGlyph::Cottage));

  Select(IndexOfPath(shown));
}

void HomeShell::Touched(const std::string& path) {
  CheckDrawThread();
  if (base::IsBlank(path))
    throw base::ArgumentException("The value cannot be an empty string or composed entirely of whitespace.",
                                  "path");
  if (HomeForms::IsAsset(path)) {
    for (const auto& page : pages_) {
      if (!page->References(path)) continue;
      if (auto text = page->ReadFile()) {
        page->SetLastRead(text);
        page->Apply(*text);
      }
    }
    return;
  }
  std::int32_t index = IndexOfPath(path);
  if (index >= 0 && FileExists(path)) {
    pages_[static_cast<std::size_t>(index)]->ReloadIfChanged();
    return;
  }
  Refresh();
}

void HomeShell::ReportDispatchError(std::exception_ptr error) {
  CheckDrawThread();
  if (!error) throw base::ArgumentNullException("error");
  if (auto* page = dynamic_cast<LiveFormPage*>(CurrentPage().get())) page->ReportDispatchError(error);
}

void HomeShell::Select(std::int32_t index) {
  CheckDrawThread();
  auto rows = static_cast<std::int32_t>(Nav()->Items().size());
  index = rows == 0 ? 0 : std::clamp(index, 0, rows - 1);
  suppressSelection_ = true;
  try {
    Nav()->SetSelectedIndex(index);
  } catch (...) {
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

bool HomeShell::SamePath(const std::string& a, const std::string& b) {
  // Linux file names are case-sensitive: two names differing only in case are two files.
  return fs::absolute(a).lexically_normal() == fs::absolute(b).lexically_normal();
}

void HomeShell::Layout() {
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
