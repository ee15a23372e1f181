/*
 * Checks that a project row creates and draws only the document names its width has room for,
 * however many the project holds. One test saves a project, opens the real page over it and
 * compares the work of the last frame for 100 and 35,000 documents. The other skips the store and
 * shell, places the names control in a bare row of a chosen width and counts what it shows after
 * one render.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ChatModuleFixture.h"
#include "application/PendingWork.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ProjectDocumentNames.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/WindowedStack.h"
#include "tirsane/gfx/FrameWork.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/UiScene.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;

base::wire::List<ProjectDocument> Documents(int count) {
  std::vector<ProjectDocument> documents;
  for (int n = 0; n < count; ++n) {
    ProjectDocument document;
    document.Name = "doc" + std::to_string(n) + ".txt";
    document.Base64 = "";
    documents.push_back(std::move(document));
  }
  return base::wire::MakeList(std::move(documents));
}

// The Projects page settled over one project of `count` documents; the names its row shows with it.
struct ProjectsPage {
  explicit ProjectsPage(int count) : host(folder.Path(), module_test::Utc(6)) {
    ChatProjectData project = ChatProjectData::Create("p0", "Lanes", module_test::Utc(1));
    project.Documents = Documents(count);
    // The project is stored before the module is built, and the wait makes sure the save has
    // finished by then.
    host.Provider().GetRequiredService<IChatStore>()->SaveProjectAsync(project, {}).Wait();
    state = host.Build();
    state->Shell->SetBounds(Rect::FromXYWH(0, 0, 1280, 820));
    state->Route(state->RailIndex("Projects"));
    // Frames are rendered while work is pending, but at most 200 of them; the blocking wait then
    // covers whatever is left. The two frames after it make the last recorded frame one drawn once
    // that work is done.
    for (int i = 0; i < 200 && host.app.Work->PendingCount() > 0; ++i) Frame();
    host.app.Work->WhenIdleAsync().Wait();
    Frame();
    Frame();
  }
  void Frame() { host.app.Scene->Render(surface->Canvas(), 0.016f); }
  // Walks the element tree depth first from the projects list and returns the first match, or null
  // if the tree holds none.
  std::shared_ptr<ProjectDocumentNames> Names() {
    std::vector<std::shared_ptr<tirsane::UiElement>> open{state->Shell->ProjectsList()};
    while (!open.empty()) {
      auto element = open.back();
      open.pop_back();
      if (auto names = std::dynamic_pointer_cast<ProjectDocumentNames>(element)) return names;
      for (const auto& child : element->Children()) open.push_back(child);
    }
    return nullptr;
  }

  // Declared before the host because the host is constructed from its path; being destroyed in
  // reverse order, the folder also outlives the host.
  module_test::ChatFolder folder;
  module_test::ChatHost host;
  std::shared_ptr<ChatCompositionState> state;
  std::unique_ptr<tirsane::gfx::Surface> surface = tirsane::gfx::Surface::Create(1280, 820);
};

// A project's row shows its documents' names as far as its width goes: 35,000 documents cost the page's
// frame what a hundred do.
TEST(ChatProjectsPage, AProjectOfManyDocumentsCostsTheFrameWhatItsRowShows) {
  ProjectsPage few(100);
  const tirsane::gfx::FrameWork small = few.host.app.Scene->LastFrameWork();
  ProjectsPage many(35000);
  const tirsane::gfx::FrameWork large = many.host.app.Scene->LastFrameWork();
  // The slack is a fixed 8, not a ratio, so even a small cost per document would break it over
  // 34,900 extra documents.
  EXPECT_LE(large.Placed, small.Placed + 8);
  EXPECT_LE(large.Drawn, small.Drawn + 8);
  EXPECT_LE(large.TextRuns, small.TextRuns + 8);
  const auto names = many.Names();
  ASSERT_NE(names, nullptr);
  EXPECT_EQ(names->Count(), 35000u);
  // Also guards the index into the children below.
  ASSERT_GT(names->Shown(), 0u);
  EXPECT_LT(names->Shown(), 12u);
  EXPECT_EQ(std::static_pointer_cast<tirsane::TextBlock>(names->Children()[0])->Text(), "doc0.txt");
}

// The names follow the row's width: a wider row shows more of them, a narrower one fewer, each in its
// slot; a project with fewer names than fit shows every one.
TEST(ChatProjectsPage, DocumentNamesFollowTheRowsWidth) {
  // The expected counts match the width divided by 150 and rounded up, so a partly visible name
  // counts: 300 gives 2, 301 gives 3, 1600 gives 11. Three documents cap the count at 3, and zero
  // width shows none.
  struct Case {
    int Documents;
    float RowWidth;
    std::size_t Shown;
  } cases[] = {{35000, 300, 2}, {35000, 301, 3}, {35000, 1600, 11}, {3, 1600, 3}, {35000, 0, 0}};
  for (const Case& c : cases) {
    tirsane::UiScene scene;
    auto row = std::make_shared<tirsane::StackPanel>();
    row->SetOrientation(tirsane::Orientation::Horizontal);
    auto names = std::make_shared<ProjectDocumentNames>(Documents(c.Documents));
    row->AddChild(names);
    scene.SetRoot(row);
    tirsane::UiElement::Place(*row, Rect::FromXYWH(0, 0, c.RowWidth, 32));
    auto surface = tirsane::gfx::Surface::Create(2000, 100);
    scene.Render(surface->Canvas(), 0.016f);
    EXPECT_EQ(names->Shown(), c.Shown) << c.Documents << " at " << c.RowWidth;
    if (c.Shown > 1) {
      EXPECT_EQ(names->Children()[1]->Bounds().Left - names->Children()[0]->Bounds().Left,
                ProjectDocumentNames::NameWidth + ProjectDocumentNames::Spacing);
    }
  }
}

}  // namespace
}  // namespace modules::chat
