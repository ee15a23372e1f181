/*
 * Fills a form with one yard and sends it back through the command port. The constructor checks
 * the controls and sets the header, LoadAsync fetches the place choices and then calls Fill, and
 * SendAsync reads the controls into a draft. The optional row_ decides throughout whether the yard
 * is new or being edited. Block texts pass through ParseBlock both when the derived columns are
 * drawn and when the yard is saved, so both read a block the same way.
 */
#include "modules/haulvane/screens/network/YardEditorPage.h"

#include <utility>
#include <vector>

#include "markup/contracts/RecordFormCollectionColumn.h"
#include "markup/frames/CollectionTab.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/ports/IYardCommands.h"
#include "modules/haulvane/contracts/ports/IYardQueries.h"
#include "modules/haulvane/contracts/yards/Yards.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::haulvane {

namespace {

constexpr const char* kYardForm = "yard.form.json";

}  // namespace

// The base arguments are evaluated first, so the null tests and !row still see the parameters
// before they are moved into the members. From the body on, row_ must be used instead of row.
YardEditorPage::YardEditorPage(std::shared_ptr<IYardQueries> service, std::optional<YardRow> row,
                               std::shared_ptr<IYardCommands> commands)
    : EditorPage({commands != nullptr, "commands", "writes go through IYardCommands", service != nullptr},
                 kYardForm, "yard", !row),
      service_(std::move(service)),
      commands_(std::move(commands)),
      row_(std::move(row)) {
  // The controls the page reads: a contract without them fails here, naming what it lacks.
  Name();
  PlacePicker();
  if (row_) {
    const Yard yard = row_->Yard.value_or(Yard{});
    ShowHeader(base::wire::TextOf(yard.Id) + " \u00b7 " + base::wire::TextOf(yard.Name),
               std::to_string(row_->Occupied()) + " of " + std::to_string(yard.Positions()) + " occupied");
  } else {
    ShowHeader("New yard", "New");
  }
  // The tab calls this for the columns computed from a line's other values. It captures nothing,
  // since BlockCell is static, so it keeps no pointer to the page.
  if (auto blocks = Blocks())
    blocks->Derive = [](const markup::CollectionTab::Line& line, std::int32_t,
                        const markup::RecordFormCollectionColumn& column) -> std::optional<std::string> {
      const auto value = [&line](const char* key) -> std::optional<std::string> {
        // An absent key and a stored empty optional both come out as no value.
        auto found = line.find(key);
        return found == line.end() ? std::nullopt : found->second;
      };
      return BlockCell(value("block"), value("positions"), column.Key);
    };
}

YardEditorPage::~YardEditorPage() = default;

std::shared_ptr<markup::CollectionTab> YardEditorPage::Blocks() const {
  return Form()->Collection("Blocks");
}

// Names are tried before numbers. A whole number is cast without checking that a block of that
// value is named, so "7" gives the enum value 7; text that is neither gives none.
std::optional<YardBlock> YardEditorPage::ParseBlock(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  for (const auto& entry : base::EnumMembers<YardBlock>())
    if (entry.Name == *text) return entry.Value;
  if (const auto number = WholeNumber(*text)) return static_cast<YardBlock>(*number);
  return std::nullopt;
}

std::optional<std::string> YardEditorPage::BlockCell(const std::optional<std::string>& block,
                                                     const std::optional<std::string>& positions,
                                                     const std::string& column) {
  const auto parsed = ParseBlock(block);
  if (column == "holds") return parsed ? Yards::Label(*parsed) : std::string("\u2014");
  if (column == "positionIds") {
    const auto count = positions ? WholeNumber(*positions) : std::nullopt;
    // A range needs a readable block and at least one position. For block "A" with 12 positions it
    // runs from PositionId(A, 1) to PositionId(A, 12); a count of 0 shows a dash.
    if (!parsed || !count || *count <= 0) return std::string("\u2014");
    return Yards::PositionId(*parsed, 1) + " \u2026 " + Yards::PositionId(*parsed, *count);
  }
  return std::nullopt;
}

base::Task<> YardEditorPage::LoadAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  auto reading = service_->PlaceChoicesAsync(cancellation);
  const base::wire::RecordList<haulvane::Place> places = co_await std::move(reading);
  // After the wait the coroutine may be on another thread, so it goes back to the drawing thread
  // before it touches any control.
  co_await tirsane::FrameSwitchAwaitable(Ui());
  std::vector<tirsane::LookupBox::Row> rows;
  if (places)
    for (const auto& place : *places) {
      if (!place) continue;
      const std::string& locode = base::wire::TextOf(place->Locode);
      // The locode serves as the row's id, which is why Fill can select by PlaceLocode and
      // SendAsync can store the selected id as the place.
      rows.push_back(Row(locode, {{"locode", locode}, {"name", base::wire::TextOf(place->Name)}}));
    }
  // The choices go in before the record is filled, so the picker already has its rows when Fill
  // selects the yard's place.
  SetRows(*PlacePicker(), std::move(rows));
  Form()->Frame()->LoadRecord([this] {
    CheckDrawThread();
    Fill(row_);
  });
  // Comes last, so the save state is worked out from the filled form.
  Form()->RefreshSave();
}

// Without a row, or with a row that has no yard, the name, the place and the blocks are cleared.
void YardEditorPage::Fill(const std::optional<YardRow>& row) {
  CheckDrawThread();
  const std::optional<Yard> yard = row ? row->Yard : std::nullopt;
  Name()->SetText(yard ? base::wire::TextOf(yard->Name) : std::string());
  SetLookup(*PlacePicker(), yard ? yard->PlaceLocode : base::wire::NullableText());
  if (auto blocks = Blocks()) {
    std::vector<markup::CollectionTab::Line> lines;
    if (yard && yard->Blocks)
      for (const auto& size : *yard->Blocks)
        if (size)
          lines.push_back(
              {{"block", base::EnumToString(size->Block)}, {"positions", std::to_string(size->Positions)}});
    blocks->Show(&lines);
  }
}

base::Task<EditorPage::SaveAnswer> YardEditorPage::SendAsync(base::CancellationToken cancellation) {
  std::vector<std::optional<YardBlockSize>> sizes;
  bool unreadable = false;
  if (auto blocks = Blocks())
    for (const auto& line : blocks->Values()) {
      const auto value = [&line](const char* key) -> std::optional<std::string> {
        auto found = line.find(key);
        return found == line.end() ? std::nullopt : found->second;
      };
      const auto block = ParseBlock(value("block"));
      // The flag stays set once any line has no readable block, and the save then stops below.
      unreadable = unreadable || !block;
      const auto positions = value("positions");
      YardBlockSize size;
      // The fallback A only fills the field: a line that needs it has set the flag, so it is never
      // sent. Positions that are missing or not a whole number become 0.
      size.Block = block.value_or(YardBlock::A);
      size.Positions = (positions ? WholeNumber(*positions) : std::nullopt).value_or(0);
      sizes.push_back(size);
    }
  if (unreadable) co_return SaveAnswer{false, std::string(BlockRefusal)};
  Yard draft;
  // A new yard goes out with an empty id, and !row_ below tells the port that it is a creation.
  draft.Id = row_ && row_->Yard ? base::wire::TextOf(row_->Yard->Id) : std::string();
  draft.Name = Name()->Text();
  draft.PlaceLocode = SelectedIdOf(PlacePicker().get());
  draft.Blocks = std::make_shared<const std::vector<std::optional<YardBlockSize>>>(std::move(sizes));
  auto saving = commands_->SaveAsync(draft, !row_, cancellation);
  const std::optional<YardSaved> saved = co_await std::move(saving);
  // Only an answer that carries a yard counts as saved. Otherwise the port's refusal is passed on,
  // or no text when there was no answer at all.
  if (saved && saved->Yard) co_return SaveAnswer{true, std::nullopt};
  co_return SaveAnswer{false, saved ? saved->Refusal : std::nullopt};
}

}  // namespace modules::haulvane
