#include "markup/documents/ComponentContractRules.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "markup/documents/FormDocument.h"

namespace markup {

void ComponentContractRules::Migrate(FormDocument* document) {
  if (document == nullptr) throw base::ArgumentNullException("document");
  if (!document->Outputs || document->Outputs->empty()) return;
  auto& outputs = *document->Outputs;
  auto raisesEvent = [](const ComponentOutput& output) {
    return output.RaisedBy && !base::IsBlank(*output.RaisedBy);
  };
  if (std::none_of(outputs.begin(), outputs.end(), raisesEvent)) return;
  if (!document->Events) document->Events.emplace();
  auto& events = *document->Events;
  std::vector<ComponentOutput> kept;
  for (auto& output : outputs) {
    if (!raisesEvent(output)) {
      kept.push_back(std::move(output));
      continue;
    }
    bool known = std::any_of(events.begin(), events.end(), [&](const ComponentEvent& event) {
      return base::EqualsOrdinalIgnoreCase(event.Name, output.Name);
    });
    if (!known) events.push_back({output.Name, *output.RaisedBy, output.Description});
  }
  if (kept.empty())
    document->Outputs.reset();
  else
    outputs = std::move(kept);
}

}  // namespace markup
