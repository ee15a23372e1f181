#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/chat/screens/ChatAgentCards.h"
#include "modules/chat/screens/ChatAgentsPage.h"
#include "modules/chat/screens/ChatRunsPage.h"
#include "modules/chat/screens/RunRowView.h"
#include "modules/chat/screens/skills/ChatSkillsSection.h"
#include "modules/chat/screens/skills/SkillRow.h"
#include "modules/chat/screens/workflows/WorkflowLibraryPanel.h"
#include "tirsane/data/ListViewTestApi.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/scene/UiScene.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;

// A list of the chat module that may hold thousands of items, each named "Item <n>" from 1.
struct LongList {
  const char* Name;
  std::function<std::shared_ptr<tirsane::UiElement>(int count)> Page;
  std::function<tirsane::ScrollView&(tirsane::UiElement& page)> Scroll;
  // The item a built row shows; none for any other element.
  std::function<std::optional<std::string>(const tirsane::UiElement& element)> Shown;
};

std::string ItemName(int n) {
  return "Item " + std::to_string(n);
}

const std::vector<LongList>& LongLists() {
  static const std::vector<LongList> lists{
      {"workflow library",
       [](int count) {
         auto library = std::make_shared<WorkflowLibraryPanel>();
         std::vector<WorkflowLibraryRow> rows;
         for (int n = 1; n <= count; ++n) {
           WorkflowLibraryRow row;
           row.Id = "w" + std::to_string(n);
           row.Name = ItemName(n);
           row.NodeCount = n % 7;
           row.ErrorCount = n % 5 == 0 ? 1 : 0;
           rows.push_back(std::move(row));
         }
         library->SetRows(rows);
         return library;
       },
       [](tirsane::UiElement& page) -> tirsane::ScrollView& {
         return *static_cast<WorkflowLibraryPanel&>(page).Scroll();
       },
       [](const tirsane::UiElement& e) -> std::optional<std::string> {
         if (const auto* row = dynamic_cast<const LibraryRowView*>(&e)) return row->Name();
         return std::nullopt;
       }},
      // Cards of two heights: with and without a summary.
      {"agents",
       [](int count) {
         auto page = std::make_shared<ChatAgentsPage>();
         std::vector<ChatAgentRow> rows;
         for (int n = 1; n <= count; ++n)
           rows.push_back({"a" + std::to_string(n), ItemName(n), n % 2 ? "Plans the day." : "", "gpt-4o",
                           "global", true});
         page->SetRows(std::move(rows));
         return page;
       },
       [](tirsane::UiElement& page) -> tirsane::ScrollView& {
         return *static_cast<ChatAgentsPage&>(page).List();
       },
       [](const tirsane::UiElement& e) -> std::optional<std::string> {
         if (const auto* card = dynamic_cast<const ChatAgentsPage::AgentCard*>(&e)) return card->Row().Name;
         return std::nullopt;
       }},
      // Finished runs, some with what they gave back under them: rows of several heights, known only once
      // they are laid out.
      {"runs history",
       [](int count) {
         auto page = std::make_shared<ChatRunsPage>();
         std::vector<ChatRunRow> runs;
         for (int n = 1; n <= count; ++n) {
           ChatRunRow run{.Id = ItemName(n),
                          .AgentName = "Auditor",
                          .Verb = "Audits the invoices",
                          .Outcome = ChatRunOutcome::Done};
           run.Finished = "May 4 02:00";
           if (n % 3 == 0) run.Output = "Two invoices were off by a cent.\nBoth are flagged.";
           runs.push_back(std::move(run));
         }
         page->SetRuns(std::move(runs));
         page->SetCountLine(std::to_string(count) + " runs");
         page->Rebuild();
         return page;
       },
       [](tirsane::UiElement& page) -> tirsane::ScrollView& {
         return *static_cast<ChatRunsPage&>(page).ListScroll();
       },
       [](const tirsane::UiElement& e) -> std::optional<std::string> {
         if (const auto* row = dynamic_cast<const RunRowView*>(&e)) return row->Row().Id;
         return std::nullopt;
       }},
      {"skills",
       [](int count) {
         auto section = std::make_shared<ChatSkillsSection>();
         std::vector<SkillEntry> skills;
         for (int n = 1; n <= count; ++n)
           skills.push_back({.Name = ItemName(n),
                             .Description = "Checks a release.",
                             .FolderPath = "/home/ana/skills/" + std::to_string(n)});
         section->SetSkills(std::move(skills), "/home/ana/skills");
         return section;
       },
       [](tirsane::UiElement& page) -> tirsane::ScrollView& {
         return *tirsane::ListViewTestApi(*static_cast<ChatSkillsSection&>(page).List()).ScrollView();
       },
       [](const tirsane::UiElement& e) -> std::optional<std::string> {
         if (const auto* row = dynamic_cast<const SkillRow*>(&e); row && row->Entry())
           return row->Entry()->Name;
         return std::nullopt;
       }},
  };
  return lists;
}

struct ShownPage {
  ShownPage(const LongList& list, int count) : list(list), page(list.Page(count)) {
    scene.SetRoot(page);
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1280, 820));
  }
  void Render() { scene.Render(surface->Canvas(), 0.016f); }
  // The rows in the page's tree, each as the item it shows.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    std::function<void(const tirsane::UiElement&)> walk = [&](const tirsane::UiElement& e) {
      if (auto shown = list.Shown(e)) rows.push_back(*shown);
      for (const auto& child : e.Children()) walk(*child);
    };
    walk(*page);
    return rows;
  }
  // Whether the item's row is built and shown whole inside the list's view.
  bool InView(const std::string& item) const {
    const Rect view = list.Scroll(*page).Bounds();
    bool found = false;
    std::function<void(const tirsane::UiElement&)> walk = [&](const tirsane::UiElement& e) {
      if (list.Shown(e) == item && e.Bounds().Top >= view.Top && e.Bounds().Bottom <= view.Bottom)
        found = true;
      for (const auto& child : e.Children()) walk(*child);
    };
    walk(*page);
    return found;
  }

  const LongList& list;
  std::shared_ptr<tirsane::UiElement> page;
  tirsane::UiScene scene;
  std::unique_ptr<tirsane::gfx::Surface> surface = tirsane::gfx::Surface::Create(1280, 820);
};

// Ten thousand items: each list builds, lays out and draws the rows around its view only, scrolls as
// far as the whole list, and at its end shows the last item, still with few rows built.
TEST(LongLists, TenThousandItemsBuildOnlyTheRowsAroundTheView) {
  for (const LongList& list : LongLists()) {
    SCOPED_TRACE(list.Name);
    ShownPage shown(list, 10000);
    shown.Render();
    shown.Render();
    EXPECT_LT(shown.Rows().size(), 200u);
    EXPECT_TRUE(shown.InView(ItemName(1)));
    tirsane::ScrollView& scroll = list.Scroll(*shown.page);
    EXPECT_GT(scroll.MaxOffset(), 10000 * 30.0);
    // The view goes to the end; rows laid out there for the first time may take another height than
    // guessed, and the end moves with them.
    for (int i = 0; i < 6 && !shown.InView(ItemName(10000)); ++i) {
      scroll.SetScrollOffset(1e9);
      shown.Render();
    }
    EXPECT_TRUE(shown.InView(ItemName(10000)));
    EXPECT_LT(shown.Rows().size(), 200u);
  }
}

// A short list builds every row, as before.
TEST(LongLists, AShortListBuildsEveryRow) {
  for (const LongList& list : LongLists()) {
    SCOPED_TRACE(list.Name);
    ShownPage shown(list, 8);
    shown.Render();
    EXPECT_EQ(shown.Rows().size(), 8u);
  }
}

}  // namespace
}  // namespace modules::chat
