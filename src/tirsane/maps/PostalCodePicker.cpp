/*
 * Filters and sorts postal code rows, groups them under state and city heads, and lets a person
 * tick codes. Rebuild turns the rows, the filters, the search text and the chosen codes into
 * visibleRows_ and lineTops_, and returns early while Key() still equals rebuildKey_. The code
 * list reads those two for its height, hit testing and drawing, so its methods call Rebuild before
 * they use them. A click goes through Toggle and a removed chip through ReadChipsBack; both change
 * codes_, clear the key and raise CodesChanged.
 */
#include "tirsane/maps/PostalCodePicker.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "base/Exceptions.h"
#include "base/RecordText.h"
#include "base/Text.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/TokenBox.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/text/TextElide.h"
#include "tirsane/theme/Theme.h"

namespace tirsane::maps {
namespace {

// Used both as the placeholder and as the first item of the filter. Chosen recognises that item by
// its text, so the two must stay the same.
constexpr const char* kAllStates = "All states";
constexpr const char* kAllCities = "All cities";
// Left of this offset a click on a code line toggles it; right of it lies the note.
constexpr float kNoteOffset = 154;

// Ordinal (UTF-16) order. UTF-8 bytes sort like code points, which differs from UTF-16 order only where
// a character from U+E000 meets one above U+FFFF; only then is the text decoded.
int CompareFast(std::string_view a, std::string_view b) {
  // Stops at the first differing byte or at the end of the shorter text. When one text is a prefix
  // of the other, the shorter sorts first.
  const auto mismatch = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  if (mismatch.first == a.end()) return mismatch.second == b.end() ? 0 : -1;
  if (mismatch.second == b.end()) return 1;
  // Plain char may be signed, which would put bytes from 0x80 up before ASCII.
  const auto x = static_cast<unsigned char>(*mismatch.first),
             y = static_cast<unsigned char>(*mismatch.second);
  // U+E000 is the first code point whose UTF-8 form starts with 0xEE, so below that byte order and
  // UTF-16 order agree.
  if (x < 0xEE && y < 0xEE) return x < y ? -1 : 1;
  // For example, U+FF01 starts with byte 0xEF and U+1F600 with 0xF0, yet in UTF-16 the latter
  // starts with 0xD83D and sorts first.
  return base::CompareOrdinal(a, b);
}

bool OrdinalLess(std::string_view a, std::string_view b) {
  return CompareFast(a, b) < 0;
}

// The distinct values, sorted ordinally.
template <class Project>
std::vector<std::string> Distinct(const std::vector<PostalCodeRow>& rows, Project project) {
  // The views point into the rows, so the projection must return text that lives in the row and
  // not a temporary. A projection that returns nothing leaves its row out. Strings are copied only
  // for the result.
  std::unordered_set<std::string_view> seen;
  std::vector<std::string_view> values;
  for (const PostalCodeRow& row : rows)
    if (auto value = project(row); value && seen.insert(*value).second) values.push_back(*value);
  std::sort(values.begin(), values.end(), OrdinalLess);
  return {values.begin(), values.end()};
}

std::optional<std::string> Chosen(ComboBox& filter, const char* all) {
  auto item = filter.SelectedItem();
  // No selection and the item for all both mean that this filter lets every row through.
  if (!item || *item == all) return std::nullopt;
  return item;
}

float CentredBaseline(const gfx::Font& font, float middle) {
  const gfx::FontMetrics metrics = font.Metrics();
  // Takes the middle of the line rather than its top. With a middle of 16, an ascent of -10 and a
  // descent of 2 the baseline is at 20.
  return middle - (metrics.Ascent + metrics.Descent) / 2;
}

std::shared_ptr<Label> MakeLabel(float fontSize, bool fixedPitch, std::string text = {}) {
  auto label = std::make_shared<Label>();
  label->SetFontSize(fontSize);
  label->SetFixedPitch(fixedPitch);
  label->SetText(std::move(text));
  return label;
}

}  // namespace

PostalCodePicker::PostalCodePicker()
    : frame_(std::make_shared<Frame>()),
      scroll_(std::make_shared<tirsane::ScrollView>()),
      list_(std::make_shared<CodeList>(this)),
      stateFilter_(std::make_shared<ComboBox>()),
      cityFilter_(std::make_shared<ComboBox>()),
      search_(std::make_shared<SearchBox>()),
      shownCount_(MakeLabel(11, true)),
      caption_(MakeLabel(12, false, "Selected")),
      selectedCount_(MakeLabel(11, true)),
      selectedList_(std::make_shared<TokenBox>()) {
  scroll_->SetScrollSpeed(40);
  scroll_->SetContent(list_);
  stateFilter_->SetPlaceholder(kAllStates);
  stateFilter_->SetFontSize(12.5f);
  cityFilter_->SetPlaceholder(kAllCities);
  cityFilter_->SetFontSize(12.5f);
  search_->SetPlaceholder("Postal code, city or county…");
  // Chips can be taken away here but not typed in; codes are added by ticking them in the list or
  // through SetCodes.
  selectedList_->SetAllowsEntry(false);
  for (const std::shared_ptr<UiElement>& child : std::initializer_list<std::shared_ptr<UiElement>>{
           frame_, scroll_, stateFilter_, cityFilter_, search_, shownCount_, caption_, selectedCount_,
           selectedList_})
    AddChild(child);

  stateFilter_->SelectionChanged.Subscribe([this](int) {
    // The cities offered depend on the state, so a new state drops the city chosen under the old
    // one. Clearing the key makes the next Rebuild do its work.
    cityFilter_->SetSelectedIndex(-1);
    rebuildKey_.clear();
  });
  cityFilter_->SelectionChanged.Subscribe([this](int) { rebuildKey_.clear(); });
  search_->TextChanged.Subscribe([this](const std::string&) { rebuildKey_.clear(); });
  selectedList_->TokensChanged.Subscribe([this] { ReadChipsBack(); });
}

PostalCodePicker::~PostalCodePicker() = default;

void PostalCodePicker::SetShowSelectedList(bool value) {
  CheckDrawThread();
  showSelectedList_ = value;
  // Checking the parent keeps a repeated call with the same value from adding or removing the box
  // twice. The caption and the count stay children and are hidden in Layout instead.
  const bool present = selectedList_->Parent() == this;
  if (value && !present) AddChild(selectedList_);
  if (!value && present) RemoveChild(selectedList_.get());
}

const std::vector<PostalCodePickerRow>& PostalCodePicker::VisibleRows() {
  CheckDrawThread();
  // Brings the lines up to date first. The returned reference is to the picker's own list, whose
  // contents the next rebuild replaces.
  Rebuild();
  return visibleRows_;
}

void PostalCodePicker::SetCodes(const std::vector<std::string>* codes) {
  CheckDrawThread();
  if (!codes) throw base::ArgumentNullException("codes");
  std::vector<std::string> kept;
  for (const std::string& code : *codes)
    if (std::find(kept.begin(), kept.end(), code) == kept.end()) kept.push_back(code);
  codes_ = std::move(kept);
  WriteChips();
  rebuildKey_.clear();
}

bool PostalCodePicker::Toggle(const std::string& code) {
  CheckDrawThread();
  // False means that nothing changed: the picker is read-only or disabled, or no row has this
  // code.
  if (isReadOnly_ || !IsEffectivelyEnabled() || !Find(code)) return false;
  const auto at = std::find(codes_.begin(), codes_.end(), code);
  if (at != codes_.end())
    codes_.erase(at);
  else
    codes_.push_back(code);
  WriteChips();
  rebuildKey_.clear();
  // Raised last, so handlers already see the new codes and chips, and a call to VisibleRows from
  // one of them rebuilds.
  CodesChanged.Invoke();
  return true;
}

const PostalCodeRow* PostalCodePicker::Find(const std::string& code) const {
  const auto at =
      std::find_if(rows_.begin(), rows_.end(), [&](const PostalCodeRow& r) { return r.Code == code; });
  return at == rows_.end() ? nullptr : &*at;
}

std::vector<std::string> PostalCodePicker::OtherHolders(const PostalCodeRow& row) const {
  std::vector<std::string> holders;
  // Drops empty names, the picker's own zone and repeats, in first-seen order. With zone A, the
  // holders A, B, an empty name and B give just B.
  for (std::string& holder : row.AllHolders()) {
    if (holder.empty() || (zone_ && holder == *zone_)) continue;
    if (std::find(holders.begin(), holders.end(), holder) == holders.end())
      holders.push_back(std::move(holder));
  }
  return holders;
}

std::string PostalCodePicker::HeldNote(const PostalCodeRow& row, const std::vector<std::string>& holders) {
  if (holders.empty()) return {};
  std::string note = "held by " + base::Join(" · ", holders);
  // The start is added for a single holder only, as one start could not be tied to one of several:
  // "held by B since X", but "held by B · C".
  if (holders.size() == 1 && row.HeldSince && !row.HeldSince->empty()) note += " since " + *row.HeldSince;
  return note;
}

void PostalCodePicker::WriteChips() {
  // Setting the tokens can raise TokensChanged, and the flag keeps ReadChipsBack from taking that
  // for a person's edit.
  syncingTokens_ = true;
  try {
    selectedList_->SetTokens(codes_);
  } catch (...) {
    // Lowered on failure too; left raised, it would make later chip removals go unnoticed.
    syncingTokens_ = false;
    throw;
  }
  syncingTokens_ = false;
}

void PostalCodePicker::ReadChipsBack() {
  if (syncingTokens_) return;
  const auto& tokens = selectedList_->Tokens();
  // Chips can only take codes away: a code stays if some token equals it regardless of case, and a
  // token without a code adds nothing. With codes A, B, C and tokens A, C, only B goes.
  const auto removed = std::erase_if(codes_, [&](const std::string& code) {
    return std::none_of(tokens.begin(), tokens.end(),
                        [&](const std::string& token) { return base::EqualsOrdinalIgnoreCase(token, code); });
  });
  // Without a removal there is neither a rebuild nor an event.
  if (removed == 0) return;
  rebuildKey_.clear();
  CodesChanged.Invoke();
}

std::string PostalCodePicker::Key() const {
  // Holds the number of rows, not their contents, so replacing rows by as many others must also
  // clear rebuildKey_. Any new input that affects the lines belongs in here, or Rebuild will miss
  // its change.
  return std::to_string(rows_.size()) + "|" + std::to_string(stateFilter_->SelectedIndex()) + "|" +
         std::to_string(cityFilter_->SelectedIndex()) + "|" + search_->Text() + "|" +
         base::Join(",", codes_) + "|" + std::string(base::BoolText(isReadOnly_)) + "|" + zone_.value_or("");
}

void PostalCodePicker::Refill(ComboBox& filter, std::vector<std::string> items) {
  // With the same items the selection is left untouched.
  if (filter.Items() == items) return;
  const std::optional<std::string> selected = filter.SelectedItem();
  filter.Items() = std::move(items);
  // The choice is found again by its text, since its index may shift: an item at 2 moves to 3 when
  // a new one sorts before it. If it is gone, -1 leaves the filter without a choice.
  int index = -1;
  if (selected) {
    const auto at = std::find(filter.Items().begin(), filter.Items().end(), *selected);
    if (at != filter.Items().end()) index = static_cast<int>(at - filter.Items().begin());
  }
  if (index != filter.SelectedIndex()) filter.SetSelectedIndex(index);
}

void PostalCodePicker::Rebuild() {
  CheckDrawThread();
  const std::string key = Key();
  if (key == rebuildKey_) return;

  std::vector<std::string> states =
      Distinct(rows_, [](const PostalCodeRow& row) { return std::optional<std::string_view>(row.State); });
  states.insert(states.begin(), kAllStates);
  Refill(*stateFilter_, std::move(states));
  // Read after the refill, which may have moved or dropped the choice. The cities below depend on
  // it, so the state filter has to be settled first.
  const std::optional<std::string> state = Chosen(*stateFilter_, kAllStates);

  std::vector<std::string> cities = Distinct(rows_, [&](const PostalCodeRow& row) {
    // Rows of other states return nothing here, so only cities of the chosen state are offered.
    return !state || row.State == *state ? std::optional<std::string_view>(row.City) : std::nullopt;
  });
  cities.insert(cities.begin(), kAllCities);
  Refill(*cityFilter_, std::move(cities));
  const std::optional<std::string> city = Chosen(*cityFilter_, kAllCities);

  // Upper case on both sides makes the search ignore case, and an empty query after trimming
  // matches every row.
  const std::string query = base::ToUpperInvariant(base::Trim(search_->Text()));
  std::vector<const PostalCodeRow*> matching;
  for (const PostalCodeRow& row : rows_) {
    if ((state && row.State != *state) || (city && row.City != *city)) continue;
    // Code, city and county are searched as one text joined by spaces, so a query may run from one
    // into the next: "10001 new" finds code 10001 in New York. The state is not searched.
    if (!query.empty() &&
        base::ToUpperInvariant(row.Code + " " + row.City + " " + row.County.value_or("")).find(query) ==
            std::string::npos)
      continue;
    matching.push_back(&row);
  }
  // Stable, so rows with the same state, city and code keep their order.
  std::stable_sort(matching.begin(), matching.end(), [](const PostalCodeRow* a, const PostalCodeRow* b) {
    // Sorting by state, then city, then code puts equal states and cities next to each other,
    // which the grouping below relies on.
    if (int c = CompareFast(a->State, b->State)) return c < 0;
    if (int c = CompareFast(a->City, b->City)) return c < 0;
    return CompareFast(a->Code, b->Code) < 0;
  });

  const std::unordered_set<std::string> chosen(codes_.begin(), codes_.end());
  std::vector<PostalCodePickerRow> lines;
  // Room for the code lines and a head line for every few of them, so the list is not moved as it grows.
  lines.reserve(matching.size() + matching.size() / 4 + 16);
  // Each pass takes one run of equal states. With the states NJ, NJ, NY the first pass covers 0 to
  // 2 and writes its head line, and the second starts at 2.
  for (size_t s = 0; s < matching.size();) {
    size_t stateEnd = s;
    // Counts chosen codes among the rows that pass the filters, so the heads can add up to less
    // than selectedCount_, which shows all chosen codes.
    size_t picked = 0;
    while (stateEnd < matching.size() && matching[stateEnd]->State == matching[s]->State)
      picked += chosen.count(matching[stateEnd++]->Code);
    lines.push_back({PostalCodePickerRowKind::State, matching[s]->State,
                     std::to_string(stateEnd - s) + " postal · " + std::to_string(picked) + " selected"});
    for (size_t c = s; c < stateEnd;) {
      size_t cityEnd = c;
      while (cityEnd < stateEnd && matching[cityEnd]->City == matching[c]->City) ++cityEnd;
      // The head shows the county of the city's first row, even if later rows name another one.
      const std::string county = matching[c]->County.value_or("");
      lines.push_back({PostalCodePickerRowKind::City, matching[c]->City,
                       (county.empty() ? "" : county + " Co. · ") + std::to_string(cityEnd - c)});
      for (size_t i = c; i < cityEnd; ++i) {
        const PostalCodeRow& row = *matching[i];
        const std::vector<std::string> holders = OtherHolders(row);
        // The code is given twice, as the label to draw and as the value that a click passes to
        // Toggle.
        lines.push_back({PostalCodePickerRowKind::Code, row.Code, "", row.Code, chosen.count(row.Code) > 0,
                         !holders.empty(), HeldNote(row, holders)});
      }
      c = cityEnd;
    }
    s = stateEnd;
  }

  visibleRows_ = std::move(lines);
  // Running sums with one entry more than there are lines, so line i spans entries i to i + 1. A
  // state, a city and two codes give 0, 30, 58, 90, 122, and the last entry is the full height.
  lineTops_.assign(1, 0);
  lineTops_.reserve(visibleRows_.size() + 1);
  for (const PostalCodePickerRow& line : visibleRows_)
    lineTops_.push_back(lineTops_.back() + CodeList::LineHeight(line.Kind));
  shownCount_->SetText(std::to_string(matching.size()) + " shown");
  selectedCount_->SetText(std::to_string(codes_.size()));
  // Refilling the filters may have moved their choice: the key is taken after.
  rebuildKey_ = Key();
}

void PostalCodePicker::Layout() {
  // Comes first because the list's height below depends on the current lines.
  Rebuild();
  selectedList_->SetIsEnabled(!isReadOnly_);
  const gfx::Rect& b = Bounds();
  const float left = b.Left, top = b.Top, right = b.Right;
  // The list grows with its lines up to maxListHeight_ and scrolls past that, but is never lower
  // than 32.
  const float listHeight = std::max(32.0f, std::min(maxListHeight_, list_->ContentHeight()));
  // Room for the 40 of the filter bar, the list and one more for the bottom border: a list of 300
  // makes a frame of 341.
  Place(*frame_, gfx::Rect::FromLTRB(left, top, right, top + listHeight + 41));

  const float end = right - 10;
  const float stateWidth = std::max(0.0f, std::min(110.0f, end - (left + 10)));
  Place(*stateFilter_, gfx::Rect::FromLTRB(left + 10, top + 6, left + 10 + stateWidth, top + 34));
  const float x2 = left + 10 + stateWidth + 8;
  const float rest = end - x2;
  // The count is shown only if 90 remain for it beside a full-width city filter. At a width of
  // 600, rest is 462 and the count fits; at 400, rest is 262, which leaves 64, so it is hidden.
  const float countWidth = rest - 190 - 8 >= 90 ? 90 : 0;
  const float cityWidth = std::max(0.0f, std::min(190.0f, rest - (countWidth > 0 ? countWidth + 8 : 0)));
  Place(*cityFilter_, gfx::Rect::FromLTRB(x2, top + 6, x2 + cityWidth, top + 34));
  const float x3 = x2 + cityWidth + 8;
  // Takes what the others leave, up to 320. At a width of 600 that is 590 - 90 - 8 - 326 = 166; at
  // 400 just 56 remain, and below 120 the box is hidden rather than squeezed.
  const float searchWidth = std::min(320.0f, end - countWidth - 8 - x3);
  search_->SetIsVisible(searchWidth >= 120);
  if (searchWidth >= 120) Place(*search_, gfx::Rect::FromLTRB(x3, top + 6, x3 + searchWidth, top + 34));
  shownCount_->SetIsVisible(countWidth > 0);
  if (countWidth > 0) Place(*shownCount_, gfx::Rect::FromLTRB(end - 90, top + 6, end, top + 34));

  const gfx::Rect listRect = gfx::Rect::FromLTRB(left + 1, top + 40, right - 1, top + 40 + listHeight);
  Place(*scroll_, listRect);
  // Sized before the scroll view places it, so a change of lines shows in this frame.
  SelfSize(*list_,
           gfx::Rect::FromXYWH(listRect.Left, listRect.Top, listRect.Width(), list_->ContentHeight()));

  for (UiElement* element :
       std::initializer_list<UiElement*>{frame_.get(), scroll_.get(), stateFilter_.get(), cityFilter_.get(),
                                         search_.get(), shownCount_.get()})
    element->SetPlacedThisFrame(true);
  caption_->SetIsVisible(showSelectedList_);
  selectedCount_->SetIsVisible(showSelectedList_);
  float bottom = frame_->Bounds().Bottom;
  if (showSelectedList_) {
    const float y = top + listHeight + 41 + 10;
    Place(*caption_, gfx::Rect::FromXYWH(left, y, 60, 16));
    Place(*selectedCount_, gfx::Rect::FromXYWH(left + 60, y, 60, 16));
    // Keeps the height the chip box has now, but at least 40.
    Place(*selectedList_, gfx::Rect::FromLTRB(left, y + 20, right,
                                              y + 20 + std::max(40.0f, selectedList_->Bounds().Height())));
    for (UiElement* element :
         std::initializer_list<UiElement*>{caption_.get(), selectedCount_.get(), selectedList_.get()})
      element->SetPlacedThisFrame(true);
    UiElement::Layout();
    // Read after the base layout, as the chip box's height may have changed during it.
    bottom = selectedList_->Bounds().Bottom;
  } else {
    UiElement::Layout();
  }
  // The picker's height follows from its contents; only the given left, top and right are kept.
  if (!IsStowed()) SelfSize(*this, gfx::Rect::FromLTRB(left, top, right, bottom));
}

void PostalCodePicker::Frame::OnDraw(gfx::Canvas& canvas) {
  const ThemeData& theme = *Theme::Current();
  const gfx::Rect& b = Bounds();
  const float r = theme.CornerRadius.Medium;
  canvas.DrawRoundRect(b, r, r, gfx::FillPaint(theme.Colors.Surface));
  const int saved = canvas.Save();
  // The filter bar is a plain rectangle, so without this clip its corners would stick out past the
  // rounded frame.
  canvas.ClipRoundRect(b, r, r, true);
  canvas.DrawRect(gfx::Rect::FromLTRB(b.Left, b.Top, b.Right, b.Top + 40),
                  gfx::FillPaint(theme.Colors.AppBackground));
  canvas.RestoreToCount(saved);
  const gfx::Paint border = gfx::StrokePaint(theme.Colors.Border, 1);
  canvas.DrawLine(b.Left, b.Top + 40.5f, b.Right, b.Top + 40.5f, border);
  // Pulled in by half the stroke width, so the border stays inside the bounds.
  canvas.DrawRoundRect(b.Inflate(-0.5f, -0.5f), r, r, border);
}

// The one source of line heights: lineTops_ is summed from them, and hit testing and drawing go by
// those sums.
float PostalCodePicker::CodeList::LineHeight(PostalCodePickerRowKind kind) {
  switch (kind) {
    case PostalCodePickerRowKind::State:
      return 30;
    case PostalCodePickerRowKind::City:
      return 28;
    default:
      return 32;
  }
}

float PostalCodePicker::CodeList::ContentHeight() {
  CheckDrawThread();
  picker_->Rebuild();
  const float sum = picker_->lineTops_.empty() ? 0 : picker_->lineTops_.back();
  // An empty list still takes 32, so the frame does not collapse when nothing matches.
  return sum > 0 ? sum : 32;
}

int PostalCodePicker::CodeList::LineAt(float y) {
  CheckDrawThread();
  picker_->Rebuild();
  const auto& tops = picker_->lineTops_;
  const float offset = y - Bounds().Top;
  if (tops.size() < 2 || offset < 0 || offset >= tops.back()) return -1;
  return static_cast<int>(std::upper_bound(tops.begin(), tops.end(), offset) - tops.begin()) - 1;
}

void PostalCodePicker::CodeList::Layout() {
  if (!IsStowed()) {
    const gfx::Rect& b = Bounds();
    SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(), ContentHeight()));
  }
  UiElement::Layout();
}

void PostalCodePicker::CodeList::OnPointerDown(const PointerEvent& e) {
  // Kept because OnClick is given no position.
  pressed_ = e.Position;
}

void PostalCodePicker::CodeList::OnClick() {
  const int line = LineAt(pressed_.Y);
  if (line < 0) return;
  const PostalCodePickerRow& row = picker_->visibleRows_[static_cast<size_t>(line)];
  // Head lines and the note to the right do nothing when clicked. LineAt has just rebuilt the
  // lines, so the index fits visibleRows_.
  if (row.Kind == PostalCodePickerRowKind::Code && pressed_.X < Bounds().Left + kNoteOffset)
    picker_->Toggle(row.Code);
}

void PostalCodePicker::CodeList::OnDraw(gfx::Canvas& canvas) {
  picker_->Rebuild();
  const auto& tops = picker_->lineTops_;
  const gfx::Rect& b = Bounds();
  // Only the band the scroll view shows: a list of every code of a country runs to a million pixels.
  float bandTop = b.Top, bandBottom = b.Bottom;
  // The parent's bounds limit the band, so lines scrolled out of view are skipped.
  if (const UiElement* viewport = Parent()) {
    bandTop = std::max(bandTop, viewport->Bounds().Top);
    bandBottom = std::min(bandBottom, viewport->Bounds().Bottom);
  }
  if (tops.size() < 2) return;
  size_t first =
      static_cast<size_t>(std::upper_bound(tops.begin(), tops.end(), bandTop - b.Top) - tops.begin());
  first = first > 0 ? first - 1 : 0;
  // The last entry of tops is an end and not a line, hence i + 1.
  for (size_t i = first; i + 1 < tops.size() && b.Top + tops[i] < bandBottom; ++i)
    DrawLine(canvas, picker_->visibleRows_[i], b.Top + tops[i], tops[i + 1] - tops[i]);
}

void PostalCodePicker::CodeList::DrawLine(gfx::Canvas& canvas, const PostalCodePickerRow& row, float top,
                                          float height) {
  const ThemeData& theme = *Theme::Current();
  const ColorTokens& c = theme.Colors;
  const gfx::Rect& b = Bounds();
  const float middle = top + height / 2;
  const bool enabled = !picker_->isReadOnly_;
  if (row.Kind == PostalCodePickerRowKind::State)
    canvas.DrawRect(gfx::Rect::FromLTRB(b.Left, top, b.Right, top + height), gfx::FillPaint(c.SurfaceHover));
  else if (row.Kind == PostalCodePickerRowKind::City)
    canvas.DrawRect(gfx::Rect::FromLTRB(b.Left, top, b.Right, top + height), gfx::FillPaint(c.AppBackground));
  canvas.DrawRect(gfx::Rect::FromLTRB(b.Left, top, b.Right, top + 1), gfx::FillPaint(c.Border));

  if (row.Kind != PostalCodePickerRowKind::Code) {
    const bool state = row.Kind == PostalCodePickerRowKind::State;
    const gfx::Font head = theme.Typography.SemiBoldFont(state ? 11 : 10.5f);
    const gfx::Font meta = theme.Typography.Font(11);
    // Converted before measuring, since the text beside it is placed by the width of the
    // upper-case form.
    const std::string label = base::ToUpperInvariant(row.Label);
    const float x = b.Left + (state ? 10 : 22);
    canvas.DrawText(label, x, CentredBaseline(head, middle), head,
                    gfx::FillPaint(state ? c.Text : c.TextMuted));
    canvas.DrawText(row.Meta, x + head.MeasureText(label) + 8, CentredBaseline(meta, middle), meta,
                    gfx::FillPaint(state ? c.TextMuted : c.TextDisabled));
    return;
  }
  const gfx::Rect box = gfx::Rect::FromXYWH(b.Left + 34, middle - 7.5f, 15, 15);
  if (row.Checked) {
    canvas.DrawRoundRect(box, 4, 4, gfx::FillPaint(enabled ? c.Accent : c.AccentDisabled));
    IconRenderer::Draw(canvas, IconGlyph::Check,
                       gfx::Rect::FromXYWH(box.MidX() - 5.5f, box.MidY() - 5.5f, 11, 11), c.TextOnAccent,
                       1.5f);
  } else {
    canvas.DrawRoundRect(box, 4, 4, gfx::FillPaint(enabled ? c.AppBackground : c.ControlDisabled));
    canvas.DrawRoundRect(box.Inflate(-0.5f, -0.5f), 4, 4,
                         gfx::StrokePaint(enabled ? c.Border : c.BorderDisabled, 1));
  }
  const gfx::Font mono = theme.Typography.FixedPitchFont(12);
  canvas.DrawText(row.Label, b.Left + 59, CentredBaseline(mono, middle), mono, gfx::FillPaint(c.Text));
  // The note starts at the same offset where clicks stop toggling, and is skipped when no width is
  // left for it before the right margin.
  if (!row.Note.empty() && b.Left + kNoteOffset < b.Right - 10) {
    const gfx::Font small = theme.Typography.Font(11.5f);
    if (auto note = TextElide::Fit(row.Note, small, b.Right - 10 - (b.Left + kNoteOffset)))
      canvas.DrawText(*note, b.Left + kNoteOffset, CentredBaseline(small, middle), small,
                      gfx::FillPaint(c.TextMuted));
  }
}

}  // namespace tirsane::maps
