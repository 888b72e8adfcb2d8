#pragma once
// Asks for the zoom of the active page: six preset percentages, the whole
// page and a percentage typed freely. Each button and each usable text
// sets the zoom at once; the caller reads it after OK.
#include <wx/dialog.h>

class wxTextCtrl;

class CZoomDialog : public wxDialog {
 public:
  // The preset buttons, by the zoom they give: 400 %, 200 %, 100 %, 66 %,
  // 50 % and 33 %, and the whole page; the percentage edit.
  static constexpr int kZoom400 = 8569;
  static constexpr int kZoom200 = 8563;
  static constexpr int kZoom100 = 8564;
  static constexpr int kZoom66 = 8565;
  static constexpr int kZoom50 = 8567;
  static constexpr int kZoom33 = 8566;
  static constexpr int kWholePage = 8568;
  static constexpr int kPercentEdit = 1135;

  // Opens on the zoom; the whole-page button gives the second factor.
  CZoomDialog(wxWindow* parent, float zoom, float wholePageZoom);

  float GetZoom() const { return m_fZoom; }
  wxString GetZoomText() const;

 private:
  void OnPreset(wxCommandEvent& event);
  // A text whose leading number is a usable percentage becomes the zoom,
  // and the edit keeps only that number; any other text changes nothing.
  void OnPercentTyped(wxCommandEvent& event);
  // The zoom and its whole percentage in the edit.
  void ShowZoom(float zoom);

  float m_fZoom;
  float m_fWholePageZoom;
  wxTextCtrl* m_pPercent = nullptr;
};
