#pragma once

namespace modules::administration {

// Where Administration would tell the user about platform events; it carries no operation yet.
class IAdminNotifier {
 public:
  virtual ~IAdminNotifier() = default;
};

}  // namespace modules::administration
