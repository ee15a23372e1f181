#pragma once

#include <string>
#include <vector>

#include "tirsane/controls/LookupBox.h"

namespace tirsane {

// A kind of record an endpoint may name (terminal, port, site...), with its selectable records.
class EndpointKind {
 public:
  // An empty or blank key is an argument error naming "kind". A blank label falls back to the key; a
  // blank id field to "_id".
  EndpointKind(std::string key, std::string label, std::vector<LookupBox::Row> rows = {},
               std::string displayTemplate = {}, std::string idField = {});

  const std::string& Key() const { return key_; }
  const std::string& Label() const { return label_; }
  std::vector<LookupBox::Row>& Rows() { return rows_; }
  const std::vector<LookupBox::Row>& Rows() const { return rows_; }
  const std::string& DisplayTemplate() const { return displayTemplate_; }
  const std::string& IdField() const { return idField_; }

 private:
  std::string key_;
  std::string label_;
  std::vector<LookupBox::Row> rows_;
  std::string displayTemplate_;
  std::string idField_;
};

}  // namespace tirsane
