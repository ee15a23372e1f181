#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/ledger/Account.h"
#include "modules/accounting/contracts/pricing/ChargeCode.h"
#include "tirsane/layout/Grid.h"

namespace markup {
class RecordForm;
}
namespace tirsane {
class CheckBox;
class FrameDispatcher;
class LookupBox;
class TextBlock;
class TextBox;
}  // namespace tirsane

namespace modules::accounting {

class IChargeCodeCommands;
class IChargeCodeQueries;

// The record form of one charge code, built from "charge-codes.form.json". Ticking "retired" on an
// active code retires it after the save; a refused save stays open with the refusal in the footer.
class ChargeCodeEditorPage : public tirsane::Grid {
 public:
  ChargeCodeEditorPage(std::shared_ptr<IChargeCodeQueries> service,
                       std::shared_ptr<IChargeCodeCommands> commands, std::optional<ChargeCode> code);
  ~ChargeCodeEditorPage() override;

  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
    Assign(dispatcher_, std::move(dispatcher));
  }

  // Reads the income and expense accounts to choose from and fills the form, which is clean afterwards.
  base::Task<> LoadAsync(base::CancellationToken cancellation = {});
  // One save at a time: Save is ignored while the store answers.
  base::Task<> SaveAsync(base::CancellationToken cancellation = {});
  void Fill(const std::optional<ChargeCode>& code);
  ChargeCode Read() const;
  // The lookup's rows, one per account.
  static void SetRows(tirsane::LookupBox& lookup, const base::wire::RecordList<Account>& accounts);

  // The form's parts the page reads, failing with the sentence that names what the contract lacks.
  static std::shared_ptr<tirsane::TextBox> TextOf(const markup::RecordForm& form, const std::string& key);
  static std::shared_ptr<tirsane::TextBlock> FamilyOf(const markup::RecordForm& form);
  static std::shared_ptr<tirsane::LookupBox> LookupOf(const markup::RecordForm& form, const std::string& key);
  static std::shared_ptr<tirsane::CheckBox> RetiredOf(const markup::RecordForm& form);

  const std::shared_ptr<markup::RecordForm>& Form() const { return form_; }
  const std::optional<ChargeCode>& Edited() const { return code_; }
  const std::optional<std::string>& LastRefusal() const { return lastRefusal_; }
  bool IsSaving() const { return saving_; }

  // True when the page closes because it saved.
  base::Event<bool> Closed;
  base::Event<base::Task<>> Working;

  void Layout() override;

 private:
  std::shared_ptr<IChargeCodeQueries> service_;
  std::shared_ptr<IChargeCodeCommands> commands_;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_;
  std::optional<ChargeCode> code_;
  std::shared_ptr<markup::RecordForm> form_;
  std::optional<std::string> lastRefusal_;
  bool saving_ = false;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::accounting
