#pragma once

#include <optional>
#include <string>

#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/datafactory/contracts/NotebookOwner.h"

namespace modules::datafactory {

// One notebook in lists and trees.
struct NotebookSummary {
  QX_WIRE_RECORD(NotebookSummary);
  QX_MEMBER(std::string, Id, NullKeepsDefault());
  QX_MEMBER(std::string, Title, NullKeepsDefault());
  QX_MEMBER(std::string, Folder, NullKeepsDefault());
  QX_MEMBER(NotebookOwner, Owner) = NotebookOwner::Agent;
  QX_MEMBER(base::wire::List<std::string>, Tags) = base::wire::EmptyList<std::string>();
  // The connection it runs against.
  QX_MEMBER(std::string, Connection, NullKeepsDefault());
  QX_MEMBER(std::optional<base::DateTimeOffset>, LastRun);
  QX_MEMBER(base::DateTimeOffset, Updated);
  QX_MEMBER(std::optional<base::DateTimeOffset>, Committed);
  QX_COMPUTED(LastRunLabel);

  // "Not run yet.", or the last run as "05 Mar 14:07" at its own offset's clock.
  std::string LastRunLabel() const { return LastRun ? LastRun->ToString("dd MMM HH:mm") : "Not run yet."; }
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::NotebookSummary);
