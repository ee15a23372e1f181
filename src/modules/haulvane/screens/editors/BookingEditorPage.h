/*
 * Declares the page for one booking on top of EditorPage, whose lookups and choices the getters
 * ask for by field key. Loading, status moves and order refreshes are coroutines that take a
 * cancellation token, while Fill and Read work with a whole Booking. The charges tab and the
 * parties binding live as members, and the request to raise an order leaves the page as an event.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/haulvane/contracts/bookings/Booking.h"
#include "modules/haulvane/contracts/bookings/BookingContainerLine.h"
#include "modules/haulvane/contracts/bookings/BookingOrder.h"
#include "modules/haulvane/contracts/bookings/BookingStatus.h"
#include "modules/haulvane/contracts/bookings/InvoiceWhen.h"
#include "modules/haulvane/screens/editors/CommercialEditing.h"
#include "modules/haulvane/screens/frame/EditorPage.h"
#include "tirsane/controls/StatusTone.h"

namespace markup {
// A declaration is enough here because the header only passes shared pointers to this type. Code
// that calls into the tab must include its full header.
class CollectionTab;
}
namespace tirsane {
class DatePicker;
}

namespace modules::haulvane {

class ChargesTab;
class IBookingCommands;
class IBookingQueries;
class IBookingTransitions;
class IChargeRating;
class IOrderQueries;
class PartiesBinding;

// Creates or edits one booking: its header fields, numbered container lines, charges, parties and the
// orders raised from it. The header badge confirms or cancels it; a stored booking raises new orders
// through the module.
class BookingEditorPage : public EditorPage {
 public:
  static constexpr const char* NotComposedCodes =
      "Accounting is not composed in this host, so no charge code can be picked.";
  static constexpr const char* SaveFirst =
      "Save the booking first. An order is raised from a stored booking.";

  BookingEditorPage(std::shared_ptr<IBookingQueries> service, std::optional<Booking> booking,
                    std::shared_ptr<IOrderQueries> orders, std::shared_ptr<IBookingTransitions> transitions,
                    std::shared_ptr<IBookingCommands> saves);
  // Defined out of line because parties_ is a unique_ptr to a type that is only declared here, and
  // deleting it needs the complete type.
  ~BookingEditorPage() override;

  void SetRating(std::shared_ptr<IChargeRating> rating) { Assign(rating_, std::move(rating)); }
  void SetOpenTab(std::optional<std::string> tab) { Assign(openTab_, std::move(tab)); }
  const std::optional<std::string>& OpenTab() const { return openTab_; }

  // These getters ask by field key and keep no control in a member, so the keys must stay in step
  // with the form's fields.
  std::shared_ptr<tirsane::LookupBox> Customer() const { return Lookup("customerId"); }
  std::shared_ptr<tirsane::LookupBox> Lane() const { return Lookup("lane"); }
  std::shared_ptr<tirsane::LookupBox> SteamshipLine() const { return Lookup("sslId"); }
  std::shared_ptr<tirsane::ComboBox> InvoiceWhenBox() const { return Choice("invoiceWhen"); }
  std::shared_ptr<tirsane::DatePicker> Eta() const;
  std::shared_ptr<markup::CollectionTab> Containers() const;
  std::shared_ptr<markup::CollectionTab> Orders() const;
  const std::shared_ptr<ChargesTab>& Charges() const { return charges_; }
  const std::optional<Booking>& Edited() const { return booking_; }
  BookingStatus Status() const { return status_; }
  const std::string& Title() const { return title_; }
  const std::string& Hint() const { return hint_; }
  using EditorPage::ReadOnlyField;

  base::Task<> LoadAsync(base::CancellationToken cancellation = {}) override;
  base::Task<> MoveAsync(std::optional<std::string> target, base::CancellationToken cancellation = {});
  base::Task<> RefreshOrdersAsync(base::CancellationToken cancellation = {});
  void ShowOrders(const std::vector<BookingOrder>& orders);

  static CommercialEditing::Picks Picks(const std::optional<Booking>& booking);
  std::vector<BookingContainerLine> ContainerLines() const;
  static tirsane::StatusTone Tone(const std::string& status);
  // "Up front", "On each order completed", "When all orders delivered".
  static std::string Label(InvoiceWhen when);
  void Fill(const std::optional<Booking>& booking);
  // Const and by value: the caller gets a separate Booking, and booking_ stays as it was.
  Booking Read() const;

  base::Event<std::string> RaiseOrderRequested;

 protected:
  base::Task<SaveAnswer> SendAsync(base::CancellationToken cancellation) override;

 private:
  void ShowStatus();
  void ShowHint(std::string hint);

  std::shared_ptr<IBookingQueries> service_;
  std::shared_ptr<IOrderQueries> orders_;
  std::shared_ptr<IBookingTransitions> transitions_;
  std::shared_ptr<IBookingCommands> saves_;
  std::shared_ptr<IChargeRating> rating_;
  std::optional<Booking> booking_;
  // Held apart from booking_, so Status() has an answer even when there is no booking.
  BookingStatus status_ = BookingStatus::Booked;
  std::optional<std::string> openTab_;
  // Must be owned by a shared_ptr: the tab takes weak references to itself for its rating run and
  // its pick dialog.
  std::shared_ptr<ChargesTab> charges_;
  std::unique_ptr<PartiesBinding> parties_;
  // Line id → the reference of the first open order that carries it.
  std::map<std::string, std::string> onOrder_;
  bool moving_ = false;
  std::string title_;
  std::string hint_;
};

}  // namespace modules::haulvane
