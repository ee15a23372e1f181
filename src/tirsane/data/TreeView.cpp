#include "tirsane/data/TreeView.h"
#include "tirsane/data/detail/ItemsHost.h"

#include <algorithm>
#include <set>

#include "tirsane/controls/ChipRenderer.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/detail/ListChrome.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/theme/HoverFill.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {
namespace {

std::optional<std::string> DefaultNodeId(const TreeNode& node) {
  if (const auto* tag = node.Tag().As<std::string>()) return *tag;
  return node.Text();
}

bool NotEmpty(const std::optional<std::string>& text) {
  return text && !text->empty();
}

}  // namespace

class TreeView::NodeRow : public UiElement {
 public:
  explicit NodeRow(TreeView& owner) : owner_(&owner) {}

  void Detach() {
    CheckDrawThread();
    owner_ = nullptr;
    Node = nullptr;
  }

  std::shared_ptr<TreeNode> Node;
  int Depth = 0;

  gfx::Rect ChevronZone() const {
    const gfx::Rect& b = Bounds();
    const float x = b.Left + static_cast<float>(Depth) * owner_->indent_;
    return gfx::Rect::FromLTRB(x, b.Top, x + 20, b.Bottom);
  }

  void OnPointerDown(const PointerEvent& e) override {
    pressPoint_ = e.Position;
    pressOnChevron_ = Node && Node->HasChildren() && ChevronZone().Contains(e.Position.X, e.Position.Y);
    dragging_ = false;
    ignoreClick_ = false;
  }

  void OnPointerMove(const PointerEvent& e) override {
    if (!IsPressed() || pressOnChevron_ || !Node) return;
    if (!dragging_) {
      const float dx = e.Position.X - pressPoint_.X;
      const float dy = e.Position.Y - pressPoint_.Y;
      if (dx * dx + dy * dy < 36) return;
      dragging_ = true;
    }
    if (owner_->nodeDragMoved_) owner_->nodeDragMoved_(Node, e.Position);
  }

  void OnPointerUp(const PointerEvent& e) override {
    if (!dragging_) return;
    dragging_ = false;
    ignoreClick_ = true;
    if (owner_ && Node && owner_->nodeDropped_) owner_->nodeDropped_(Node, owner_->NodeAt(e.Position));
  }

  void OnClick() override {
    if (ignoreClick_) {
      ignoreClick_ = false;
      return;
    }
    if (!Node) return;
    if (pressOnChevron_) {
      owner_->SetExpanded(Node, !Node->IsExpanded());
    } else {
      owner_->SetSelectedNode(Node);
    }
  }

  void OnDraw(gfx::Canvas& canvas) override;

 private:
  TreeView* owner_;
  gfx::Point pressPoint_;
  bool pressOnChevron_ = false;
  bool dragging_ = false;
  bool ignoreClick_ = false;
};

void TreeView::NodeRow::OnDraw(gfx::Canvas& canvas) {
  if (!Node) return;
  auto theme = Theme::Current();
  const ColorTokens& colors = theme->Colors;
  const bool enabled = IsEffectivelyEnabled();
  const bool selected = Node == owner_->selectedNode_;
  const gfx::Rect& b = Bounds();

  gfx::Paint fill = gfx::FillPaint(gfx::Colors::Black);  // coloured at each use
  if (selected) {
    fill.Color = enabled ? owner_->selectionBackground_.value_or(colors.Accent) : colors.AccentDisabled;
    canvas.DrawRoundRect(b, 5, 5, fill);
  } else if (IsHovered() && enabled) {
    fill.Color = detail::HoverFill(*theme);
    canvas.DrawRoundRect(b, 5, 5, fill);
  }

  const gfx::Color onSelection = owner_->selectionTextColor_.value_or(colors.TextOnAccent);
  const gfx::Color text = !enabled ? colors.TextDisabled : selected ? onSelection : colors.Text;
  const gfx::Color muted = !enabled ? colors.TextDisabled : selected ? onSelection : colors.TextMuted;
  const float middle = b.MidY();

  float x = b.Left + static_cast<float>(Depth) * owner_->indent_;
  if (Node->HasChildren()) {
    IconRenderer::Draw(canvas, Node->IsExpanded() ? IconGlyph::ChevronDown : IconGlyph::ChevronRight,
                       gfx::Rect::FromXYWH(x + 2, middle - 7, 14, 14), muted, 1.5f);
  }
  x += 20;

  gfx::Font font = theme->Typography.Font(owner_->fontSize_);
  const gfx::FontMetrics metrics = font.Metrics();
  const float baseline = middle - (metrics.Ascent + metrics.Descent) / 2;
  gfx::Paint ink = gfx::FillPaint(gfx::Colors::Black);  // coloured at each use

  if (NotEmpty(Node->Prefix())) {
    ink.Color = !enabled ? colors.TextDisabled : selected ? onSelection : Node->PrefixColor().value_or(muted);
    GlyphFallback::Draw(canvas, *Node->Prefix(), x, baseline, gfx::TextAlign::Left, font, ink);
    x += owner_->prefixColumnWidth_;
  } else if (Node->IconGlyph() != IconGlyph::None) {
    const gfx::Color tint = enabled ? Node->IconColor().value_or(text) : text;
    IconRenderer::Draw(canvas, Node->IconGlyph(), gfx::Rect::FromXYWH(x, middle - 8, 16, 16), tint, 1.4f);
    x += 22;
  }

  ink.Color = text;
  GlyphFallback::Draw(canvas, Node->Text(), x, baseline, gfx::TextAlign::Left, font, ink);

  if (NotEmpty(Node->Badge())) {
    gfx::Font badgeFont = theme->Typography.Font(std::max(8.0f, owner_->fontSize_ - 2));
    const float left = x + GlyphFallback::Measure(Node->Text(), font) + 8;
    const float width = GlyphFallback::Measure(*Node->Badge(), badgeFont) + 10;
    const gfx::Color tint = selected ? onSelection : Node->BadgeColor().value_or(colors.TextMuted);
    ChipRenderer::Draw(canvas, gfx::Rect::FromXYWH(left, middle - 8, width, 16), *Node->Badge(), tint,
                       badgeFont);
  }
}

TreeView::TreeView() : nodeId_(DefaultNodeId) {
  SetIsFocusable(true);
  SetCornerRadius(8);
  // The scrolled content: one row element per visible row, made on demand and reused by position.
  host_ = std::make_shared<detail::ItemsHost>([this](UiElement& host) {
    CheckDrawThread();
    LayoutRows(host);
  });
  scrollView_ = std::make_shared<ScrollView>();
  scrollView_->SetScrollSpeed(40);
  scrollView_->SetCornerRadius(8);
  scrollView_->SetContentInsetRight(14);
  scrollView_->SetContent(host_);
  AddChild(scrollView_);
  messageBlock_ = std::make_shared<TextBlock>();
  messageBlock_->SetFontSize(12.5f);
  AddChild(messageBlock_);
}

TreeView::~TreeView() {
  host_->Detach();
  for (const auto& row : rowElements_) row->Detach();
}

void TreeView::SetNodeId(IdFunction value) {
  CheckDrawThread();
  nodeId_ = value ? std::move(value) : IdFunction(DefaultNodeId);
}

void TreeView::SetSelectedNode(std::shared_ptr<TreeNode> node) {
  CheckDrawThread();
  if (node == selectedNode_) return;
  selectedNode_ = std::move(node);
  SelectedNodeChanged.Invoke(selectedNode_);
  if (selectedNode_) ScrollToNode(selectedNode_);
}

std::optional<std::string> TreeView::SelectedId() const {
  if (!selectedNode_) return std::nullopt;
  return nodeId_(*selectedNode_);
}

void TreeView::SetSelectedId(const std::optional<std::string>& id) {
  CheckDrawThread();
  if (id) {
    for (const auto& node : Descend(nodes_)) {
      if (nodeId_(*node) != id) continue;
      for (const auto& ancestor : AncestorsOf(*node)) ancestor->SetIsExpanded(true);
      SetSelectedNode(node);
      return;
    }
  }
  SetSelectedNode(nullptr);
}

std::vector<std::string> TreeView::ExpandedIds() const {
  std::vector<std::string> ids;
  for (const auto& node : Descend(nodes_)) {
    if (!node->IsExpanded()) continue;
    if (auto id = nodeId_(*node)) ids.push_back(std::move(*id));
  }
  return ids;
}

void TreeView::SetExpandedIds(const std::vector<std::string>& ids) {
  CheckDrawThread();
  const std::set<std::string> wanted(ids.begin(), ids.end());
  for (const auto& node : Descend(nodes_)) {
    const std::optional<std::string> id = nodeId_(*node);
    const bool expand = id && wanted.contains(*id);
    if (node->IsExpanded() != expand) SetExpanded(node, expand);
  }
}

std::optional<std::string> TreeView::ShownEmptyMessage() const {
  return nodes_.empty() ? emptyMessage_ : std::nullopt;
}

void TreeView::SetExpanded(const std::shared_ptr<TreeNode>& node, bool expanded) {
  CheckDrawThread();
  if (!node || node->IsExpanded() == expanded) return;
  node->SetIsExpanded(expanded);
  if (!expanded && selectedNode_ && IsAncestorOf(*node, *selectedNode_)) SetSelectedNode(node);
  NodeExpandedChanged.Invoke(node, expanded);
}

TreeView::NodeList TreeView::Descend(const NodeList& nodes) {
  NodeList all;
  // An explicit stack: a deep tree must not exhaust the call stack.
  std::vector<std::shared_ptr<TreeNode>> stack(nodes.rbegin(), nodes.rend());
  while (!stack.empty()) {
    std::shared_ptr<TreeNode> node = std::move(stack.back());
    stack.pop_back();
    if (!node) continue;
    const auto& children = node->Children();
    stack.insert(stack.end(), children.rbegin(), children.rend());
    all.push_back(std::move(node));
  }
  return all;
}

TreeView::NodeList TreeView::AncestorsOf(const TreeNode& node) const {
  // Depth-first with the path kept beside each node.
  struct Frame {
    std::shared_ptr<TreeNode> Node;
    std::size_t Depth;
  };
  std::vector<Frame> stack;
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) stack.push_back({*it, 0});
  NodeList path;
  while (!stack.empty()) {
    Frame frame = std::move(stack.back());
    stack.pop_back();
    if (!frame.Node) continue;
    path.resize(frame.Depth);
    if (frame.Node.get() == &node) return path;
    path.push_back(frame.Node);
    const auto& children = frame.Node->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back({*it, frame.Depth + 1});
  }
  return {};
}

std::shared_ptr<TreeNode> TreeView::ParentOf(const TreeNode& node) const {
  auto it = parents_.find(&node);
  return it == parents_.end() ? nullptr : it->second;
}

bool TreeView::IsAncestorOf(const TreeNode& a, const TreeNode& b) const {
  // Up the parent map first. The map knows only the children of visible nodes, so a selection hidden
  // deeper (under a node collapsed earlier) is looked up in the whole tree: collapsing above it must
  // still move the selection out.
  std::size_t steps = 0;
  for (auto p = ParentOf(b); p && steps <= parents_.size(); p = ParentOf(*p), ++steps) {
    if (p.get() == &a) return true;
  }
  for (const auto& ancestor : AncestorsOf(b)) {
    if (ancestor.get() == &a) return true;
  }
  return false;
}

void TreeView::MeasurePrefixColumn() {
  CheckDrawThread();
  gfx::Font font = Theme::Current()->Typography.Font(fontSize_);
  float widest = -1;
  for (const auto& node : Descend(nodes_)) {
    if (NotEmpty(node->Prefix())) widest = std::max(widest, GlyphFallback::Measure(*node->Prefix(), font));
  }
  prefixColumnWidth_ = widest < 0 ? 0 : widest + 10;
}

void TreeView::Flatten() {
  CheckDrawThread();
  MeasurePrefixColumn();
  rows_.clear();
  parents_.clear();
  std::vector<std::pair<std::shared_ptr<TreeNode>, int>> stack;
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) stack.emplace_back(*it, 0);
  while (!stack.empty()) {
    auto [node, depth] = std::move(stack.back());
    stack.pop_back();
    if (!node) continue;
    for (const auto& child : node->Children()) {
      if (child) parents_[child.get()] = node;
    }
    if (node->IsExpanded()) {
      const auto& children = node->Children();
      for (auto it = children.rbegin(); it != children.rend(); ++it) stack.emplace_back(*it, depth + 1);
    }
    rows_.emplace_back(std::move(node), depth);
  }
}

int TreeView::RowOf(const TreeNode* node) const {
  if (!node) return -1;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].first.get() == node) return static_cast<int>(i);
  }
  return -1;
}

void TreeView::ScrollToNode(const std::shared_ptr<TreeNode>& node) {
  CheckDrawThread();
  Flatten();
  const int index = RowOf(node.get());
  if (index < 0) return;
  const float y = static_cast<float>(index) * rowHeight_ + 4;
  const float viewHeight = scrollView_->Bounds().Height();
  if (viewHeight <= 0) return;
  const float offset = scrollView_->ScrollOffset();
  if (y < offset) {
    scrollView_->SetScrollOffset(std::max(y, 0.0f));
  } else if (y + rowHeight_ > offset + viewHeight) {
    scrollView_->SetScrollOffset(std::max(y + rowHeight_ - viewHeight, 0.0f));
  }
}

std::shared_ptr<TreeNode> TreeView::NodeAt(gfx::Point point) const {
  std::vector<const UiElement*> stack{this};
  while (!stack.empty()) {
    const UiElement* element = stack.back();
    stack.pop_back();
    if (const auto* row = dynamic_cast<const NodeRow*>(element)) {
      if (row->Node && row->IsHitTestVisible() && row->Bounds().Contains(point.X, point.Y)) return row->Node;
    }
    const auto& children = element->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
  }
  return nullptr;
}

void TreeView::Layout() {
  Flatten();
  const gfx::Rect& b = Bounds();
  Place(*scrollView_, b);
  scrollView_->SetPlacedThisFrame(true);
  std::optional<std::string> message = ShownEmptyMessage();
  if (NotEmpty(message)) {
    messageBlock_->SetText(*message);
    Place(*messageBlock_, gfx::Rect::FromXYWH(b.Left + 12, b.Top + 12, std::max(0.0f, b.Width() - 24),
                                              std::max(0.0f, b.Height() - 12)));
  } else {
    messageBlock_->SetText("");
    Place(*messageBlock_, gfx::Rect{});
  }
  UiElement::Layout();
}

void TreeView::LayoutRows(UiElement& host) {
  const gfx::Rect slot = host.Bounds();
  SelfSize(host, gfx::Rect::FromXYWH(slot.Left, slot.Top, slot.Width(),
                                     static_cast<float>(rows_.size()) * rowHeight_ + 8));
  const gfx::Rect& b = host.Bounds();
  while (rowElements_.size() < rows_.size()) {
    auto row = std::make_shared<NodeRow>(*this);
    rowElements_.push_back(row);
    host.AddChild(std::move(row));
  }
  for (std::size_t i = 0; i < rowElements_.size(); ++i) {
    NodeRow& row = *rowElements_[i];
    if (i < rows_.size()) {
      row.Node = rows_[i].first;
      row.Depth = rows_[i].second;
      row.SetIsHitTestVisible(true);
      Place(row, gfx::Rect::FromXYWH(b.Left + 4, b.Top + 4 + static_cast<float>(i) * rowHeight_,
                                     b.Width() - 8, rowHeight_));
    } else {
      row.Node = nullptr;
      row.SetIsHitTestVisible(false);
      Place(row, gfx::Rect{});
    }
  }
  host.UiElement::Layout();
}

gfx::Color TreeView::ResolveBackground(const ColorTokens& colors) const {
  return detail::ListBackground(*this, Background(), colors);
}

void TreeView::OnDraw(gfx::Canvas& canvas) {
  if (chromeless_) return;
  Panel::OnDraw(canvas);
  detail::DrawListBorder(canvas, *this, CornerRadius());
}

bool TreeView::OnContextRequested(const PointerEvent& e) {
  if (!nodeContextRequested_) return false;
  nodeContextRequested_(NodeAt(e.Position), e.Position);
  return true;
}

bool TreeView::OnKeyDown(const KeyEvent& e) {
  const int n = static_cast<int>(rows_.size());
  if (n == 0) return false;
  const int r = RowOf(selectedNode_.get());
  auto selectRow = [&](int row) { SetSelectedNode(rows_[static_cast<std::size_t>(row)].first); };
  switch (e.Key) {
    case Key::Left:
      if (!selectedNode_) return false;
      if (selectedNode_->IsExpanded() && selectedNode_->HasChildren()) {
        SetExpanded(selectedNode_, false);
      } else if (auto parent = ParentOf(*selectedNode_)) {
        SetSelectedNode(std::move(parent));
      }
      return true;
    case Key::Right:
      if (!selectedNode_) return false;
      if (selectedNode_->HasChildren()) {
        if (selectedNode_->IsExpanded()) {
          SetSelectedNode(selectedNode_->Children().front());
        } else {
          SetExpanded(selectedNode_, true);
        }
      }
      return true;
    case Key::Up:
      selectRow(r < 0 ? n - 1 : std::max(r - 1, 0));
      return true;
    case Key::Down:
      selectRow(r < 0 ? 0 : std::min(r + 1, n - 1));
      return true;
    case Key::Home:
      selectRow(0);
      return true;
    case Key::End:
      selectRow(n - 1);
      return true;
    case Key::Enter:
      if (!selectedNode_ || !selectedNode_->HasChildren()) return false;
      SetExpanded(selectedNode_, !selectedNode_->IsExpanded());
      return true;
    default:
      return false;
  }
}

}  // namespace tirsane
