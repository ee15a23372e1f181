// Reads arbitrary bytes as a record-form contract. Text that is not a contract may fail only with the
// reader's, the wrong-kind or the number-format error; a contract that reads must answer its
// questions: fields, rows, status moves and the predicates and filters it parsed.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "markup/contracts/RecordFormContract.h"

namespace {

void Visit(const markup::RecordFormContract& contract) {
  for (const markup::RecordFormField* field : contract.Fields()) {
    field->ResolvedWidth();
    if (field->Visibility) field->Visibility->Holds(std::string("x"));
  }
  for (const auto& tab : contract.Tabs()) {
    for (const auto& section : tab.Sections) section.Rows();
    if (!tab.Collection) continue;
    if (tab.Collection->Dialog) Visit(*tab.Collection->Dialog->Form);
    if (tab.Collection->Picker && tab.Collection->Picker->Filter)
      markup::RecordFormPickerFilter::Parse(tab.Collection->Picker->FilterText);
  }
  if (const auto& status = contract.HeaderStatus())
    for (const auto& [from, moves] : status->Transitions) status->PersonMoves(from);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<markup::RecordFormContract> contract;
  try {
    contract = markup::RecordFormContract::Parse(text);
  } catch (const base::JsonException&) {
    return 0;
  } catch (const base::InvalidOperationException&) {
    return 0;
  } catch (const base::FormatException&) {
    return 0;
  }
  Visit(*contract);
  return 0;
}
