/*
 * Runs a table of member calls from a second thread and expects the guard to report each by its
 * own name. ChangeOf turns each entry into a name, a factory and a change, and
 * ExpectEveryChangeNamed gives every row a new guard, scene and element. The element is built,
 * made the root and drawn on the test's thread, and only then is the change made on the other one.
 * Rows therefore don't depend on each other or on their order.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "tirsane/catalog/PropertyGrid.h"
#include "tirsane/controls/AppBar.h"
#include "tirsane/controls/Canvas.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/LookupBox.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FactsGrid.h"
#include "tirsane/data/FootStrip.h"
#include "tirsane/data/KeyValueGrid.h"
#include "tirsane/data/LineGrid.h"
#include "tirsane/data/ListView.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/maps/StreetView.h"
#include "tirsane/markdown/MarkdownView.h"
#include "tirsane/scene/OffThreadChangeTable.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
namespace {

using testing::ChangeOf;

// Members that change what a toolkit element shows under names no setter's verb begins with: each is
// heard when it runs off the drawing thread, like a setter.
TEST(OddlyNamedChanges, ToolkitMembersThatChangeAnElementAreHeardOffTheDrawingThread) {
  using maps::MapView;
  using maps::StreetView;
  // Each name must match the reported kind and member exactly, though a namespace in front is
  // accepted: "MapView::PanBy" also matches a sentence with "maps::MapView::PanBy ran on thread".
  // Hearing only a setter that the member calls inside does not satisfy the row.
  const std::vector<testing::OffThreadChange> rows = {
      ChangeOf<DataGrid>("DataGrid::Refresh", [](DataGrid& e) { e.Refresh(); }),
      ChangeOf<DataGrid>("DataGrid::RebuildView", [](DataGrid& e) { e.RebuildView(); }),
      ChangeOf<ListView>("ListView::Refresh", [](ListView& e) { e.Refresh(); }),
      ChangeOf<FootStrip>("FootStrip::Refresh", [](FootStrip& e) { e.Refresh(); }),
      ChangeOf<FactsGrid>("FactsGrid::Show",
                          [](FactsGrid& e) {
                            e.Show({{"Name", "Rotterdam"}});
                          }),
      ChangeOf<KeyValueGrid>("KeyValueGrid::Rebuild", [](KeyValueGrid& e) { e.Rebuild(); }),
      ChangeOf<LineGrid>("LineGrid::Rebuild", [](LineGrid& e) { e.Rebuild(); }),
      ChangeOf<PropertyGrid>("PropertyGrid::Rebuild", [](PropertyGrid& e) { e.Rebuild(); }),
      ChangeOf<MarkdownView>(
          "MarkdownView::Rebuild",
          [] {
            auto view = std::make_shared<MarkdownView>();
            // The text is set in the factory, on the test's thread and before the view joins the
            // scene, so only Rebuild runs on the other thread.
            view->SetMarkdown("# Title\n\nA paragraph.");
            return view;
          },
          [](MarkdownView& e) { e.Rebuild(); }),
      ChangeOf<MarkdownView>("MarkdownView::AppendMarkdown",
                             [](MarkdownView& e) { e.AppendMarkdown("more text"); }),
      ChangeOf<MapView>("MapView::PanBy", [](MapView& e) { e.PanBy(30, 20); }),
      ChangeOf<MapView>("MapView::ZoomIn", [](MapView& e) { e.ZoomIn(); }),
      ChangeOf<MapView>("MapView::ZoomOut", [](MapView& e) { e.ZoomOut(); }),
      ChangeOf<StreetView>("StreetView::Turn", [](StreetView& e) { e.Turn(45); }),
      ChangeOf<Canvas>("Canvas::ZoomAbout",
                       [](Canvas& e) {
                         e.ZoomAbout({50, 50}, 2);
                       }),
      ChangeOf<Canvas>("Canvas::CenterOn",
                       [](Canvas& e) {
                         e.CenterOn({500, 500});
                       }),
      ChangeOf<Canvas>("Canvas::FitToView", [](Canvas& e) { e.FitToView(); }),
      ChangeOf<Canvas>(
          "Canvas::ApplySelection",
          [] {
            auto canvas = std::make_shared<Canvas>();
            // The change below takes Children().front(), which is undefined on an empty list, so
            // the canvas needs a child from the start.
            canvas->AddChild(std::make_shared<Panel>());
            return canvas;
          },
          [](Canvas& e) { e.ApplySelection({e.Children().front()}, e.Children().front()); }),
      ChangeOf<LookupBox>("LookupBox::Sync", [](LookupBox& e) { e.Sync(); }),
      ChangeOf<AppBar>("AppBar::ShowEnvironments",
                       [](AppBar& e) {
                         e.ShowEnvironments({{"Staging", EnvironmentKind::Staging}}, "Staging");
                       }),
      ChangeOf<Dialog>("Dialog::ShowProblem", [](Dialog& e) { e.ShowProblem("The name is taken."); }),
  };
  // A row that goes unheard has already failed inside this call; the returned names only feed the
  // printed tally.
  const auto unheard = testing::ExpectEveryChangeNamed(rows);
  std::printf("%zu of %zu toolkit changes unheard\n", unheard.size(), rows.size());
}

}  // namespace
}  // namespace tirsane
