#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/Exceptions.h"
#include "base/wire/Types.h"
#include "markup/frames/MainView.h"
#include "modules/haulvane/contracts/exceptions/AccountingNotComposedException.h"
#include "modules/haulvane/contracts/ports/IPartyViews.h"
#include "modules/haulvane/screens/frame/HaulvaneList.h"
#include "tirsane/data/DataGrid.h"

namespace modules::haulvane {

// A list of Accounting's parties on the shared list frame: the rows come from the party views port and
// nothing is deleted here. Creating and editing leave as requests for Accounting's editors, an edit by the
// party's id. A host without Accounting, or without the port, shows the page's sentence and the
// "Accounting not composed" notice in place of its rows.
template <class TRow>
class PartyListPage : public ListPage {
 public:
  base::Event<> CreateRequested;
  base::Event<std::string> EditRequested;

  // Why the last load shows no rows, when it failed.
  const std::optional<std::string>& Notice() const { return LastFailure(); }
  std::optional<TRow> Selected() const { return SelectedAs<TRow>(); }
  void Show(const base::wire::RecordList<TRow>& rows) {
    CheckDrawThread();
    ShowList(rows);
  }
  // Selects the first row of that party; nothing when none is listed.
  void Focus(const std::string& id) {
    CheckDrawThread();
    for (const auto& item : View()->List()->Items()) {
      const TRow* row = item.template As<TRow>();
      if (row && IdOf(*row) == id) {
        View()->List()->SetSelectedItem(item);
        return;
      }
    }
  }
  void RequestCreate() {
    CheckDrawThread();
    if (CreateRequested.HasSubscribers()) CreateRequested.Invoke();
  }
  // The selected row's party, to whoever listens.
  void PressEdit() {
    CheckDrawThread();
    const std::optional<TRow> selected = Selected();
    if (!selected || !EditRequested.HasSubscribers()) return;
    EditRequested.Invoke(base::wire::TextOf(IdOf(*selected)));
  }

 protected:
  using Read = base::Task<base::wire::RecordList<TRow>> (IPartyViews::*)(base::CancellationToken);

  // notComposed: the sentence for a host without Accounting; read: the port's list of these rows.
  PartyListPage(std::string_view viewFile, std::string singular, std::string plural, std::string noneYet,
                std::string notComposed, std::shared_ptr<const markup::IMainViewRecords> records,
                std::shared_ptr<IPartyViews> parties, Read read)
      : ListPage(HaulvaneList::Words(viewFile, std::move(singular), std::move(plural), std::move(noneYet)),
                 // The list reads even without the port (it says Accounting is not composed); it deletes
                 // nothing.
                 std::move(records), true, false),
        parties_(std::move(parties)),
        read_(read),
        notComposed_(std::move(notComposed)) {
    selection_ = View()->List()->SelectionChanged.SubscribeScoped([this](const tirsane::Item&) {
      CheckDrawThread();
      ShowNotice();
    });
  }

  // The party's id the edit asks for.
  virtual base::wire::NullableText IdOf(const TRow& row) const = 0;

  base::Task<Rows> ListRowsAsync(std::string /*search*/, base::CancellationToken cancellation) override {
    // Without the port the list reads as a host without Accounting would answer it.
    if (!parties_) throw AccountingNotComposedException();
    auto reading = ((*parties_).*read_)(cancellation);
    const base::wire::RecordList<TRow> rows = co_await std::move(reading);
    co_return Items(rows);
  }
  base::Task<std::optional<std::string>> SendDeleteAsync(const Row& /*row*/,
                                                         base::CancellationToken /*cancellation*/) override {
    co_return std::nullopt;
  }
  std::optional<std::string> CaughtLoadFailure(const std::exception& error) const override {
    if (dynamic_cast<const AccountingNotComposedException*>(&error) == nullptr) return std::nullopt;
    return notComposed_;
  }
  bool IsRow(const Row& row) const override { return row.As<TRow>() != nullptr; }
  std::string DisplayText(const Row& row) const override { return base::wire::TextOf(IdOf(*row.As<TRow>())); }
  bool EditorWanted() const override { return true; }
  void RequestEditor(const Row* row) override {
    if (row == nullptr)
      RequestCreate();
    else
      PressEdit();
  }
  void OnShown() override { ShowNotice(); }
  // Parties are removed in Accounting: "delete" asks nothing here.
  std::optional<std::string> DeleteGuard(const Row& /*row*/) const override { return std::string(); }

 private:
  void ShowNotice() {
    if (Notice())
      PutNotice(ListPage::Notice{"Accounting not composed", *Notice(), tirsane::InfoBarSeverity::Warning});
    else
      PutNotice(std::nullopt);
  }

  std::shared_ptr<IPartyViews> parties_;
  Read read_;
  std::string notComposed_;
  base::EventSubscription selection_;
};

}  // namespace modules::haulvane
