#pragma once

namespace modules::administration {

// The administrators' and users' directory groups. Bound with the other platform interfaces so that later
// screens can take it; it carries no operation yet.
class IAccessGroupsAdmin {
 public:
  virtual ~IAccessGroupsAdmin() = default;
};

}  // namespace modules::administration
