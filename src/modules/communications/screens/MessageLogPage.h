#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
#include "base/wire/Types.h"
#include "modules/communications/contracts/Message.h"
#include "modules/communications/contracts/MessageDetail.h"
#include "modules/communications/screens/FramedPage.h"

namespace tirsane {
class DataGrid;
class DataGridColumn;
class FootStrip;
class SearchBox;
class SegmentedControl;
class TextBlock;
}  // namespace tirsane

namespace modules::communications {

// The "Message log" destination: search and state filters over a grid of messages, and a blade with the
// selected message's delivery record and its Resend action; the header offers Export. It raises events
// and shows what its owner hands back.
class MessageLogPage : public FramedPage {
 public:
  // "All", then the states by name.
  static const std::vector<std::string>& FilterLabels();

  MessageLogPage();
  ~MessageLogPage() override;

  // None for "All".
  std::optional<MessageState> FilterState() const;
  std::string SearchText() const;
  const base::wire::List<Message>& ShownMessages() const { return shown_; }
  std::int32_t ShownTotal() const { return total_; }
  // Whether a roster was shown: before one, an empty log is one not read yet.
  bool HasRoster() const { return read_; }
  const std::optional<MessageDetail>& ShownDetail() const { return detail_; }

  // A roster and the count it stands for; a shown detail whose message left the roster is dropped.
  void Show(base::wire::List<Message> messages, std::int32_t total);
  // A log that never had a roster says why it is empty: nothing could be read.
  void ShowUnreadable(const std::string& why);
  // The delivery record in the blade, or the no-selection state.
  void Select(const std::optional<MessageDetail>& detail);
  // Selects the listed message with that id (raising SelectionChanged); false when none is listed.
  bool Reveal(const std::string& messageId);
  // Back to "All" with an empty search, raising neither FilterChanged nor SearchRequested.
  void ClearQuery();
  // "Back on the queue", once the page has been drawn.
  void ShowQueuedToast();
  void ShowExportNotice(const std::string& text, bool failed);
  // An empty text keeps the notice as it is.
  void ShowResendNotice(const std::optional<std::string>& text);

  const std::shared_ptr<tirsane::SearchBox>& Search() const { return search_; }
  const std::shared_ptr<tirsane::SegmentedControl>& Filters() const { return filters_; }
  const std::shared_ptr<tirsane::DataGrid>& Messages() const { return grid_; }
  const std::shared_ptr<tirsane::TextBlock>& EmptyText() const { return empty_; }
  const std::shared_ptr<tirsane::FootStrip>& Foot() const { return foot_; }

  base::Event<std::optional<MessageState>> FilterChanged;
  base::Event<std::string> SearchRequested;
  base::Event<Message> SelectionChanged;
  base::Event<Message> ResendRequested;
  base::Event<> ExportRequested;

 private:
  std::shared_ptr<tirsane::SearchBox> search_;
  std::shared_ptr<tirsane::SegmentedControl> filters_;
  std::shared_ptr<tirsane::DataGrid> grid_;
  std::shared_ptr<tirsane::TextBlock> empty_;
  std::shared_ptr<tirsane::FootStrip> foot_;
  base::wire::List<Message> shown_ = base::wire::EmptyList<Message>();
  bool read_ = false;
  std::int32_t total_ = 0;
  std::optional<MessageDetail> detail_;
  bool clearing_ = false;
};

}  // namespace modules::communications
