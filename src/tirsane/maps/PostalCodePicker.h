#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Event.h"
#include "tirsane/maps/PostalCodePickerRow.h"
#include "tirsane/maps/PostalCodeRow.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {
class ComboBox;
class Label;
class ScrollView;
class SearchBox;
class TokenBox;
}  // namespace tirsane

namespace tirsane::maps {

// Chooses a set of postal codes out of known rows: a state filter, a city filter and a search box over a
// list grouped by state and city with a check box per code, and the chosen codes as removable chips
// below. Codes other zones hold carry a note naming them.
class PostalCodePicker : public UiElement {
 public:
  // The rounded box behind the filter band and the list.
  class Frame : public UiElement {
   public:
    void OnDraw(gfx::Canvas& canvas) override;
  };

  // The lines of VisibleRows; draws only those inside its scroll view's viewport.
  class CodeList : public UiElement {
   public:
    explicit CodeList(PostalCodePicker* picker) : picker_(picker) {}
    static float LineHeight(PostalCodePickerRowKind kind);
    float ContentHeight();
    // The line under a y in the list, or -1.
    int LineAt(float y);
    void Layout() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnClick() override;
    void OnDraw(gfx::Canvas& canvas) override;

   private:
    void DrawLine(gfx::Canvas& canvas, const PostalCodePickerRow& row, float top, float height);

    PostalCodePicker* picker_;
    gfx::Point pressed_;
  };

  PostalCodePicker();
  ~PostalCodePicker() override;

  // The known codes; hosts refill it, then call SetCodes.
  std::vector<PostalCodeRow>& Rows() {
    CheckDrawThread();
    return rows_;
  }
  const std::vector<PostalCodeRow>& Rows() const { return rows_; }
  // The chosen codes in the order chosen.
  const std::vector<std::string>& Codes() const { return codes_; }
  const std::string& Source() const { return source_; }
  void SetSource(std::string value) { Assign(source_, std::move(value)); }
  // The zone being edited: never named among a code's holders.
  const std::optional<std::string>& Zone() const { return zone_; }
  void SetZone(std::optional<std::string> value) { Assign(zone_, std::move(value)); }
  bool IsReadOnly() const { return isReadOnly_; }
  void SetIsReadOnly(bool value) { Assign(isReadOnly_, value); }
  bool ShowSelectedList() const { return showSelectedList_; }
  void SetShowSelectedList(bool value);
  float MaxListHeight() const { return maxListHeight_; }
  void SetMaxListHeight(float value) { Assign(maxListHeight_, value); }

  const std::shared_ptr<ComboBox>& StateFilter() const { return stateFilter_; }
  const std::shared_ptr<ComboBox>& CityFilter() const { return cityFilter_; }
  const std::shared_ptr<SearchBox>& Search() const { return search_; }
  const std::shared_ptr<TokenBox>& SelectedList() const { return selectedList_; }
  const std::shared_ptr<CodeList>& List() const { return list_; }
  const std::shared_ptr<tirsane::ScrollView>& ListScroller() const { return scroll_; }
  const std::shared_ptr<Label>& ShownCount() const { return shownCount_; }
  const std::shared_ptr<Label>& SelectedCount() const { return selectedCount_; }
  const std::shared_ptr<Frame>& FrameBox() const { return frame_; }

  // The lines shown now, rebuilt first when anything they depend on changed.
  const std::vector<PostalCodePickerRow>& VisibleRows();

  // Raised when a person changes the chosen codes.
  base::Event<> CodesChanged;

  // Replaces the chosen codes, dropping repeats; raises nothing.
  void SetCodes(const std::vector<std::string>* codes);
  void SetCodes(const std::vector<std::string>& codes) {
    CheckDrawThread();
    SetCodes(&codes);
  }
  // Adds or removes a known code; false, changing nothing, when read-only, disabled or unknown.
  bool Toggle(const std::string& code);
  const PostalCodeRow* Find(const std::string& code) const;
  std::vector<std::string> OtherHolders(const PostalCodeRow& row) const;
  static std::string HeldNote(const PostalCodeRow& row, const std::vector<std::string>& holders);
  void Rebuild();

  void Layout() override;
  // The children draw everything.
  void OnDraw(gfx::Canvas&) override {}

 private:
  std::string Key() const;
  void WriteChips();
  void ReadChipsBack();
  // Replaces a filter's items, keeping its choice while that item still exists.
  static void Refill(ComboBox& filter, std::vector<std::string> items);

  std::vector<PostalCodeRow> rows_;
  std::vector<std::string> codes_;
  std::string source_ = "POSTAL";
  std::optional<std::string> zone_;
  bool isReadOnly_ = false;
  bool showSelectedList_ = true;
  float maxListHeight_ = 380;
  std::vector<PostalCodePickerRow> visibleRows_;
  // Line tops within the list, one more than lines: the last is the content's height.
  std::vector<float> lineTops_;
  std::string rebuildKey_;
  bool syncingTokens_ = false;

  std::shared_ptr<Frame> frame_;
  std::shared_ptr<tirsane::ScrollView> scroll_;
  std::shared_ptr<CodeList> list_;
  std::shared_ptr<ComboBox> stateFilter_;
  std::shared_ptr<ComboBox> cityFilter_;
  std::shared_ptr<SearchBox> search_;
  std::shared_ptr<Label> shownCount_;
  std::shared_ptr<Label> caption_;
  std::shared_ptr<Label> selectedCount_;
  std::shared_ptr<TokenBox> selectedList_;
};

}  // namespace tirsane::maps
