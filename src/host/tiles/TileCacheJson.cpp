/*
 * Builds one shared wire context for the three types that the tile store's calls carry.
 */
#include "host/tiles/TileCacheJson.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/wire/Kinds.h"

namespace host {

const base::wire::Context& TileCacheJson::Default() {
  // The types are declared inside the initialiser, so a concurrent first caller waits until they
  // are in.
  static const base::wire::Context& context = []() -> const base::wire::Context& {
    static base::wire::Context built("TileCacheJson", {});
    built.Declare<std::string, std::vector<std::uint8_t>, std::optional<std::vector<std::uint8_t>>>();
    return built;
  }();
  return context;
}

}  // namespace host
