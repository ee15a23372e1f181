/*
 * Sends module operations that return no value and builds optional text arguments, sharing the
 * relay client and exception mapper fixed at construction.
 */
#include "modules/datafactory/contracts/DataFactoryPort.h"

namespace modules::datafactory {

DataFactoryPort::DataFactoryPort(std::shared_ptr<application::RelayClient> relay,
                                 application::RelayClient::DeclaredMapper declared)
    : relay_(std::move(relay)), declared_(std::move(declared)) {
  // Tests the member, not the parameter, which is null by now because it was moved from.
  if (!relay_) throw base::ArgumentNullException("relay");
}

base::Task<> DataFactoryPort::Send(const DataFactoryOperation& operation, base::JsonValue args,
                                   base::CancellationToken cancellation) const {
  return relay_->InvokeAsync(DataFactoryModule, operation.Port, operation.Method, operation.Fingerprint,
                             std::move(args), declared_, std::move(cancellation));
}

void DataFactoryPort::AddText(application::RelayArgs& args, const char* name,
                              const std::optional<std::string>& value,
                              const base::JsonTypeInfo<std::string>& text) {
  // An absent value still adds its name, with null, so the argument is not dropped; an empty
  // string is sent as text.
  if (value)
    args.Add(name, *value, text);
  else
    args.AddNull(name);
}

}  // namespace modules::datafactory
