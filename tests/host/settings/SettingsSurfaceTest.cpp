#include "host/settings/SettingsSurface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "host/settings/ISettingsContributor.h"
#include "host/settings/SettingsCatalog.h"
#include "host/settings/SettingsRows.h"
#include "host/settings/SettingsSchema.h"
#include "host/settings/SettingsStore.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/NumericUpDown.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/ListView.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/ThemeScope.h"

namespace host {
namespace {

using DefinitionPtr = std::shared_ptr<const SettingDefinition>;

DefinitionPtr DefineSetting(std::string id, std::string category, SettingKind kind,
                            std::optional<SettingValue> value,
                            std::optional<std::vector<std::string>> options = {}) {
  auto d = std::make_shared<SettingDefinition>();
  d->Id = std::move(id);
  d->Category = std::move(category);
  d->Description = "About " + d->Id;
  d->Kind = kind;
  d->Default = std::move(value);
  d->Options = std::move(options);
  return d;
}

class Contributor final : public ISettingsContributor {
 public:
  explicit Contributor(std::vector<DefinitionPtr> definitions) : definitions_(std::move(definitions)) {}
  std::string Module() const override { return "test"; }
  void Contribute(SettingsSchema& schema) override {
    for (const auto& d : definitions_) schema.Register(d);
  }

 private:
  std::vector<DefinitionPtr> definitions_;
};

// Stacks the three areas; the real arrangement belongs to the layer above the host.
class StackLayout final : public ISettingsLayout {
 public:
  StackLayout(std::shared_ptr<tirsane::UiElement> categories, std::shared_ptr<tirsane::UiElement> search) {
    // Full width, so a click on a category's row lands on it.
    root_->SetStretchCross(true);
    root_->AddChild(std::move(search));
    root_->AddChild(std::move(categories));
  }
  std::shared_ptr<tirsane::UiElement> Root() const override { return root_; }
  void ShowCategory(std::shared_ptr<tirsane::UiElement> editors) override {
    if (editors_) root_->RemoveChild(editors_.get());
    editors_ = std::move(editors);
    root_->AddChild(editors_);
  }

 private:
  std::shared_ptr<tirsane::StackPanel> root_ = std::make_shared<tirsane::StackPanel>();
  std::shared_ptr<tirsane::UiElement> editors_;
};

struct Page {
  std::shared_ptr<SettingsCatalog> catalog;
  std::shared_ptr<SettingsStore> store;
  std::shared_ptr<SettingsSurface> surface;
  int edits = 0;

  explicit Page(std::vector<DefinitionPtr> definitions) {
    std::vector<std::shared_ptr<ISettingsContributor>> contributors;
    if (!definitions.empty()) contributors.push_back(std::make_shared<Contributor>(std::move(definitions)));
    catalog = SettingsCatalog::From(contributors);
    store = std::make_shared<SettingsStore>(catalog->Schema());
    surface = std::make_shared<SettingsSurface>(catalog, store, [](auto categories, auto search) {
      return std::make_shared<StackLayout>(std::move(categories), std::move(search));
    });
    surface->Edited = [this] { ++edits; };
  }

  std::vector<std::string> Listed() const {
    std::vector<std::string> names;
    for (const auto& category : surface->Listed()) names.push_back(category.Name);
    return names;
  }
  // The setting rows, headings left out.
  std::vector<SettingRow*> Rows() const {
    std::vector<SettingRow*> rows;
    for (const auto& child : surface->Rows()->Children())
      if (auto* row = dynamic_cast<SettingRow*>(child.get())) rows.push_back(row);
    return rows;
  }
  SettingRow& Row(std::string_view id) const {
    for (auto* row : Rows())
      if (row->Definition().Id == id) return *row;
    throw std::runtime_error("no row " + std::string(id));
  }
};

std::vector<DefinitionPtr> Sample() {
  return {DefineSetting("test.alpha", "General", SettingKind::Int, 4),
          DefineSetting("test.beta", "General", SettingKind::String, ""),
          DefineSetting("test.zeta", "Quirks", SettingKind::Bool, false)};
}

TEST(SettingsSurfaceTest, SearchKeepsTheSelectedCategoryOrEmptiesTheList) {
  Page page(Sample());
  EXPECT_EQ(page.Listed(), (std::vector<std::string>{"General", "Quirks"}));
  EXPECT_EQ(page.surface->Selected(), "General");
  EXPECT_EQ(page.surface->SearchBox()->Placeholder(), "Search settings");
  auto* before = page.Rows().front();

  page.surface->SearchBox()->SetText("  beta ");
  page.surface->SearchBox()->TextChanged.Invoke("  beta ");
  EXPECT_EQ(page.Listed(), (std::vector<std::string>{"General"}));
  EXPECT_EQ(page.surface->Selected(), "General");
  ASSERT_EQ(page.Rows().size(), 2u);  // the whole category, untouched
  EXPECT_EQ(page.Rows().front(), before);

  page.surface->SearchBox()->TextChanged.Invoke(" zzz ");
  EXPECT_TRUE(page.Listed().empty());
  EXPECT_FALSE(page.surface->Selected());
  ASSERT_EQ(page.surface->Rows()->Children().size(), 1u);
  auto* sentence = dynamic_cast<tirsane::TextBlock*>(page.surface->Rows()->Children().front().get());
  ASSERT_NE(sentence, nullptr);
  EXPECT_EQ(sentence->Text(), "No setting matches \"zzz\".");

  page.surface->SearchBox()->TextChanged.Invoke("");
  page.surface->CategoryList()->ItemInvoked.Invoke(1);
  EXPECT_EQ(page.surface->Selected(), "Quirks");
  page.surface->CategoryList()->ItemInvoked.Invoke(7);
  EXPECT_EQ(page.surface->Selected(), "Quirks");
}

TEST(SettingsSurfaceTest, NoContributorsAndUncategorisedSettings) {
  Page empty({});
  EXPECT_TRUE(empty.Listed().empty());
  EXPECT_FALSE(empty.surface->Selected());

  Page other({DefineSetting("test.loose", "", SettingKind::Bool, false)});
  EXPECT_EQ(other.Listed(), (std::vector<std::string>{"Other"}));
  auto heading = std::dynamic_pointer_cast<tirsane::TextBlock>(other.surface->Rows()->Children().front());
  ASSERT_TRUE(heading);
  EXPECT_EQ(heading->Text(), "");
}

TEST(SettingsSurfaceTest, StateTextAndReset) {
  Page page(Sample());
  SettingRow& alpha = page.Row("test.alpha");
  EXPECT_EQ(alpha.StateText()->Text(), "");
  EXPECT_FALSE(alpha.ResetButton()->IsEnabled());

  page.store->Set("test.alpha", 4, SettingScope::User);  // equal to the default, but stored
  page.surface->Rows()->Refresh();
  EXPECT_EQ(alpha.StateText()->Text(), "\u00B7 User");
  EXPECT_TRUE(alpha.ResetButton()->IsEnabled());

  alpha.ResetButton()->Clicked.Invoke();
  EXPECT_EQ(page.store->SourceOf("test.alpha"), "Default");
  EXPECT_EQ(alpha.StateText()->Text(), "");
  EXPECT_EQ(page.edits, 1);
}

TEST(SettingsSurfaceTest, EditorsStoreWhatTheirKindAsks) {
  Page page(
      {DefineSetting("test.count", "A", SettingKind::Int, 1),
       DefineSetting("test.mode", "A", SettingKind::Enum, "slow", std::vector<std::string>{"fast", "safe"}),
       DefineSetting("test.items", "A", SettingKind::List, std::nullopt),
       DefineSetting("test.name", "A", SettingKind::String, "x")});
  auto* mode = dynamic_cast<tirsane::ComboBox*>(page.Row("test.mode").Control().get());
  ASSERT_TRUE(mode);
  EXPECT_EQ(mode->SelectedIndex(), 0);
  EXPECT_EQ(page.store->SourceOf("test.mode"), "Default");
  EXPECT_EQ(page.edits, 0);

  auto* count = dynamic_cast<tirsane::NumericUpDown*>(page.Row("test.count").Control().get());
  ASSERT_TRUE(count);
  count->ValueChanged.Invoke(3.7f);
  EXPECT_EQ(page.store->Get("test.count"), SettingValue(std::int32_t{3}));

  auto* items = dynamic_cast<tirsane::TextBlock*>(page.Row("test.items").Control().get());
  ASSERT_TRUE(items);
  EXPECT_EQ(items->Text(), "(list \u2014 no editor supplied)");
  EXPECT_FALSE(page.Row("test.items").ResetButton()->IsVisible());

  // A Workspace value outranks the User layer the edit writes.
  page.store->Set("test.name", std::string("shared"), SettingScope::Workspace);
  auto* name = dynamic_cast<tirsane::TextBox*>(page.Row("test.name").Control().get());
  ASSERT_TRUE(name);
  name->Submitted.Invoke("mine");
  EXPECT_EQ(page.store->Get("test.name"), SettingValue(std::string("shared")));
  EXPECT_EQ(name->Text(), "shared");
  EXPECT_EQ(page.Row("test.name").StateText()->Text(), "\u00B7 Workspace");
}

}  // namespace
}  // namespace host

namespace host {
namespace {

// A description of three lines makes its row taller instead of running under the editor, the scope label
// and Reset; and after a switch of theme the heading and the state text take the new theme's colours.
TEST(SettingsSurfaceTest, LongDescriptionsGrowTheirRowAndColoursFollowTheTheme) {
  tirsane::testing::ThemeScope theme;
  auto definitions = Sample();
  auto wordy = std::make_shared<SettingDefinition>(*definitions[0]);
  wordy->Id = "test.ambit";
  wordy->Description =
      "How many containers the dispatch board keeps in view before it pages, counted per terminal and per "
      "day, including the ones that are waiting for a driver, for a slot at the gate or for customs, and "
      "the ones already gated out today; the count is kept per user, and a count below ten or above five "
      "hundred "
      "is brought back within those bounds the next time the board opens, so that a slow install is never "
      "asked "
      "for more rows than it can answer";
  definitions.insert(definitions.begin() + 1, wordy);
  Page page(definitions);
  page.store->Set("test.alpha", 5, SettingScope::User);
  auto rows = page.surface->Rows();
  rows->Refresh();
  for (float width : {1024.0f, 700.0f}) {
    for (bool light : {false, true}) {
      tirsane::Theme::SetCurrent(light ? tirsane::ThemeData::Light() : tirsane::ThemeData::Dark());
      auto scene = std::make_shared<tirsane::UiScene>();
      // The column of rows alone, at the width the page gives it.
      scene->SetRoot(rows);
      rows->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, width, 420));
      auto surface = tirsane::gfx::Surface::Create(static_cast<int>(width), 420);
      for (int i = 0; i < 3; ++i) scene->Render(surface->Canvas(), 0);
      const std::string name = std::string("settings-long-description-") +
                               std::to_string(static_cast<int>(width)) + (light ? "-light" : "-dark") +
                               ".png";
      surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/" + name);

      SettingRow& row = page.Row("test.ambit");
      const auto& description = row.Children()[0];
      EXPECT_GE(description->Bounds().Height(), 3 * 12 * 1.25f - 0.5f) << name;
      EXPECT_GT(row.Bounds().Height(), SettingRow::RowHeight) << name;
      EXPECT_LE(description->Bounds().Bottom, row.Control()->Bounds().Top) << name;
      EXPECT_LE(description->Bounds().Bottom, row.ResetButton()->Bounds().Top) << name;
      // The rows below start under the taller row; a one-line description keeps the least height.
      EXPECT_GE(page.Row("test.beta").Bounds().Top, row.Bounds().Bottom) << name;
      EXPECT_FLOAT_EQ(page.Row("test.alpha").Bounds().Height(), SettingRow::RowHeight) << name;

      const auto& colors = tirsane::Theme::Current()->Colors;
      auto* heading = dynamic_cast<tirsane::TextBlock*>(rows->Children()[0].get());
      ASSERT_NE(heading, nullptr);
      EXPECT_EQ(heading->Color(), colors.TextMuted) << name;
      EXPECT_EQ(page.Row("test.alpha").StateText()->Color(), colors.TextMuted) << name;
      scene->SetRoot(nullptr);
    }
  }
}

}  // namespace
}  // namespace host

namespace host {
namespace {

// A stored value of ten thousand characters (a valid address) shows its start in the editor; a click
// focuses the box and puts the caret under the pointer, and typing lands there.
TEST(SettingsSurfaceTest, ALongValueShowsAndEditsInItsBox) {
  tirsane::testing::ThemeScope theme;
  std::string address = "https://platform.example.test/";
  while (address.size() < 10000) address += "segment/";
  address.resize(10000);
  Page page({DefineSetting("test.url", "General", SettingKind::String, std::string())});
  page.store->Set("test.url", address, SettingScope::User);
  auto rows = page.surface->Rows();
  rows->Refresh();
  tirsane::UiScene scene;
  scene.SetRoot(rows);
  rows->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 900, 200));
  auto surface = tirsane::gfx::Surface::Create(900, 200);
  for (int i = 0; i < 3; ++i) scene.Render(surface->Canvas(), 0);
  auto* box = dynamic_cast<tirsane::TextBox*>(page.Row("test.url").Control().get());
  ASSERT_TRUE(box);
  ASSERT_EQ(box->Text(), address);

  const auto& b = box->Bounds();
  const tirsane::gfx::Point at{b.Left + box->PaddingLeft() + 40, b.MidY()};
  scene.PointerMove(at);
  scene.PointerDown({at});
  scene.PointerUp({at});
  scene.Render(surface->Canvas(), 0.016f);
  EXPECT_TRUE(box->IsFocused());
  const int caret = box->CaretIndex();
  EXPECT_GT(caret, 2);
  EXPECT_LT(caret, 12);
  box->OnTextInput(u'Q');
  scene.Render(surface->Canvas(), 0.016f);
  EXPECT_EQ(box->Text().substr(static_cast<std::size_t>(caret), 1), "Q");
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/settings-long-value.png");
  // Ink across the box: the value is drawn, not left blank.
  int inked = 0;
  const auto text = tirsane::Theme::Current()->Colors.Text;
  for (int x = static_cast<int>(b.Left + 12); x < static_cast<int>(b.Right - 12); ++x)
    for (int y = static_cast<int>(b.Top + 6); y < static_cast<int>(b.Bottom - 6); ++y) {
      const auto c = surface->ReadPixel(x, y);
      inked += std::abs(c.Red() - text.Red()) < 40 && std::abs(c.Green() - text.Green()) < 40 ? 1 : 0;
    }
  EXPECT_GT(inked, 100);
}

}  // namespace
}  // namespace host

namespace host {
namespace {

// A value typed over another is kept when its box is left, by a click on another category or by Tab, as
// Enter keeps it; and passing through a box writes nothing.
// A value set once per profile: once locked, its box takes no new value, here and after a return to its
// category, so nothing typed can be refused or dropped without a word.
TEST(SettingsSurfaceTest, ALockedSettingIsReadOnlyWhereverItIsShown) {
  tirsane::testing::ThemeScope theme;
  Page page(Sample());
  page.store->Set("test.beta", std::string("dev"), SettingScope::User);
  page.surface->Rows()->Refresh();
  EXPECT_TRUE(page.Row("test.beta").Control()->IsEnabled());
  page.surface->Rows()->Lock("test.beta");
  for (const char* when : {"at once", "after another category was shown"}) {
    SCOPED_TRACE(when);
    SettingRow& row = page.Row("test.beta");
    EXPECT_TRUE(row.Locked());
    EXPECT_FALSE(row.Control()->IsEnabled());
    EXPECT_FALSE(row.ResetButton()->IsVisible());
    EXPECT_EQ(dynamic_cast<tirsane::TextBox*>(row.Control().get())->Text(), "dev");
    EXPECT_TRUE(page.Row("test.alpha").Control()->IsEnabled());
    page.surface->Select("Quirks");
    page.surface->Select("General");
  }
}

TEST(SettingsSurfaceTest, ATypedValueIsKeptWhenItsBoxIsLeft) {
  tirsane::testing::ThemeScope theme;
  struct Case {
    const char* name;
    std::function<void(tirsane::UiScene&, Page&)> leave;
  };
  const std::vector<Case> cases = {
      {"Tab", [](tirsane::UiScene& scene, Page&) { scene.KeyDown({tirsane::Key::Tab}); }},
      {"a click on another category",
       [](tirsane::UiScene& scene, Page& page) {
         auto& list = *page.surface->CategoryList();
         const auto& b = list.Bounds();
         // The second category's row, below the first.
         const tirsane::gfx::Point at{b.Left + 20, b.Top + list.RowHeight(0) + list.RowHeight(1) / 2};
         scene.PointerMove(at);
         scene.PointerDown({at});
         scene.PointerUp({at});
       }},
      {"Enter", [](tirsane::UiScene& scene, Page&) { scene.KeyDown({tirsane::Key::Enter}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Page page(Sample());
    page.store->Set("test.beta", std::string("old"), SettingScope::User);
    page.surface->Rows()->Refresh();
    tirsane::UiScene scene;
    scene.SetRoot(page.surface);
    page.surface->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 900, 600));
    auto surface = tirsane::gfx::Surface::Create(900, 600);
    for (int i = 0; i < 3; ++i) scene.Render(surface->Canvas(), 0);
    auto* box = dynamic_cast<tirsane::TextBox*>(page.Row("test.beta").Control().get());
    ASSERT_TRUE(box);
    // As a click in it does.
    scene.SetFocus(box);
    ASSERT_TRUE(box->IsFocused());
    box->SetText("typed");
    c.leave(scene, page);
    scene.Render(surface->Canvas(), 0.016f);
    EXPECT_EQ(page.store->Get("test.beta"), SettingValue(std::string("typed")));
    EXPECT_EQ(page.edits, 1);
    const std::string name = c.name;
    if (name != "Enter") {
      EXPECT_EQ(page.surface->Selected(), name == "Tab" ? "General" : "Quirks");
    }
    if (name == "Tab") {
      EXPECT_FALSE(box->IsFocused());
    }
  }

  // Through a box with nothing typed: no layer is written.
  Page page(Sample());
  tirsane::UiScene scene;
  scene.SetRoot(page.surface);
  page.surface->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 900, 600));
  auto surface = tirsane::gfx::Surface::Create(900, 600);
  scene.Render(surface->Canvas(), 0);
  auto* box = dynamic_cast<tirsane::TextBox*>(page.Row("test.beta").Control().get());
  scene.SetFocus(box);
  scene.KeyDown({tirsane::Key::Tab});
  EXPECT_EQ(page.store->SourceOf("test.beta"), "Default");
  EXPECT_EQ(page.edits, 0);
}

}  // namespace
}  // namespace host

namespace host {
namespace {

// The category list draws the shown category as its selected row, whichever road chose it: the first
// one at start, a click, the arrow keys, a page naming a category, and a search that moves or hides
// its row.
TEST(SettingsSurfaceTest, TheListMarksTheCategoryShown) {
  tirsane::testing::ThemeScope theme;
  auto definitions = Sample();
  definitions.push_back(DefineSetting("test.mid", "Network", SettingKind::Bool, true));
  Page page(definitions);
  ASSERT_EQ(page.Listed(), (std::vector<std::string>{"General", "Network", "Quirks"}));
  tirsane::UiScene scene;
  scene.SetRoot(page.surface);
  page.surface->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 900, 600));
  auto surface = tirsane::gfx::Surface::Create(900, 600);
  auto& list = *page.surface->CategoryList();
  // Which rows carry the selection's accent bar at their left edge, as drawn.
  const auto marked = [&] {
    scene.Render(surface->Canvas(), 0.016f);
    const auto accent = tirsane::Theme::Current()->Colors.Accent;
    std::vector<bool> rows;
    float top = list.Bounds().Top + list.Padding();
    for (std::size_t i = 0; i < list.Items().size(); ++i) {
      const float height = list.RowHeight(static_cast<int>(i));
      const auto c = surface->ReadPixel(static_cast<int>(list.Bounds().Left + list.Padding() + 1),
                                        static_cast<int>(top + height / 2));
      rows.push_back(std::abs(c.Red() - accent.Red()) < 24 && std::abs(c.Green() - accent.Green()) < 24 &&
                     std::abs(c.Blue() - accent.Blue()) < 24);
      top += height;
    }
    return rows;
  };
  const auto clickRow = [&](int index) {
    float y = list.Bounds().Top + list.Padding() + list.RowHeight(index) / 2;
    for (int i = 0; i < index; ++i) y += list.RowHeight(i);
    const tirsane::gfx::Point at{list.Bounds().Left + 40, y};
    scene.PointerMove(at);
    scene.PointerDown({at});
    scene.PointerUp({at});
  };
  using Marks = std::vector<bool>;

  EXPECT_EQ(marked(), (Marks{true, false, false}));

  clickRow(2);
  EXPECT_EQ(page.surface->Selected(), "Quirks");
  EXPECT_EQ(marked(), (Marks{false, false, true}));

  // The list has the focus from the click; the arrows choose the category the row shows.
  scene.KeyDown({tirsane::Key::Up});
  EXPECT_EQ(page.surface->Selected(), "Network");
  ASSERT_EQ(page.Rows().size(), 1u);
  EXPECT_EQ(page.Rows().front()->Definition().Id, "test.mid");
  EXPECT_EQ(marked(), (Marks{false, true, false}));
  scene.KeyDown({tirsane::Key::Enter});
  EXPECT_EQ(page.surface->Selected(), "Network");

  // A page that names a category opens it through Select.
  page.surface->Select("General");
  EXPECT_EQ(marked(), (Marks{true, false, false}));

  // A search that lists the shown category at another row moves the mark with it; one that leaves it
  // out marks the category it selects instead.
  page.surface->Select("Quirks");
  page.surface->SearchBox()->TextChanged.Invoke("zeta");
  ASSERT_EQ(page.Listed(), (std::vector<std::string>{"Quirks"}));
  EXPECT_EQ(marked(), (Marks{true}));
  page.surface->SearchBox()->TextChanged.Invoke("beta");
  EXPECT_EQ(page.surface->Selected(), "General");
  EXPECT_EQ(marked(), (Marks{true}));
  page.surface->SearchBox()->TextChanged.Invoke("nothing like it");
  EXPECT_EQ(list.SelectedIndex(), -1);
  page.surface->SearchBox()->TextChanged.Invoke("");
  EXPECT_EQ(marked(), (Marks{true, false, false}));

  // A category that the search hides is still opened, with no row to mark.
  page.surface->SearchBox()->TextChanged.Invoke("beta");
  page.surface->Select("Quirks");
  EXPECT_EQ(page.surface->Selected(), "Quirks");
  EXPECT_EQ(marked(), (Marks{false}));
}

}  // namespace
}  // namespace host
