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
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/PangoText.h"
#include "platform/gdiplus/TextLayoutCache.h"
#include "platform/richtext/RichTextLayout.h"
#include "platform/richtext/RtfReader.h"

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
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}"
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
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
  cairo_t* cr = cairo_create(surface);
  PangoFontDescription* font = Gdiplus::NewFontDescription(L"Arial", 0, 10 * 96.0 / 72);
  for (auto _ : state) {
    for (int i = 0; i < kTexts; ++i) {
      PangoLayout* layout = pango_layout_new(Gdiplus::TextLayoutCache::Context(false, true));
      pango_layout_set_font_description(layout, font);
      pango_layout_set_width(layout, static_cast<int>(kWidth * PANGO_SCALE));
      pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
      pango_layout_set_text(layout, samples[i].plain.data(), static_cast<int>(samples[i].plain.size()));
      double x, y;
      Place(i, &x, &y);
      cairo_move_to(cr, x, y);
      pango_cairo_show_layout(cr, layout);
      g_object_unref(layout);
    }
  }
  pango_font_description_free(font);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(BM_PangoPlainLayoutDraw)->Unit(benchmark::kMillisecond);

}  // namespace
