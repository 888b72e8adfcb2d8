/*
 * Offers section kinds as check boxes and reports the checked ones as one mask. A single table
 * ties each box's window ID to its section kind; the constructor, GetMask and BoxOf walk it, so a
 * new kind needs just a new row there. The caller reads the mask after the dialog closes, while
 * the object still exists.
 */
#include "app/panes/shapesheet/CSSInsertContext.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <array>

#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"
#include "model/shapesheet/ShapeSheetManager.h"

namespace {

struct SectionBox {
  int id;
  SheetBlock::Block_Type section;
  // An item has one section of the kind at most.
  bool single;
};
constexpr std::array<SectionBox, 9> kSectionBoxes = {{
    {8173, SheetBlock::kGeometry, false},
    {8174, SheetBlock::kTextBlock, false},
    {8176, SheetBlock::kConnectionPoints, true},
    {8175, SheetBlock::kControls, true},
    {8177, SheetBlock::kCustomProperties, true},
    {8178, SheetBlock::kActions, true},
    {8181, SheetBlock::kNumbers, true},
    {8180, SheetBlock::kHyperlinks, true},
    {8183, SheetBlock::kVariants, true},
}};

}  // namespace

CSSInsertContext::CSSInsertContext(wxWindow* parent, const ShapeSheetManager* grid)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::Shell::kSheetInsertSectionsTitle)) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::Shell::kSheetInsertSectionsPrompt)),
             wxSizerFlags().Border());
  for (const SectionBox& entry : kSectionBoxes) {
    auto* box = new wxCheckBox(this, entry.id, SheetBlock::TitleOf(entry.section));
    // Without a grid each box stays enabled. A disabled box starts unchecked and cannot be
    // clicked, so its kind stays out of the mask.
    box->Enable(!(entry.single && grid && grid->IsExistBlock(entry.section)));
    sizer->Add(box, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM));
  }
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Expand().Border());
  SetSizerAndFit(sizer);
}

unsigned CSSInsertContext::GetMask() const {
  unsigned mask = 0;
  for (const SectionBox& entry : kSectionBoxes)
    if (BoxOf(entry.section)->IsChecked()) mask |= entry.section;
  return mask;
}

wxCheckBox* CSSInsertContext::BoxOf(unsigned section) const {
  for (const SectionBox& entry : kSectionBoxes)
    if (entry.section == section) return dynamic_cast<wxCheckBox*>(FindWindow(entry.id));
  return nullptr;
}
