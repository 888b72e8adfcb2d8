#pragma once
// The Line Style page's two small dialogs for a value its lists do not
// offer: a line width in points and an arrow size. OK with an empty text
// does nothing; a value out of range is told and the dialog stays open.
#include <functional>
#include <string>
#include <string_view>

#include <wx/dialog.h>

#include "app/format/FormatPageValues.h"

class wxTextCtrl;

class CustomLineValueDlg : public wxDialog {
 public:
  using Reader = std::function<FormatPageValues::CustomValue(std::wstring_view text)>;
  CustomLineValueDlg(wxWindow* parent, unsigned titleId, int editId, const std::wstring& shown, Reader reader,
                     unsigned outOfRangeId);

  wxTextCtrl* GetEdit() const { return m_edit; }

 private:
  void OnOK(wxCommandEvent& event);

  wxTextCtrl* m_edit;
  Reader m_reader;
  unsigned m_outOfRangeId;
};

// A width in points, shown with two decimals.
class CLineWidthDlg : public CustomLineValueDlg {
 public:
  CLineWidthDlg(wxWindow* parent, float width);
  float GetWidth() const { return m_width; }

 private:
  float m_width;
};

class CLineArrowSizeDlg : public CustomLineValueDlg {
 public:
  CLineArrowSizeDlg(wxWindow* parent, int size);
  int GetSize() const { return m_size; }

 private:
  int m_size;
};
