/*
 * Reads the book settings and the permission rows over the relay, two argument-free invocations
 * that share one table of type descriptions obtained through ResolvedOnce.
 */
#include "modules/accounting/contracts/relay/SettingsQueriesRelayClient.h"

#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"
#include "modules/accounting/contracts/relay/AccountingTypes.h"

namespace modules::accounting {
namespace {

struct SettingsQueriesTypes {
  AccountingTypes<BookSettings, base::wire::RecordList<PermissionRow>> Declared;
  // Depends on Declared being initialized first, so the order of these two members matters.
  base::JsonTypeInfo<std::optional<BookSettings>> OptionalBookSettings =
      application::OptionalTypeInfo(Declared.Of<BookSettings>());
};

}  // namespace

SettingsQueriesRelayClient::SettingsQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), AccountingRefusedException::FromRelayFault) {}

base::Task<std::optional<BookSettings>> SettingsQueriesRelayClient::SettingsAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<SettingsQueriesTypes>();
  // Described as optional, so the absence of settings arrives as an empty optional.
  return port_.Invoke(operations::SettingsQueriesSettings, types.OptionalBookSettings,
                      std::move(cancellation));
}

base::Task<base::wire::RecordList<PermissionRow>> SettingsQueriesRelayClient::PermissionsAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<SettingsQueriesTypes>();
  // Here the plain list description is enough, since a RecordList can be none by itself.
  return port_.Invoke(operations::SettingsQueriesPermissions,
                      types.Declared.Of<base::wire::RecordList<PermissionRow>>(), std::move(cancellation));
}

}  // namespace modules::accounting
