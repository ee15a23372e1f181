/*
 * Answers the notebook store's three list reads by passing an operation and the type information
 * of its result to the relay port. The type information is built once, on first use, and shared by
 * all instances. Each method returns the port's task directly, so it adds no handling of results
 * or failures.
 */
#include "modules/datafactory/contracts/NotebookStoreRelayClient.h"

#include "modules/datafactory/contracts/DataFactoryOperations.h"
#include "modules/datafactory/contracts/DataFactoryTypes.h"

namespace modules::datafactory {
namespace {

// Lists the result types that the methods below ask for through Of. No optional form is needed
// here, as each result is a list.
struct NotebookStoreTypes {
  DataFactoryTypes<base::wire::List<NotebookSummary>, base::wire::List<NotebookSnippet>,
                   base::wire::List<std::string>>
      Declared;
};

// The reference stays valid until the program's static objects are destroyed, so callers may hold
// it without owning it.
const NotebookStoreTypes& NotebookStoreTypesOnce() {
  static const NotebookStoreTypes types;
  return types;
}

}  // namespace

NotebookStoreRelayClient::NotebookStoreRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay)) {}

base::Task<base::wire::List<NotebookSummary>> NotebookStoreRelayClient::ListAsync(
    base::CancellationToken cancellation) {
  const NotebookStoreTypes& types = NotebookStoreTypesOnce();
  return port_.Invoke(operations::ListNotebooks, types.Declared.Of<base::wire::List<NotebookSummary>>(),
                      std::move(cancellation));
}

base::Task<base::wire::List<NotebookSnippet>> NotebookStoreRelayClient::SnippetsAsync(
    base::CancellationToken cancellation) {
  const NotebookStoreTypes& types = NotebookStoreTypesOnce();
  return port_.Invoke(operations::Snippets, types.Declared.Of<base::wire::List<NotebookSnippet>>(),
                      std::move(cancellation));
}

base::Task<base::wire::List<std::string>> NotebookStoreRelayClient::ConnectionsAsync(
    base::CancellationToken cancellation) {
  const NotebookStoreTypes& types = NotebookStoreTypesOnce();
  return port_.Invoke(operations::Connections, types.Declared.Of<base::wire::List<std::string>>(),
                      std::move(cancellation));
}

}  // namespace modules::datafactory
