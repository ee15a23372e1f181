#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "markup/frames/IMainViewRecords.h"
#include "modules/haulvane/contracts/parties/ContactRow.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/LoadTicket.h"

namespace markup {
class MainView;
}
namespace tirsane {
class FrameDispatcher;
}

namespace modules::haulvane {

class IPartyViews;

// Accounting's contacts, one row per organisation a person acts for, with the haulage records that
// name them. Creating and editing leave as requests for Accounting's editors.
class ContactsPage : public tirsane::Grid, public tirsane::ICollapseAware {
 public:
  // What the contacts list's view asks of one ContactRow.
  class ContactRecords final : public markup::IMainViewRecords {
   public:
    std::optional<std::string> Cell(const Row& row, std::string_view key) const override;
    bool Matches(const Row& row, std::string_view query) const override;
    std::optional<std::string> Derived(std::string_view key, const Rows& rows) const override;
    std::optional<std::string> Pair(const Row& row, const markup::MainViewPair& pair) const override;
    std::optional<std::string> Summary(const Row& row) const override;
    std::optional<std::string> Status(const Row& row) const override;
    std::vector<std::vector<std::string>> SectionRows(const Row& row,
                                                      const markup::MainViewSection& section) const override;
    std::optional<std::string> Refusal(const Row& row, const markup::MainViewAction& action) const override;
    bool CanBulk(const Row& row, std::string_view action) const override;

    // The cell of an ContactRow; ViewKeyException for a key the list does not answer.
    static std::string CellOf(const ContactRow& row, std::string_view key);
  };

  explicit ContactsPage(std::shared_ptr<IPartyViews> parties);
  ~ContactsPage() override;

  void SetUi(std::shared_ptr<tirsane::FrameDispatcher> ui) { ui_ = std::move(ui); }
  void SetCollapseWidth(float width) override;

  const std::shared_ptr<markup::MainView>& View() const { return view_; }
  const std::optional<std::string>& Notice() const { return notice_; }
  std::optional<ContactRow> Selected() const;

  base::Task<> RequeryAsync(base::CancellationToken cancellation = {});
  void Show(const base::wire::RecordList<ContactRow>& rows);
  // Selects the first row of that contact; nothing when none is listed.
  void Focus(const std::string& id);
  void RequestCreate();
  // The selected row's contact, to whoever listens.
  void PressEdit();

  base::Event<> CreateRequested;
  base::Event<std::string> EditRequested;

  void Layout() override;

 private:
  void ShowNotice();

  std::shared_ptr<IPartyViews> parties_;
  std::shared_ptr<tirsane::FrameDispatcher> ui_;
  std::shared_ptr<markup::MainView> view_;
  std::optional<std::string> notice_;
  tirsane::LoadTicket loads_;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::haulvane
