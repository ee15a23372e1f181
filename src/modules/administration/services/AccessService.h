#pragma once

#include <memory>

#include "modules/administration/contracts/IAccessGroupsAdmin.h"
#include "modules/administration/contracts/IAdminDirectory.h"

namespace modules::administration {

// The service of the access groups, registered so that later screens can take it; no operation yet.
class AccessService {
 public:
  AccessService(std::shared_ptr<IAccessGroupsAdmin> groups, std::shared_ptr<IAdminDirectory> directory)
      : groups_(std::move(groups)), directory_(std::move(directory)) {}

 private:
  std::shared_ptr<IAccessGroupsAdmin> groups_;
  std::shared_ptr<IAdminDirectory> directory_;
};

}  // namespace modules::administration
