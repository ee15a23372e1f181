#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "modules/haulvane/contracts/terminals/Terminal.h"
#include "modules/haulvane/screens/frame/EditorPage.h"

namespace modules::haulvane {

class ITerminalCommands;
class ITerminalQueries;

// Creates or changes one terminal: its name, kind, FIRMS code, port and time zone, its operator with a
// gate contact and the gate's phone, its gate hours, appointment system, chassis pool and dual
// transactions. The gate contacts follow the operator, the phone follows the contact and an empty time
// zone follows the port. A terminal from the SMDG catalogue keeps its name and port.
class TerminalEditorPage : public EditorPage {
 public:
  TerminalEditorPage(std::shared_ptr<ITerminalQueries> service, std::optional<Terminal> terminal,
                     std::shared_ptr<ITerminalCommands> commands);
  ~TerminalEditorPage() override;

  base::Task<> LoadAsync(base::CancellationToken cancellation = {}) override;
  // Reloads the gate contacts of the operator picked.
  base::Task<> OperatorChangedAsync(base::CancellationToken cancellation = {});
  // Shows the gate phone of the contact picked.
  base::Task<> ShowPhoneAsync(base::CancellationToken cancellation = {});
  void Fill(const std::optional<Terminal>& terminal, const std::string& phone);
  Terminal Read();

  // The selected option's text; empty without one or without the box.
  std::string ChoiceText(const std::string& key) const;
  // Selects the option equal to the text, or none.
  void Pick(const std::string& key, const std::string& text);

  bool IsNew() const { return isNew_; }
  const std::map<std::string, std::string>& PortTimeZones() const { return timeZones_; }
  std::shared_ptr<tirsane::LookupBox> Operator() const { return Lookup("operatorOrganizationId"); }
  std::shared_ptr<tirsane::LookupBox> Port() const { return Lookup("port"); }
  std::shared_ptr<tirsane::LookupBox> GateContact() const { return Lookup("gateContactId"); }
  std::shared_ptr<tirsane::TextBlock> Smdg() const { return ReadOnlyKey("smdg"); }
  using EditorPage::Choice;
  using EditorPage::ReadOnlyField;
  using EditorPage::Text;

 protected:
  base::Task<SaveAnswer> SendAsync(base::CancellationToken cancellation) override;

 private:
  void FollowPort();

  std::shared_ptr<ITerminalQueries> service_;
  std::shared_ptr<ITerminalCommands> commands_;
  std::optional<Terminal> terminal_;
  bool isNew_ = true;
  std::map<std::string, std::string> timeZones_;
  bool filling_ = false;
};

}  // namespace modules::haulvane
