#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "markup/frames/SearchGridOf.h"
#include "modules/accounting/contracts/hosting/AccountingDestination.h"
#include "modules/accounting/contracts/pricing/ChargeCode.h"

namespace markup {
class MainViewContract;
}

namespace modules::accounting {

class IAccountingHostServices;
class IChargeCodeCommands;
class IChargeCodeQueries;

// The charge codes with the accounts they post to; "Edit" leaves as EditRequested, and "Retire" asks
// nothing and leaves the row as it is until the next requery.
class ChargeCodesPage : public markup::SearchGridOf<ChargeCode> {
 public:
  ChargeCodesPage(std::shared_ptr<IChargeCodeQueries> queries, std::shared_ptr<IChargeCodeCommands> commands,
                  std::shared_ptr<IAccountingHostServices> host);

  // "charge-codes.view.json", read once for the life of the program.
  static const markup::MainViewContract& View();

  base::Task<> RequeryAsync(base::CancellationToken cancellation = {});
  void Show(const base::wire::RecordList<ChargeCode>& rows);
  void BindDetail() override;
  base::Task<> RetireAsync(ChargeCode code);
  const std::string& EditNote() const { return editNote_; }

  base::Event<> CreateRequested;
  base::Event<ChargeCode> EditRequested;
  base::Event<base::Task<>> Working;
  base::Event<AccountingDestination> NavigationRequested;

 private:
  void OnAction(const std::string& name);

  std::shared_ptr<IChargeCodeQueries> queries_;
  std::shared_ptr<IChargeCodeCommands> commands_;
  std::shared_ptr<IAccountingHostServices> host_;
  std::string editNote_;
};

}  // namespace modules::accounting
