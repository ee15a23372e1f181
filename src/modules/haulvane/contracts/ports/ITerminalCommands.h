/*
 * Declares the abstract writes on terminals, which are either saved one at a time or added in bulk
 * from catalogue entries.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/terminals/CatalogueTerminal.h"
#include "modules/haulvane/contracts/terminals/Terminal.h"
#include "modules/haulvane/contracts/terminals/TerminalSaved.h"

namespace modules::haulvane {

// Saving a terminal, adding the terminals picked from the catalogue (answers those added) and deleting one.
class ITerminalCommands {
 public:
  virtual ~ITerminalCommands() = default;
  virtual base::Task<std::optional<TerminalSaved>> SaveAsync(std::optional<Terminal> terminal,
                                                             base::CancellationToken cancellation = {}) = 0;
  // Picks go in as CatalogueTerminal and come back as Terminal. Since the answer holds the
  // terminals added, do not pair it with the picks by position.
  virtual base::Task<base::wire::RecordList<Terminal>> AddFromCatalogueAsync(
      base::wire::RecordList<CatalogueTerminal> picks, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<> DeleteAsync(base::wire::NullableText id,
                                   base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
