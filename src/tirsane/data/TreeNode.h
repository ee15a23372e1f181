#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tirsane/data/Item.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/icons/IconGlyph.h"

namespace tirsane {

// One node of a TreeView. The application owns the nodes and may change them at any time; the tree
// shows the changes at its next layout without being told.
class TreeNode {
 public:
  TreeNode() = default;
  explicit TreeNode(std::string text) : text_(std::move(text)) {}

  const std::string& Text() const { return text_; }
  void SetText(std::string value) { text_ = std::move(value); }
  // A node with children draws an expander chevron.
  std::vector<std::shared_ptr<TreeNode>>& Children() { return children_; }
  const std::vector<std::shared_ptr<TreeNode>>& Children() const { return children_; }
  // A direct write raises no event; TreeView::SetExpanded does.
  bool IsExpanded() const { return isExpanded_; }
  void SetIsExpanded(bool value) { isExpanded_ = value; }
  // Drawn before the text when there is no prefix.
  tirsane::IconGlyph IconGlyph() const { return iconGlyph_; }
  void SetIconGlyph(tirsane::IconGlyph value) { iconGlyph_ = value; }
  // None is the row's text colour.
  const std::optional<gfx::Color>& IconColor() const { return iconColor_; }
  void SetIconColor(std::optional<gfx::Color> value) { iconColor_ = value; }
  // A short token in its own aligned column before the label; empty draws nothing.
  const std::optional<std::string>& Prefix() const { return prefix_; }
  void SetPrefix(std::optional<std::string> value) { prefix_ = std::move(value); }
  // None is TextMuted.
  const std::optional<gfx::Color>& PrefixColor() const { return prefixColor_; }
  void SetPrefixColor(std::optional<gfx::Color> value) { prefixColor_ = value; }
  // A short pill after the label; empty draws nothing.
  const std::optional<std::string>& Badge() const { return badge_; }
  void SetBadge(std::optional<std::string> value) { badge_ = std::move(value); }
  // None is TextMuted.
  const std::optional<gfx::Color>& BadgeColor() const { return badgeColor_; }
  void SetBadgeColor(std::optional<gfx::Color> value) { badgeColor_ = value; }
  // Application data; a string tag is also the node's default identity.
  const Item& Tag() const { return tag_; }
  void SetTag(Item value) { tag_ = std::move(value); }

  bool HasChildren() const { return !children_.empty(); }

 private:
  std::string text_;
  std::vector<std::shared_ptr<TreeNode>> children_;
  bool isExpanded_ = false;
  tirsane::IconGlyph iconGlyph_ = tirsane::IconGlyph::None;
  std::optional<gfx::Color> iconColor_;
  std::optional<std::string> prefix_;
  std::optional<gfx::Color> prefixColor_;
  std::optional<std::string> badge_;
  std::optional<gfx::Color> badgeColor_;
  Item tag_;
};

}  // namespace tirsane
