/*
 * Builds the commercial lists and the billing page, stores them in the app object that the
 * registry shares, and connects their events to editors and to other pages.
 * RegisterCommercialPages creates the pages first and wires them afterwards, because the wiring
 * reads them back from registry.App(). A request from a list leads to an editor built over the
 * registry's ports, and a change made in an order editor requeries the lists behind it. The event
 * handlers hold the registry by reference, so it has to outlive the events they are subscribed to.
 */
#include "modules/haulvane/screens/commercial/CommercialPages.h"

#include "modules/haulvane/contracts/containers/Container.h"
#include "modules/haulvane/screens/HaulvaneHostedModule.h"
#include "modules/haulvane/screens/HaulvaneRegistry.h"
#include "modules/haulvane/screens/boards/AppointmentsPage.h"
#include "modules/haulvane/screens/boards/DispatchPage.h"
#include "modules/haulvane/screens/commercial/BillingPage.h"
#include "modules/haulvane/screens/commercial/BookingsPage.h"
#include "modules/haulvane/screens/commercial/CommercialHandOffs.h"
#include "modules/haulvane/screens/commercial/ContactsPage.h"
#include "modules/haulvane/screens/commercial/ContainersPage.h"
#include "modules/haulvane/screens/commercial/OrdersPage.h"
#include "modules/haulvane/screens/commercial/OrganizationsPage.h"
#include "modules/haulvane/screens/commercial/QuotesPage.h"
#include "modules/haulvane/screens/editors/BookingEditorPage.h"
#include "modules/haulvane/screens/editors/ContainerEditorPage.h"
#include "modules/haulvane/screens/editors/OrderEditorPage.h"
#include "modules/haulvane/screens/editors/QuoteEditorPage.h"
#include "modules/haulvane/screens/shell/HaulvaneShell.h"
#include "modules/haulvane/services/HaulvaneUseCases.h"

namespace modules::haulvane {

namespace {

// Serves both the orders list and the booking editor. `back` is the element shown again on close;
// `afterSave` may be empty and runs only when the editor closes with a change.
void OpenOrderEditor(HaulvaneRegistry& registry, std::optional<Order> order,
                     std::optional<std::string> bookingRef, std::shared_ptr<tirsane::UiElement> back,
                     std::function<void()> afterSave, std::optional<std::string> tab) {
  const HaulvaneUseCases& uc = registry.Ports();
  // The lambda moves `order` and `bookingRef` out of the parameters, so it is good for one call
  // only.
  auto make = [&] {
    return std::make_shared<OrderEditorPage>(uc.Orders, std::move(order), std::move(bookingRef), uc.Trips,
                                             uc.OrderCommands, uc.OrderTransitions);
  };
  const auto editor = registry.MakeEditor(make);
  // A null editor ends the request here, before anything is subscribed, shown or loaded.
  if (!editor) return;
  editor->SetOpenTab(std::move(tab));
  editor->SetRating(uc.RatingQuery);
  // The focus trip is set before the page is selected, so it is already in place when Dispatch
  // comes up.
  editor->PickDriverRequested.Subscribe([&registry](const std::string& tripRef) {
    registry.App().Dispatch->SetFocusTrip(tripRef);
    registry.Select("Dispatch");
  });
  // The subscription owns `back`, which keeps the page to return to alive while the order is being
  // edited.
  editor->Closed.Subscribe(
      [&registry, back = std::move(back), afterSave = std::move(afterSave)](bool changed) {
        registry.Show(back);
        if (changed && afterSave) afterSave();
      });
  // The handlers are attached before the editor is shown and starts loading, so an early close is
  // not missed.
  registry.Show(editor);
  registry.Track(editor->LoadAsync());
}

void OpenBookingEditor(HaulvaneRegistry& registry, std::optional<Booking> booking,
                       std::optional<std::string> tab) {
  const HaulvaneUseCases& uc = registry.Ports();
  // Without a bookings port the request is dropped and the current page stays.
  if (!uc.Bookings) return;
  auto make = [&] {
    auto editor = std::make_shared<BookingEditorPage>(uc.Bookings, std::move(booking), uc.Orders,
                                                      uc.BookingTransitions, uc.BookingCommands);
    editor->SetRating(uc.RatingQuery);
    editor->SetOpenTab(std::move(tab));
    // A new order raised here returns to this editor, whose orders reload with the list's after a save.
    std::weak_ptr<BookingEditorPage> weak = editor;
    // This handler is stored in the editor's own event, so capturing a shared pointer would make
    // the editor keep itself alive. The weak one is locked at each use instead.
    editor->RaiseOrderRequested.Subscribe([&registry, weak](const std::string& bookingRef) {
      const auto self = weak.lock();
      if (!self || !registry.Ports().Orders) return;
      OpenOrderEditor(
          registry, std::nullopt, bookingRef, self,
          [&registry, weak] {
            // The booking editor's orders are reloaded only if it still exists; the orders list is
            // requeried either way.
            if (const auto page = weak.lock()) registry.Track(page->RefreshOrdersAsync());
            registry.Track(registry.App().Orders->RequeryAsync());
          },
          std::nullopt);
    });
    return editor;
  };
  registry.OpenEditor(make, registry.App().Bookings, HaulvaneRegistry::Requery(registry.App().Bookings));
}

void WireEditors(HaulvaneRegistry& registry) {
  HaulvaneApp& app = registry.App();
  const HaulvaneUseCases& uc = registry.Ports();
  // `uc` is itself a reference, so the stored lambda refers to the registry's ports and not to
  // this function's frame.
  registry.EditsInPlace(app.Quotes,
                        [&uc](const std::optional<Quote>& quote, const std::optional<std::string>& tab) {
                          // Declared up front so that both returns have the same type, as lambda
                          // return deduction requires; returned empty, it means there is no editor
                          // to open.
                          std::shared_ptr<QuoteEditorPage> editor;
                          if (!uc.Quotes) return editor;
                          editor = std::make_shared<QuoteEditorPage>(uc.Quotes, quote, uc.QuoteConversion,
                                                                     uc.QuoteTransitions, uc.QuoteCommands);
                          editor->SetRating(uc.RatingQuery);
                          editor->SetOpenTab(tab);
                          return editor;
                        });
  app.Bookings->EditorRequested.Subscribe(
      [&registry](const std::optional<Booking>& booking, const std::optional<std::string>& tab) {
        OpenBookingEditor(registry, booking, tab);
      });
  app.Orders->EditorRequested.Subscribe(
      [&registry](const std::optional<Order>& order, const std::optional<std::string>& tab) {
        // OpenOrderEditor does not test the orders port itself, so both of its callers do so
        // first.
        if (!registry.Ports().Orders) return;
        OpenOrderEditor(
            registry, order, std::nullopt, registry.App().Orders,
            [&registry] { registry.Track(registry.App().Orders->RequeryAsync()); }, tab);
      });
  registry.EditsInPlace(app.Containers, [&uc](const std::optional<Container>& container) {
    return uc.Containers ? std::make_shared<ContainerEditorPage>(
                               uc.Containers, container, uc.ContainerTransitions, uc.ContainerCommands)
                         : nullptr;
  });
  // Asks the bookings list for an editor with neither a booking nor a tab, instead of opening one
  // here.
  app.Shell->NewBookingInvoked.Subscribe(
      [&registry] { registry.App().Bookings->RequestEditor(std::nullopt, std::nullopt); });
}

}  // namespace

// Handlers look pages up through registry.App() when they fire, not when they are subscribed, so
// the Dispatch and Appointments pages need not exist yet when this runs.
void RegisterCommercialPages(HaulvaneRegistry& registry) {
  HaulvaneApp& app = registry.App();
  const HaulvaneUseCases& uc = registry.Ports();
  markup::PageTable& table = registry.Table();
  app.Billing = std::make_shared<BillingPage>(uc.Billing, uc.BillingCommands);
  // Billing is entered in the page table directly, together with its requery, while the lists go
  // through AddList.
  table.Add("Billing", app.Billing, HaulvaneRegistry::Requery(app.Billing));
  app.Quotes = registry.AddList(
      "Quotes", std::make_shared<QuotesPage>(uc.Quotes, uc.QuoteConversion, uc.QuoteCommands));
  app.Bookings =
      registry.AddList("Bookings", std::make_shared<BookingsPage>(uc.Bookings, uc.BookingCommands));
  app.Orders = registry.AddList("Orders", std::make_shared<OrdersPage>(uc.Orders, uc.OrderCommands));
  app.Containers =
      registry.AddList("Containers", std::make_shared<ContainersPage>(uc.Containers, uc.ContainerCommands));

  // The parties, whose editors belong to Accounting.
  app.Organizations = registry.AddList("Organizations", std::make_shared<OrganizationsPage>(uc.Parties));
  app.Contacts = registry.AddList("Contacts", std::make_shared<ContactsPage>(uc.Parties));

  // Booking a quote affects another list, so the bookings are requeried from here.
  app.Quotes->Booked.Subscribe([&registry] { registry.Track(registry.App().Bookings->RequeryAsync()); });
  // The number is normalised to the keyed form, without blanks and in capitals: "abcu 123" becomes
  // ABCU123. As with trips, the focus is set before the page is selected.
  app.Containers->AppointmentRequested.Subscribe([&registry](const std::string& number) {
    registry.App().Appointments->SetFocusContainer(Container::Normalise(number));
    registry.Select("Appointments");
  });
  // Has to come after the assignments above, since it subscribes to those pages at once.
  WireEditors(registry);
  WireParties(registry);
  WireChargeOwners(registry);
}

}  // namespace modules::haulvane
