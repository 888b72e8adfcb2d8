// Loading, laying out and drawing shape texts from RTF against pango laying
// out and drawing the same plain strings directly, in one run: 10,000
// typical texts (one to three lines, two runs each), each read, laid out at
// a width of 150 pixels and drawn into a 2000 x 2000 bitmap. Neither side
// keeps anything between texts, so the ratio is what RTF, runs and
// paragraph formats cost over plain text on a cold page.
#include <benchmark/benchmark.h>
#include <pango/pangocairo.h>

#include <string>
#include <vector>

#include "platform/core/Utf.h"
#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/text/PangoText.h"
#include "platform/gdiplus/text/TextLayoutCache.h"
#include "platform/richtext/RichTextLayout.h"
#include "platform/richtext/RtfPlainText.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

namespace {

constexpr int kSide = 2000;
constexpr int kTexts = 10000;
constexpr double kWidth = 150;

struct Sample {
  std::string rtf;
  std::string plain;  // UTF-8, lines broken by line feeds
};

std::vector<Sample> Samples() {
  const char* words[] = {"Start", "Process", "Decision", "End", "Data", "Review", "Approve", "Send"};
  std::vector<Sample> samples;
  for (int i = 0; i < kTexts; ++i) {
    const std::string first = words[i % 8];
    const std::string second = std::string(words[(i / 8) % 8]) + " " + std::to_string(i);
    std::string rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}"
        "{\\colortbl ;\\red255\\green0\\blue0;}\\viewkind4\\uc1\\pard\\qc\\f0\\fs20\\b " +
        first + "\\b0\\cf1  " + second;
    std::string plain = first + " " + second;
    for (int line = 1; line <= i % 3; ++line) {
      rtf += "\\par " + std::string(words[(i + line) % 8]);
      plain += "\n" + std::string(words[(i + line) % 8]);
    }
    samples.push_back({rtf + "\\par\n}", plain});
  }
  return samples;
}

void Place(int i, double* x, double* y) {
  *x = (i % 13) * kWidth;
  *y = (i / 13) % 40 * 50;
}

void BM_RichTextLoadLayoutDraw(benchmark::State& state) {
  const std::vector<Sample> samples = Samples();
  Gdiplus::Bitmap bitmap(kSide, kSide);
  Gdiplus::Graphics graphics(&bitmap);
  RichText::RtfReader reader(RichText::DefaultCharFormat(), RichText::DefaultParaFormat());
  for (auto _ : state) {
    for (int i = 0; i < kTexts; ++i) {
      RichText::RichTextDocument document;
      reader.Read(samples[i].rtf, document);
      const RichText::RichTextLayout layout(document, kWidth);
      double x, y;
      Place(i, &x, &y);
      layout.Draw(graphics, Gdiplus::PointF(static_cast<Gdiplus::REAL>(x), static_cast<Gdiplus::REAL>(y)));
    }
  }
  state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(BM_RichTextLoadLayoutDraw)->Unit(benchmark::kMillisecond);

void BM_PangoPlainLayoutDraw(benchmark::State& state) {
  const std::vector<Sample> samples = Samples();
  const Gdiplus::CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide));
  const Gdiplus::CairoPtr cr(cairo_create(surface.get()));
  const Gdiplus::FontDescriptionPtr font(Gdiplus::NewFontDescription(L"Arial", 0, 10 * 96.0 / 72));
  for (auto _ : state) {
    for (int i = 0; i < kTexts; ++i) {
      const Gdiplus::PangoLayoutPtr layout(pango_layout_new(Gdiplus::TextLayoutCache::Context(false, true)));
      pango_layout_set_font_description(layout.get(), font.get());
      pango_layout_set_width(layout.get(), static_cast<int>(kWidth * PANGO_SCALE));
      pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
      pango_layout_set_text(layout.get(), samples[i].plain.data(), static_cast<int>(samples[i].plain.size()));
      double x, y;
      Place(i, &x, &y);
      cairo_move_to(cr.get(), x, y);
      pango_cairo_show_layout(cr.get(), layout.get());
    }
  }
  state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(BM_PangoPlainLayoutDraw)->Unit(benchmark::kMillisecond);

// Reading RTF into documents against reading the same characters as plain
// UTF-8 into them, paragraphs split at line feeds, in one run: 10,000 short
// texts as the program writes them (font and colour tables, a paragraph
// format and a few character changes per paragraph), each read the way the
// control takes a stream: a reader of its own, into the control's document.
// The ratio is what RTF costs over plain text on the way in.

struct StoredText {
  std::string rtf;
  std::string utf8;  // the same characters, paragraphs parted by line feeds
};

std::vector<StoredText> StoredTexts() {
  const wchar_t* words[] = {L"Start", L"Process", L"D\u00e9cision", L"End", L"Data", L"Review", L"Approve", L"Send"};
  std::vector<StoredText> texts;
  RichText::RichTextDocument document;
  CHARFORMAT2W bold = RichText::DefaultCharFormat();
  bold.dwEffects |= CFE_BOLD;
  bold.wWeight = FW_BOLD;
  CHARFORMAT2W red = RichText::DefaultCharFormat();
  red.dwEffects &= ~CFE_AUTOCOLOR;
  red.crTextColor = RGB(255, 0, 0);
  red.yHeight = 240;
  PARAFORMAT2 centred = RichText::DefaultParaFormat();
  centred.wAlignment = PFA_CENTER;
  for (int i = 0; i < kTexts; ++i) {
    std::wstring text = std::wstring(words[i % 8]) + L" " + words[(i / 8) % 8] + L" " + std::to_wstring(i);
    for (int line = 1; line <= i % 3; ++line) text += std::wstring(L"\n") + words[(i + line) % 8] + L" step";
    document.Reset(RichText::DefaultCharFormat(), centred);
    document.Replace(0, 0, text, RichText::DefaultCharFormat());
    const int firstSpace = static_cast<int>(text.find(L' '));
    document.SetCharFormat(0, firstSpace, bold);
    document.SetCharFormat(firstSpace + 1, static_cast<int>(text.find(L' ', firstSpace + 1)), red);
    texts.push_back({RichText::WriteRtf(document), Platform::WideToUtf8(text)});
  }
  return texts;
}

void BM_RichTextReadRtf(benchmark::State& state) {
  const std::vector<StoredText> texts = StoredTexts();
  const CHARFORMAT2W base = RichText::DefaultCharFormat();
  const PARAFORMAT2 basePara = RichText::DefaultParaFormat();
  RichText::RichTextDocument document;
  for (auto _ : state) {
    for (const StoredText& text : texts) {
      RichText::RtfReader(base, basePara).Read(text.rtf, document);
      benchmark::DoNotOptimize(document.Length());
    }
  }
  state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(BM_RichTextReadRtf)->Unit(benchmark::kMillisecond);

void BM_RichTextReadPlainUtf8(benchmark::State& state) {
  const std::vector<StoredText> texts = StoredTexts();
  const CHARFORMAT2W base = RichText::DefaultCharFormat();
  const PARAFORMAT2 basePara = RichText::DefaultParaFormat();
  RichText::RichTextDocument document;
  for (auto _ : state) {
    for (const StoredText& text : texts) {
      document.Reset(base, basePara);
      document.Replace(0, 0, Platform::Utf8ToWide(text.utf8), base);
      benchmark::DoNotOptimize(document.Length());
    }
  }
  state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(BM_RichTextReadPlainUtf8)->Unit(benchmark::kMillisecond);

// The RTF's text alone, by the reader of simple RTF that passes over its
// words without keeping any format: what taking the RTF apart costs
// before any document is built.
void BM_RichTextPlainTextOfRtf(benchmark::State& state) {
  const std::vector<StoredText> texts = StoredTexts();
  for (auto _ : state) {
    for (const StoredText& text : texts) benchmark::DoNotOptimize(RichText::PlainTextOfSimpleRtf(text.rtf));
  }
  state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(BM_RichTextPlainTextOfRtf)->Unit(benchmark::kMillisecond);

// The plain text alone, without a document: decoded and cut into its
// paragraphs' strings.
void BM_PlainUtf8Paragraphs(benchmark::State& state) {
  const std::vector<StoredText> texts = StoredTexts();
  for (auto _ : state) {
    for (const StoredText& text : texts) {
      const std::wstring wide = Platform::Utf8ToWide(text.utf8);
      std::vector<std::wstring> paragraphs;
      for (size_t start = 0;;) {
        const size_t end = wide.find(L'\n', start);
        paragraphs.emplace_back(wide, start, end == std::wstring::npos ? std::wstring::npos : end - start);
        if (end == std::wstring::npos) break;
        start = end + 1;
      }
      benchmark::DoNotOptimize(paragraphs.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(BM_PlainUtf8Paragraphs)->Unit(benchmark::kMillisecond);

}  // namespace
