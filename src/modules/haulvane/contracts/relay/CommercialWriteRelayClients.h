#pragma once

#include <exception>
#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/haulvane/contracts/ports/IBillingCommands.h"
#include "modules/haulvane/contracts/ports/IBookingCommands.h"
#include "modules/haulvane/contracts/ports/IBookingTransitions.h"
#include "modules/haulvane/contracts/ports/ILaneCommands.h"
#include "modules/haulvane/contracts/ports/IOrderCommands.h"
#include "modules/haulvane/contracts/ports/IOrderTransitions.h"
#include "modules/haulvane/contracts/ports/IQuoteCommands.h"
#include "modules/haulvane/contracts/ports/IQuoteConversion.h"
#include "modules/haulvane/contracts/ports/IQuoteTransitions.h"
#include "modules/haulvane/contracts/ports/IRateCommands.h"
#include "modules/haulvane/contracts/ports/IShippingLineCommands.h"
#include "modules/haulvane/contracts/ports/ITariffCommands.h"

namespace modules::haulvane {

// The relay clients of the commercial writes: commands, transitions and the quote conversion. Each keeps the
// install's relay client and turns every operation into one relay call; a missing relay client throws
// ArgumentNullException naming "relay".

class QuoteCommandsRelayClient final : public IQuoteCommands {
 public:
  explicit QuoteCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<QuoteSaved>> SaveAsync(std::optional<QuoteSave> save,
                                                  base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText reference,
                                                   base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class QuoteTransitionsRelayClient final : public IQuoteTransitions {
 public:
  explicit QuoteTransitionsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<QuoteSaved>> TransitionAsync(base::wire::NullableText reference,
                                                        QuoteStatus target,
                                                        base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class QuoteConversionRelayClient final : public IQuoteConversion {
 public:
  explicit QuoteConversionRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<BookingSaved>> ConvertAsync(base::wire::NullableText quoteRef,
                                                       base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class BookingCommandsRelayClient final : public IBookingCommands {
 public:
  explicit BookingCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<BookingSaved>> SaveAsync(std::optional<BookingSave> save,
                                                    base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText reference,
                                                   base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class BookingTransitionsRelayClient final : public IBookingTransitions {
 public:
  explicit BookingTransitionsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<BookingSaved>> TransitionAsync(base::wire::NullableText reference,
                                                          BookingStatus target,
                                                          base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class OrderCommandsRelayClient final : public IOrderCommands {
 public:
  explicit OrderCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<OrderSaved>> RaiseAsync(std::optional<Order> draft,
                                                   base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<OrderSaved>> SaveAsync(std::optional<OrderSave> save,
                                                  base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText reference,
                                                   base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class OrderTransitionsRelayClient final : public IOrderTransitions {
 public:
  explicit OrderTransitionsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<ContainerSaved>> TransitionAsync(
      base::wire::NullableText reference, ContainerStatus to,
      base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class BillingCommandsRelayClient final : public IBillingCommands {
 public:
  explicit BillingCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<BillingOutcome>> RaiseAsync(base::wire::List<base::wire::NullableText> chargeIds,
                                                       base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class RateCommandsRelayClient final : public IRateCommands {
 public:
  explicit RateCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<RateSaved>> SaveAsync(std::optional<Rate> rate, bool create,
                                                 base::CancellationToken cancellation = {}) override;
  base::Task<> DeleteAsync(base::wire::NullableText id, base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class TariffCommandsRelayClient final : public ITariffCommands {
 public:
  explicit TariffCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<TariffSaved>> SaveAsync(std::optional<TariffDraft> draft, bool create,
                                                   base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<TariffSaved>> MoveAsync(base::wire::NullableText id, TariffStatus to,
                                                   base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText id,
                                                   base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class ShippingLineCommandsRelayClient final : public IShippingLineCommands {
 public:
  explicit ShippingLineCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<ShippingLineSaved>> SaveAsync(std::optional<ShippingLineSave> save,
                                                         base::CancellationToken cancellation = {}) override;
  base::Task<> DeleteAsync(base::wire::NullableText organizationId,
                           base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class LaneCommandsRelayClient final : public ILaneCommands {
 public:
  explicit LaneCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<LaneSaved>> SaveAsync(std::optional<Lane> lane, bool create,
                                                 base::CancellationToken cancellation = {}) override;
  base::Task<> DeleteAsync(base::wire::NullableText code, base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

}  // namespace modules::haulvane
