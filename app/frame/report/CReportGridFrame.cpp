#include "app/frame/report/CReportGridFrame.h"

#include <wx/artprov.h>
#include <wx/filedlg.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

#include <system_error>

#include "app/frame/report/ReportText.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/ResourceIds.h"
#include "app/shell/ShowMessage.h"
#include "platform/core/Clipboard.h"
#include "platform/core/Utf.h"

namespace {

constexpr int kNameColumnWidth = 120;
constexpr int kIdColumnWidth = 60;
constexpr int kTextColumnWidth = 200;
constexpr int kFieldColumnWidth = 120;

int ReportColumnWidth(int column) {
  switch (column) {
    case 0:
      return kNameColumnWidth;
    case 1:
      return kIdColumnWidth;
    case 2:
      return kTextColumnWidth;
    default:
      return kFieldColumnWidth;
  }
}

}  // namespace

CReportGridFrame::CReportGridFrame(wxWindow* parent, const DGDocument* document, Platform::Clipboard& clipboard)
    : wxFrame(parent, wxID_ANY, LoadResString(ResourceIds::kReportTitle), wxDefaultPosition, wxSize(800, 500)),
      m_table(BuildReportTable(document, LoadResString(ResourceIds::kReportNameHeading))),
      m_clipboard(clipboard) {
  wxToolBar* toolbar = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT);
  toolbar->AddTool(CommandIds::kReportExportText, LoadResString(ResourceIds::kReportExportTip),
                   wxArtProvider::GetBitmap(wxART_FILE_SAVE_AS, wxART_TOOLBAR),
                   LoadResString(ResourceIds::kReportExportTip));
  toolbar->AddTool(CommandIds::kReportCopy, LoadResString(ResourceIds::kReportCopyTip),
                   wxArtProvider::GetBitmap(wxART_COPY, wxART_TOOLBAR), LoadResString(ResourceIds::kReportCopyTip));
  toolbar->Realize();

  m_grid = new wxGrid(this, wxID_ANY);
  FillGrid();
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_grid, 1, wxEXPAND);
  SetSizer(sizer);

  Bind(wxEVT_TOOL, &CReportGridFrame::OnExportText, this, CommandIds::kReportExportText);
  Bind(wxEVT_TOOL, &CReportGridFrame::OnCopy, this, CommandIds::kReportCopy);
  Bind(wxEVT_UPDATE_UI, &CReportGridFrame::OnUpdateCopy, this, CommandIds::kReportCopy);
  m_grid->SetFocus();
}

void CReportGridFrame::FillGrid() {
  const int columns = static_cast<int>(m_table.headings.size());
  const int rows = static_cast<int>(m_table.rows.size());
  m_grid->CreateGrid(rows, columns);
  m_grid->EnableEditing(false);
  m_grid->HideRowLabels();
  for (int column = 0; column < columns; ++column) {
    m_grid->SetColLabelValue(column, m_table.headings[column]);
    m_grid->SetColSize(column, ReportColumnWidth(column));
  }
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) m_grid->SetCellValue(row, column, m_table.rows[row][column]);
}

bool CReportGridFrame::ExportTo(const std::filesystem::path& path) {
  std::error_code error;
  if (ExportReportAsText(m_table, path, error)) return true;
  ShowMessage(FormatResString(ResourceIds::kReportNotExported, {path.wstring(), Platform::Utf8ToWide(error.message())}),
              wxOK | wxICON_WARNING);
  return false;
}

bool CReportGridFrame::CopySelection() {
  const wxGridBlocks blocks = m_grid->GetSelectedBlocks();
  auto block = blocks.begin();
  if (block == blocks.end()) return false;
  const wxGridBlockCoords coords = *block;
  if (++block != blocks.end()) {
    ShowMessage(LoadResString(ResourceIds::kReportCopySeveralRanges), wxOK | wxICON_INFORMATION);
    return false;
  }
  const ReportRange range{coords.GetTopRow(), coords.GetLeftCol(), coords.GetBottomRow(), coords.GetRightCol()};
  if (!m_clipboard.SetContent({{Platform::Clipboard::kUnicodeText, ReportRangeAsText(m_table, range)}})) return false;
  ShowMessage(LoadResString(ResourceIds::kReportCopied), wxOK | wxICON_INFORMATION);
  return true;
}

void CReportGridFrame::OnExportText(wxCommandEvent& /*event*/) {
  wxFileDialog dialog(this, wxEmptyString, wxEmptyString, wxEmptyString, LoadResString(ResourceIds::kReportTextFilter),
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty()) return;
  std::filesystem::path path(dialog.GetPath().ToStdWstring());
  // The save dialog adds no extension of its own.
  if (!path.has_extension()) path += ".txt";
  ExportTo(path);
}

void CReportGridFrame::OnCopy(wxCommandEvent& /*event*/) { CopySelection(); }

void CReportGridFrame::OnUpdateCopy(wxUpdateUIEvent& event) {
  const wxGridBlocks blocks = m_grid->GetSelectedBlocks();
  event.Enable(blocks.begin() != blocks.end());
}
