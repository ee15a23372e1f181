#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/CancellationToken.h"
#include "base/DateOnly.h"
#include "base/Event.h"
#include "base/Task.h"
#include "base/TimeOnly.h"
#include "modules/haulvane/contracts/appointments/AppointmentBoard.h"
#include "modules/haulvane/contracts/appointments/NeedsRow.h"
#include "modules/haulvane/screens/boards/AppointmentCell.h"
#include "tirsane/scene/Panel.h"

namespace markup {
class PatternFrameV2;
}

namespace tirsane {
class Button;
class FrameDispatcher;
class Grid;
class InfoBar;
class Label;
class ListView;
class ScrollView;
class Separator;
class TextBlock;
}  // namespace tirsane

namespace modules::haulvane {

class HaulvaneStatusLine;
class IAppointmentBoard;
class IAppointmentCommands;

// The appointment board of one day: terminals by two-hour windows, each cell a filled slot or an open
// window, beside the containers that still need a window. Pick a container, then an open window, to
// request a slot; confirm or cancel a requested one; move a confirmed one within its terminal. The board
// shows only the answer of the read it started last.
class AppointmentsPage : public tirsane::Panel {
 public:
  using CellKey = std::pair<std::string, base::TimeOnly>;
  // The terminal column's width, and the narrowest a window column gets: room in its card for a filled
  // cell's widest line (a missed slot's note) and its two buttons side by side. Windows that do not fit
  // scroll sideways.
  static constexpr float TerminalColumnWidth = 130;
  static constexpr float WindowFloor = 170;

  // A null reading port reads through `board`.
  AppointmentsPage(std::shared_ptr<IAppointmentBoard> board, std::shared_ptr<IAppointmentCommands> commands,
                   std::shared_ptr<IAppointmentBoard> reading = nullptr);
  ~AppointmentsPage() override;

  // "Terminal windows for Fri 14 Mar. A slot holds one container; …"
  static std::string Intro(const base::DateOnly& date);

  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> ui) { Assign(ui_, std::move(ui)); }
  void SetStatusLine(std::shared_ptr<HaulvaneStatusLine> statusLine) {
    Assign(statusLine_, std::move(statusLine));
  }
  void SetFocusContainer(std::optional<std::string> number) { Assign(focusContainer_, std::move(number)); }
  void SetFocusTerminal(std::optional<std::string> terminalId) {
    Assign(focusTerminal_, std::move(terminalId));
  }
  const std::optional<std::string>& FocusContainer() const { return focusContainer_; }
  const std::optional<std::string>& FocusTerminal() const { return focusTerminal_; }

  // Each request, move, confirm and cancel; without a listener they do nothing.
  base::Event<base::Task<>> Working;

  base::Task<> RequeryAsync(base::CancellationToken cancellation = {});
  // `keep` none keeps the focus container or the current pick.
  void Show(std::optional<AppointmentBoard> board, std::optional<std::string> keep = std::nullopt);
  void DrawMatrix();
  std::optional<NeedsRow> Pick() const;

  const std::optional<AppointmentBoard>& Board() const { return shown_; }
  const std::optional<std::string>& MovingRef() const { return movingRef_; }
  const std::map<CellKey, AppointmentCell>& Cells() const { return cells_; }
  const std::shared_ptr<tirsane::Grid>& Matrix() const { return matrix_; }
  const std::shared_ptr<tirsane::ListView>& Needs() const { return needs_; }
  const std::shared_ptr<tirsane::TextBlock>& IntroText() const { return intro_; }
  const std::shared_ptr<tirsane::TextBlock>& NeedsEmpty() const { return needsEmpty_; }
  const std::shared_ptr<tirsane::TextBlock>& StatusText() const { return status_; }
  const std::shared_ptr<tirsane::InfoBar>& Info() const { return info_; }
  const std::shared_ptr<tirsane::Grid>& Root() const { return root_; }
  const std::shared_ptr<tirsane::ScrollView>& MatrixScroll() const { return scroll_; }

  void Layout() override;

 private:
  std::shared_ptr<tirsane::Grid> Compose();
  std::shared_ptr<tirsane::UiElement> NeedCard(const NeedsRow& row) const;
  AppointmentCell FilledCell(const Appointment& appointment, int row, int column);
  void Picked();
  void StartMove(const std::string& ref);
  void Request(const std::string& terminalId, base::TimeOnly window);
  void Confirm(const std::string& ref);
  void Cancel(const std::string& ref);
  bool CanAct() const;
  base::Task<> ActAsync(base::Task<base::wire::NullableText> call, std::string done, base::DateOnly date);
  base::Task<> ConfirmAsync(std::string ref, base::DateOnly date);
  base::Task<> RequestAsync(std::string container, std::string terminalId, base::DateOnly date,
                            base::TimeOnly window);
  base::Task<> MoveAsync(std::string ref, base::TimeOnly window, base::DateOnly date);
  void Report(bool refused, std::string message);

  std::shared_ptr<IAppointmentBoard> board_;
  std::shared_ptr<IAppointmentBoard> reading_;
  std::shared_ptr<IAppointmentCommands> commands_;
  std::shared_ptr<tirsane::FrameDispatcher> ui_;
  std::shared_ptr<HaulvaneStatusLine> statusLine_;
  std::optional<std::string> focusContainer_;
  std::optional<std::string> focusTerminal_;
  std::optional<AppointmentBoard> shown_;
  std::optional<std::string> movingRef_;
  bool clicked_ = false;
  bool showing_ = false;
  std::uint64_t latestRead_ = 0;
  std::map<CellKey, AppointmentCell> cells_;
  std::map<std::string, std::shared_ptr<tirsane::TextBlock>> labels_;

  std::shared_ptr<tirsane::TextBlock> intro_;
  std::shared_ptr<tirsane::TextBlock> needsEmpty_;
  std::shared_ptr<tirsane::Grid> matrix_;
  std::shared_ptr<tirsane::Grid> root_;
  std::shared_ptr<tirsane::ScrollView> scroll_;
  std::shared_ptr<tirsane::TextBlock> status_;
  std::shared_ptr<tirsane::ListView> needs_;
  std::shared_ptr<tirsane::InfoBar> info_;
  std::shared_ptr<tirsane::Separator> rule_;
  std::shared_ptr<markup::PatternFrameV2> frame_;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::haulvane
