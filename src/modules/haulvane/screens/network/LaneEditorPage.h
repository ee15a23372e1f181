#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/haulvane/contracts/lanes/Lane.h"
#include "modules/haulvane/contracts/terminals/Terminal.h"
#include "modules/haulvane/screens/frame/EditorPage.h"

namespace modules::haulvane {

class ILaneCommands;
class ILaneQueries;

// Creates or changes one lane. The lane's port follows its origin terminal, the destinations offered
// are the other terminals (none for a zone), and a route the lane rules refuse holds Save with the
// refusal in the footer.
class LaneEditorPage : public EditorPage {
 public:
  LaneEditorPage(std::shared_ptr<ILaneQueries> service, std::optional<Lane> lane,
                 std::shared_ptr<ILaneCommands> commands);
  ~LaneEditorPage() override;

  base::Task<> LoadAsync(base::CancellationToken cancellation = {}) override;
  void Fill(const std::optional<Lane>& lane);
  Lane Read() const;
  // The code alone without a name, else code · name.
  static std::string Title(const Lane& lane);
  static tirsane::LookupBox::Row TerminalRow(const Terminal& terminal);

  std::shared_ptr<tirsane::LookupBox> Origin() const { return Lookup("originTerminalId"); }
  std::shared_ptr<tirsane::TextBlock> Port() const { return ReadOnlyKey("locode"); }
  std::shared_ptr<tirsane::ComboBox> Kind() const { return Choice("destKind"); }
  std::shared_ptr<tirsane::LookupBox> Destination() const { return Lookup("destRef"); }
  using EditorPage::ReadOnlyField;
  using EditorPage::Text;

  std::optional<LaneDestinationKind> SelectedKind() const;
  std::optional<Terminal> OriginTerminal() const;
  const std::string& PortLocode() const { return portLocode_; }
  const std::optional<std::string>& RouteRefusal() const { return routeRefusal_; }

  void OriginChanged();
  void KindChanged();
  void ShowDestinations();
  void FollowOrigin();
  void GateRoute();

 protected:
  base::Task<SaveAnswer> SendAsync(base::CancellationToken cancellation) override;

 private:
  std::shared_ptr<ILaneQueries> service_;
  std::shared_ptr<ILaneCommands> commands_;
  std::optional<Lane> lane_;
  std::vector<Terminal> terminals_;
  std::map<std::string, std::string> portNames_;
  std::string portLocode_;
  // Raised while the loaded lane is filled: the origin's change must not move the port or clear a
  // destination not filled yet.
  bool loading_ = false;
  std::optional<std::string> routeRefusal_;
};

}  // namespace modules::haulvane
