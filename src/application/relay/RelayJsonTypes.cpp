#include "application/relay/RelayJsonTypes.h"

namespace application {

std::string RelayJsonTypes::SimpleName(std::string_view typeName) {
  std::size_t start = 0;
  int depth = 0;
  for (std::size_t i = 0; i < typeName.size(); ++i) {
    const char c = typeName[i];
    if (c == '<' || c == '(') {
      ++depth;
    } else if (c == '>' || c == ')') {
      --depth;
    } else if (depth == 0 && c == ':' && i + 1 < typeName.size() && typeName[i + 1] == ':') {
      start = i + 2;
      ++i;
    }
  }
  return std::string(typeName.substr(start));
}

}  // namespace application
