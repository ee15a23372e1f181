/*
 * Lists the charge codes in a searchable grid and shows the selected one in a blade with its
 * facts, an editing note and its actions. RequeryAsync reads the roster and passes it to Show,
 * which refills the grid and rewrites the footer; a change of selection runs BindDetail. Creating
 * and editing leave as events for the owner to answer, while retiring is carried out here and its
 * task is handed out through Working.
 */
#include "modules/accounting/screens/pricing/ChargeCodesPage.h"

#include <vector>

#include "base/Exceptions.h"
#include "markup/contracts/CarriedContracts.h"
#include "markup/contracts/MainViewContract.h"
#include "markup/frames/GridRows.h"
#include "markup/frames/ListHeader.h"
#include "markup/frames/ListWords.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/accounting/contracts/hosting/IAccountingHostServices.h"
#include "modules/accounting/contracts/ports/IChargeCodeCommands.h"
#include "modules/accounting/contracts/ports/IChargeCodeQueries.h"
#include "modules/accounting/contracts/pricing/ChargeCodeRules.h"
#include "modules/accounting/screens/AccountingContracts.h"
#include "modules/accounting/screens/shared/OnFrame.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FootStrip.h"

namespace modules::accounting {

namespace {

using CodeRows = markup::GridRows<ChargeCode>;
using base::wire::TextOf;

// The slash stays when an account is missing: income "4000" with no expense account gives "4000 /
// ".
std::string PostsTo(const ChargeCode& code) {
  return TextOf(code.IncomeAccount) + " / " + TextOf(code.ExpenseAccount);
}

const char* StatusOf(const ChargeCode& code) {
  return code.IsRetired ? "Retired" : "Active";
}

}  // namespace

// Only the commands are checked here. The host may be null, in which case retiring gives no
// notice.
ChargeCodesPage::ChargeCodesPage(std::shared_ptr<IChargeCodeQueries> queries,
                                 std::shared_ptr<IChargeCodeCommands> commands,
                                 std::shared_ptr<IAccountingHostServices> host)
    : SearchGridOf({}, "Search codes\u2026"),
      queries_(std::move(queries)),
      commands_(std::move(commands)),
      host_(std::move(host)) {
  if (!commands_) throw base::ArgumentNullException("commands");
  using tirsane::GridLength;
  const auto pixels = [](float width) { return GridLength{width, tirsane::GridUnitType::Pixel}; };
  CodeRows::Add(*grid_, "code", "Code", pixels(110), [](const ChargeCode& c) { return TextOf(c.Code); });
  // The name column takes its width from the view contract; the other columns are fixed in pixels.
  CodeRows::Add(*grid_, "name", "Name", CodeRows::WidthIn(View(), "name"),
                [](const ChargeCode& c) { return TextOf(c.Name); });
  CodeRows::Add(*grid_, "accounts", "Posts to", pixels(200), PostsTo);
  CodeRows::Add(*grid_, "tariffs", "Tariffs", pixels(80),
                [](const ChargeCode& c) { return std::to_string(c.TariffCount); });
  CodeRows::Add(*grid_, "status", "Status", pixels(90),
                [](const ChargeCode& c) { return std::string(StatusOf(c)); });
  OnSelection([this] { BindDetail(); });
  markup::ListHeader::Draw(frame_.get(), &View(), {});
  Route([this] { CreateRequested.Invoke(); }, [this](const std::string& name) { OnAction(name); });
  // Draws the blade's "nothing selected" state before any rows arrive. Although BindDetail is
  // virtual, a call from the constructor runs this class's version, not that of a derived class.
  BindDetail();
}

// The local static is set up on the first call, safely even if several threads arrive together. If
// reading or parsing throws, nothing is kept and the next call tries again.
const markup::MainViewContract& ChargeCodesPage::View() {
  static const markup::MainViewContract view =
      markup::MainViewContract::Parse(AccountingContracts::Carried().Read("charge-codes.view.json"));
  return view;
}

base::Task<> ChargeCodesPage::RequeryAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  return Requery(
      queries_,
      [this, query = Query(), cancellation] {
        CheckDrawThread();
        return queries_->RosterAsync(query, cancellation);
      },
      [this](base::wire::RecordList<ChargeCode> rows) {
        CheckDrawThread();
        Show(rows);
      });
}

// Rows are identified by Id, not by the visible code. Refill comes first, ahead of the empty-list
// texts and the footer that uses countText_.
void ChargeCodesPage::Show(const base::wire::RecordList<ChargeCode>& rows) {
  CheckDrawThread();
  Refill(rows, "code", "codes", [](const ChargeCode& c) { return c.Id; });
  SayEmpty("charge codes", std::nullopt,
           "No charge codes yet. New code names a line you charge for and the income account it posts to.",
           "No charge code matches the column filters.");
  // A code counts as soon as either of its accounts is null or empty. With "4000 / 5000", "4000 /
  // " and " / 5000" in the list the footer says 2.
  std::int64_t oneAccount = 0;
  for (const auto& row : *rows)
    if (row && (TextOf(row->IncomeAccount).empty() || TextOf(row->ExpenseAccount).empty())) ++oneAccount;
  foot_->SetText(markup::ListFoot::Join({countText_, std::string("AAA-NNN-SFX"),
                                         std::to_string(oneAccount) + " codes carry only one account"}));
  ShowRead(View().Plural());
}

// Rebuilds the whole blade from the current selection, so it can be called at any time on the draw
// thread.
void ChargeCodesPage::BindDetail() {
  CheckDrawThread();
  const std::optional<ChargeCode> selected = Selected();
  // Cleared before anything else, so that the note of the previous code does not linger when the
  // next one has none or nothing is selected.
  frame_->ShowNotice(std::nullopt, std::nullopt);
  if (!selected) {
    editNote_.clear();
    ShowNoSelection(View());
    return;
  }
  const ChargeCode& code = *selected;
  editNote_ = ChargeCodeRules::EditNote(code);
  frame_->ShowBlade(TextOf(code.Code), code.IsRetired ? std::optional<std::string>("Retired") : std::nullopt,
                    TextOf(code.Name) + " \u00B7 " + PostsTo(code));
  const std::vector<markup::MainViewFrame::Fact> facts = {{"Name", TextOf(code.Name)},
                                                          {"Income account", TextOf(code.IncomeAccount)},
                                                          {"Expense account", TextOf(code.ExpenseAccount)},
                                                          {"Tariffs", std::to_string(code.TariffCount)},
                                                          {"Status", StatusOf(code)}};
  frame_->ShowSections(&facts);
  if (!editNote_.empty()) frame_->ShowNotice("Editing this code", editNote_, tirsane::InfoBarSeverity::Info);
  // The names "edit" and "retire" are what OnAction compares against, so a rename must be made in
  // both places. A retired code keeps its Retire action, switched off and with the reason beside
  // it.
  const std::vector<markup::BladeAction> actions = {
      {"edit", "Edit", true, std::nullopt, tirsane::IconGlyph::Edit},
      {"retire", "Retire", !code.IsRetired,
       code.IsRetired ? std::optional<std::string>("Already retired.") : std::nullopt,
       tirsane::IconGlyph::Archive}};
  frame_->ShowActions(&actions);
}

// Works on a copy of the selected row and does nothing without a selection or for an unknown name.
// The retired state is tested again here, so the command does not depend on the button being
// disabled.
void ChargeCodesPage::OnAction(const std::string& name) {
  const std::optional<ChargeCode> selected = Selected();
  if (!selected) return;
  if (name == "edit") {
    EditRequested.Invoke(*selected);
  } else if (name == "retire" && !selected->IsRetired) {
    Working.Invoke(RetireAsync(*selected));
  }
}

// Takes the code by value because the coroutine goes on after the caller's copy may be gone. If
// the command throws, no notice appears and the failure stays in the task that Working handed out.
base::Task<> ChargeCodesPage::RetireAsync(ChargeCode code) {
  CheckDrawThread();
  auto retiring = commands_->RetireAsync(code.Id);
  co_await std::move(retiring);
  // The host shows notices on the frame thread only.
  co_await OnFrame(dispatcher_);
  if (host_) host_->Notify(TextOf(code.Code) + " retired \u2014 existing lines keep it.", 1);
}

}  // namespace modules::accounting
