#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// How the host reads and writes environment variables; tests hand in their own pair.
struct ProcessVariables {
  using Getter = std::function<std::optional<std::string>(std::string_view name)>;
  // A nullopt value removes the variable.
  using Setter = std::function<void(std::string_view name, const std::optional<std::string>& value)>;

  std::shared_ptr<const Getter> Get;
  std::shared_ptr<const Setter> Set;

  // Equal when both functions are the same objects.
  bool operator==(const ProcessVariables&) const = default;

  // Bound to this process's own environment block.
  static const ProcessVariables& Process();
  static ProcessVariables From(Getter get, Setter set);
};

}  // namespace host
