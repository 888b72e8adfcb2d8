/*
 * Replays a metafile's records onto a Graphics, which may itself be recording another metafile.
 * The public entry points set up the target and the play box, and Run fetches the bytes, converts
 * WMF to EMF and feeds each record to one shared EmfBody. Because that body is shared, a second
 * run is refused while one is in progress.
 */
#include "model/render/emf/EmfParser.h"

#include <cmath>

#include "model/render/emf/WmfConverter.h"
#include "platform/gdiplus/emf/EmfRecords.h"

namespace Emf {

using namespace Gdiplus;

EmfBody EmfParser::m_metaBody;

namespace {

// True while Run uses m_metaBody. The entry points test it first, so a metafile drawn in the
// course of a replay cannot reset the body in use.
bool s_playing = false;

// Marks the player busy for the length of a run.
class RunGuard {
 public:
  RunGuard() { s_playing = true; }
  // Clears the flag on every way out of Run, early returns and exceptions included.
  ~RunGuard() { s_playing = false; }
  RunGuard(const RunGuard&) = delete;
  RunGuard& operator=(const RunGuard&) = delete;
};

REAL RoundHalfAway(REAL value) { return std::round(value); }

// How the drawing layer draws a metafile made from EMF or WMF bytes.
Status PlayBytes(Graphics& graphics, const Metafile& metafile, const RectF& frame) {
  // Tested here too, because PlayEmf returns 0 both when busy and when nothing was played.
  if (s_playing) return ObjectBusy;
  return EmfParser::PlayEmf(&graphics, &metafile, frame) ? Ok : GenericError;
}

// Registers the player during static initialisation; the comma expression only supplies a value to
// initialise the constant.
const bool s_playerInstalled = (Metafile::SetBytesPlayer(&PlayBytes), true);

}  // namespace

unsigned EmfParser::ToEmfPlus(const Metafile* source, Metafile* target, TextRenderingHint hint,
                              SmoothingMode smoothing) {
  if (source == nullptr || s_playing) return 0;
  Graphics graphics(static_cast<Image*>(target));
  graphics.SetTextRenderingHint(hint);
  graphics.SetSmoothingMode(smoothing);
  const RectF box(0, 0, REAL(source->GetWidth()), REAL(source->GetHeight()));
  return Run(&graphics, *source, box, true);
}

unsigned EmfParser::ToEmfPlus(const Metafile* source, Metafile* target) {
  if (source == nullptr || s_playing) return 0;
  Graphics graphics(static_cast<Image*>(target));
  graphics.SetSmoothingMode(SmoothingModeHighQuality);
  const RectF box(0, 0, REAL(source->GetWidth()), REAL(source->GetHeight()));
  return Run(&graphics, *source, box, false);
}

unsigned EmfParser::PlayEmf(Graphics* graphics, const Metafile* metafile, const RectF& rect) {
  if (graphics == nullptr || metafile == nullptr || s_playing) return 0;
  const REAL left = RoundHalfAway(rect.X), top = RoundHalfAway(rect.Y);
  // Rounds the edges, not the size, so boxes that share an edge still meet: X 0.4 and width 10.2
  // give 0 to 11.
  const RectF box(left, top, RoundHalfAway(rect.X + rect.Width) - left, RoundHalfAway(rect.Y + rect.Height) - top);
  const GraphicsState saved = graphics->Save();
  graphics->SetSmoothingMode(SmoothingModeHighQuality);
  const unsigned played = Run(graphics, *metafile, box, false);
  graphics->Restore(saved);
  return played;
}

std::vector<BYTE> EmfParser::ConvertWMFtoEMF(size_t size, const BYTE* bits) {
  if (bits == nullptr) return {};
  return WmfConverter(std::span<const BYTE>(bits, size)).Convert();
}

unsigned EmfParser::Run(Graphics* graphics, const Metafile& source, const RectF& playBox, bool textMode) {
  RunGuard guard;
  std::vector<BYTE> bytes;
  if (source.GetBytes(&bytes) != Ok) return 0;
  MetafileHeader header;
  source.GetMetafileHeader(&header);
  if (header.IsWmf()) {
    bytes = ConvertWMFtoEMF(bytes.size(), bytes.data());
    // The header must be read again, since the frame below has to describe the converted bytes.
    header = ReadMetafileHeader(bytes.data(), bytes.size());
  } else if (!header.IsEmfOrEmfPlus()) {
    return 0;
  }
  m_metaBody.Init();
  const RectF frame(REAL(header.X), REAL(header.Y), REAL(header.Width), REAL(header.Height));
  m_metaBody.Begin(graphics, textMode, frame, playBox);
  EmfRecordWalk walk(bytes.data(), bytes.size());
  EmfRecord record;
  while (walk.Next(&record)) {
    m_metaBody.DrawEmf(record);
    // The end record is still passed to the body; whatever follows it is ignored.
    if (record.Type() == EMR_EOF) break;
  }
  // Taken before the body is initialised again for the next run.
  const unsigned played = m_metaBody.Played();
  m_metaBody.Init();
  return played;
}

}  // namespace Emf
