/*
 * Checks a tree view from its static walks up to mouse and keyboard input. Chart supplies a small
 * ledger tree whose Receivables node is collapsed, so one node, Customers, starts hidden. Flatten
 * turns the expanded part of the tree into rows, and keys, clicks and scrolling work on those
 * rows, so a test draws a frame or calls Flatten after changing the tree. The fixture records
 * selection and expansion events as text, which lets a test compare whole sequences. Positions
 * follow from 26 px rows below 4 px of padding.
 */
#include "tirsane/data/TreeView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/TreeViewTestApi.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

using NodePtr = std::shared_ptr<TreeNode>;

NodePtr N(std::string text, std::vector<NodePtr> children = {}, bool expanded = false) {
  auto node = std::make_shared<TreeNode>(std::move(text));
  node->Children() = std::move(children);
  node->SetIsExpanded(expanded);
  return node;
}

// Accounts
//   Assets (expanded)
//     Cash
//     Receivables
//       Customers
//   Liabilities
// Revenue
TreeView::NodeList Chart() {
  // Each call builds new nodes. Two charts therefore match by text but never by pointer, which the
  // rebuild test relies on.
  return {N("Accounts",
            {N("Assets", {N("Cash"), N("Receivables", {N("Customers")})}, true), N("Liabilities")}, true),
          N("Revenue")};
}

std::vector<std::string> Texts(const TreeView::NodeList& nodes) {
  std::vector<std::string> texts;
  for (const auto& n : nodes) texts.push_back(n->Text());
  return texts;
}

// Gives the rows of the last Flatten, indented by two spaces for each level, so one comparison
// covers both order and depth.
std::vector<std::string> Rows(const TreeView& tree) {
  std::vector<std::string> rows;
  for (const auto& [node, depth] : TreeViewTestApi(tree).Rows())
    rows.push_back(std::string(depth * 2, ' ') + node->Text());
  return rows;
}

class TreeViewFixture : public ::testing::Test {
 protected:
  TreeViewFixture() {
    tree_->SetBounds(gfx::Rect::FromXYWH(0, 0, 240, 120));
    tree_->SetNodes(Chart());
    scene_.SetRoot(tree_);
    // Subscribed after SetNodes, so the recorded events come from the test's own steps. A cleared
    // selection is written as "-".
    tree_->SelectedNodeChanged.Subscribe(
        [this](const NodePtr& n) { selections_.push_back(n ? n->Text() : "-"); });
    tree_->NodeExpandedChanged.Subscribe(
        [this](const NodePtr& n, bool e) { expansions_.push_back((e ? "+" : "-") + n->Text()); });
  }
  void Frame() { scene_.Render(surface_->Canvas(), 0.016f); }
  // Searches collapsed branches too and returns the first match in pre-order, or null if there is
  // none.
  NodePtr Find(const std::string& text) const {
    for (const auto& n : TreeView::Descend(tree_->Nodes())) {
      if (n->Text() == text) return n;
    }
    return nullptr;
  }
  // Press and release at the middle of visible row `row`, at x from the row's left.
  void ClickRow(int row, float x, float dragTo = 0) {
    // The row's middle in view coordinates: row 2 unscrolled gives 4 + 52 + 13 = 69.
    const float y =
        4 + 26.0f * static_cast<float>(row) + 13 - TreeViewTestApi(*tree_).ScrollView()->ScrollOffset();
    scene_.PointerDown({{4 + x, y}});
    // A dragTo of 0 sends no move at all, which makes it a plain click.
    if (dragTo != 0) scene_.PointerMove({4 + x + dragTo, y});
    scene_.PointerUp({{4 + x + dragTo, y}});
  }

  testing::ThemeScope theme_;
  std::unique_ptr<gfx::Surface> surface_ = gfx::Surface::Create(260, 140);
  UiScene scene_;
  std::shared_ptr<TreeView> tree_ = std::make_shared<TreeView>();
  std::vector<std::string> selections_;
  std::vector<std::string> expansions_;
};

TEST(TreeViewWalks, DescendAncestorsAndFlatten) {
  TreeView tree;
  tree.SetNodes(Chart());
  EXPECT_EQ(Texts(TreeView::Descend(tree.Nodes())),
            (std::vector<std::string>{"Accounts", "Assets", "Cash", "Receivables", "Customers", "Liabilities",
                                      "Revenue"}));
  const NodePtr customers = TreeView::Descend(tree.Nodes())[4];
  // Ancestors come root first and leave out the node itself. A root and a node from outside the
  // tree both give an empty list.
  EXPECT_EQ(Texts(tree.AncestorsOf(*customers)),
            (std::vector<std::string>{"Accounts", "Assets", "Receivables"}));
  EXPECT_TRUE(tree.AncestorsOf(*tree.Nodes()[0]).empty());
  EXPECT_TRUE(tree.AncestorsOf(TreeNode("stranger")).empty());

  tree.Flatten();
  // Customers is missing because its parent is collapsed, although Descend above did list it.
  EXPECT_EQ(Rows(tree), (std::vector<std::string>{"Accounts", "  Assets", "    Cash", "    Receivables",
                                                  "  Liabilities", "Revenue"}));
  // The parent map covers the hidden children of collapsed nodes too.
  EXPECT_TRUE(tree.IsAncestorOf(*tree.Nodes()[0], *customers));
  EXPECT_FALSE(tree.IsAncestorOf(*customers, *tree.Nodes()[0]));
}

TEST(TreeViewIds, DefaultIdsAndExpansionKeptAcrossARebuild) {
  TreeView tree;
  tree.SetNodes(Chart());
  // Same text as an existing root but with a tag, so the two can be told apart by id.
  auto tagged = N("Revenue");
  tagged->SetTag("acct-4000");
  tree.Nodes().push_back(tagged);
  tree.SetSelectedId("Customers");
  EXPECT_EQ(tree.SelectedNode()->Text(), "Customers");
  EXPECT_EQ(tree.SelectedId(), "Customers");
  tree.SetSelectedId("acct-4000");
  EXPECT_EQ(tree.SelectedNode(), tagged) << "a string tag is the id";
  tree.SetSelectedId("Revenue");
  EXPECT_EQ(tree.SelectedNode(), tree.Nodes()[1]) << "same text: the first in pre-order";

  tree.SetSelectedId("Customers");
  // Selecting Customers by id has opened Receivables, so it is listed here along with the two
  // nodes Chart opens.
  const auto ids = tree.ExpandedIds();
  EXPECT_EQ(ids, (std::vector<std::string>{"Accounts", "Assets", "Receivables"}));

  // A fresh tree from the server: identities bring back what the user had open and selected.
  TreeView::NodeList fresh = Chart();
  // Collapsed on purpose, so that restoring the ids has something to open. Accounts is open
  // already and raises no event.
  fresh[0]->Children()[0]->SetIsExpanded(false);
  tree.SetNodes(fresh);
  std::vector<std::string> events;
  tree.NodeExpandedChanged.Subscribe(
      [&](const NodePtr& n, bool e) { events.push_back((e ? "+" : "-") + n->Text()); });
  // Expansion is restored before the selection. The other way round, selecting would open the
  // ancestors silently and the events expected below would not occur.
  tree.SetExpandedIds(ids);
  tree.SetSelectedId("Customers");
  EXPECT_EQ(tree.ExpandedIds(), ids);
  EXPECT_EQ(events, (std::vector<std::string>{"+Assets", "+Receivables"}));
  EXPECT_EQ(tree.SelectedNode()->Text(), "Customers");

  // Unknown ids are ignored; an unknown selection clears.
  tree.SetExpandedIds({"Accounts", "Assets", "Receivables", "nowhere"});
  EXPECT_EQ(tree.ExpandedIds(), ids);
  tree.SetSelectedId("nowhere");
  EXPECT_EQ(tree.SelectedNode(), nullptr);

  // A null id is never matched nor listed.
  tree.SetNodeId([](const TreeNode& n) -> std::optional<std::string> {
    // Assets stays open in the tree; with no id it is merely absent from the list.
    if (n.Text() == "Assets") return std::nullopt;
    return n.Text();
  });
  EXPECT_EQ(tree.ExpandedIds(), (std::vector<std::string>{"Accounts", "Receivables"}));
}

TEST_F(TreeViewFixture, SelectingByIdExpandsAncestorsQuietlyAndScrolls) {
  // Writing to a node directly raises no event on the tree, so expansions_ is still empty when it
  // is checked below.
  for (const auto& n : TreeView::Descend(tree_->Nodes())) n->SetIsExpanded(false);
  Frame();
  Frame();
  // No frame is drawn before the scroll check, so this call itself has to rebuild the rows after
  // opening the ancestors and only then bring row 4 into view.
  tree_->SetSelectedId("Customers");
  EXPECT_TRUE(expansions_.empty()) << "ancestors opened by direct writes";
  EXPECT_EQ(tree_->ExpandedIds(), (std::vector<std::string>{"Accounts", "Assets", "Receivables"}));
  // Customers is row 4: 4 + 4 × 26 = 108, bottom 134, view 120.
  EXPECT_FLOAT_EQ(TreeViewTestApi(*tree_).ScrollView()->ScrollOffset(), 134 - 120);
}

TEST_F(TreeViewFixture, CollapsingMovesTheSelectionOutAndEmptyIdsCollapseAll) {
  Frame();
  tree_->SetSelectedNode(Find("Cash"));
  // Chevron of "Assets" (row 1, depth 1): x from 18 to 38.
  ClickRow(1, 18 + 5);
  EXPECT_FALSE(Find("Assets")->IsExpanded());
  // Cash is no longer visible, so the selection moves to the node that was collapsed.
  EXPECT_EQ(tree_->SelectedNode(), Find("Assets"));
  EXPECT_EQ(expansions_, (std::vector<std::string>{"-Assets"}));

  Find("Receivables")->SetIsExpanded(true);
  // Selecting by node, unlike by id, leaves the ancestors closed: Assets is still collapsed, which
  // is why it is missing from the events below.
  tree_->SetSelectedNode(Find("Customers"));
  expansions_.clear();
  tree_->SetExpandedIds({});
  EXPECT_EQ(expansions_, (std::vector<std::string>{"-Accounts", "-Receivables"}));
  // Several ancestors of Customers are closed now, and the selection ends on the one that is still
  // visible.
  EXPECT_EQ(tree_->SelectedNode(), Find("Accounts"));
}

TEST_F(TreeViewFixture, KeyboardNavigation) {
  Frame();
  struct Step {
    Key key;
    const char* selected;  // "-" for none
    bool handled;
  };
  // Each step starts from the selection and expansion the previous one left. Left and Right first
  // change the node's expansion where they can and otherwise move to the parent or the first
  // child. Where neither applies, the selection stays but the key still counts as handled.
  const Step steps[] = {
      {Key::Left, "-", false},        {Key::Right, "-", false},     {Key::Enter, "-", false},
      {Key::Up, "Revenue", true},                                    // no selection: the last visible row
      {Key::Left, "Revenue", true},                                  // a collapsed root keeps the selection
      {Key::Right, "Revenue", true},                                 // a leaf keeps it
      {Key::Enter, "Revenue", false},                                // a leaf does not toggle
      {Key::Home, "Accounts", true},  {Key::Right, "Assets", true},  // expanded: to the first child
      {Key::Down, "Cash", true},      {Key::Left, "Assets", true},   // leaf: to the parent
      {Key::Left, "Assets", true},                                   // expanded: collapse
      {Key::Right, "Assets", true},                                  // collapsed: expand
      {Key::End, "Revenue", true},    {Key::Down, "Revenue", true}, {Key::Tab, "Revenue", false},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(tree_->OnKeyDown({s.key, KeyModifiers::None}), s.handled) << KeyEvent{s.key}.ToString();
    const auto& selected = tree_->SelectedNode();
    EXPECT_EQ(selected ? selected->Text() : "-", s.selected) << KeyEvent{s.key}.ToString();
    // Does the work of a frame between keys: the collapse and expand steps change the rows that
    // the next key walks.
    tree_->Flatten();
  }
  // Moving through the tree raises no expansion events; just the two toggling steps do.
  EXPECT_EQ(expansions_, (std::vector<std::string>{"-Assets", "+Assets"}));

  tree_->Nodes().clear();
  tree_->Flatten();
  EXPECT_FALSE(tree_->OnKeyDown({Key::Down, KeyModifiers::None})) << "no rows";
}

TEST_F(TreeViewFixture, ADragSuppressesTheClick) {
  std::vector<std::string> drops;
  // The target may be null, so the handler tests it before reading its text.
  tree_->SetNodeDropped([&](const NodePtr& dragged, const NodePtr& target) {
    drops.push_back(dragged->Text() + ">" + (target ? target->Text() : "-"));
  });
  int moves = 0;
  tree_->SetNodeDragMoved([&](const NodePtr&, gfx::Point) { ++moves; });
  Frame();
  ClickRow(2, 60, 5);
  EXPECT_EQ(tree_->SelectedNode(), Find("Cash")) << "5 px is still a click";
  tree_->SetSelectedNode(nullptr);
  // One pixel further than the click above, which puts the drag threshold between 5 and 6 px. The
  // earlier move did not reach the move callback, so moves is 1.
  ClickRow(2, 60, 6);
  EXPECT_EQ(tree_->SelectedNode(), nullptr) << "6 px is a drag";
  EXPECT_EQ(moves, 1);
  // The pointer moved sideways within its row, so the node is dropped on itself. The tree reports
  // this too, and a handler has to deal with it.
  EXPECT_EQ(drops, (std::vector<std::string>{"Cash>Cash"}));
  ClickRow(2, 60);
  EXPECT_EQ(tree_->SelectedNode(), Find("Cash")) << "the next click counts again";
}

TEST_F(TreeViewFixture, ContextRequestsNeedACallback) {
  Frame();
  // Without a callback the request is left unhandled. The point is the middle of row 0.
  EXPECT_FALSE(tree_->OnContextRequested({{30, 4 + 13}, PointerButton::Right}));
  NodePtr asked;
  tree_->SetNodeContextRequested([&](const NodePtr& n, gfx::Point) { asked = n; });
  EXPECT_TRUE(tree_->OnContextRequested({{30, 4 + 13}, PointerButton::Right}));
  EXPECT_EQ(asked, Find("Accounts"));
  // Six rows end at 4 + 6 × 26 = 160, so y = 200 hits none. Since asked held Accounts before, the
  // null proves that the callback ran.
  EXPECT_TRUE(tree_->OnContextRequested({{30, 200}, PointerButton::Right}));
  EXPECT_EQ(asked, nullptr) << "below the last row";
}

TEST_F(TreeViewFixture, PrefixColumnAlignsLabels) {
  Find("Cash")->SetPrefix("GET");
  Find("Receivables")->SetPrefix("POST");
  Find("Customers")->SetPrefix("DELETE");  // hidden, measured all the same
  // This row has an icon and no prefix, and it does not affect the column's width.
  Find("Liabilities")->SetIconGlyph(IconGlyph::Search);
  tree_->MeasurePrefixColumn();
  const gfx::Font font = Theme::Current()->Typography.Font(13);
  // The widest prefix in the whole tree plus a gap of 10 px. The font must be the one the tree
  // measures with, or the two widths would differ.
  EXPECT_FLOAT_EQ(tree_->PrefixColumnWidth(), GlyphFallback::Measure("DELETE", font) + 10);
  Find("Customers")->SetPrefix(std::nullopt);
  // The width is brought up to date by this call after the prefixes have changed; POST is now the
  // widest.
  tree_->MeasurePrefixColumn();
  EXPECT_FLOAT_EQ(tree_->PrefixColumnWidth(), GlyphFallback::Measure("POST", font) + 10);
  for (const auto& n : TreeView::Descend(tree_->Nodes())) n->SetPrefix(std::nullopt);
  tree_->MeasurePrefixColumn();
  // With no prefix left the gap goes as well, so the labels are not pushed to the right.
  EXPECT_FLOAT_EQ(tree_->PrefixColumnWidth(), 0);
}

TEST_F(TreeViewFixture, EmptyMessageOnlyWithoutRoots) {
  tree_->SetEmptyMessage("No accounts yet.");
  Frame();
  EXPECT_EQ(tree_->ShownEmptyMessage(), std::nullopt);
  // The block exists even while there are roots; its text is empty until the message is needed.
  EXPECT_EQ(TreeViewTestApi(*tree_).EmptyMessageBlock()->Text(), "");
  for (const auto& n : tree_->Nodes()) n->SetIsExpanded(false);
  Frame();
  EXPECT_EQ(TreeViewTestApi(*tree_).Rows().size(), 2u) << "collapsed roots still show";
  // What counts is having no roots: collapsing them above left two rows and would not have brought
  // up the message.
  tree_->Nodes().clear();
  Frame();
  EXPECT_EQ(tree_->ShownEmptyMessage(), "No accounts yet.");
  EXPECT_EQ(TreeViewTestApi(*tree_).EmptyMessageBlock()->Text(), "No accounts yet.");
  EXPECT_EQ(TreeViewTestApi(*tree_).EmptyMessageBlock()->Bounds().Left, 12);
}

}  // namespace
}  // namespace tirsane
