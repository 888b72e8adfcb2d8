/*
 * Lays out RTF in one hidden rich-edit control to measure and draw it. CreateTextServices has to
 * run before SetText for the text to reach the control, since text set earlier is just kept for
 * GetText. A draw, and a measure at a given width, first copy paragraph fields from the attached
 * editor into the control's defaults. Sizes are cached by width until the text or those defaults
 * change.
 */
#include "model/text/edit/TextFormattedDraw.h"

#include <cmath>
#include <cwchar>

#include "model/document/settings/Config.h"
#include "model/text/edit/TextRichEdit.h"
#include "platform/richtext/RtfWriter.h"

// The hidden control that lays the text out, telling the host what size
// its content asks for when asked (once per measure or draw, not on every
// change).
class TextFormattedDraw::Services : public CRichEditCtrl {
 public:
  explicit Services(TextFormattedDraw& host) : m_host(host) {}

 protected:
  void OnRequestResize(const CRect& requested) override { m_host.OnResizeRequest(requested); }

 private:
  TextFormattedDraw& m_host;
};

namespace {

constexpr uint32_t kEditorParaMask =
    PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET | PFM_NUMBERING | PFM_NUMBERINGSTYLE | PFM_NUMBERINGSTART;

// The stream callback: the cookie points to the string and the offset read so far, and 0 means
// success. With 10000 bytes and a buffer of 4096 the calls deliver 4096, 4096 and 1808 bytes, then
// 0, which ends the stream.
uint32_t ReadBuffer(uintptr_t cookie, unsigned char* buffer, long count, long* done) {
  auto* source = reinterpret_cast<std::pair<const std::string*, size_t>*>(cookie);
  const std::string& bytes = *source->first;
  *done = static_cast<long>(std::min(static_cast<size_t>(count), bytes.size() - source->second));
  bytes.copy(reinterpret_cast<char*>(buffer), static_cast<size_t>(*done), source->second);
  source->second += static_cast<size_t>(*done);
  return 0;
}

}  // namespace

TextFormattedDraw& TextFormattedDraw::Instance() {
  static TextFormattedDraw instance;
  return instance;
}

TextFormattedDraw::TextFormattedDraw() {
  // The system font of a 96-DPI screen: 12 points of the library's font.
  m_defaultChar.dwMask = 0xFC08003F;
  m_defaultChar.dwEffects = CFE_AUTOBACKCOLOR;
  m_defaultChar.yHeight = 240;
  m_defaultChar.wWeight = FW_NORMAL;
  m_defaultChar.bCharSet = DEFAULT_CHARSET;
  // The name is read once, at construction, so a default font chosen later does not change this
  // object's format.
  const std::wstring face = GetDefaultFontName().empty() ? L"Arial" : GetDefaultFontName();
  std::wcsncpy(m_defaultChar.szFaceName, face.c_str(), LF_FACESIZE - 1);
  m_defaultPara.dwMask = 0x8001003F;
  m_defaultPara.wAlignment = PFA_LEFT;
  m_defaultPara.cTabCount = 1;
  m_defaultPara.rgxTabs[0] = 720;
}

// Defaulted here, where Services is a complete type, as the unique_ptr needs to delete it.
TextFormattedDraw::~TextFormattedDraw() = default;

HRESULT TextFormattedDraw::CreateTextServices() {
  // A repeated call keeps the control and the text it holds.
  if (m_services) return S_OK;
  m_services = std::make_unique<Services>(*this);
  m_services->SetDefaultCharFormat(m_defaultChar);
  m_services->SetDefaultParaFormat(m_defaultPara);
  return S_OK;
}

HRESULT TextFormattedDraw::SetText(const std::wstring& text) {
  m_text = text;
  m_measures.clear();
  if (!m_services) return S_FALSE;
  // Characters beyond ASCII go to the reader as \u words, so none is lost.
  const std::string bytes = RichText::AsciiRtf(text);
  // The control pulls the bytes during StreamIn, so these locals need to live just until it
  // returns.
  std::pair<const std::string*, size_t> source{&bytes, 0};
  EDITSTREAM stream{reinterpret_cast<uintptr_t>(&source), 0, ReadBuffer};
  m_services->StreamIn(SF_RTF | SF_UNICODE, stream);
  return S_OK;
}

HRESULT TextFormattedDraw::GetText(std::wstring* text) {
  *text = m_text;
  return S_OK;
}

// Callers check m_services first, as a changed format is passed straight to it.
void TextFormattedDraw::TakeEditorParaFormat(uint32_t mask) {
  if (!m_editor) return;
  PARAFORMAT2 format;
  format.dwMask = mask;
  // Fields the editor does not report, because they vary over its selection, drop out of the mask
  // and leave the defaults as they were.
  format.dwMask = mask & m_editor->GetParaFormat(format);
  const PARAFORMAT2 previous = m_defaultPara;
  RichText::ApplyParaFormat(m_defaultPara, format);
  // When nothing differs, the cached sizes still hold and the control is not made to lay out
  // again.
  if (RichText::ParaFormatDifference(previous, m_defaultPara) == 0) return;
  m_measures.clear();
  m_services->SetDefaultParaFormat(format);
}

void TextFormattedDraw::LayOutAt(int width) {
  m_services->MoveWindow(0, 0, width, 0);
  // A target width of 0 wraps at the window width just set, and 1 turns wrapping off, so a width
  // of 0 or less gives unwrapped lines.
  m_services->SetTargetDevice(nullptr, width > 0 ? 0 : 1);
  // Only an attached editor's client follows the requests.
  if (m_editor) m_services->RequestResize();
}

std::pair<int, int> TextFormattedDraw::Measure(int width) {
  const auto known = m_measures.find(width);
  if (known != m_measures.end()) return known->second;
  LayOutAt(width);
  const RichText::RichTextLayout& layout = m_services->Layout();
  // The width is rounded up so that the last fraction of a pixel still fits, the height to the
  // nearest pixel: 100.2 by 40.5 becomes 101 by 41.
  const std::pair<int, int> size{static_cast<int>(std::ceil(layout.Width())), static_cast<int>(layout.Height() + 0.5)};
  m_measures.emplace(width, size);
  return size;
}

HRESULT TextFormattedDraw::GetNaturalSize(int* width, int* height) {
  if (!m_services) return S_FALSE;
  const auto [w, h] = Measure(0);
  *width = w;
  *height = h;
  return S_OK;
}

HRESULT TextFormattedDraw::GetNaturalSizeForWidth(int width, int* height) {
  if (!m_services) return S_FALSE;
  // This comes before Measure because it may empty the cache that Measure looks in.
  TakeEditorParaFormat(kEditorParaMask);
  *height = Measure(width).second;
  return S_OK;
}

void TextFormattedDraw::LayOutToDraw(int width) { LaidOutToDraw(width); }

std::shared_ptr<const RichText::RichTextLayout> TextFormattedDraw::LaidOutToDraw(int width) {
  if (!m_services) return nullptr;
  TakeEditorParaFormat(PFM_ALL2);
  LayOutAt(width);
  return m_services->SharedLayout();
}

HRESULT TextFormattedDraw::Draw(Gdiplus::Graphics& graphics, const CRect* bounds) {
  if (!m_services || bounds == nullptr) return S_FALSE;
  // The control may still be at the width of the last measure, so it is laid out again for the
  // rectangle. An empty rectangle of width 0 therefore draws unwrapped lines.
  LayOutToDraw(bounds->Width());
  m_services->Draw(
      graphics,
      Gdiplus::RectF(static_cast<Gdiplus::REAL>(bounds->left), static_cast<Gdiplus::REAL>(bounds->top),
                     static_cast<Gdiplus::REAL>(bounds->Width()), static_cast<Gdiplus::REAL>(bounds->Height())));
  return S_OK;
}

// The request is taken as starting at 0, so its right and bottom serve as width and height: a
// client top of 10 and a requested bottom of 50 give a client bottom of 60.
void TextFormattedDraw::OnResizeRequest(const CRect& requested) {
  m_requested = requested;
  if (!m_editor) return;
  // Screen drawing counts down the page: the client grows downwards.
  m_client.bottom = m_client.top + requested.bottom;
  m_client.right = m_client.left + requested.right;
}
