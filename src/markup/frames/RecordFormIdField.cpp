// Kept apart from the form itself so the contract readers link without the toolkit's controls.
#include "base/Regex.h"
#include "markup/frames/RecordForm.h"

namespace markup {

std::string RecordForm::IdFieldFor(const std::optional<std::string>& holds) {
  static const base::Regex identifier("^[A-Za-z_][A-Za-z0-9_]*$");
  if (holds && identifier.IsFullMatch(*holds)) return *holds;
  return "_id";
}

}  // namespace markup
