/*
 * Declares the command side of the pipeline contract over a single relay port, which is the only
 * field. Two commands yield a value and two yield only completion.
 */
#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/datafactory/contracts/IPipelineCommands.h"

namespace modules::datafactory {

// IPipelineCommands over the relay: one relay call per operation.
class PipelineCommandsRelayClient final : public IPipelineCommands {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit PipelineCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  // The outer optional can be empty, which differs from a result whose Succeeded is false: callers
  // need to test for the result before reading Created or Error.
  base::Task<std::optional<PipelineCreateResult>> CreateAsync(
      std::optional<std::string> name, std::optional<std::string> description,
      base::CancellationToken cancellation = {}) override;
  base::Task<std::int32_t> PublishAllAsync(base::CancellationToken cancellation = {}) override;
  base::Task<> DeleteAsync(std::optional<std::string> pipelineId,
                           base::CancellationToken cancellation = {}) override;
  base::Task<> SaveGraphAsync(PipelineGraph graph, base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::datafactory
