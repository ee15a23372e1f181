/*
 * Checks the edits GraphEditor makes to a pipeline graph: drafting, duplicating, deleting,
 * inserting, renaming, and undo and redo. The tests build small graphs with MakeGraph, apply an
 * edit and compare node ids and edge texts, where "a>b:yes" is an edge from a to b on branch yes.
 * Order is compared too, so it is part of the behaviour. Editing counts Changed events, which
 * shows that an edit without effect stays silent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/datafactory/GraphFixtures.h"
#include "modules/datafactory/contracts/GraphEditor.h"

namespace modules::datafactory {
namespace {

using testing::EdgeTexts;
using testing::MakeGraph;
using testing::NodeIds;
using Texts = std::vector<std::string>;

// An editor that counts its Changed events.
struct Editing {
  // The handler captures this, so an Editing must stay where it was built; a copy or move would
  // leave the handler counting on the old object.
  explicit Editing(PipelineGraph graph) : editor(std::move(graph)) {
    editor.Changed().Subscribe([this] { ++changes; });
  }
  GraphEditor editor;
  int changes = 0;
};

TEST(GraphEditor, DraftTakesTheFirstFreeNumber) {
  // Numbers 1 and 3 are taken, so the draft fills the gap at 2, in its id and class name alike.
  // The editor is const: Draft hands back an activity without adding it to the graph.
  const GraphEditor editor(MakeGraph({"draft-1", "draft-3"}));
  const ActivityNode draft = editor.Draft("Clean");
  EXPECT_EQ(draft.Id, "draft-2");
  EXPECT_EQ(draft.ClassName, "Draft2.cs");
  EXPECT_EQ(draft.Title, "Clean");
  EXPECT_EQ(draft.Kind, "Draft");
  EXPECT_TRUE(draft.IsDraft());
  EXPECT_EQ(draft.Lines, 0);
  EXPECT_FALSE(draft.InputDataset);
  EXPECT_EQ(NodeIds(editor.Graph()), (Texts{"draft-1", "draft-3"}));
}

TEST(GraphEditor, DuplicateCopiesTheActivityAndItsEdges) {
  Editing e(MakeGraph({"a", "load", "b", "load-2"}, {{"a", "load", "yes"}, {"load", "b"}}));
  const auto copy = e.editor.Duplicate("load");
  ASSERT_TRUE(copy);
  // Copies are numbered from 2; load-2 is in use here, so this one becomes load-3, and its title
  // takes the same number.
  EXPECT_EQ(copy->Id, "load-3");
  EXPECT_EQ(copy->Title, "load title 3");
  EXPECT_EQ(copy->ClassName, "load.cs");
  EXPECT_EQ(copy->Owner, ActivityOwner::Draft);
  // The original edges stay in place. The copy's outgoing edges are appended first, then its
  // incoming ones, which keep their branch.
  EXPECT_EQ(EdgeTexts(e.editor.Graph()), (Texts{"a>load:yes", "load>b", "load-3>b", "a>load-3:yes"}));
  EXPECT_EQ(NodeIds(e.editor.Graph()).back(), "load-3");
  EXPECT_EQ(e.changes, 1);

  Editing fresh(MakeGraph({"a", "load", "b"}, {{"a", "load"}, {"load", "b"}}));
  EXPECT_EQ(fresh.editor.Duplicate("load")->Id, "load-2");
  EXPECT_EQ(EdgeTexts(fresh.editor.Graph()), (Texts{"a>load", "load>b", "load-2>b", "a>load-2"}));
  EXPECT_FALSE(fresh.editor.Duplicate("missing"));
  // The failed duplicate returned nothing and raised no event, so the count is still that of the
  // first copy.
  EXPECT_EQ(fresh.changes, 1);
}

TEST(GraphEditor, DeleteJoinsNeighboursOnce) {
  struct Case {
    const char* name;
    PipelineGraph graph;
    Texts edges;
  };
  // Deleting b joins each node before it to each node after it, so the fan gives 2 x 2 = 4 edges.
  // The new edge takes the branch of the incoming edge: "yes" from a>b, not "no" from b>c. An a>c
  // that already exists is kept as it was, without a second one. In the two-cycle, a is both
  // neighbour and target, which leaves a>a.
  const Case cases[] = {
      {"chain", MakeGraph({"a", "b", "c"}, {{"a", "b", "yes"}, {"b", "c", "no"}}), {"a>c:yes"}},
      {"join exists", MakeGraph({"a", "b", "c"}, {{"a", "c"}, {"a", "b", "yes"}, {"b", "c"}}), {"a>c"}},
      {"fan",
       MakeGraph({"a", "x", "b", "c", "d"}, {{"a", "b"}, {"x", "b"}, {"b", "c"}, {"b", "d"}}),
       {"a>c", "a>d", "x>c", "x>d"}},
      {"two-cycle", MakeGraph({"a", "b"}, {{"a", "b"}, {"b", "a"}}), {"a>a"}},
  };
  for (const Case& c : cases) {
    Editing e(c.graph);
    e.editor.Delete("b");
    EXPECT_EQ(EdgeTexts(e.editor.Graph()), c.edges) << c.name;
    EXPECT_EQ(e.editor.Graph().Node("b"), nullptr) << c.name;
    EXPECT_EQ(e.changes, 1) << c.name;
  }
  // An edge from the node to itself goes with the node. The second delete finds nothing and raises
  // no event.
  Editing loop(MakeGraph({"a"}, {{"a", "a"}}));
  loop.editor.Delete("a");
  EXPECT_TRUE(EdgeTexts(loop.editor.Graph()).empty());
  EXPECT_TRUE(NodeIds(loop.editor.Graph()).empty());
  loop.editor.Delete("a");
  EXPECT_EQ(loop.changes, 1);
}

TEST(GraphEditor, InsertBeforeAndAddAtEnd) {
  Editing e(MakeGraph({"a", "b"}, {{"a", "b", "yes"}}));
  const ActivityNode first = e.editor.InsertBefore("a", "Start");
  EXPECT_EQ(NodeIds(e.editor.Graph()), (Texts{"draft-1", "a", "b"}));
  // Nothing led to a, so the draft goes in front of it and becomes the only root.
  EXPECT_EQ(*e.editor.Graph().Roots(), Texts{"draft-1"});
  const ActivityNode middle = e.editor.InsertBefore("b", "Middle");
  EXPECT_EQ(middle.Id, "draft-2");
  // The edge a>b is redirected to the draft where it stands and keeps its branch; the new edge
  // draft-2>b is appended without one.
  EXPECT_EQ(EdgeTexts(e.editor.Graph()), (Texts{"a>draft-2:yes", "draft-1>a", "draft-2>b"}));
  // An unknown target is not refused: the new activity goes to the end of the nodes.
  e.editor.InsertBefore("ghost", "Last");
  EXPECT_EQ(NodeIds(e.editor.Graph()).back(), "draft-3");
  EXPECT_EQ(first.Title, "Start");

  Editing forked(MakeGraph({"a", "b", "c"}, {{"a", "b"}, {"a", "c"}}));
  const ActivityNode end = forked.editor.AddAtEnd("End");
  // Every tail is linked to the new activity, which leaves it as the only tail.
  EXPECT_EQ(EdgeTexts(forked.editor.Graph()), (Texts{"a>b", "a>c", "b>draft-1", "c>draft-1"}));
  EXPECT_EQ(*forked.editor.Graph().Tails(), Texts{end.Id});

  Editing empty(MakeGraph({}));
  empty.editor.AddAtEnd("Only");
  EXPECT_EQ(NodeIds(empty.editor.Graph()), Texts{"draft-1"});
  EXPECT_TRUE(EdgeTexts(empty.editor.Graph()).empty());
  EXPECT_EQ(empty.editor.Graph().PipelineId, "p");
}

TEST(GraphEditor, RenameAndUndoSteps) {
  Editing e(MakeGraph({"a", "b"}));
  const PipelineGraph original = e.editor.Graph();
  // An unchanged, blank or empty title is ignored, as are an unknown id and an undo or redo with
  // no history. None of these may leave an undo step.
  for (const char* ignored : {"a title", "   ", ""}) e.editor.Rename("a", ignored);
  e.editor.Rename("ghost", "New");
  e.editor.Undo();
  e.editor.Redo();
  EXPECT_EQ(e.changes, 0);
  EXPECT_FALSE(e.editor.CanUndo());

  e.editor.Rename("a", " Load ");
  // Blanks around a title are kept, although a title of nothing but blanks is ignored.
  EXPECT_EQ(e.editor.Graph().Node("a")->Title, " Load ");
  e.editor.Rename("b", "Save");
  EXPECT_EQ(e.changes, 2);
  e.editor.Undo();
  e.editor.Undo();
  EXPECT_EQ(e.editor.Graph(), original);
  // Undo and redo raise Changed as well: two renames and two undos make four.
  EXPECT_EQ(e.changes, 4);
  EXPECT_TRUE(e.editor.CanRedo());
  e.editor.Redo();
  EXPECT_EQ(e.editor.Graph().Node("a")->Title, " Load ");
  // A new edit after an undo drops what could have been redone.
  e.editor.Delete("b");
  EXPECT_FALSE(e.editor.CanRedo());
  e.editor.Undo();
  // The one redo restored the first rename alone, so b comes back from the delete under its old
  // title, not as "Save".
  EXPECT_EQ(e.editor.Graph().Node("b")->Title, "b title");
  // Four events so far, then the redo, the delete and the last undo.
  EXPECT_EQ(e.changes, 7);
}

}  // namespace
}  // namespace modules::datafactory
