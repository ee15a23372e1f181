#pragma once

#include <exception>
#include <optional>
#include <string>

#include <string_view>
#include <vector>
#include "base/wire/RecordType.h"

namespace application {
class RelayException;
}

namespace host {

// The sentence pair of the host shell's notice bar, when a module failed to load for a reason that
// concerns the environment or the install rather than the module.
struct EnvironmentNotice {
  std::string Title;
  std::string Message;

  bool operator==(const EnvironmentNotice&) const = default;
  std::string ToString() const;
  static const base::wire::RecordType<EnvironmentNotice>& Wire();

  // The notice of the first failure whose relay fault code says something about the environment or
  // the install; nothing when none does. A blank install label reads "The install".
  static std::optional<EnvironmentNotice> For(std::string_view environment,
                                              std::optional<std::string_view> install,
                                              const std::vector<std::exception_ptr>& failures);
  // The relay exception in the failure's chain of inner exceptions; at an aggregate, the first found
  // among its inner failures, in order.
  static const application::RelayException* RelayFaultOf(const std::exception_ptr& failure);
};

}  // namespace host
