#pragma once

#include <memory>

#include "application/relay/RelayClient.h"

namespace application {

// The platform module's map ports. Nothing in the application calls them yet, so they declare no
// operations; their relay clients exist so the haulage module can register them.
class IGeometryTiles {
 public:
  virtual ~IGeometryTiles() = default;
};

class IMapTiles {
 public:
  virtual ~IMapTiles() = default;
};

class GeometryTilesRelayClient final : public IGeometryTiles {
 public:
  explicit GeometryTilesRelayClient(std::shared_ptr<RelayClient> relay);
  static constexpr const char* Module = "platform";

 private:
  std::shared_ptr<RelayClient> relay_;
};

class MapTilesRelayClient final : public IMapTiles {
 public:
  explicit MapTilesRelayClient(std::shared_ptr<RelayClient> relay);
  static constexpr const char* Module = "platform";

 private:
  std::shared_ptr<RelayClient> relay_;
};

}  // namespace application
