#pragma once

namespace modules::administration {

// The install's users and groups directory. Bound with the other platform interfaces so that later screens
// can take it; it carries no operation yet.
class IAdminDirectory {
 public:
  virtual ~IAdminDirectory() = default;
};

}  // namespace modules::administration
