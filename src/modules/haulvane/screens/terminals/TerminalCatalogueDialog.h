#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/terminals/CatalogueTerminal.h"
#include "modules/haulvane/contracts/terminals/CatalogueTerminalRow.h"
#include "modules/haulvane/contracts/terminals/Terminal.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/layout/GridLength.h"

namespace tirsane {
class Button;
class ComboBox;
class DataGridColumn;
class FrameDispatcher;
class Item;
}  // namespace tirsane

namespace modules::haulvane {

class CatalogueBody;
class ITerminalCommands;
class ITerminalQueries;

// "Add terminals from the catalogue": the install's SMDG terminal list fifty a page, narrowed by port
// scope and a search prefix. Entries already in the tenant's list stand ticked and cannot be picked;
// picks are kept by entry id across pages, searches and scopes until Add sends them all at once. Only
// the answer of the page asked for last is shown. Main thread only, except that port calls complete
// anywhere.
class TerminalCatalogueDialog : public tirsane::Dialog {
 public:
  static constexpr std::int32_t PageSize = 50;
  static constexpr const char* YourPorts = "Ports in your list";
  static constexpr const char* AllPorts = "All ports";

  TerminalCatalogueDialog(std::shared_ptr<ITerminalQueries> service,
                          std::shared_ptr<ITerminalCommands> commands);
  ~TerminalCatalogueDialog() override;

  const std::shared_ptr<tirsane::FrameDispatcher>& Ui() const { return ui_; }
  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> ui) { Assign(ui_, std::move(ui)); }

  // Reads one page under the current scope and query and shows it, unless a later request was made.
  base::Task<> ShowPageAsync(std::int32_t page, base::CancellationToken cancellation = {});
  // The trimmed text becomes the query; shows its first page.
  base::Task<> SearchAsync(const std::string& text, base::CancellationToken cancellation = {});
  // Sends the picks, closes and raises Committed. While one commit runs a second sends nothing.
  base::Task<> CommitAsync(base::CancellationToken cancellation = {});
  // Forgets the picks and closes.
  void Cancel();
  // The current page into the grid, its ticks, empty sentence and pager; then BindLines.
  void Bind();
  // The lead line, the foot line and the Add button.
  void BindLines();

  // The text of one catalogue cell; another key is refused naming "column".
  static std::string Cell(const CatalogueTerminalRow& row, const std::string& column);
  static std::shared_ptr<tirsane::DataGridColumn> Column(const std::string& key, const std::string& header,
                                                         tirsane::GridLength width, bool fixedWidth,
                                                         int alignment);

  const std::shared_ptr<CatalogueBody>& Body() const { return body_; }
  const std::shared_ptr<tirsane::ComboBox>& Scope() const { return scope_; }
  const std::shared_ptr<tirsane::Button>& AddButton() const { return add_; }
  const std::map<std::string, CatalogueTerminal>& Picks() const { return picks_; }
  const std::vector<CatalogueTerminalRow>& Rows() const { return rows_; }
  std::int32_t PageNumber() const { return page_; }
  const std::string& Query() const { return query_; }
  const std::optional<std::string>& UnreachableSentence() const { return unreachable_; }

  // Every task the dialog starts from its own controls.
  base::Event<base::Task<>> Working;
  // The terminals the install added, once the dialog has closed.
  base::Event<base::wire::RecordList<Terminal>> Committed;

 private:
  bool AllPortsShown() const;
  void Ticked();
  void Start(base::Task<> task);

  std::shared_ptr<tirsane::ComboBox> scope_;
  std::map<std::string, CatalogueTerminal> picks_;
  std::vector<CatalogueTerminalRow> rows_;
  std::int64_t total_ = 0;
  std::int32_t inYourList_ = 0;
  std::int32_t page_ = 1;
  std::string query_;
  std::optional<std::string> unreachable_;
  std::uint32_t requests_ = 0;
  bool binding_ = false;
  bool committing_ = false;
  std::shared_ptr<ITerminalQueries> service_;
  std::shared_ptr<ITerminalCommands> commands_;
  std::shared_ptr<tirsane::FrameDispatcher> ui_;
  std::shared_ptr<tirsane::Button> cancel_;
  std::shared_ptr<tirsane::Button> add_;
  std::shared_ptr<CatalogueBody> body_;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::haulvane
