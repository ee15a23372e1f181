/*
 * Joins the category list, the search box and the rows into one settings page. The search text and
 * the catalogue feed ShowTree, which fills the list and keeps or replaces the selection; Select
 * then loads the rows of one category. listed_ mirrors the list's items index by index, and
 * selected_ names the category whose rows are shown, or is empty when there is none. The parts
 * must exist before the first ShowTree, which the constructor therefore calls last.
 */
#include "host/settings/SettingsSurface.h"

#include "base/Exceptions.h"
#include "base/Text.h"
#include "host/settings/SettingsCatalog.h"
#include "host/settings/SettingsRows.h"
#include "host/settings/SettingsStore.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/ListView.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/theme/ColorTokens.h"

namespace host {

SettingsSurface::SettingsSurface(std::shared_ptr<SettingsCatalog> catalog,
                                 std::shared_ptr<SettingsStore> store, const ISettingsLayout::Factory& layout)
    : catalog_(std::move(catalog)), store_(std::move(store)) {
  if (!catalog_) throw base::ArgumentNullException("catalog");
  if (!store_) throw base::ArgumentNullException("store");
  if (!layout) throw base::ArgumentNullException("layout");
  categoryList_ = std::make_shared<tirsane::ListView>();
  categoryList_->SetAutoSize(true);
  categoryList_->SetActivateOnClick(true);
  searchBox_ = std::make_shared<tirsane::TextBox>();
  searchBox_->SetFontSize(12.5f);
  searchBox_->SetPlaceholder("Search settings");

  rows_ = std::make_shared<SettingsRows>(store_);
  // The surface's own callbacks are looked up when an event arrives, so they may be assigned after
  // construction.
  rows_->Edited = [this] {
    if (Edited) Edited();
  };
  rows_->ActionInvoked = [this](const std::string& id) {
    if (ActionInvoked) ActionInvoked(id);
  };
  rows_->EditorFor = [this](const std::shared_ptr<const SettingDefinition>& definition) {
    return catalog_->Editor(definition);
  };
  scroll_ = std::make_shared<tirsane::ScrollView>();
  scroll_->SetContent(rows_);
  scroll_->SetContentInsetRight(12);

  layout_ = layout(categoryList_, searchBox_);
  layout_->ShowCategory(scroll_);
  AddChild(layout_->Root());

  subscriptions_.push_back(searchBox_->TextChanged.SubscribeScoped([this](const std::string& text) {
    std::string typed = base::Trim(text);
    // The search narrows the list of categories only; the page of a chosen category still shows
    // all its settings.
    ShowTree(catalog_->Search(typed));
    // An empty page would read as a page that failed to draw.
    if (listed_.empty() && !typed.empty()) rows_->ShowSentence("No setting matches \"" + typed + "\".");
  }));
  // The list's row and the page shown are one choice: a click, the arrow keys and Enter all reach
  // Select, and Select marks the row (MarkSelected), so neither runs ahead of the other.
  const auto choose = [this](std::int32_t index) {
    // An index of -1, meaning no row, is ignored here, so clearing the list's selection leaves the
    // page alone.
    if (index < 0 || index >= static_cast<std::int32_t>(listed_.size())) return;
    const std::string& name = listed_[static_cast<std::size_t>(index)].Name;
    // MarkSelected sets the list's index from within Select. If that raises SelectionChanged, this
    // test stops it from entering Select again.
    if (selected_ != name) Select(name);
  };
  subscriptions_.push_back(categoryList_->SelectionChanged.SubscribeScoped(choose));
  subscriptions_.push_back(categoryList_->ItemInvoked.SubscribeScoped(choose));
  // A note comes or goes while its category is shown: the rows are rebuilt with it.
  subscriptions_.push_back(store_->NotesChanged().SubscribeScoped([this] {
    if (selected_) Select(*selected_);
  }));
  ShowTree(catalog_->Categories());
}

void SettingsSurface::ShowTree(std::vector<SettingsCategory> categories) {
  CheckDrawThread();
  // Replaced before the list is refilled, so that an index reported by the list is looked up in
  // the matching categories.
  listed_ = std::move(categories);
  auto& items = categoryList_->Items();
  items.clear();
  for (const auto& category : listed_) items.emplace_back(category.Name);
  categoryList_->Refresh();
  // When the shown category is still listed, only its mark moves to the new index and the rows
  // stay as they are, so typing in the search box does not rebuild them.
  if (selected_)
    for (const auto& category : listed_)
      if (category.Name == *selected_) {
        MarkSelected();
        return;
      }
  if (!listed_.empty()) {
    Select(listed_.front().Name);
    return;
  }
  // With the selection cleared, the next search that finds something goes through Select and
  // replaces the empty page or the sentence on it.
  selected_.reset();
  MarkSelected();
  rows_->Show({});
}

void SettingsSurface::Select(std::string_view name) {
  CheckDrawThread();
  selected_.reset();
  std::vector<std::shared_ptr<const SettingDefinition>> settings;
  // Looked up in the full catalogue rather than in listed_, so a category hidden by the current
  // search can be opened too. A name that matches nothing leaves no selection and no rows.
  for (auto& category : catalog_->Categories())
    if (category.Name == name) {
      selected_ = category.Name;
      settings = std::move(category.Settings);
      break;
    }
  MarkSelected();
  rows_->Show(settings);
  Layout();
}

void SettingsSurface::MarkSelected() {
  // Stays -1, no row marked, when nothing is selected or the search has hidden the selected
  // category.
  std::int32_t row = -1;
  if (selected_)
    for (std::size_t i = 0; i < listed_.size(); ++i)
      if (listed_[i].Name == *selected_) {
        row = static_cast<std::int32_t>(i);
        break;
      }
  categoryList_->SetSelectedIndex(row);
}

// A background set on the element itself wins over the theme's Surface colour.
tirsane::gfx::Color SettingsSurface::ResolveBackground(const tirsane::ColorTokens& colors) const {
  return Background().value_or(colors.Surface);
}

void SettingsSurface::ShowRefusal(const std::string& id, std::string sentence) {
  CheckDrawThread();
  rows_->ShowRefusal(id, std::move(sentence));
}

void SettingsSurface::Layout() {
  const auto& root = layout_->Root();
  // The layout's root takes the whole surface; it must be placed before it lays out its own
  // children within those bounds.
  tirsane::UiElement::Place(*root, Bounds());
  root->Layout();
}

}  // namespace host
