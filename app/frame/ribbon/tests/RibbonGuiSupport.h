#pragma once
// What the ribbon element tests share: a shown frame to hold an element,
// the program's English texts, and mouse events handed to a window as the
// toolkit hands them, a gallery's hover and click events for an item
// (-1 for none), and whether a picture shows anything.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/ribbon/gallery.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/testing/EventPump.h"

namespace ribbon_test {

class RibbonElementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(texts.Load(CLanguageLibrary::PathOf(L"en")));
    CLanguageLibrary::SetResourceSource(&texts);
    frame = new wxFrame(nullptr, wxID_ANY, "ribbon element", wxDefaultPosition, wxSize(400, 300));
    frame->Show();
    QuilloGuiTest::PumpEvents();
  }
  void TearDown() override {
    frame->Destroy();
    QuilloGuiTest::PumpEvents();
    CLanguageLibrary::SetResourceSource(nullptr);
  }

  CLanguageLibrary texts;
  wxFrame* frame = nullptr;
};

inline void SendMouse(wxWindow& window, wxEventType type, const wxPoint& at) {
  wxMouseEvent event(type);
  event.SetPosition(at);
  event.SetEventObject(&window);
  window.GetEventHandler()->ProcessEvent(event);
}

inline void SendGalleryEvent(wxRibbonGallery& gallery, wxEventType type, int item) {
  wxRibbonGalleryEvent event(type, gallery.GetId(), &gallery,
                             item >= 0 ? gallery.GetItem(static_cast<unsigned>(item)) : nullptr);
  event.SetEventObject(&gallery);
  gallery.ProcessWindowEvent(event);
}

inline wxColour PixelOf(const wxImage& image, const wxPoint& at) {
  return {image.GetRed(at.x, at.y), image.GetGreen(at.x, at.y), image.GetBlue(at.x, at.y)};
}

// Whether a picture holds a visible pixel that is not white.
inline bool HasInk(const wxImage& image) {
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x) {
      const bool visible = !image.HasAlpha() || image.GetAlpha(x, y) > 0;
      if (visible && PixelOf(image, {x, y}) != *wxWHITE) return true;
    }
  return false;
}

}  // namespace ribbon_test
