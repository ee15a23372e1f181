#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// The transport functions the UN/LOCODE list records for a location; several may be set together.
QX_ENUM_STYLED(LocodeFunctions, std::int32_t, base::EnumStyle<base::EnumOpen | base::EnumFlags>, None = 0,
               Port = 1, Rail = 2, Multimodal = 4)

constexpr bool HasFlag(LocodeFunctions value, LocodeFunctions flag) {
  return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

constexpr LocodeFunctions operator|(LocodeFunctions a, LocodeFunctions b) {
  return static_cast<LocodeFunctions>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

}  // namespace modules::haulvane
