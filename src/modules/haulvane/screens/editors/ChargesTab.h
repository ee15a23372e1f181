#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Decimal.h"
#include "base/Event.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "markup/frames/CollectionTab.h"
#include "modules/haulvane/contracts/charges/Charge.h"
#include "modules/haulvane/contracts/charges/ChargeCodeSummary.h"
#include "modules/haulvane/contracts/charges/ChargeLineInput.h"
#include "modules/haulvane/contracts/charges/ChargeScope.h"
#include "modules/haulvane/contracts/charges/RatedLine.h"
#include "modules/haulvane/contracts/charges/RatingInput.h"

namespace tirsane {
class Dialog;
class FrameDispatcher;
class ListView;
class UiScene;
}  // namespace tirsane

namespace modules::haulvane {

class IChargeRating;

// The charge lines of a quote, booking or order on the editor's "Charges" collection tab: rows from the
// stored charges, the lookups of their code, payee and container line, the computed amount, invoiced and
// moved lines locked by the contract's row rules, the lines read back for a save, and rating of the
// unrated lines through the install with a pick dialog where several rates apply. Main thread only,
// except the wait for the rating port.
class ChargesTab : public std::enable_shared_from_this<ChargesTab> {
 public:
  using Line = markup::CollectionTab::Line;
  // Organization id, name.
  using Payee = std::pair<std::string, std::string>;
  struct ContainerLine {
    std::string LineId;
    std::int32_t Seq = 0;
    std::string Size;
    std::string ContainerNumber;
  };
  // What a rating run prices the lines for.
  struct RatingContext {
    base::wire::NullableText LaneCode;
    base::wire::NullableText CustomerOrganizationId;
    std::string DefaultSize;
  };
  using RatingGetter = std::function<std::shared_ptr<IChargeRating>()>;
  using ContextGetter = std::function<RatingContext()>;
  using WorkTracker = std::function<void(base::Task<>)>;
  using ChangeCallback = std::function<void()>;
  using DispatcherGetter = std::function<std::shared_ptr<tirsane::FrameDispatcher>()>;
  using SceneGetter = std::function<tirsane::UiScene*()>;

  static constexpr const char* RateAct = "Rate lines";
  static constexpr float PickListWidth = 388;
  static constexpr float PickListMaxHeight = 240;

  explicit ChargesTab(std::shared_ptr<markup::CollectionTab> tab);
  ~ChargesTab();
  ChargesTab(const ChargesTab&) = delete;
  ChargesTab& operator=(const ChargesTab&) = delete;

  const std::shared_ptr<markup::CollectionTab>& Tab() const { return tab_; }

  void Show(std::vector<ChargeCodeSummary> codes, const std::vector<Charge>& charges,
            const std::vector<Charge>& moved, std::vector<Payee> payees = {},
            std::vector<ContainerLine> containerLines = {});
  std::vector<ChargeLineInput> Lines() const;
  bool HasUnrated() const;
  static bool IsUnrated(const Line& row);

  void WireRating(RatingGetter rating, ContextGetter context, WorkTracker track, ChangeCallback changed,
                  DispatcherGetter dispatcher, SceneGetter scene);
  // One rating run: completes once the results are applied and the first pick dialog, if any, is open.
  base::Task<> RateAsync(std::shared_ptr<IChargeRating> rating, RatingContext context, ChangeCallback changed,
                         std::shared_ptr<tirsane::FrameDispatcher> dispatcher);

  Line Row(const Charge& charge, const std::optional<std::string>& movedTo) const;
  ChargeScope Scope(const std::string& text) const;
  // "qty" times "rate" when both are numbers.
  static std::optional<base::Decimal> Amount(const Line& row);
  // A decimal as a person types it: blanks around it, a sign before or after, a point and thousands
  // separators.
  static std::optional<base::Decimal> Number(const std::optional<std::string>& text);

  // The inputs a run sends: the unrated rows that have a charge code, keyed by their position.
  std::vector<RatingInput> RatingInputs(const std::string& defaultSize) const;
  // Writes the results' rates and provenance into the rows their keys name.
  void Apply(const std::vector<RatedLine>& results);
  // Offers the next queued line for a pick, one dialog at a time.
  void ShowNextPick();

  const std::deque<RatedLine>& PickQueue() const { return pickQueue_; }
  const std::shared_ptr<tirsane::Dialog>& PickDialog() const { return pickDialog_; }
  const std::optional<RatedLine>& PickLine() const { return pickLine_; }
  const std::shared_ptr<tirsane::ListView>& PickList() const { return pickList_; }
  const std::vector<ChargeCodeSummary>& Codes() const { return codes_; }
  bool IsRating() const { return rating_; }

 private:
  std::string CodeIdOf(const Line& row) const;
  const ChargeCodeSummary* CodeNamed(const std::string& code) const;
  void ClosePick(bool use);
  static std::int32_t KeyIndex(const base::wire::NullableText& key);

  std::shared_ptr<markup::CollectionTab> tab_;
  std::vector<ChargeCodeSummary> codes_;
  std::vector<Payee> payees_;
  std::vector<ContainerLine> containerLines_;
  markup::CollectionTab::Rows codeRows_;
  markup::CollectionTab::Rows payeeRows_;
  markup::CollectionTab::Rows lineRows_;
  std::deque<RatedLine> pickQueue_;
  SceneGetter scene_;
  ChangeCallback changed_;
  std::shared_ptr<tirsane::Dialog> pickDialog_;
  std::optional<RatedLine> pickLine_;
  std::shared_ptr<tirsane::ListView> pickList_;
  tirsane::UiScene* pickScene_ = nullptr;
  bool rating_ = false;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::haulvane
