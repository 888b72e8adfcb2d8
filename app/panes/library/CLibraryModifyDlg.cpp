#include "app/panes/library/CLibraryModifyDlg.h"

#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/panes/library/CSymbolListCtrl.h"
#include "app/panes/library/SymbolIcon.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/ResourceIds.h"

CLibraryModifyDlg::CLibraryModifyDlg(wxWindow* parent, const CSymbolListCtrl& list, int position)
    : wxDialog(parent, wxID_ANY, LoadResString(ResourceIds::kSymbolDialogTitle)) {
  const SymbolLibrary& library = list.Library();
  const SymbolRecord& symbol = library.symbols.at(static_cast<size_t>(position));
  auto* fields = new wxFlexGridSizer(2, wxSize(8, 8));
  fields->AddGrowableCol(1);
  m_name = new wxTextCtrl(this, wxID_ANY, wxString::FromUTF8(symbol.name));
  m_prompt = new wxTextCtrl(this, wxID_ANY, wxString::FromUTF8(symbol.prompt));
  fields->Add(new wxStaticText(this, wxID_ANY, LoadResString(ResourceIds::kSymbolDialogName)), 0,
              wxALIGN_CENTER_VERTICAL);
  fields->Add(m_name, 1, wxEXPAND);
  fields->Add(new wxStaticText(this, wxID_ANY, LoadResString(ResourceIds::kSymbolDialogPrompt)), 0,
              wxALIGN_CENTER_VERTICAL);
  fields->Add(m_prompt, 1, wxEXPAND);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  if (static_cast<size_t>(position) < library.icons.size() && library.icons[static_cast<size_t>(position)])
    row->Add(new wxStaticBitmap(this, wxID_ANY, SymbolIconBitmap(*library.icons[static_cast<size_t>(position)])), 0,
             wxALL, 8);
  row->Add(fields, 1, wxALL | wxEXPAND, 8);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(row, 1, wxEXPAND);
  column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxEXPAND, 8);
  SetSizerAndFit(column);
}

std::string CLibraryModifyDlg::SymbolName() const { return m_name->GetValue().utf8_string(); }

std::string CLibraryModifyDlg::SymbolPrompt() const { return m_prompt->GetValue().utf8_string(); }
