#pragma once
// What the drawing view's GUI tests share: the test's document shown in a
// drawing view of a frame of its own, with a plain tool active so that the
// view has a selection to work on.
#include <gtest/gtest.h>

#include <wx/frame.h>

#include <memory>
#include <string>
#include <vector>

#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/testing/ModifiedDocument.h"
#include "model/tools/DGTool.h"
#include "model/tools/operation/DGMulSel.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

class ShownViewFixture : public ::testing::Test {
 protected:
  ~ShownViewFixture() override {
    if (!view) return;
    Deselect();
    view->EndTextEditing();
    view->GetToolSet()->SetCurrentTool(nullptr);
    frame->Destroy();
    QuilloGuiTest::PumpEvents();
  }

  // A 40 by 30 box at the point, on the page's active layer.
  static DGRect* AddBox(DGPage* page, Gdiplus::PointF topLeft) {
    auto* box = new DGRect;
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize(topLeft, {topLeft.X + 40, topLeft.Y + 30});
    return box;
  }

  // Shows the document, with the pages the test has made, in a new frame of
  // the title, and waits for the view's first paint.
  void Show(const char* title) {
    frame = new wxFrame(nullptr, wxID_ANY, title, wxDefaultPosition, wxSize(640, 480));
    view = new CEditorView(frame);
    view->SetEditorDoc(&document);
    frame->Show();
    view->OnInitialUpdate();
    QuilloGuiTest::PumpEventsUntil([this] { return view->GetMemBitmap() != nullptr; });
    tool = std::make_unique<DGTool>(view->GetToolSet());
    view->GetToolSet()->SetCurrentTool(tool.get());
  }

  // Several items as the select tool holds them: a lasting selection whose
  // first member is the reference; one item itself.
  void Select(const std::vector<DGItem*>& items) {
    Deselect();
    if (items.size() == 1) {
      tool->SelectObject(items.front());
      return;
    }
    selection = new DGMulSel(items.front()->GetPage(), false);
    for (DGItem* item : items) selection->AddSubObj(item);
    tool->SelectObject(selection);
  }
  void Deselect() {
    tool->SelectObject(nullptr);
    ReleaseSelection();
  }
  // Before an undo takes the selection's members away.
  void ReleaseSelection() {
    if (selection) selection->Release();
    selection = nullptr;
  }

  // Every other pixel of the client area as the view paints it now, which
  // also ends a preview that lasts one paint.
  std::vector<unsigned> Drawn() {
    const CRect client = view->GetViewHost().GetClientRect();
    Gdiplus::Bitmap bitmap(client.Width(), client.Height(), Gdiplus::PixelFormat32bppARGB);
    {
      Gdiplus::Graphics g(&bitmap);
      view->OnDraw(g);
    }
    std::vector<unsigned> pixels;
    for (int y = 0; y < client.Height(); y += 2)
      for (int x = 0; x < client.Width(); x += 2) {
        Gdiplus::Color color;
        bitmap.GetPixel(x, y, &color);
        pixels.push_back(color.GetValue());
      }
    return pixels;
  }

  // Runs the command of that id as a menu or the ribbon sends it, with the
  // chosen gallery item.
  void Run(int id, int chosen = 0) {
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(view);
    command.SetInt(chosen);
    view->ProcessWindowEvent(command);
  }
  // A key as the toolkit delivers it: pressed, as a character when the
  // press was not used, released; with the modifiers held.
  void Key(int code, wxChar character = WXK_NONE, int modifiers = wxMOD_NONE) {
    const auto made = [&](wxEventType type) {
      wxKeyEvent key(type);
      key.m_keyCode = code;
      key.m_uniChar = character;
      key.SetControlDown((modifiers & wxMOD_CONTROL) != 0);
      key.SetShiftDown((modifiers & wxMOD_SHIFT) != 0);
      key.SetEventObject(view);
      return key;
    };
    wxKeyEvent down = made(wxEVT_KEY_DOWN);
    if (!view->ProcessWindowEvent(down)) {
      wxKeyEvent typed = made(wxEVT_CHAR);
      view->ProcessWindowEvent(typed);
    }
    wxKeyEvent up = made(wxEVT_KEY_UP);
    view->ProcessWindowEvent(up);
  }
  void Type(const std::wstring& characters) {
    for (const wchar_t c : characters) Key(c, c);
  }
  // What the command's update handler says of it.
  wxUpdateUIEvent State(int id) {
    wxUpdateUIEvent state(id);
    state.SetEventObject(view);
    view->ProcessWindowEvent(state);
    return state;
  }

  ModifiedDocument document;
  wxFrame* frame = nullptr;
  CEditorView* view = nullptr;
  std::unique_ptr<DGTool> tool;
  DGMulSel* selection = nullptr;
};
