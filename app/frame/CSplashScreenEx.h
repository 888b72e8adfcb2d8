#pragma once
// The picture shown while the program starts: a window without a frame,
// cut to the picture's outline by leaving out its magenta pixels, on top of
// everything, closed by a timer once the event loop runs and then gone for
// good (it deletes itself). The application shows it after constructing
// the main frame and before creating the frame's window, so it stays up
// while the ribbon is built.
//
// The picture is bitmap 362 of the language ("images/362.png" in its
// folder). It shows without fading in or out, and without a drop shadow,
// which the toolkit does not offer.
#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/region.h>
#include <wx/timer.h>

class CSplashScreenEx : public wxFrame {
 public:
  // Style bits.
  static constexpr unsigned kFadeIn = 0x01;
  static constexpr unsigned kFadeOut = 0x02;
  static constexpr unsigned kDropShadow = 0x04;
  static constexpr unsigned kCenterOnScreen = 0x08;
  static constexpr unsigned kCenterOnOwner = 0x10;
  static constexpr unsigned kCloseOnInput = 0x20;
  static constexpr unsigned kPictureId = 362;

  CSplashScreenEx();

  // Remembers the owner (the main frame, whose window may not exist yet),
  // sets the time-out to 100 ms and the style to 15 and creates the hidden
  // window, a child of the owner's window when that exists.
  bool Create(wxWindow* owner);
  // Loads the picture from the language and takes its size; places the
  // window as the style says and cuts it to the picture. False when the
  // picture cannot be loaded: the window then stays empty and shows nothing.
  bool SetBitmap();
  // The picture given directly (tests), placed and cut as above.
  bool SetBitmap(const wxBitmap& picture);
  // Shows the window at its place and size without activating it and starts
  // the closing timer when the time-out is not 0.
  bool Show(bool show = true) override;

  // The window's outline: the picture's pixels that are not the
  // transparent colour; empty without a picture or without such a pixel.
  static wxRegion CreateRgnFromBitmap(const wxBitmap& picture, const wxColour& transparent);

  const wxRegion& GetShapeRegion() const { return m_region; }
  unsigned GetStyleBits() const { return m_style; }
  int GetTimeout() const { return m_timeout; }

 private:
  // Takes the picture and its outline, places the window and cuts it.
  void Place(const wxBitmap& picture, const wxRegion& outline);
  void DrawWindow(wxDC& dc) const;
  void OnPaint(wxPaintEvent& event);
  void OnCloseTimer(wxTimerEvent& event);
  void OnInput(wxEvent& event);
  void CloseSplash();

  wxWindow* m_owner = nullptr;
  wxBitmap m_picture;
  unsigned m_style = 0;
  int m_timeout = 2000;
  wxSize m_size{0, 0};
  wxPoint m_position{0, 0};
  wxRegion m_region;
  wxTimer m_closeTimer;
  // Set while Show makes the window visible: the toolkit's showing without
  // activation calls Show again.
  bool m_showing = false;
};
