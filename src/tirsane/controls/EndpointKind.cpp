/*
 * Builds a kind of record, refusing a blank key and filling in a blank label or id field.
 */
#include "tirsane/controls/EndpointKind.h"

#include "base/Exceptions.h"
#include "base/Text.h"

namespace tirsane {

namespace {
// Text of nothing but whitespace counts as blank too.
bool IsBlank(const std::string& text) {
  return base::Trim(text).empty();
}
}  // namespace

EndpointKind::EndpointKind(std::string key, std::string label, std::vector<LookupBox::Row> rows,
                           std::string displayTemplate, std::string idField)
    : key_(std::move(key)),
      label_(std::move(label)),
      rows_(std::move(rows)),
      displayTemplate_(std::move(displayTemplate)),
      idField_(std::move(idField)) {
  // The checks read the members, since the parameters have been moved from.
  if (IsBlank(key_)) throw base::ArgumentException("Give the kind a key.", "kind");
  if (IsBlank(label_)) label_ = key_;
  if (IsBlank(idField_)) idField_ = "_id";
}

}  // namespace tirsane
