#include "modules/datafactory/contracts/DatasetStoreReadsRelayClient.h"

#include "application/relay/RelayArgs.h"

namespace modules::datafactory {
namespace {

struct DatasetStoreReadsTypes {
  DataFactoryTypes<base::wire::List<DatasetSummary>, std::string, DatasetDetail,
                   base::wire::List<std::string>>
      Declared;
  base::JsonTypeInfo<std::optional<DatasetDetail>> OptionalDatasetDetail =
      application::OptionalTypeInfo(Declared.Of<DatasetDetail>());
};

const DatasetStoreReadsTypes& DatasetStoreReadsTypesOnce() {
  static const DatasetStoreReadsTypes types;
  return types;
}

}  // namespace

DatasetStoreReadsRelayClient::DatasetStoreReadsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay)) {}

base::Task<base::wire::List<DatasetSummary>> DatasetStoreReadsRelayClient::ListAsync(
    base::CancellationToken cancellation) {
  const DatasetStoreReadsTypes& types = DatasetStoreReadsTypesOnce();
  return port_.Invoke(operations::ListDatasets, application::RelayArgs::Empty(),
                      types.Declared.Of<base::wire::List<DatasetSummary>>(), std::move(cancellation));
}

base::Task<std::optional<DatasetDetail>> DatasetStoreReadsRelayClient::DetailAsync(
    std::optional<std::string> id, base::CancellationToken cancellation) {
  const DatasetStoreReadsTypes& types = DatasetStoreReadsTypesOnce();
  application::RelayArgs args;
  DataFactoryPort::AddText(args, operations::DetailDataset.Parameters[0], id,
                           types.Declared.Of<std::string>());
  return port_.Invoke(operations::DetailDataset, args.Build(), types.OptionalDatasetDetail,
                      std::move(cancellation));
}

base::Task<base::wire::List<std::string>> DatasetStoreReadsRelayClient::UsedInAsync(
    std::optional<std::string> id, base::CancellationToken cancellation) {
  const DatasetStoreReadsTypes& types = DatasetStoreReadsTypesOnce();
  application::RelayArgs args;
  DataFactoryPort::AddText(args, operations::DatasetUsedIn.Parameters[0], id,
                           types.Declared.Of<std::string>());
  return port_.Invoke(operations::DatasetUsedIn, args.Build(),
                      types.Declared.Of<base::wire::List<std::string>>(), std::move(cancellation));
}

}  // namespace modules::datafactory
