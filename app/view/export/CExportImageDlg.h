#pragma once
// The image export dialog: what is drawn (the active page, every page, the
// view's active item or the objects of the active page), how large (the
// natural size, a zoom or a pixel size) and at which resolution, with a
// live preview. OK writes the file or files through ImageExport, keeps the
// choices in the settings and closes; the choices are restored at the
// next opening, the custom size is not.
#include <wx/dialog.h>

#include <string>

#include "platform/gdiplus/drawing/Color.h"

class DGDocument;
class DGItem;
class DGPage;
class wxChoice;
class wxCheckBox;
class wxPanel;
class wxRadioButton;
class wxSizer;
class wxTextCtrl;

namespace Gdiplus {
class Graphics;
}

namespace ImageExport {
struct Settings;
enum class Result;
}  // namespace ImageExport

class CExportImageDlg : public wxDialog {
 public:
  // Control ids.
  enum : int {
    kNaturalSize = 8041,
    kZoomSize = 8044,
    kCustomSize = 8046,
    kZoomCombo = 8145,
    kWidthEdit = 8146,
    kHeightEdit = 8147,
    kSizeUnit = 8148,
    kRangePage = 8055,
    kRangeAllPages = 8061,
    kRangeItem = 8049,
    kRangeObjects = 8052,
    kPreviewCheck = 8143,
    kPreviewArea = 8144,
    kResolutionScreen = 8468,
    kResolutionPrinter = 8469,
    kResolutionWeb = 8473,
    kResolutionCustom = 8470,
    kDpiXEdit = 8149,
    kDpiYEdit = 8150,
    kDpiXLabel = 8151,
    kDpiYLabel = 8152,
  };

  // Without a document the dialog exports nothing. A file name without any
  // "." gets the format's extension. ShowModal gives wxID_OK after the
  // files were written, wxID_CANCEL otherwise.
  CExportImageDlg(wxWindow* parent, DGDocument* document, const std::wstring& fileName, int format);

  // What the dialog holds, for the program's tests.
  const std::wstring& GetFileName() const { return m_strFileName; }
  float GetCustomWidth() const { return m_fWidth; }
  float GetCustomHeight() const { return m_fHeight; }
  int GetDpiX() const { return m_nDpiX; }
  int GetDpiY() const { return m_nDpiY; }

 private:
  void CreateControls();
  wxSizer* CreateSizeBox();
  wxSizer* CreateRangeBox();
  wxSizer* CreateResolutionBox();
  // Reads the settings, checks the radios, computes the natural size; false
  // without a document, an active page or an active item, as then the
  // natural size is not computed.
  bool InitialiseChoices();
  void LoadSettings();
  void StoreSettings();
  // Enables the combo and the edits the size mode and resolution choose.
  void EnableControls();
  void ShowSizes();
  void ShowDpi();

  DGPage* ActivePage() const;
  DGItem* ActiveItem() const;
  // The natural size of the range: the paper of the active page for the
  // page ranges, the active item's outline for the others.
  bool TakeNaturalSize();
  // Height over width of the natural size, which typed sizes keep.
  float ItemAspect() const;

  void OnSizeMode(wxCommandEvent& event);
  void OnRange(wxCommandEvent& event);
  void OnZoomChosen(wxCommandEvent& event);
  void OnWidthTyped(wxCommandEvent& event);
  void OnHeightTyped(wxCommandEvent& event);
  void OnPreviewToggled(wxCommandEvent& event);
  void OnResolution(wxCommandEvent& event);
  void OnDpiTyped(wxCommandEvent& event);
  void OnOK(wxCommandEvent& event);
  void OnPaintPreview(wxPaintEvent& event);
  // The source at its own pixel size, fitted into the area less a margin,
  // centred and framed.
  void DrawPreview(Gdiplus::Graphics& g, int width, int height);

  ImageExport::Settings CurrentSettings() const;
  // Writes the range; false when nothing was written and the dialog stays.
  bool Export();
  // A file that could not be written is told; the others go on.
  static void Tell(ImageExport::Result result);

  DGDocument* m_pDoc;
  std::wstring m_strFileName;
  int m_nFormat;
  int m_nSizeMode = 0;
  int m_nRange = 0;
  bool m_bPreview = true;
  Gdiplus::ARGB m_clrBack = 0xFFFFFFFF;
  float m_fWidth = 1;
  float m_fHeight = 1;
  float m_fBaseWidth = 1;
  float m_fBaseHeight = 1;
  float m_fAspect = 1;
  int m_nDpiX = 96;
  int m_nDpiY = 96;
  int m_nResolution = 0;
  float m_fScale = 1;
  int m_nZoomIndex = 2;
  bool m_bInitialised = false;

  wxChoice* m_comboZoom = nullptr;
  wxPanel* m_wndPreview = nullptr;
  wxTextCtrl* m_editWidth = nullptr;
  wxTextCtrl* m_editHeight = nullptr;
  wxTextCtrl* m_editDpiX = nullptr;
  wxTextCtrl* m_editDpiY = nullptr;
};
