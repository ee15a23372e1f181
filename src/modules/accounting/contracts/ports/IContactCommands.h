/*
 * Asynchronous changes to contacts: a save hands over the contact together with its links and
 * answers with an outcome, while archiving needs only the id.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/documents/ContactOutcome.h"
#include "modules/accounting/contracts/parties/Contact.h"
#include "modules/accounting/contracts/parties/ContactLink.h"

namespace modules::accounting {

// Saving and archiving contacts.
class IContactCommands {
 public:
  virtual ~IContactCommands() = default;
  // A ContactLink names an organization but no contact, so the links have to travel beside the
  // contact they belong to.
  virtual base::Task<std::optional<ContactOutcome>> SaveAsync(std::optional<Contact> contact,
                                                              base::wire::RecordList<ContactLink> links,
                                                              base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<> ArchiveAsync(base::wire::NullableText id,
                                    base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
