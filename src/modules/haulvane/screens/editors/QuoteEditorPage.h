#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/haulvane/contracts/quotes/Quote.h"
#include "modules/haulvane/contracts/quotes/QuoteContainerLine.h"
#include "modules/haulvane/contracts/quotes/QuoteStatus.h"
#include "modules/haulvane/screens/editors/CommercialEditing.h"
#include "modules/haulvane/screens/frame/EditorPage.h"
#include "tirsane/controls/StatusTone.h"

namespace markup {
class CollectionTab;
}
namespace tirsane {
class DatePicker;
}

namespace modules::haulvane {

class ChargesTab;
class IChargeRating;
class IQuoteCommands;
class IQuoteConversion;
class IQuoteQueries;
class IQuoteTransitions;
class PartiesBinding;

// Creates or edits one quote or price sheet: its header fields, container lines, charges (rated through
// the install) and parties. The header badge moves the quote between statuses; the move to Converted
// books it.
class QuoteEditorPage : public EditorPage {
 public:
  static constexpr const char* NotComposedCodes =
      "Accounting is not composed in this host, so no charge code can be picked.";
  static constexpr const char* NoBookings =
      "Bookings are not stored in this host, so a quote cannot be booked.";

  QuoteEditorPage(std::shared_ptr<IQuoteQueries> service, std::optional<Quote> quote,
                  std::shared_ptr<IQuoteConversion> conversion,
                  std::shared_ptr<IQuoteTransitions> transitions, std::shared_ptr<IQuoteCommands> saves);
  ~QuoteEditorPage() override;

  void SetRating(std::shared_ptr<IChargeRating> rating) { Assign(rating_, std::move(rating)); }
  // The tab selected once the quote is loaded; none leaves the first.
  void SetOpenTab(std::optional<std::string> tab) { Assign(openTab_, std::move(tab)); }
  const std::optional<std::string>& OpenTab() const { return openTab_; }

  std::shared_ptr<tirsane::LookupBox> Customer() const { return Lookup("customerId"); }
  std::shared_ptr<tirsane::LookupBox> Lane() const { return Lookup("lane"); }
  std::shared_ptr<tirsane::ComboBox> Kind() const { return Choice("kind"); }
  std::shared_ptr<tirsane::ComboBox> Equipment() const { return Choice("size"); }
  std::shared_ptr<tirsane::DatePicker> ValidUntil() const;
  std::shared_ptr<markup::CollectionTab> Containers() const;
  const std::shared_ptr<ChargesTab>& Charges() const { return charges_; }
  const std::unique_ptr<PartiesBinding>& Parties() const { return parties_; }
  const std::optional<Quote>& Edited() const { return quote_; }
  QuoteStatus Status() const { return status_; }
  const std::string& Title() const { return title_; }
  // The last sentence a status move left in the footer.
  const std::string& Hint() const { return hint_; }

  base::Task<> LoadAsync(base::CancellationToken cancellation = {}) override;
  // Moves the quote to the status the text names; a new quote, or a text that names no status, does
  // nothing. One move at a time.
  base::Task<> MoveAsync(std::optional<std::string> target, base::CancellationToken cancellation = {});

  static CommercialEditing::Picks Picks(const std::optional<Quote>& quote);
  std::vector<QuoteContainerLine> ContainerLines() const;
  void DuplicateLastLine();
  void GateContainers();
  static tirsane::StatusTone Tone(const std::string& status);
  void Fill(const std::optional<Quote>& quote);
  Quote Read() const;

 protected:
  base::Task<SaveAnswer> SendAsync(base::CancellationToken cancellation) override;

 private:
  void ShowStatus();

  std::shared_ptr<IQuoteQueries> service_;
  std::shared_ptr<IQuoteConversion> conversion_;
  std::shared_ptr<IQuoteTransitions> transitions_;
  std::shared_ptr<IQuoteCommands> saves_;
  std::shared_ptr<IChargeRating> rating_;
  std::optional<Quote> quote_;
  QuoteStatus status_ = QuoteStatus::Draft;
  std::optional<std::string> openTab_;
  std::shared_ptr<ChargesTab> charges_;
  std::unique_ptr<PartiesBinding> parties_;
  bool moving_ = false;
  std::string title_;
  std::string hint_;
};

}  // namespace modules::haulvane
