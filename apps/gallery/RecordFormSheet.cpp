// A record editor as a page builds it from the order contract the markup tests read: its fields tab,
// its inline lines, its parties and the question before a dirty form is left.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "Sheet.h"
#include "markup/components/ComponentInstance.h"
#include "markup/frames/CollectionTab.h"
#include "markup/frames/PartiesTab.h"
#include "markup/frames/ReadOnlyTable.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "markup/frames/ScaleTable.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/DictionaryRow.h"
#include "tirsane/controls/LookupBox.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TokenBox.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeData.h"

namespace gallery {
namespace {

using namespace tirsane;
using Row = DictionaryRow::Fields;

constexpr float kWidth = 1280;
constexpr float kHeight = 820;

// The directory is a macro set at build time, so the sheet needs those test files at run time. The
// file is read whole and parsed again for each form.
std::shared_ptr<const markup::RecordFormContract> OrderContract() {
  std::ifstream in(std::string(QX_MARKUP_TEST_DIR) + "/contracts/order.form.json");
  std::stringstream text;
  text << in.rdbuf();
  return std::make_shared<const markup::RecordFormContract>(markup::RecordFormContract::Parse(text.str()));
}

LookupBox::Row Record(Row fields) {
  return std::make_shared<DictionaryRow>(std::move(fields));
}

// Builds a form filled with one order. The customer rows go in before the record, since the record
// names its customer by the id "o1" and that id has to be found among the rows.
std::shared_ptr<markup::RecordForm> Form() {
  auto form = markup::RecordForm::Build(OrderContract(), false);
  auto organizations = std::vector<LookupBox::Row>{
      Record({{"organization_id", "o1"}, {"code", "NHF"}, {"name", "Nordhavn Foods"}}),
      Record({{"organization_id", "o2"}, {"code", "BRC"}, {"name", "Birch Cargo"}})};
  form->Field<LookupBox>("customerId")->Rows() = organizations;
  // The values are set inside the callback so that they count as the loaded record and not as
  // edits. Render later sets a value outside it to get a form with unsaved changes.
  form->Frame()->LoadRecord([&] {
    form->SetValue("reference", "ORD-1042");
    form->SetValue("orderDate", "2026-12-14");
    form->SetValue("customerId", "o1");
    form->SetValue("service", "Import");
    form->SetValue("hazardous", "true");
    form->SetValue("vessel", "MSC Aurora");
    form->Field<markup::ScaleTable>("scale")->SetValue({{"20ft", "410"}});
    form->Field<TokenBox>("tags")->SetTokens({"reefer", "priority"});
  });
  form->Frame()->ShowHeader("ORD-1042", "Nordhavn Foods \u00b7 Rotterdam \u2192 Duisburg", std::nullopt);
  form->ShowStatus("Booked", nullptr);

  auto containers = form->Collection("Containers");
  // The lines differ on purpose: one reefer has a set point, one container is no reefer, and the
  // last is a reefer with the set point left out.
  std::vector<markup::CollectionTab::Line> lines{
      {{"number", "MSKU1234565"}, {"size", "40"}, {"reefer", "true"}, {"setPoint", "-18"}},
      {{"number", "TGHU7654321"}, {"size", "20"}, {"reefer", "false"}},
      {{"number", "CAIU5550001"}, {"size", "40"}, {"reefer", "true"}}};
  containers->Show(&lines);

  auto parties = form->Parties("Parties");
  // Captured by copy, because the form may call this after Form has returned. The copy shares its
  // row objects with the customer field. The role is ignored, so each party offers the same
  // organizations.
  parties->SetOrganizations([organizations](const markup::RecordFormPartyRole&) { return organizations; });
  // The contact id is the organization's id plus "-1", so "o1" gives "o1-1". The pick further down
  // has to follow the same pattern.
  parties->SetContacts([](const markup::RecordFormPartyRole&, const std::string& organization) {
    return std::vector<LookupBox::Row>{Record(
        {{"contact_id", organization + "-1"}, {"name", organization == "o1" ? "Karin Vos" : "Tom Reed"}})};
  });
  // A card with no organization gets no values. "Phone" also needs a contact, and any other label
  // falls through to the organization's registration number.
  parties->SetCardField([](const markup::RecordFormPartyRole&, const std::optional<std::string>& organization,
                           const std::optional<std::string>& contact,
                           const markup::RecordFormCardField& field) -> std::optional<std::string> {
    if (!organization) return std::nullopt;
    if (field.Label == "Phone") return contact ? std::optional<std::string>("+31 10 555 0142") : std::nullopt;
    return organization == "o1" ? "NL812345678B01" : "NL800011122B01";
  });
  // The booker is picked as organization "o1" with contact "o1-1", both of which the callbacks
  // above can supply. They are set before Show for that reason.
  std::map<std::string, markup::PartiesTab::Pick> picks{{"booker", {"o1", "o1-1"}}};
  parties->Show(&picks);
  return form;
}

// Each picture gets a new form, so the edit made for the discard picture cannot reach another one.
// The form is declared before the scene and therefore outlives it. The theme is left as it is, so
// the pictures follow the current one.
void Render(const std::string& outDir, const std::string& name, int tab, bool discard) {
  auto form = Form();
  UiScene scene;
  const auto& root = form->Frame()->Frame()->Root();
  root->SetBounds(gfx::Rect::FromXYWH(0, 0, kWidth, kHeight));
  scene.SetRoot(root);
  form->Frame()->Tabs()->SetSelectedIndex(tab);
  form->Frame()->ApplyWidth(kWidth);
  const auto& theme = Theme::Current();
  Sheet sheet(static_cast<int>(kWidth), static_cast<int>(kHeight), theme->Colors.AppBackground,
              theme->Colors.Text);
  // Each nesting level measures from the level below's last frame; a window settles the same way.
  for (int i = 0; i < 10; ++i) {
    // The width is applied again before each frame, so parts that appeared or changed size in the
    // last frame are arranged for it too.
    form->Frame()->ApplyWidth(kWidth);
    scene.Render(sheet.Canvas(), 0.1f);
  }
  if (discard) {
    // An edit after loading makes the form dirty, which is what makes leaving it raise the
    // question. It comes after the ten settling frames, so the dialog opens over a finished
    // layout.
    form->SetValue("vessel", "MSC Aurora II");
    const auto& footer = form->Frame()->Frame()->Components().at("footer");
    // Raises the button's click event directly, so no pointer position is needed. The three frames
    // that follow draw the question.
    footer->Component().Find<Button>("cancelButton")->Clicked.Invoke();
    for (int i = 0; i < 3; ++i) scene.Render(sheet.Canvas(), 0.1f);
  }
  sheet.Save(outDir, name);
}

void RecordFormSheet(const std::string& outDir) {
  // The number is the tab's index in the order contract: 0 for the fields, 1 for the container
  // lines, 4 for the parties. Reordering the tabs there changes what these pictures show.
  Render(outDir, "markup-record-form.png", 0, false);
  Render(outDir, "markup-record-form-lines.png", 1, false);
  Render(outDir, "markup-record-form-parties.png", 4, false);
  Render(outDir, "markup-record-form-discard.png", 0, true);
}

const SheetRegistration registered("markup-record-form", &RecordFormSheet);

}  // namespace
}  // namespace gallery
