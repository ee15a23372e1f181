#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "tirsane/data/TreeNode.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {

namespace detail {
class ItemsHost;
}

class ScrollView;
class TextBlock;

// A tree of TreeNodes as indented rows with expander chevrons, an aligned prefix column, icons and
// badges, one selected node and keyboard navigation. The nodes are flattened anew at every layout,
// so changes to them show on the next frame. Node identities (NodeId) carry the selection and the
// expanded set across a rebuild of the nodes (SelectedId, ExpandedIds).
class TreeView : public Panel {
 public:
  using NodeList = std::vector<std::shared_ptr<TreeNode>>;
  using IdFunction = std::function<std::optional<std::string>(const TreeNode& node)>;
  using ContextCallback = std::function<void(const std::shared_ptr<TreeNode>& node, gfx::Point point)>;
  using DragCallback = std::function<void(const std::shared_ptr<TreeNode>& node, gfx::Point point)>;
  using DropCallback =
      std::function<void(const std::shared_ptr<TreeNode>& dragged, const std::shared_ptr<TreeNode>& target)>;

  TreeView();
  ~TreeView() override;

  // The roots; replace them or edit them in place at any time.
  NodeList& Nodes() {
    CheckDrawThread();
    return nodes_;
  }
  const NodeList& Nodes() const { return nodes_; }
  void SetNodes(NodeList value) { Assign(nodes_, std::move(value)); }
  float RowHeight() const { return rowHeight_; }
  void SetRowHeight(float value) { Assign(rowHeight_, value); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  // Horizontal indent per level.
  float Indent() const { return indent_; }
  void SetIndent(float value) { Assign(indent_, value); }
  // None is Accent.
  const std::optional<gfx::Color>& SelectionBackground() const { return selectionBackground_; }
  void SetSelectionBackground(std::optional<gfx::Color> value) { Assign(selectionBackground_, value); }
  // None is TextOnAccent.
  const std::optional<gfx::Color>& SelectionTextColor() const { return selectionTextColor_; }
  void SetSelectionTextColor(std::optional<gfx::Color> value) { Assign(selectionTextColor_, value); }
  const std::shared_ptr<TreeNode>& SelectedNode() const { return selectedNode_; }
  // A different node (by identity) raises SelectedNodeChanged and scrolls into view.
  void SetSelectedNode(std::shared_ptr<TreeNode> node);
  // Identity of a node; by default its Tag when that is a string, else its Text.
  const IdFunction& NodeId() const { return nodeId_; }
  void SetNodeId(IdFunction value);
  std::optional<std::string> SelectedId() const;
  // Selects the first node with that id in pre-order, expanding its ancestors; otherwise clears.
  void SetSelectedId(const std::optional<std::string>& id);
  std::vector<std::string> ExpandedIds() const;
  // Expands exactly the nodes whose ids are listed, through SetExpanded.
  void SetExpandedIds(const std::vector<std::string>& ids);
  const std::optional<std::string>& EmptyMessage() const { return emptyMessage_; }
  void SetEmptyMessage(std::optional<std::string> value) { Assign(emptyMessage_, std::move(value)); }
  // EmptyMessage while there are no roots.
  std::optional<std::string> ShownEmptyMessage() const;
  // No background and no border.
  bool Chromeless() const { return chromeless_; }
  void SetChromeless(bool value) { Assign(chromeless_, value); }

  base::Event<std::shared_ptr<TreeNode>> SelectedNodeChanged;
  base::Event<std::shared_ptr<TreeNode>, bool> NodeExpandedChanged;
  // A right click over the tree, with the node under it or null.
  void SetNodeContextRequested(ContextCallback callback) {
    Assign(nodeContextRequested_, std::move(callback));
  }
  // A row is being dragged.
  void SetNodeDragMoved(DragCallback callback) { Assign(nodeDragMoved_, std::move(callback)); }
  // A drag ended over a node, or null.
  void SetNodeDropped(DropCallback callback) { Assign(nodeDropped_, std::move(callback)); }

  // Expands or collapses with an event; collapsing over the selection selects the collapsed node.
  void SetExpanded(const std::shared_ptr<TreeNode>& node, bool expanded);
  // Every node of the list and all its descendants, expanded or not, in pre-order.
  static NodeList Descend(const NodeList& nodes);
  // From a root down to the node's parent; empty for a root or a node not in the tree.
  NodeList AncestorsOf(const TreeNode& node) const;
  // Whether `a` lies above `b`: up the parent map of the last flatten, else through the whole tree.
  bool IsAncestorOf(const TreeNode& a, const TreeNode& b) const;
  void Flatten();
  void ScrollToNode(const std::shared_ptr<TreeNode>& node);
  std::shared_ptr<TreeNode> NodeAt(gfx::Point point) const;
  void MeasurePrefixColumn();

  float PrefixColumnWidth() const { return prefixColumnWidth_; }

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  bool OnKeyDown(const KeyEvent& e) override;
  // A framed tree shows focus in its border; a chromeless one has none, so the scene rings it.
  bool DrawsOwnFocus() const override { return !chromeless_; }
  bool OnContextRequested(const PointerEvent& e) override;
  gfx::Color ResolveBackground(const ColorTokens& colors) const override;

 private:
  friend class TreeViewTestApi;
  class NodeRow;

  void LayoutRows(UiElement& host);
  int RowOf(const TreeNode* node) const;
  std::shared_ptr<TreeNode> ParentOf(const TreeNode& node) const;

  NodeList nodes_;
  float rowHeight_ = 26;
  float fontSize_ = 13;
  float indent_ = 18;
  std::optional<gfx::Color> selectionBackground_;
  std::optional<gfx::Color> selectionTextColor_;
  std::shared_ptr<TreeNode> selectedNode_;
  IdFunction nodeId_;
  std::optional<std::string> emptyMessage_;
  bool chromeless_ = false;
  ContextCallback nodeContextRequested_;
  DragCallback nodeDragMoved_;
  DropCallback nodeDropped_;

  std::vector<std::pair<std::shared_ptr<TreeNode>, int>> rows_;
  std::unordered_map<const TreeNode*, std::shared_ptr<TreeNode>> parents_;
  float prefixColumnWidth_ = 0;
  std::shared_ptr<ScrollView> scrollView_;
  std::shared_ptr<detail::ItemsHost> host_;
  std::shared_ptr<TextBlock> messageBlock_;
  std::vector<std::shared_ptr<NodeRow>> rowElements_;
};

}  // namespace tirsane
