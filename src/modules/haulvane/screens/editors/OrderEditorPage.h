/*
 * Declares the state an order editor keeps between loading, editing, moving and saving. The query,
 * trip, command and transition ports come in through the constructor, while the charge rating and
 * the tab to open are set afterwards. LoadAsync and SendAsync override the EditorPage steps for
 * loading and saving, and MoveAsync is a separate path for a change of status. The loaded trip
 * rows and lines are kept beside the form, in the shapes OrderTrips takes to work out what a save
 * removes, raises and edits.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/haulvane/contracts/bookings/Booking.h"
#include "modules/haulvane/contracts/bookings/BookingContainer.h"
#include "modules/haulvane/contracts/containers/ContainerStatus.h"
#include "modules/haulvane/contracts/orders/Order.h"
#include "modules/haulvane/contracts/orders/OrderSave.h"
#include "modules/haulvane/contracts/parties/RecordParty.h"
#include "modules/haulvane/contracts/trips/TripChoices.h"
#include "modules/haulvane/contracts/trips/TripRow.h"
#include "modules/haulvane/screens/editors/CommercialEditing.h"
#include "modules/haulvane/screens/editors/OrderTrips.h"
#include "modules/haulvane/screens/frame/EditorPage.h"
#include "tirsane/controls/StatusTone.h"

namespace markup {
class CollectionTab;
class RecordForm;
}  // namespace markup

namespace modules::haulvane {

class ChargesTab;
class IChargeRating;
class IOrderCommands;
class IOrderQueries;
class IOrderTransitions;
class ITripQueries;
class PartiesBinding;

// Edits one container order, or raises a new one under a booking: its container lines, the status of
// its container and the moves a person may make from it, its trips (edited as lines, a driver picked on
// the Dispatch page), its charges and its parties.
class OrderEditorPage : public EditorPage {
 public:
  static constexpr const char* NotComposedCodes =
      "Accounting is not composed in this host, so no charge code can be picked.";
  static constexpr const char* NoBooking =
      "An order is raised from a booking. Name the booking it belongs to.";
  static constexpr const char* NoTripStore =
      "No trip store is composed in this host, so trips are only read here.";
  static constexpr const char* NoDriverToPick =
      "Every trip on this order is completed, so there is no driver to pick.";
  // A new order is raised alone, so lines typed into it would be lost.
  static constexpr const char* SaveOrderFirst =
      "Save the order first. Charges and trips are added to a stored order.";
  static constexpr const char* NewReference = "O-000001 \u2014 numbered on save";

  // The order is taken by value, so the page works on its own copy and the caller's copy does not
  // follow later edits.
  OrderEditorPage(std::shared_ptr<IOrderQueries> service, std::optional<Order> order,
                  std::optional<std::string> bookingRef, std::shared_ptr<ITripQueries> trips,
                  std::shared_ptr<IOrderCommands> commands, std::shared_ptr<IOrderTransitions> transitions);
  // Must be defined where PartiesBinding is a complete type. It is only forward declared here, and
  // destroying the unique_ptr parties_ needs the full class, so defaulting the destructor in this
  // header would not compile.
  ~OrderEditorPage() override;

  // rating_ is null until this is called, so code that rates charges has to allow for its absence.
  void SetRating(std::shared_ptr<IChargeRating> rating) { Assign(rating_, std::move(rating)); }
  void SetOpenTab(std::optional<std::string> tab) { Assign(openTab_, std::move(tab)); }
  const std::optional<std::string>& OpenTab() const { return openTab_; }

  base::Task<> LoadAsync(base::CancellationToken cancellation = {}) override;
  base::Task<> MoveAsync(std::optional<std::string> label, base::CancellationToken cancellation = {});

  void Fill();
  Order Read() const;
  // The save of an existing order: the order, its charge lines and its trip changes.
  OrderSave Save() const;
  CommercialEditing::Picks Picks() const;
  std::optional<RecordParty> BookingBillTo() const;
  void ShowStatus();
  static std::optional<ContainerStatus> TryParse(const std::optional<std::string>& label);
  static tirsane::StatusTone Tone(const std::string& label);
  void FillTripDialog(const std::shared_ptr<markup::RecordForm>& dialog, std::int32_t index);
  void PickDriver();

  std::shared_ptr<markup::CollectionTab> TripsTab() const;
  // The accessors below return references into the page. They stay valid only while the page lives
  // and show later changes, so copy a value that must survive an await.
  const std::shared_ptr<ChargesTab>& Charges() const { return charges_; }
  const std::optional<ContainerStatus>& Status() const { return status_; }
  const std::optional<ContainerStatus>& PriorStatus() const { return prior_; }
  const std::string& Title() const { return title_; }
  const std::string& Hint() const { return hint_; }
  const std::string& BookingRef() const { return bookingRef_; }
  // The qualified return type is needed: inside this class the plain name EndLabels means this
  // method, not the map type.
  const OrderTrips::EndLabels& EndLabels() const { return endLabels_; }
  using EditorPage::ReadOnlyKey;

  base::Event<std::string> PickDriverRequested;

 protected:
  base::Task<SaveAnswer> SendAsync(base::CancellationToken cancellation) override;

 private:
  void ShowHint(std::string hint, bool canSave = true);

  std::shared_ptr<IOrderQueries> service_;
  std::shared_ptr<ITripQueries> trips_;
  std::shared_ptr<IOrderCommands> commands_;
  std::shared_ptr<IOrderTransitions> transitions_;
  std::shared_ptr<IChargeRating> rating_;
  std::optional<Order> order_;
  std::string bookingRef_;
  std::optional<std::string> openTab_;
  std::optional<Booking> booking_;
  std::string customerName_;
  std::string chassis_;
  std::vector<BookingContainer> lines_;
  // Has the shape OrderTrips::ChangesOf takes as its loaded rows, where a row whose reference is
  // no longer among the current lines becomes a removal.
  std::vector<TripRow> tripRows_;
  TripChoices tripChoices_;
  // Has the type OrderTrips::EndLabelsOf builds from trip choices and trip rows, so it goes stale
  // if either changes without a rebuild.
  OrderTrips::EndLabels endLabels_;
  // Has the shape ChangesOf takes as its loaded lines, keyed by trip reference. It must describe
  // the same load as tripRows_, or edits would be compared with outdated values.
  std::map<std::string, OrderTrips::Line> loadedTrips_;
  std::optional<ContainerStatus> status_;
  std::optional<ContainerStatus> prior_;
  std::shared_ptr<ChargesTab> charges_;
  // Members are destroyed in reverse order, so this binding and then charges_ go before the rating
  // and the ports declared above them.
  std::unique_ptr<PartiesBinding> parties_;
  bool moving_ = false;
  std::string title_;
  std::string hint_;
};

}  // namespace modules::haulvane
