/*
 * Passes the quote types and then the booking types to one wire context. Each half runs in the
 * same order: records, then status and choice types, then the lists. Neither half uses a result of
 * the other, since the calls share only the context reference.
 */
#include "base/wire/Context.h"
#include "base/wire/Kinds.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/HaulvaneWireAreas.h"
#include "modules/haulvane/contracts/bookings/Booking.h"
#include "modules/haulvane/contracts/bookings/BookingContainer.h"
#include "modules/haulvane/contracts/bookings/BookingContainerLine.h"
#include "modules/haulvane/contracts/bookings/BookingOrder.h"
#include "modules/haulvane/contracts/bookings/BookingRow.h"
#include "modules/haulvane/contracts/bookings/BookingSave.h"
#include "modules/haulvane/contracts/bookings/BookingSaved.h"
#include "modules/haulvane/contracts/quotes/Quote.h"
#include "modules/haulvane/contracts/quotes/QuoteContainer.h"
#include "modules/haulvane/contracts/quotes/QuoteContainerLine.h"
#include "modules/haulvane/contracts/quotes/QuoteRow.h"
#include "modules/haulvane/contracts/quotes/QuoteSave.h"
#include "modules/haulvane/contracts/quotes/QuoteSaved.h"

namespace modules::haulvane {

void DeclareCommerceTypes(base::wire::Context& context) {
  using base::wire::RecordList;
  // Quotes and price sheets, their container lines and the editor's save.
  context.Declare<Quote, QuoteRow, QuoteContainer, QuoteContainerLine, QuoteSave, QuoteSaved>();
  context.Declare<QuoteKind, QuoteStatus>();
  // QuoteSave and QuoteSaved have no list form here, while the other four quote records do.
  // RecordList<Quote> is a type distinct from Quote, so naming the record above does not name its
  // list.
  context.Declare<RecordList<Quote>, RecordList<QuoteRow>, RecordList<QuoteContainer>,
                  RecordList<QuoteContainerLine>>();
  // Bookings, their container lines, the orders raised from them and the editor's save.
  context.Declare<Booking, BookingContainer, BookingContainerLine, BookingOrder, BookingRow, BookingSave,
                  BookingSaved>();
  context.Declare<BookingStatus, InvoiceWhen>();
  // Five of the seven booking records get a list; BookingSave and BookingSaved are declared only
  // singly, as on the quote side.
  context.Declare<RecordList<Booking>, RecordList<BookingContainer>, RecordList<BookingContainerLine>,
                  RecordList<BookingOrder>, RecordList<BookingRow>>();
}

}  // namespace modules::haulvane
