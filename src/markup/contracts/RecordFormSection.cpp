/*
 * Lays a section's fields out in rows and renders the section as record text.
 */
#include "markup/contracts/RecordFormSection.h"

#include "base/RecordText.h"
#include "markup/contracts/ContractRecordText.h"

namespace markup {

std::vector<std::vector<RecordFormField>> RecordFormSection::Rows() const {
  std::vector<std::vector<RecordFormField>> rows;
  for (const auto& field : Fields) {
    // The empty check lets a pairing field that comes first start a row, since back() needs an
    // existing one. Fields A, B (pairing) and C give the rows [A, B] and [C]. The rows hold
    // copies, so changing them leaves Fields alone.
    if (field.Pair && !rows.empty())
      rows.back().push_back(field);
    else
      rows.push_back({field});
  }
  return rows;
}

std::string RecordFormSection::ToString() const {
  return base::RecordText("RecordFormSection")
      .Add("Label", Label)
      .Add("Span", Span)
      .Add("Kicker", OptionalText(Kicker))
      .Add("VisibleWhen", OptionalText(VisibleWhen))
      .Add("ReadOnly", ReadOnly)
      .Add("Fields", ListText(Fields))
      .Add("Visibility", Visibility ? Visibility->ToString() : std::string())
      .Build();
}

}  // namespace markup
