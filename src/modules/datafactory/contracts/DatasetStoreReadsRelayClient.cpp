/*
 * Reads datasets from the install, with one relay call for each of its three methods. Each method
 * fetches the shared type descriptions, picks its operation and result type, and passes any id as
 * an encoded argument. The client itself keeps only its port.
 */
#include "modules/datafactory/contracts/DatasetStoreReadsRelayClient.h"

#include "modules/datafactory/contracts/DataFactoryOperations.h"
#include "modules/datafactory/contracts/DataFactoryTypes.h"

namespace modules::datafactory {
namespace {

struct DatasetStoreReadsTypes {
  // Lists what the methods below ask for through Of: three result types, and std::string for the
  // id argument.
  DataFactoryTypes<base::wire::List<DatasetSummary>, std::string, DatasetDetail,
                   base::wire::List<std::string>>
      Declared;
  // Must stay below Declared, because members are initialised in declaration order and this one
  // reads it.
  base::JsonTypeInfo<std::optional<DatasetDetail>> OptionalDatasetDetail =
      application::OptionalTypeInfo(Declared.Of<DatasetDetail>());
};

const DatasetStoreReadsTypes& DatasetStoreReadsTypesOnce() {
  // Created once, on first use, and shared by all instances of the client.
  static const DatasetStoreReadsTypes types;
  return types;
}

}  // namespace

DatasetStoreReadsRelayClient::DatasetStoreReadsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay)) {}

base::Task<base::wire::List<DatasetSummary>> DatasetStoreReadsRelayClient::ListAsync(
    base::CancellationToken cancellation) {
  const DatasetStoreReadsTypes& types = DatasetStoreReadsTypesOnce();
  return port_.Invoke(operations::ListDatasets, types.Declared.Of<base::wire::List<DatasetSummary>>(),
                      std::move(cancellation));
}

base::Task<std::optional<DatasetDetail>> DatasetStoreReadsRelayClient::DetailAsync(
    std::optional<std::string> id, base::CancellationToken cancellation) {
  const DatasetStoreReadsTypes& types = DatasetStoreReadsTypesOnce();
  // Uses the optional description, so a reply without a dataset can come back as an empty
  // optional.
  return port_.Invoke(operations::DetailDataset, types.OptionalDatasetDetail, std::move(cancellation),
                      application::Arg(id, types.Declared.Of<std::string>()));
}

base::Task<base::wire::List<std::string>> DatasetStoreReadsRelayClient::UsedInAsync(
    std::optional<std::string> id, base::CancellationToken cancellation) {
  const DatasetStoreReadsTypes& types = DatasetStoreReadsTypesOnce();
  // The plain list description is used here, so unlike DetailAsync the result has no optional
  // around it.
  return port_.Invoke(operations::DatasetUsedIn, types.Declared.Of<base::wire::List<std::string>>(),
                      std::move(cancellation), application::Arg(id, types.Declared.Of<std::string>()));
}

}  // namespace modules::datafactory
