/*
 * Splits the format from left to right into literal text and braced tokens, putting numbers in
 * place of the known tokens when there is a print context.
 */
#include "tirsane/controls/PageNumber.h"

#include <string_view>

namespace tirsane {

std::vector<PrintTextElement::Run> PageNumber::Runs() const {
  std::vector<Run> runs;
  std::string_view rest = format_;
  while (!rest.empty()) {
    size_t open = rest.find('{');
    // Without an opening brace, close is npos as well, so the one test below covers either brace
    // missing. In "{a{page}" the name becomes "a{page", which prints as it is.
    size_t close = open == std::string_view::npos ? open : rest.find('}', open);
    if (close == std::string_view::npos) {
      runs.push_back({std::string(rest), false});
      break;
    }
    if (open > 0) runs.push_back({std::string(rest.substr(0, open)), false});
    std::string_view token = rest.substr(open, close - open + 1);
    std::string_view name = token.substr(1, token.size() - 2);
    if (name == "page" || name == "pages") {
      if (Context()) {
        runs.push_back(
            {std::to_string(name == "page" ? Context()->PageNumber : Context()->PageCount), false});
      } else {
        runs.push_back({std::string(token), true});
      }
    } else {
      runs.push_back({std::string(token), false});
    }
    rest.remove_prefix(close + 1);
  }
  return runs;
}

}  // namespace tirsane
