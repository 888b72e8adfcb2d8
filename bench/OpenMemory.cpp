// Opening one drawing without a window, as the program reads it, and
// nothing else: a process to measure the peak memory of an open with
//   /usr/bin/time -v build-rel/bin/QuilloOpenMemory FILE [--paint]
// beside another reader of the same file in the same run. With --paint the
// first page is also drawn once, as a view of a 1280 x 800 screen shows
// it. Exits 0 when the drawing opened, 1 when it did not, 2 on wrong use.
#include <cstdio>
#include <cstring>
#include <string>

#include "base/StringConversions.h"
#include "interchange/vsdx/VsdxImporter.h"
#include "model/document/DGDocument.h"
#include "model/document/DocumentFiles.h"
#include "model/document/DrawingPackageImport.h"
#include "model/testing/HeadlessView.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 800;

void PaintFirstPage(DGDocument& document) {
  HeadlessView view;
  view.host.client = {0, 0, kScreenWidth, kScreenHeight};
  view.AttachDocument(&document);
  Gdiplus::Bitmap screen(kScreenWidth, kScreenHeight, Gdiplus::PixelFormat32bppARGB);
  Gdiplus::Graphics g(&screen);
  view.OnDraw(g);
}

}  // namespace

int main(int argc, char** argv) {
  const bool paint = argc == 3 && std::strcmp(argv[2], "--paint") == 0;
  if (argc != 2 && !paint) {
    std::fputs("usage: QuilloOpenMemory FILE [--paint]\n", stderr);
    return 2;
  }
  DrawingPackageImport::Register(&VsdxImporter::OpenPackage);
  DGDocument document;
  unsigned parseFlags = 0;
  if (DocumentFiles::Open(document, UTF8ToWCS(argv[1]), parseFlags) != DocumentLoadResult::kLoaded) {
    std::fprintf(stderr, "QuilloOpenMemory: %s did not open\n", argv[1]);
    return 1;
  }
  if (paint) PaintFirstPage(document);
  return 0;
}
