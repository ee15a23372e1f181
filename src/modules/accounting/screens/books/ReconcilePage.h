/*
 * Holds the state and controls for reconciling one bank statement. Show takes the reconciliation
 * together with its proposals, AddRow turns a bank line and an optional proposal into a Row of two
 * buttons, and FinishAsync and AbandonAsync are the two ways to end the work, each as a task. The
 * commands, host, permissions and dispatcher are shared with the page's owner, and the last two
 * arrive through setters after construction. Readers get const references to the page's own
 * members, not copies.
 */
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/books/MatchProposal.h"
#include "modules/accounting/contracts/books/Reconciliation.h"
#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
// These types appear here only inside shared_ptr, so a forward declaration is enough. Code that
// calls into a control must include that control's own header.
class Button;
class FrameDispatcher;
class TextBlock;
}  // namespace tirsane

namespace modules::accounting {

class IAccountingHostServices;
class IAccountingPermissions;
class IReconcileCommands;

// One bank statement line by line: what each line is matched to or what the install proposes, accept
// and undo on the client, how much is still unexplained, and Finish (commits the matches) or Abandon
// (drops them). Nothing reaches the install before Finish.
class ReconcilePage : public tirsane::Panel, public tirsane::ICollapseAware {
 public:
  struct Row {
    std::shared_ptr<tirsane::Button> Label;
    std::shared_ptr<tirsane::Button> Action;
  };

  ReconcilePage(std::shared_ptr<IReconcileCommands> commands, std::shared_ptr<IAccountingHostServices> host);
  ~ReconcilePage() override;

  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
    Assign(dispatcher_, std::move(dispatcher));
  }
  // None allows finishing.
  void SetPermissions(std::shared_ptr<IAccountingPermissions> permissions) {
    Assign(permissions_, std::move(permissions));
  }
  // Kept, not used: the rows read the same at any width.
  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }

  void Show(const Reconciliation& reconciliation, const base::wire::RecordList<MatchProposal>& proposals);
  void ShowNothingOpen();
  base::Task<> FinishAsync();
  base::Task<> AbandonAsync();
  void ClearLines();

  // Empty while no reconciliation is held, so test it before dereferencing. The reference follows
  // the member and shows later changes.
  const std::optional<Reconciliation>& Current() const { return reconciliation_; }
  // This is the live vector. A reference or iterator into it does not survive the rows being
  // cleared or added to.
  const std::vector<Row>& Rows() const { return rows_; }
  const std::shared_ptr<tirsane::TextBlock>& Title() const { return title_; }
  const std::shared_ptr<tirsane::TextBlock>& Subtitle() const { return subtitle_; }
  const std::shared_ptr<tirsane::TextBlock>& Message() const { return message_; }
  bool MessageShown() const { return messageShown_; }
  bool HintShown() const { return hintShown_; }
  const std::shared_ptr<tirsane::TextBlock>& Hint() const { return hint_; }
  const std::shared_ptr<tirsane::TextBlock>& Status() const { return status_; }
  const std::shared_ptr<tirsane::Button>& Finish() const { return finish_; }
  const std::shared_ptr<tirsane::Button>& Abandon() const { return abandon_; }

  base::Event<> Finished;
  base::Event<base::Task<>> Working;

  void Layout() override;

 private:
  // The line is a reference and must exist, while the proposal is a pointer and is the one
  // argument that can be null.
  void AddRow(const BankLine& line, const MatchProposal* proposal);

  std::shared_ptr<IReconcileCommands> commands_;
  std::shared_ptr<IAccountingHostServices> host_;
  std::shared_ptr<IAccountingPermissions> permissions_;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_;
  std::optional<Reconciliation> reconciliation_;
  base::wire::RecordList<MatchProposal> proposals_;
  std::vector<Row> rows_;
  float collapseWidth_ = 0;
  bool messageShown_ = false;
  bool hintShown_ = false;

  std::shared_ptr<tirsane::TextBlock> title_;
  std::shared_ptr<tirsane::TextBlock> subtitle_;
  std::shared_ptr<tirsane::TextBlock> message_;
  std::shared_ptr<tirsane::TextBlock> hint_;
  std::shared_ptr<tirsane::TextBlock> status_;
  std::shared_ptr<tirsane::Button> finish_;
  std::shared_ptr<tirsane::Button> abandon_;
  std::vector<base::EventSubscription> subscriptions_;
  // Kept apart from subscriptions_, so row handlers can be dropped without losing those of the
  // fixed controls. Both lists are declared after the controls and are therefore destroyed before
  // them.
  std::vector<base::EventSubscription> rowSubscriptions_;
};

}  // namespace modules::accounting
