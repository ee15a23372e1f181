#pragma once

#include <memory>
#include <optional>
#include <string>

#include "modules/haulvane/contracts/yards/YardBlock.h"
#include "modules/haulvane/contracts/yards/YardRow.h"
#include "modules/haulvane/screens/frame/EditorPage.h"

namespace markup {
class CollectionTab;
}

namespace modules::haulvane {

class IYardCommands;
class IYardQueries;

// Creates or changes one yard: its name, its place and its blocks with their positions. A blocks row
// without a block letter is refused here before anything is sent; duplicate letters are the
// install's to refuse.
class YardEditorPage : public EditorPage {
 public:
  static constexpr const char* BlockRefusal =
      "Each block appears once. Pick another letter or remove the row.";

  YardEditorPage(std::shared_ptr<IYardQueries> service, std::optional<YardRow> row,
                 std::shared_ptr<IYardCommands> commands);
  ~YardEditorPage() override;

  base::Task<> LoadAsync(base::CancellationToken cancellation = {}) override;
  void Fill(const std::optional<YardRow>& row);

  std::shared_ptr<tirsane::TextBox> Name() const { return Text("name"); }
  std::shared_ptr<tirsane::LookupBox> PlacePicker() const { return Lookup("place"); }
  // None when the form has no "Blocks" tab.
  std::shared_ptr<markup::CollectionTab> Blocks() const;
  const std::optional<YardRow>& Edited() const { return row_; }

  // "A" to "D", or any whole number; case counts.
  static std::optional<YardBlock> ParseBlock(const std::optional<std::string>& text);
  // The "holds" and "positionIds" texts of a blocks row; none for another column.
  static std::optional<std::string> BlockCell(const std::optional<std::string>& block,
                                              const std::optional<std::string>& positions,
                                              const std::string& column);

 protected:
  base::Task<SaveAnswer> SendAsync(base::CancellationToken cancellation) override;

 private:
  std::shared_ptr<IYardQueries> service_;
  std::shared_ptr<IYardCommands> commands_;
  std::optional<YardRow> row_;
};

}  // namespace modules::haulvane
