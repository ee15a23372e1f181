#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "markup/contracts/RecordFormOptions.h"

namespace markup {

// One role a party plays for the record (the booking organisation, the contact there).
struct RecordFormPartyRole {
  std::string Key;
  std::string Label;
  bool Required = false;
  std::optional<std::string> SameFieldAs;  // "Tab › Section › Field" picking the same party
  std::optional<std::string> WhenEmpty;

  bool operator==(const RecordFormPartyRole&) const = default;
  std::string ToString() const;
};

// One read-only line of a party card.
struct RecordFormCardField {
  std::string Label;
  std::optional<std::string> Derive;
  bool Mono = false;

  bool operator==(const RecordFormCardField&) const = default;
  std::string ToString() const;
};

// A parties tab: one card per role, each with an organisation and a contact picker and a few lines.
struct RecordFormParties {
  std::vector<RecordFormPartyRole> Roles;
  std::optional<RecordFormOptions> Organization;
  std::optional<RecordFormOptions> Contact;
  std::vector<RecordFormCardField> CardFields;
  std::map<std::string, std::string> Writes;  // role key → the record field its choice is saved into
  std::optional<std::string> EmptyState;
  std::optional<std::string> ReadOnlyNote;

  bool operator==(const RecordFormParties&) const = default;
  std::string ToString() const;
};

}  // namespace markup
