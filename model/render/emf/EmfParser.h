#pragma once
// The metafile player's entry points: enhanced metafiles (and Windows
// metafiles, converted first) replayed record by record onto a graphics
// object, so that they look the same on every surface.
//
// There is one player object for the process; a run resets it at its
// start and end, so it keeps nothing between runs. Runs do not nest: a
// run asked for while another is playing returns 0 at once.
#include <vector>

#include "model/render/emf/EmfBody.h"
#include "platform/gdiplus/emf/Metafile.h"

namespace Emf {

class EmfParser {
 public:
  // Converts the source into a recording metafile: the source's frame
  // lands on (0, 0, width, height) of the target. Returns 1 when the
  // records were played (also when all were ignored), 0 otherwise. A null
  // target plays against a graphics object that draws nothing. The
  // four-argument form is for rich-text output, which is centred by its
  // window extent.
  static unsigned ToEmfPlus(const Gdiplus::Metafile* source, Gdiplus::Metafile* target, Gdiplus::TextRenderingHint hint,
                            Gdiplus::SmoothingMode smoothing);
  static unsigned ToEmfPlus(const Gdiplus::Metafile* source, Gdiplus::Metafile* target);
  // Plays the metafile onto the graphics with its frame on the rectangle
  // (rounded to whole units); the graphics' state is kept.
  static unsigned PlayEmf(Gdiplus::Graphics* graphics, const Gdiplus::Metafile* metafile, const Gdiplus::RectF& rect);
  // The EMF bytes of a Windows metafile (placeable or plain); empty when
  // the bytes are not one.
  static std::vector<Gdiplus::BYTE> ConvertWMFtoEMF(size_t size, const Gdiplus::BYTE* bits);

  static EmfBody m_metaBody;

 private:
  static unsigned Run(Gdiplus::Graphics* graphics, const Gdiplus::Metafile& source, const Gdiplus::RectF& playBox,
                      bool textMode);
};

}  // namespace Emf
