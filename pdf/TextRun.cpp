/*
 * Measures and draws single runs of text, laying each out once per thread for a given face, style,
 * size and text. The constructor asks Lay, which looks the run up by a byte key and builds a Laid
 * on a miss; Laid takes its measures from pango and then tries to reduce the layout to plain
 * glyphs. The measures are read from that shared, constant object, and Show places its baseline on
 * the context before drawing it.
 */
#include "pdf/TextRun.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "pdf/RunGlyphs.h"
#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/text/FontSystem.h"
#include "platform/gdiplus/text/PangoText.h"
#include "platform/gdiplus/text/TextEnums.h"
#include "platform/gdiplus/text/TextLayoutCache.h"

namespace {

// Sizes beyond this are no text anyone reads; pango is not asked for them.
constexpr double kLargestSize = 100000;
// Runs kept per thread: the labels of a large document, at some 400 bytes
// a short run (about 13 MB when full). The cache starts again when full.
constexpr size_t kKeptRuns = 32768;

// Both ranges include their ends: U+4E2D counts, while kana such as U+3042 and the extension block
// from U+3400 do not.
bool IsIdeograph(wchar_t c) { return (c >= 0x4E00 && c <= 0x9FA5) || (c >= 0xF900 && c <= 0xFA2D); }

template <typename T>
void Append(std::string& key, const T& value) {
  key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The length of the face goes in ahead of its characters, so the key shows where the face ends and
// the text begins. The text comes last and needs no length.
std::string KeyOf(const std::wstring& face, int style, double size, const std::string& text) {
  std::string key;
  key.reserve(sizeof style + sizeof size + sizeof(size_t) + face.size() * sizeof(wchar_t) + text.size());
  Append(key, style);
  Append(key, size);
  Append(key, face.size());
  key.append(reinterpret_cast<const char*>(face.data()), face.size() * sizeof(wchar_t));
  key.append(text);
  return key;
}

}  // namespace

class TextRun::Laid {
 public:
  Laid(const std::wstring& face, int style, double size, const std::string& text)
      : m_layout(pango_layout_new(Gdiplus::TextLayoutCache::Context(false, true))) {
    const Gdiplus::FontDescriptionPtr font =
        Gdiplus::NewFontDescription(face, style, size > 0 && size < kLargestSize ? size : 1);
    pango_layout_set_font_description(m_layout.get(), font.get());
    // Line breaks in the text then start no new line, which keeps the run to the one line
    // RunGlyphs::Of accepts.
    pango_layout_set_single_paragraph_mode(m_layout.get(), TRUE);
    pango_layout_set_text(m_layout.get(), text.data(), static_cast<int>(text.size()));
    PangoRectangle ink, logical;
    pango_layout_get_extents(m_layout.get(), &ink, &logical);
    width = Gdiplus::FromPango(logical.width);
    height = Gdiplus::FromPango(logical.height);
    // The union of ink and line box: a slanted glyph may reach outside the line, and spaces take
    // up line without ink.
    covered = {Gdiplus::FromPango(std::min(ink.x, logical.x)), Gdiplus::FromPango(std::min(ink.y, logical.y)),
               Gdiplus::FromPango(std::max(ink.x + ink.width, logical.x + logical.width)),
               Gdiplus::FromPango(std::max(ink.y + ink.height, logical.y + logical.height))};
    ascent = Gdiplus::FromPango(pango_layout_get_baseline(m_layout.get()));
    showsEveryCharacter = pango_layout_get_unknown_glyphs_count(m_layout.get()) == 0;
    // Comes after all measuring, since the layout may be released right below. From then on either
    // the glyphs or the layout is held, and Show relies on that.
    m_glyphs = RunGlyphs::Of(m_layout.get());
    // The layout is kept only where pango must draw the run.
    if (m_glyphs) m_layout.reset();
  }

  // Draws the run with the start of its baseline at the origin.
  void Show(cairo_t* cr) const {
    if (m_glyphs) {
      m_glyphs->Show(cr);
      return;
    }
    // Pango draws from the top left of the layout, so starting one ascent higher puts the baseline
    // at the origin, as with the glyphs.
    cairo_move_to(cr, 0, -ascent);
    pango_cairo_show_layout(cr, m_layout.get());
  }

  double width = 0;
  double ascent = 0;
  double height = 0;
  TextRun::Covered covered{};
  bool showsEveryCharacter = true;

 private:
  Gdiplus::PangoLayoutPtr m_layout;
  std::optional<RunGlyphs> m_glyphs;
};

namespace {

struct KeptRuns {
  std::unordered_map<std::string, std::shared_ptr<const TextRun::Laid>> runs;
  unsigned generation = 0;
};

thread_local KeptRuns t_kept;

}  // namespace

std::shared_ptr<const TextRun::Laid> TextRun::Lay(const std::wstring& face, int style, double size,
                                                  const std::string& text) {
  KeptRuns& kept = t_kept;
  // Runs laid out on an older font configuration go.
  const unsigned generation = Gdiplus::FontSystem::Instance().Generation();
  // Clearing drops only the cache's share of each run; a TextRun still holding one keeps it alive
  // and draws it as before.
  if (generation != kept.generation || kept.runs.size() >= kKeptRuns) {
    kept.runs.clear();
    kept.generation = generation;
  }
  std::string key = KeyOf(face, style, size, text);
  if (const auto found = kept.runs.find(key); found != kept.runs.end()) return found->second;
  auto laid = std::make_shared<const Laid>(face, style, size, text);
  kept.runs.emplace(std::move(key), laid);
  return laid;
}

std::wstring TextRun::FaceFor(const std::wstring& face, const std::wstring& text) {
  if (face != L"Arial" && face != L"System") return face;
  for (const wchar_t c : text)
    if (IsIdeograph(c)) return L"宋体";
  return face;
}

// Bold and italic are separate bits, so both together give one style value that also tells the
// kept runs apart.
TextRun::TextRun(const std::wstring& face, bool bold, bool italic, double size, const std::string& text)
    : m_laid(Lay(face, (bold ? Gdiplus::FontStyleBold : 0) | (italic ? Gdiplus::FontStyleItalic : 0), size, text)) {}

double TextRun::Width() const { return m_laid->width; }
double TextRun::Ascent() const { return m_laid->ascent; }
double TextRun::Height() const { return m_laid->height; }
TextRun::Covered TextRun::CoveredBox() const { return m_laid->covered; }
bool TextRun::ShowsEveryCharacter() const { return m_laid->showsEveryCharacter; }

void TextRun::Show(cairo_t* cr, double x, double y, double factor) const {
  cairo_save(cr);
  // Moving to the baseline before scaling keeps the baseline fixed: with y 100, ascent 10 and
  // factor 0.5 it stays at 110, while the top of the line comes to 105 rather than 100.
  cairo_translate(cr, x, y + m_laid->ascent);
  cairo_scale(cr, factor, factor);
  m_laid->Show(cr);
  cairo_restore(cr);
}
