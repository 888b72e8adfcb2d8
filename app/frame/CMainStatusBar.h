#pragma once
// The main frame's status bar: the page and mouse panes that the drawing view
// keeps current, the progress bar of long opens and saves, the page-view
// buttons and the zoom pane with its slider. Panes are addressed by their
// command ids.
#include <wx/statusbr.h>

#include <vector>

class wxGauge;
class wxSlider;

class CMainStatusBar : public wxStatusBar {
 public:
  static constexpr int kPagePane = 106;
  static constexpr int kMousePane = 108;
  static constexpr int kProgressPane = 110;
  static constexpr int kZoomPane = 32849;
  // The page-view buttons: the normal and the background layer, and the
  // full-screen show from the active page. Each runs its command through
  // the frame, as the ribbon's buttons do.
  static constexpr int kPageViewButtons = 32812;
  // The slider runs over 0 ... 20 in steps of 1; 10 stands for 100 %.
  static constexpr int kZoomSliderMax = 20;
  static constexpr int kZoomSliderHome = 10;

  explicit CMainStatusBar(wxWindow* parent);

  // False for an id that names no text pane.
  bool SetPaneText(int paneId, const wxString& text);
  wxString GetPaneText(int paneId) const;

  // The readouts of the active document's view, in the user's language:
  // the active page's number among the pages, the mouse position in the
  // page's unit, rounded to hundredths.
  void ShowPageInfo(int number, int count);
  void ShowMousePosition(float x, float y);
  // With no document open, the page, mouse and zoom panes are empty and the
  // zoom slider is disabled until a view tells its zoom again.
  void ShowNoDocument();

  wxSlider& GetZoomSlider() const { return *m_zoomSlider; }
  // The page-view button of the command; null for another command.
  wxWindow* GetPageViewButton(int command) const;

  // The progress bar appears at 0 and disappears again; positions are 0 ... 100.
  void ShowProgress(bool show);
  bool IsProgressShown() const;
  void SetProgress(int position);
  int GetProgress() const;
  // The bar of a job without a known end moves to and fro.
  void PulseProgress();
  // The width between the left-hand panes and the zoom panes, where the
  // progress bar goes.
  int GetFreeWidth() const;

 private:
  void SetFieldWidths();
  void PlaceControls();
  void AddPageViewButtons();

  wxSlider* m_zoomSlider = nullptr;
  wxGauge* m_progress = nullptr;
  struct PageViewButton {
    int command;
    wxWindow* button;
  };
  std::vector<PageViewButton> m_pageViewButtons;
};
