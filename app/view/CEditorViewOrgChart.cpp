// The org-chart commands of the drawing view: shapes added below and
// beside the selected one, turned into assistants and back, disconnected
// and moved among their siblings; a branch's layout style, the page's
// charts laid out again, the automatic layout, the spacings; and the
// charts exported as a table file or a workbook, which then opens on the
// desktop as a spreadsheet program shows it. The model makes each change
// one undo step; the view names the help topic, repaints and keeps the
// handles.
#include <wx/filedlg.h>
#include <wx/toplevel.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/OpenOnDesktop.h"
#include "app/shell/ShowMessage.h"
#include "app/view/CEditorView.h"
#include "app/view/export/ExcelWorkbookExport.h"
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/DocConfig.h"
#include "model/document/support/TempFileManager.h"
#include "model/import/TableText.h"
#include "model/layout/DGLayout.h"
#include "model/layout/OrgChartCommands.h"
#include "model/layout/OrgChartExport.h"
#include "model/tools/DGTool.h"
#include "platform/core/Files.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"

using Gdiplus::RectF;
using OrgChartCommands::Relation;

namespace {

// Ties a command id to the test and the action behind it. The menu handler and the update handler
// find the same row by id, so what greys a command out is also what stops it from running.
struct OrgShapeCommand {
  int id;
  const char* helpTopic;  // null: none
  // Tells whether the command can act on the shape. It has to hold before run is called on that
  // shape.
  bool (*applies)(const DGItem&);
  // Makes the change and returns the area it touched, which goes straight to RepaintOrgChange; an
  // empty area means nothing to redraw.
  RectF (*run)(DGItem&);
};

// BindOrgChartCommands walks this table, so a new row is bound without further code. The lambdas
// capture nothing, which lets them convert to plain function pointers; model functions whose
// signature already fits stand in the row directly.
constexpr OrgShapeCommand kOrgShapeCommands[] = {
    {CommandIds::kOrgAddSubordinate, "addsubordinate.htm",
     [](const DGItem& item) { return OrgChartCommands::CanAddShape(item, Relation::kSubordinate); },
     [](DGItem& item) { return OrgChartCommands::AddShape(item, Relation::kSubordinate); }},
    {CommandIds::kOrgAddColleague, "addcolleague.htm",
     [](const DGItem& item) { return OrgChartCommands::CanAddShape(item, Relation::kColleague); },
     [](DGItem& item) { return OrgChartCommands::AddShape(item, Relation::kColleague); }},
    {CommandIds::kOrgAddAssistant, "addassistant.htm",
     [](const DGItem& item) { return OrgChartCommands::CanAddShape(item, Relation::kAssistant); },
     [](DGItem& item) { return OrgChartCommands::AddShape(item, Relation::kAssistant); }},
    {CommandIds::kOrgMakeAssistant, nullptr, OrgChartCommands::CanMakeAssistant,
     [](DGItem& item) { return OrgChartCommands::SetKind(item, ShapeKinds::kOrgChartAssistant); }},
    {CommandIds::kOrgMakeSubordinate, nullptr, OrgChartCommands::CanMakeSubordinate,
     [](DGItem& item) { return OrgChartCommands::SetKind(item, ShapeKinds::kOrgChartShape); }},
    {CommandIds::kOrgDisconnect, "disconnect.htm", OrgChartCommands::CanDisconnect, OrgChartCommands::Disconnect},
    {CommandIds::kOrgMoveEarlier, nullptr, [](const DGItem& item) { return OrgChartCommands::CanMove(item, true); },
     [](DGItem& item) { return OrgChartCommands::Move(item, true); }},
    {CommandIds::kOrgMoveLater, nullptr, [](const DGItem& item) { return OrgChartCommands::CanMove(item, false); },
     [](DGItem& item) { return OrgChartCommands::Move(item, false); }},
};

// Returns the first row with the id, so ids must be unique in the table. Null means no row has it,
// and both callers test for that.
const OrgShapeCommand* OrgShapeCommandOf(int id) {
  for (const OrgShapeCommand& command : kOrgShapeCommands)
    if (command.id == id) return &command;
  return nullptr;
}

// The spacing steps: whether narrower, and across (0) or down (1).
struct OrgSpacingStep {
  int id;
  bool narrower;
  int kind;
};

// The reset command has no row here, because it takes neither a direction nor a kind; OnOrgSpacing
// handles it before looking for a step.
constexpr OrgSpacingStep kOrgSpacingSteps[] = {
    {CommandIds::kOrgWiderAcross, false, 0},
    {CommandIds::kOrgNarrowerAcross, true, 0},
    {CommandIds::kOrgWiderDown, false, 1},
    {CommandIds::kOrgNarrowerDown, true, 1},
};

const OrgSpacingStep* OrgSpacingStepOf(int id) {
  for (const OrgSpacingStep& step : kOrgSpacingSteps)
    if (step.id == id) return &step;
  return nullptr;
}

constexpr const char* kLayoutStyleTopic = "orglayoutstyle.htm";
constexpr const char* kReLayoutTopic = "relayout.htm";
constexpr const char* kSpacingTopic = "orgdistance.htm";

// Writes the table as a UTF-8 text file of fields joined by the separator;
// false with the reason when the file could not be replaced.
template <wchar_t separator>
bool WriteTableFile(const std::vector<TableRow>& table, const std::wstring& path, std::string& reason) {
  // The error code is filled by the failed replacement, and its message becomes the reason. On
  // success the caller's reason is left as it was.
  std::error_code error;
  if (Platform::ReplaceFileContent(Platform::PathFromWide(path), EncodeTableUtf8(table, separator), error)) return true;
  reason = error.message();
  return false;
}

// The files the chart is exported to: their folder, extension and filter,
// their writer, and whether the desktop opens the file written.
struct ExportKind {
  // OnOrgExport matches this against the event's id; an id without a row exports nothing.
  int id;
  // Kept as a function rather than a path, so the folder is asked for when the save dialog is made
  // and the table can stay constexpr.
  std::wstring (*folder)();
  const wchar_t* extension;
  const wchar_t* filter;
  // On false the reason must be filled, as OnOrgExport shows it to the user. It is read as UTF-8.
  bool (*write)(const std::vector<TableRow>& table, const std::wstring& path, std::string& reason);
  bool opened;
};

// The separator is a template argument, so each instance of WriteTableFile is an ordinary function
// that fits the write pointer next to the workbook writer.
constexpr ExportKind kExportKinds[] = {
    {CommandIds::kOrgExportCsv, TempFileManager::GetUserDocDir, L".csv", L"All Files (*.csv)|*.csv",
     WriteTableFile<L','>, false},
    {CommandIds::kOrgExportText, TempFileManager::GetExportFileDirName, L".txt", L"All Files (*.txt)|*.txt",
     WriteTableFile<L'\t'>, false},
    {CommandIds::kOrgExportWorkbook, TempFileManager::GetExportFileDirName, L".xlsx", L"All Files (*.xlsx)|*.xlsx",
     ExcelWorkbookExport::ExportRows, true},
};

}  // namespace

void CEditorView::BindOrgChartCommands() {
  // Each row gets both handlers, so a command cannot be bound without its enabled state.
  for (const OrgShapeCommand& command : kOrgShapeCommands) {
    Bind(wxEVT_MENU, &CEditorView::OnOrgShapeCommand, this, command.id);
    Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateOrgShapeCommand, this, command.id);
  }
  // This Bind and the spacing and export ones take a first and a last id and cover everything
  // between, so the ids of each group must stay consecutive in CommandIds.
  Bind(wxEVT_MENU, &CEditorView::OnOrgLayoutStyle, this, CommandIds::kOrgLayoutStyleGallery,
       CommandIds::kOrgLayoutStyleLast);
  Bind(wxEVT_MENU, &CEditorView::OnOrgReLayout, this, CommandIds::kOrgReLayout);
  Bind(wxEVT_MENU, &CEditorView::OnOrgAutoLayout, this, CommandIds::kOrgAutoLayout);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateOrgAutoLayout, this, CommandIds::kOrgAutoLayout);
  Bind(wxEVT_MENU, &CEditorView::OnOrgSpacing, this, CommandIds::kOrgSpacingFirst, CommandIds::kOrgSpacingReset);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateOrgSpacing, this, CommandIds::kOrgWiderAcross,
       CommandIds::kOrgNarrowerDown);
  Bind(wxEVT_MENU, &CEditorView::OnOrgExport, this, CommandIds::kOrgExportFirst, CommandIds::kOrgExportLast);
}

// The help topic is named before the shape is looked up, so it changes even when nothing can be
// done. The test is repeated here because a command need not come from an enabled button:
// OnInsertTopic passes kOrgAddColleague to RunCommand itself.
void CEditorView::OnOrgShapeCommand(wxCommandEvent& event) {
  const OrgShapeCommand* command = OrgShapeCommandOf(event.GetId());
  if (!command) return;
  if (command->helpTopic) ShowHelpTopic(command->helpTopic);
  DGItem* item = GetActiveBranchShape();
  if (item && command->applies(*item)) RepaintOrgChange(command->run(*item));
}

void CEditorView::OnUpdateOrgShapeCommand(wxUpdateUIEvent& event) {
  const OrgShapeCommand* command = OrgShapeCommandOf(event.GetId());
  const DGItem* item = GetActiveBranchShape();
  event.Enable(command && item && command->applies(*item));
}

// The gallery's event names its item; each item's own id names itself.
void CEditorView::OnOrgLayoutStyle(wxCommandEvent& event) {
  ShowHelpTopic(kLayoutStyleTopic);
  DGItem* item = GetActiveBranchShape();
  if (!item || !GetActivePage()) return;
  // The item ids follow the gallery's own id, and the subtraction turns them into a place counted
  // from 0: gallery id + 1 gives 0, gallery id + 3 gives 2. The gallery's event carries that place
  // as its int already.
  const int galleryItem = event.GetId() == CommandIds::kOrgLayoutStyleGallery
                              ? event.GetInt()
                              : event.GetId() - CommandIds::kOrgLayoutStyleGallery - 1;
  RepaintOrgChange(OrgChartCommands::SetLayoutStyle(*item, galleryItem));
}

void CEditorView::OnOrgReLayout(wxCommandEvent&) {
  ShowHelpTopic(kReLayoutTopic);
  if (DGPage* page = m_pEditorDoc ? GetActivePage() : nullptr) RepaintOrgChange(OrgChartCommands::ReLayout(*page));
}

void CEditorView::OnOrgAutoLayout(wxCommandEvent&) {
  if (!m_pEditorDoc) return;
  // Held by reference, so the flip on the next line changes the document's own setting.
  bool& automatic = m_pEditorDoc->GetDocConfig().OrgAutoLayout;
  automatic = !automatic;
  // Only switching on lays the active page out at once; switching off leaves the shapes where they
  // are.
  if (DGPage* page = GetActivePage(); page && automatic) RepaintOrgChange(OrgChartCommands::ReLayout(*page));
}

void CEditorView::OnUpdateOrgAutoLayout(wxUpdateUIEvent& event) {
  event.Enable(m_pEditorDoc != nullptr);
  event.Check(m_pEditorDoc && m_pEditorDoc->GetDocConfig().OrgAutoLayout);
}

void CEditorView::OnOrgSpacing(wxCommandEvent& event) {
  ShowHelpTopic(kSpacingTopic);
  DGPage* page = m_pEditorDoc ? GetActivePage() : nullptr;
  if (!page) return;
  // Reset is tested first because OrgSpacingStepOf returns null for it and the command would
  // otherwise do nothing.
  if (event.GetId() == CommandIds::kOrgSpacingReset)
    RepaintOrgChange(OrgChartCommands::ResetSpacing(*page));
  else if (const OrgSpacingStep* step = OrgSpacingStepOf(event.GetId()))
    RepaintOrgChange(OrgChartCommands::StepSpacing(*page, step->narrower, step->kind));
}

void CEditorView::OnUpdateOrgSpacing(wxUpdateUIEvent& event) {
  const OrgSpacingStep* step = OrgSpacingStepOf(event.GetId());
  DGPage* page = m_pEditorDoc ? GetActivePage() : nullptr;
  // An id without a step disables the command, and the check on step also keeps the model call
  // from reading a null row.
  event.Enable(step && DGLayout::orgCanChangeDistance(page, step->narrower, step->kind));
}

void CEditorView::OnOrgExport(wxCommandEvent& event) {
  const ExportKind* kind = nullptr;
  for (const ExportKind& each : kExportKinds)
    if (each.id == event.GetId()) kind = &each;
  if (!kind || !m_pEditorDoc) return;
  // The question is asked only when the document has more than one page; with one page allPages is
  // false without a message.
  const bool allPages =
      m_pEditorDoc->GetPagesCount() > 1 &&
      ShowMessage(LoadResString(TextIds::Shell::kOrgExportAllPages), wxYES_NO | wxICON_QUESTION) == wxYES;
  // Built before the file dialog opens, so charts that give no rows end the command without asking
  // for a file.
  const std::vector<TableRow> table = OrgChartTable(*m_pEditorDoc, allPages);
  if (table.empty()) return;
  const wxTopLevelWindow* window = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this));
  const std::wstring title = window ? window->GetTitle().ToStdWstring() : std::wstring();
  // Only the last extension of the window title is replaced: "Staff.v2.abc" exported as CSV
  // suggests "Staff.v2.csv". Without a top-level window the title is empty and the suggestion is
  // the bare extension.
  const std::wstring name = Platform::WideFromPath(Platform::PathFromWide(title).stem()) + kind->extension;
  wxFileDialog dialog(this, wxEmptyString, kind->folder(), name, kind->filter, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty()) return;
  const std::wstring path = dialog.GetPath().ToStdWstring();
  std::string reason;
  // A failed write ends here with the path and the reason, so the desktop is never asked to open a
  // file that was not written.
  if (!kind->write(table, path, reason)) {
    ShowMessage(FormatResString(TextIds::Shell::kOrgChartNotExported, {path, Platform::Utf8ToWide(reason)}),
                wxOK | wxICON_WARNING);
    return;
  }
  if (kind->opened) OpenOnDesktop(Platform::WideToUtf8(path));
}

// The common end of the org-chart changes, also used by the display option and field commands.
// Callers pass the model's result directly, so the change is already made when this runs.
void CEditorView::RepaintOrgChange(const RectF& area) {
  // Comes before the test for an empty area, so the handles are brought up to date even when
  // nothing needs redrawing.
  if (DGTool* tool = m_toolSet.GetActiveTool()) tool->UpdateOperatingCpts(false);
  if (area.IsEmptyArea()) return;
  ViewInvalidateShapes(area, true, true, false);
  if (DGPage* page = GetActivePage()) page->ExtendPageBreaks();
}
