/*
 * Connects the commercial pages to the editors that open from them. A charge picked on the billing
 * page reloads its owner's list and opens that owner there; the organization and contact lists
 * open party editors and, after a save, reload and focus the saved record. The work runs in
 * coroutines handed to the registry's Track, since the event handlers cannot await it. The
 * handlers hold the registry by reference, so it must outlive their subscriptions.
 */
#include "modules/haulvane/screens/commercial/CommercialHandOffs.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/haulvane/contracts/charges/Charge.h"
#include "modules/haulvane/screens/HaulvaneHostedModule.h"
#include "modules/haulvane/screens/HaulvaneRegistry.h"
#include "modules/haulvane/screens/commercial/BillingPage.h"
#include "modules/haulvane/screens/commercial/BookingsPage.h"
#include "modules/haulvane/screens/commercial/ContactsPage.h"
#include "modules/haulvane/screens/commercial/OrdersPage.h"
#include "modules/haulvane/screens/commercial/OrganizationsPage.h"
#include "modules/haulvane/screens/commercial/QuotesPage.h"
#include "modules/haulvane/screens/hosting/IPartyEditors.h"
#include "modules/haulvane/screens/hosting/PartyEditorHost.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::haulvane {

namespace {

// Copies the rows out, so a caller can go on using them even if the page's source changes
// meanwhile. Items of another type are skipped.
template <class Row, class Page>
std::vector<Row> RowsOf(const Page& page) {
  std::vector<Row> rows;
  for (const auto& item : page.View()->Source())
    if (const Row* row = item.template As<Row>()) rows.push_back(*row);
  return rows;
}

// Reloads the list and opens the owner's row, if the list holds it, on the Charges tab.
template <class TRow, class TPage, class TRecord>
base::Task<> OpenOnChargesAsync(TPage& page, std::optional<TRecord> TRow::*record, std::string owner) {
  // The reload comes first so that the search and the editor use the owner's current record. The
  // page is held by reference across this wait and must still exist afterwards; owner is a copy
  // for the same reason.
  co_await page.RequeryAsync();
  for (const TRow& row : RowsOf<TRow>(page)) {
    const std::optional<TRecord>& held = row.*record;
    if (held && held->Ref && *held->Ref == owner) {
      // RequestEditor may still drop the request, for instance after a failed load on a page that
      // does not allow edits then.
      page.RequestEditor(held, "Charges");
      break;
    }
  }
}

// The charge is taken by value because the event's reference may be gone once the coroutine has
// been suspended. The member pointer passed on tells the shared template where each row type keeps
// its record.
base::Task<> OpenChargeOwnerAsync(HaulvaneApp& app, Charge charge) {
  const std::string owner = base::wire::TextOf(charge.OwnerRef);
  switch (charge.OwnerKind) {
    case ChargeOwnerKind::Quote:
      co_await OpenOnChargesAsync(*app.Quotes, &QuoteRow::Quote, owner);
      break;
    case ChargeOwnerKind::Booking:
      co_await OpenOnChargesAsync(*app.Bookings, &BookingRow::Booking, owner);
      break;
    case ChargeOwnerKind::Order:
      co_await OpenOnChargesAsync(*app.Orders, &OrderRow::Order, owner);
      break;
    // An owner kind without a list here opens nothing.
    default:
      break;
  }
}

// The order matters: a new record is not on the list until the reload is done, and the reload may
// resume on another thread, so the switch to the frame dispatcher must come before focus touches
// the page. The parameters are copies that live as long as the coroutine.
base::Task<> RefocusAsync(std::shared_ptr<tirsane::FrameDispatcher> dispatcher,
                          std::function<base::Task<>()> reload, std::function<void()> focus) {
  co_await reload();
  co_await tirsane::FrameSwitchAwaitable(dispatcher);
  focus();
}

// Opens a party's editor in place of its list; a saved record is focused on the reloaded list.
template <class TList>
void OpenParty(HaulvaneRegistry& registry, TList* list, const std::shared_ptr<tirsane::UiElement>& back,
               PartyEditorHost::OpenFunction open) {
  // The editor host gets four things: how to open the editor, the element to go back to, where to
  // show a note, and what to do with the saved id. The list is captured as a plain pointer, so the
  // page must outlive both callbacks.
  registry.Track(registry.PartyHost().OpenAsync(
      std::move(open), back, [list](const std::string& note) { list->View()->Frame()->ShowRuleNote(note); },
      [&registry, list](const std::string& saved) {
        return RefocusAsync(
            registry.Dispatcher(), [list] { return list->RequeryAsync(); },
            [list, saved] { list->Focus(saved); });
      }));
}

}  // namespace

// BillingPage reports an editor as wanted only while EditRequested has subscribers, so without
// this call the billing list has no editor to offer. The charge is copied into the coroutine.
void WireChargeOwners(HaulvaneRegistry& registry) {
  registry.App().Billing->EditRequested.Subscribe(
      [&registry](const Charge& charge) { registry.Track(OpenChargeOwnerAsync(registry.App(), charge)); });
}

void WireParties(HaulvaneRegistry& registry) {
  HaulvaneApp& app = registry.App();
  registry.PartyHost();
  // The pages are the module's: their own events hold them by plain pointer, or each would keep itself.
  OrganizationsPage* organizations = app.Organizations.get();
  ContactsPage* contacts = app.Contacts.get();
  // No id asks for a new organization, an id for an existing one. Parties() is read at each
  // opening, not when the wiring is done.
  auto openOrganization = [&registry, organizations](std::optional<std::string> id) {
    OpenParty(registry, organizations, registry.App().Organizations,
              [parties = registry.Parties(), id] { return parties->OrganizationAsync(id); });
  };
  auto openContact = [&registry, contacts](std::optional<std::string> id) {
    OpenParty(registry, contacts, registry.App().Contacts,
              [parties = registry.Parties(), id] { return parties->ContactAsync(id); });
  };
  // Create and edit share one opener, and each subscription keeps its own copy, so the local
  // lambdas may end with this function.
  app.Organizations->CreateRequested.Subscribe([openOrganization] { openOrganization(std::nullopt); });
  app.Organizations->EditRequested.Subscribe(
      [openOrganization](const std::string& id) { openOrganization(id); });
  app.Contacts->CreateRequested.Subscribe([openContact] { openContact(std::nullopt); });
  app.Contacts->EditRequested.Subscribe([openContact](const std::string& id) { openContact(id); });
}

}  // namespace modules::haulvane
