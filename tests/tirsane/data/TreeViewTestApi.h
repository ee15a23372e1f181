#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/TreeView.h"
#include "tirsane/layout/ScrollView.h"

namespace tirsane {

// Reaches a tree view's internals for tests without widening its public face.
class TreeViewTestApi {
 public:
  explicit TreeViewTestApi(const TreeView& tree) : tree_(tree) {}

  // The visible rows of the last flatten: node and depth.
  const std::vector<std::pair<std::shared_ptr<TreeNode>, int>>& Rows() const { return tree_.rows_; }
  const std::shared_ptr<tirsane::ScrollView>& ScrollView() const { return tree_.scrollView_; }
  const std::shared_ptr<TextBlock>& EmptyMessageBlock() const { return tree_.messageBlock_; }

 private:
  const TreeView& tree_;
};

}  // namespace tirsane
