/*
 * Builds the line naming the fields a record lacks by putting each field to the caller's test, and
 * renders the type as record text.
 */
#include "markup/contracts/MainViewIncomplete.h"

#include "base/Exceptions.h"
#include "base/RecordText.h"
#include "base/Text.h"
#include "markup/contracts/ContractRecordText.h"

namespace markup {

std::optional<std::string> MainViewIncomplete::LineFor(
    const std::function<bool(std::string_view)>& lacks) const {
  if (!lacks) throw base::ArgumentNullException("lacks");
  std::vector<std::string> lacking;
  for (const auto& field : Fields)
    if (lacks(field)) lacking.push_back(field);
  // With nothing lacking there is no line at all, so the lead never appears alone.
  if (lacking.empty()) return std::nullopt;
  return Lead + ": " + base::Join(", ", lacking);
}

std::string MainViewIncomplete::ToString() const {
  return base::RecordText("MainViewIncomplete").Add("Lead", Lead).Add("Fields", ListText(Fields)).Build();
}

}  // namespace markup
