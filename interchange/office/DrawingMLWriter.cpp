#include "interchange/office/DrawingMLWriter.h"

#include <cmath>

DrawingMLWriter::DrawingMLWriter(DGDocument* document, const DrawingMLFlavour& flavour, int emuPerPixel, int fontScale)
    : m_pDocument(document),
      m_flavour(flavour),
      m_nEmuPerPixel(emuPerPixel),
      m_nFontScale(fontScale),
      m_nLineEmuPerPixel(emuPerPixel) {}

double DrawingMLWriter::RoundHalfAway(double x) { return x < 0 ? std::ceil(x - 0.5) : std::floor(x + 0.5); }
