#pragma once
// A document whose one page, width x height page units, shows whole in a
// headless view of as many pixels; paints go into a screen bitmap of that
// size. The benchmarks that draw pages build on it.
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/testing/HeadlessView.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

class ShownPage {
 public:
  ShownPage(int width, int height) : screen(width, height, Gdiplus::PixelFormat32bppARGB) {
    page = document.AppendPage(L"Page-1");
    const float unit = GetPixelValue(1, page->GetPageUnit());
    page->SetCustomPageSize(static_cast<float>(width) / unit, static_cast<float>(height) / unit);
    view.host.client = {0, 0, width, height};
    view.AttachDocument(&document);
  }

  void Paint() {
    Gdiplus::Graphics g(&screen);
    view.OnDraw(g);
  }

  HeadlessView view;
  DGDocument document;
  DGPage* page = nullptr;
  Gdiplus::Bitmap screen;
};
