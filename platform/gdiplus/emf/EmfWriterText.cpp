// Text as EMF text records: each glyph run of the laid-out text in the
// font pango chose for it, with every character's advance, so that the
// text lands where it is drawn here whatever font the reader substitutes.
#include <pango/pango.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/core/LogFont.h"
#include "platform/core/Utf.h"
#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/drawing/CairoBridge.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/emf/EmfWriter.h"
#include "platform/gdiplus/emf/MetafileCommand.h"
#include "platform/gdiplus/text/PangoText.h"
#include "platform/gdiplus/text/TextLayout.h"

namespace Gdiplus {

using namespace Emf;

namespace {

constexpr size_t FaceNameLength = 32;

// One cluster of a run: the characters [start, end) of the layout's text
// drawn by glyphs starting at x.
struct Cluster {
  int start;
  int end;
  REAL x;
  REAL width;
};

std::vector<Cluster> ClustersOf(const PangoGlyphItem& run, REAL originX) {
  std::vector<Cluster> clusters;
  REAL x = originX;
  for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
    const int start = run.item->offset + run.glyphs->log_clusters[i];
    const REAL advance = FromPango(run.glyphs->glyphs[i].geometry.width);
    if (clusters.empty() || clusters.back().start != start) clusters.push_back({start, 0, x, 0});
    clusters.back().width += advance;
    x += advance;
  }
  // Each cluster ends where the next one in the text starts.
  std::map<int, int> ends;
  for (const Cluster& cluster : clusters) ends[cluster.start] = run.item->offset + run.item->length;
  for (auto it = ends.begin(); it != ends.end(); ++it) {
    const auto next = std::next(it);
    if (next != ends.end()) it->second = next->first;
  }
  for (Cluster& cluster : clusters) cluster.end = ends[cluster.start];
  return clusters;
}

// Little-endian UTF-16 of layout text; controls (tabs) become spaces,
// which readers show as such.
std::string Utf16(const char* text, int length) {
  std::wstring wide = Platform::Utf8ToWide(std::string_view(text, static_cast<size_t>(length)));
  for (wchar_t& c : wide)
    if (c < 0x20) c = L' ';
  return Platform::EncodeUtf16LE(wide);
}

}  // namespace

void EmfWriter::WriteText(const TextCommand& text, const RecordedState& state) {
  const SizeF box(std::max(text.layoutRect.Width, 0.0F), std::max(text.layoutRect.Height, 0.0F));
  const auto layout = TextLayout::Get(text.text, *text.font, text.emSize, *text.format, box);
  cairo_matrix_t toWorld = ToCairo(layout->ToBox());
  toWorld.x0 += text.layoutRect.X;
  toWorld.y0 += text.layoutRect.Y;
  const cairo_matrix_t layoutToDevice = Then(toWorld, state.worldToDevice);
  if (!UseTransform(layoutToDevice)) return;
  if (!text.format->HasFlag(StringFormatFlagsNoClip) && box.Width > 0 && box.Height > 0) {
    Region narrower(text.layoutRect);
    const Matrix toDevice = FromCairo(state.worldToDevice);
    narrower.Transform(&toDevice);
    UseClip(state.clip.get(), &narrower);
  } else {
    UseClip(state.clip.get(), nullptr);
  }
  UseTextColor(*text.brush);
  const char* utf8 = pango_layout_get_text(layout->Layout());
  layout->ForEachRun([&](const PangoGlyphItem& run, PointF origin) {
    const FontDescriptionPtr face(pango_font_describe(run.item->analysis.font));
    const char* family = pango_font_description_get_family(face.get());
    UseFont(family ? family : "", *text.font, text.emSize);
    const int32_t y = Logical(origin.Y);
    const std::vector<Cluster> clusters = ClustersOf(run, origin.X);
    const bool rightToLeft = (run.item->analysis.level & 1) != 0;
    std::string characters;
    std::vector<int32_t> advances;
    // Left-to-right runs go as one record; right-to-left ones a cluster a
    // record, so that no reader reorders them again.
    for (size_t i = 0; i < clusters.size(); ++i) {
      const Cluster& cluster = clusters[i];
      const std::string part = Utf16(utf8 + cluster.start, cluster.end - cluster.start);
      if (part.empty()) continue;
      characters += part;
      advances.resize(characters.size() / 2, 0);
      // Advances are whole logical units that add up along the run.
      advances.back() = Logical(cluster.x + cluster.width) - Logical(cluster.x);
      if (rightToLeft || i + 1 == clusters.size()) {
        const REAL startX = rightToLeft ? cluster.x : clusters.front().x;
        WriteTextRecord(Logical(startX), y, characters, advances);
        characters.clear();
        advances.clear();
      }
    }
  });
}

// Characters at their own positions: each stretch on one baseline goes as
// one record whose advances reach from character to character.
void EmfWriter::WriteGlyphs(const GlyphCommand& glyphs, const RecordedState& state) {
  cairo_matrix_t toDevice = state.worldToDevice;
  if (glyphs.matrix) toDevice = Then(ToCairo(*glyphs.matrix), state.worldToDevice);
  if (!UseTransform(toDevice)) return;
  UseClip(state.clip.get(), nullptr);
  UseTextColor(*glyphs.brush);
  UseFont(Platform::WideToUtf8(glyphs.font->FaceName()), *glyphs.font, glyphs.emSize);
  const std::wstring& text = glyphs.text;
  const std::vector<PointF>& at = glyphs.positions;
  for (size_t first = 0; first < text.size();) {
    size_t end = first + 1;
    while (end < text.size() && at[end].Y == at[first].Y) ++end;
    std::string characters;
    std::vector<int32_t> advances;
    for (size_t i = first; i < end; ++i) {
      characters += Platform::EncodeUtf16LE(std::wstring_view(text).substr(i, 1));
      advances.resize(characters.size() / 2, 0);
      if (i + 1 < end) advances.back() = Logical(at[i + 1].X) - Logical(at[i].X);
    }
    WriteTextRecord(Logical(at[first].X), Logical(at[first].Y), characters, advances);
    first = end;
  }
}

void EmfWriter::UseTextColor(const Brush& brush) {
  UseSetting(EMR_SETBKMODE, TRANSPARENT, m_backMode);
  const Color color = static_cast<const SolidBrush&>(brush).GetColorValue();
  UseSetting(EMR_SETTEXTCOLOR, static_cast<uint32_t>(color.GetR() | color.GetG() << 8 | color.GetB() << 16),
             m_textColor);
}

void EmfWriter::UseFont(const std::string& family, const Font& font, REAL emSize) {
  BYTE logFont[LogFontSize] = {};
  const auto put32 = [&](size_t at, int32_t value) {
    for (int i = 0; i < 4; ++i) logFont[at + i] = static_cast<BYTE>(static_cast<uint32_t>(value) >> (8 * i));
  };
  const INT style = font.GetStyle();
  put32(0, -std::max(1, Logical(emSize)));  // the em height
  put32(16, (style & FontStyleBold) ? FW_BOLD : FW_NORMAL);
  logFont[20] = (style & FontStyleItalic) ? 1 : 0;
  logFont[21] = (style & FontStyleUnderline) ? 1 : 0;
  logFont[22] = (style & FontStyleStrikeout) ? 1 : 0;
  logFont[23] = DEFAULT_CHARSET;
  logFont[26] = ANTIALIASED_QUALITY;
  const std::string face = Utf16(family.c_str(), static_cast<int>(family.size())).substr(0, 2 * (FaceNameLength - 1));
  std::memcpy(logFont + 28, face.data(), face.size());
  std::vector<uint32_t> words(LogFontSize / 4);
  std::memcpy(words.data(), logFont, LogFontSize);  // little-endian, as the file
  UseObject(EMR_EXTCREATEFONTINDIRECTW, words, FontObject);
}

void EmfWriter::WriteTextRecord(int32_t x, int32_t y, const std::string& utf16, const std::vector<int32_t>& advances) {
  const auto count = static_cast<uint32_t>(utf16.size() / 2);
  const uint32_t stringBytes = (2 * count + 3) / 4 * 4;
  const size_t start = Begin(EMR_EXTTEXTOUTW);
  PutRect(0, 0, -1, -1);  // bounds not computed
  Put(GM_ADVANCED);
  PutFloat(0);
  PutFloat(0);
  PutInt(x);
  PutInt(y);
  Put(count);
  Put(ExtTextOutFixedSize);
  Put(0);  // no options: no opaque box, no clipping rectangle
  PutRect(0, 0, -1, -1);
  Put(ExtTextOutFixedSize + stringBytes);
  PutBytes(utf16);
  m_out.Align4();
  for (int32_t advance : advances) PutInt(advance);
  End(start);
}

}  // namespace Gdiplus
