/*
 * Carries a save from the page list to the finished file. Page sizes are checked first, then a
 * cairo surface that writes into m_output is opened, the pages are drawn through m_context, and
 * Finish closes both and hands the bytes to ReplaceTarget. Drawing is possible only between
 * BeginSurface or BeginPicture and Finish. Picture PDFs go through PicturePdf instead and join the
 * common path at ReplaceTarget. A PNG is drawn on an image surface and encoded in Finish.
 */
#include "pdf/Folioprint.h"

#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <cairo-svg.h>

#include <cmath>
#include <filesystem>
#include <system_error>

#include "model/core/DGObjectType.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/render/DGView.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "pdf/LinkAnnotations.h"
#include "pdf/PageSizing.h"
#include "pdf/PicturePdf.h"
#include "platform/core/Files.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

namespace {

// Cairo calls this whenever it has bytes to deliver, also while a surface is being finished. The
// closure is the exporter's m_output, which must therefore stay in place until the surface is
// gone.
cairo_status_t AppendOutput(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// The item the view's active tool holds; null without a view or tool.
DGItem* SelectedItem(DGPage& page) {
  DGView* view = page.GetDGView();
  DGToolSet* tools = view ? view->GetToolSet() : nullptr;
  DGTool* tool = tools ? tools->GetActiveTool() : nullptr;
  return tool ? tool->GetActiveObj() : nullptr;
}

// Null entries are dropped, so a position in this list can differ from the page's index in the
// document.
std::vector<DGPage*> PagesOf(const DGDocument& document) {
  std::vector<DGPage*> pages;
  for (DGPage* page : document.GetPages())
    if (page) pages.push_back(page);
  return pages;
}

}  // namespace

Folioprint::Folioprint(DGDocument* document) : m_document(document) {}

Folioprint::~Folioprint() = default;

// The result borrows the path's arrays: it is valid only while the path lives and is not changed.
Folioprint::PathPoints Folioprint::PointsOf(const Gdiplus::GraphicsPath& path) {
  return {path.PathPoints().data(), path.PathTypes().data(), path.GetPointCount()};
}

bool Folioprint::BeginSurface(Output output, Gdiplus::SizeF firstPage, int eps) {
  m_output.clear();
  switch (output) {
    case Output::kPdf:
      m_surface.reset(cairo_pdf_surface_create_for_stream(AppendOutput, &m_output, firstPage.Width, firstPage.Height));
      break;
    case Output::kPostScript:
      m_surface.reset(cairo_ps_surface_create_for_stream(AppendOutput, &m_output, firstPage.Width, firstPage.Height));
      // Cairo wants the EPS setting before anything is drawn on the page.
      cairo_ps_surface_set_eps(m_surface.get(), eps != 0);
      break;
    case Output::kSvg:
      m_surface.reset(cairo_svg_surface_create_for_stream(AppendOutput, &m_output, firstPage.Width, firstPage.Height));
      break;
  }
  // Cairo returns an error object rather than null when it cannot create a surface, so the status
  // is what tells.
  if (cairo_surface_status(m_surface.get()) != CAIRO_STATUS_SUCCESS) return false;
  m_context.reset(cairo_create(m_surface.get()));
  return cairo_status(m_context.get()) == CAIRO_STATUS_SUCCESS;
}

bool Folioprint::BeginPicture(int width, int height) {
  m_output.clear();
  // A new image surface starts fully transparent, so areas without items stay transparent in the
  // PNG.
  m_surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  if (cairo_surface_status(m_surface.get()) != CAIRO_STATUS_SUCCESS) return false;
  m_context.reset(cairo_create(m_surface.get()));
  return cairo_status(m_context.get()) == CAIRO_STATUS_SUCCESS;
}

// An SVG surface is left alone, as it keeps the size it was created with.
void Folioprint::SetPageSize(Output output, Gdiplus::SizeF points) {
  if (output == Output::kPostScript)
    cairo_ps_surface_set_size(m_surface.get(), points.Width, points.Height);
  else if (output != Output::kSvg)
    cairo_pdf_surface_set_size(m_surface.get(), points.Width, points.Height);
}

// All or nothing: one null page or unusable size voids the whole list, so the result has exactly
// one size per page, in the same order.
std::optional<Folioprint::PageSizes> Folioprint::PageSizesOf(const std::vector<DGPage*>& pages, bool fitted) {
  PageSizes sizes;
  for (DGPage* page : pages) {
    const auto geometry = page ? PageSizing::GeometryOf(*page) : std::nullopt;
    if (!geometry) return std::nullopt;
    const auto points = PageSizing::PointsOf(geometry->paper, fitted ? PageSizing::FitFactor(geometry->paper) : 1.0f);
    if (!points) return std::nullopt;
    sizes.push_back(*points);
  }
  return sizes;
}

bool Folioprint::HasPages(const std::vector<DGPage*>& pages) {
  if (pages.empty()) m_failure = Failure::kNoPages;
  return !pages.empty();
}

bool Folioprint::SavePages(Output output, const char* path, int eps, const std::vector<DGPage*>& pages) {
  if (!path) return false;
  if (!HasPages(pages)) return false;
  // Every size is known good before the first page is drawn. PostScript
  // and SVG pages keep the whole paper; only PDF pages shrink.
  const auto sizes = PageSizesOf(pages, output == Output::kPdf);
  if (!sizes) return false;
  // The surface starts at the first page's size: setting a size once the
  // first page has begun loses its link annotations.
  if (!BeginSurface(output, sizes->front(), eps)) return false;
  cairo_t* cr = m_context.get();
  for (size_t i = 0; i < pages.size(); ++i) {
    // The first page already got its size when the surface was created.
    if (i > 0) SetPageSize(output, (*sizes)[i]);
    ExportPage(pages[i]);
    if (i == 0) LinkAnnotations::BeginDocument(cr);
    // The number comes from the document and not from i: when the active page is the third one and
    // is saved alone, i is 0 but the number is 3.
    m_links.Write(cr, m_document->GetPageIndex(pages[i]) + 1);
    cairo_show_page(cr);
  }
  LinkAnnotations::EndDocument(cr);
  return Finish(path);
}

bool Folioprint::SavePicturePages(const char* path, const std::vector<DGPage*>& pages) {
  if (!path) return false;
  if (!HasPages(pages)) return false;
  const auto sizes = PageSizesOf(pages, true);
  if (!sizes) return false;
  PicturePdf pdf(static_cast<int>(pages.size()));
  for (size_t i = 0; i < pages.size(); ++i) {
    pdf.BeginPage((*sizes)[i]);
    // Leaving here skips ReplaceTarget, so an existing file stays as it was.
    if (!ExportPageImg(pages[i], pdf)) return false;
    pdf.EndPage(m_links);
  }
  std::optional<std::string> output = pdf.Finish();
  if (output) m_output = std::move(*output);
  return ReplaceTarget(path, output.has_value());
}

// The order matters. The context is checked and released first; a PNG is encoded next, since a
// finished surface can no longer be read. Finishing makes the PDF, PostScript and SVG surfaces
// write their remaining bytes, so the last status check and the use of m_output must come after
// it.
bool Folioprint::Finish(const char* path) {
  bool written = cairo_status(m_context.get()) == CAIRO_STATUS_SUCCESS;
  m_context.reset();
  if (written && cairo_surface_get_type(m_surface.get()) == CAIRO_SURFACE_TYPE_IMAGE)
    written = cairo_surface_write_to_png_stream(m_surface.get(), AppendOutput, &m_output) == CAIRO_STATUS_SUCCESS;
  cairo_surface_finish(m_surface.get());
  written = written && cairo_surface_status(m_surface.get()) == CAIRO_STATUS_SUCCESS;
  m_surface.reset();
  return ReplaceTarget(path, written);
}

bool Folioprint::ReplaceTarget(const char* path, bool written) {
  // The bytes are moved out and m_output is reset whether or not the save worked, so nothing is
  // carried over into another save.
  std::string output = std::move(m_output);
  m_output = std::string();
  std::error_code error;  // the result says it; the caller reports the failure
  // When written is false the file call is never reached and the target is not touched.
  return written && Platform::ReplaceFileContent(std::filesystem::path(path), output, error);
}

bool Folioprint::SaveDocumentToPDF(const char* path) {
  if (!m_document) return false;
  return SavePages(Output::kPdf, path, 0, PagesOf(*m_document));
}

bool Folioprint::SaveDocumentToPDFImg(const char* path) {
  if (!m_document) return false;
  return SavePicturePages(path, PagesOf(*m_document));
}

bool Folioprint::SaveDocumentToPS(const char* path, int eps, bool activePageOnly) {
  if (!m_document) return false;
  if (!activePageOnly) return SavePages(Output::kPostScript, path, eps, PagesOf(*m_document));
  DGPage* page = m_document->GetActivePage();
  return page && SavePages(Output::kPostScript, path, eps, {page});
}

bool Folioprint::SaveDocumentToSVG(const char* path) {
  if (!m_document) return false;
  DGPage* page = m_document->GetActivePage();
  return page && SavePages(Output::kSvg, path, 0, {page});
}

bool Folioprint::SaveToPNG(const char* path, int kind, float scale) {
  if (!m_document || !path) return false;
  DGPage* page = m_document->GetActivePage();
  if (!page) return false;
  Gdiplus::RectF area;
  switch (kind) {
    case 1: {
      DGItem* selection = SelectedItem(*page);
      // A selected clip object is refused, as is an empty selection.
      if (!selection || selection->GetObjectType() == eObjClip) return false;
      area = selection->GetOutline2(DGItem::kOutlinePainted);
      break;
    }
    case 2:
      area = page->GetOutline2(DGItem::kOutlinePainted);
      break;
    case 3:
      area = Gdiplus::RectF(0, 0, page->GetWidth(), page->GetHeight());
      break;
    case 4:
      return true;
    default:
      return false;
  }
  // Part pixels are cut off: 120.7 units at scale 2 give 241 pixels, while 0.4 units give 0 and
  // fail the check below.
  const double width = std::trunc(static_cast<double>(area.Width) * scale);
  const double height = std::trunc(static_cast<double>(area.Height) * scale);
  // Written as a negated "all hold" so that NaN, for which every comparison is false, is refused
  // too. It also keeps the casts to int in range.
  if (!(width >= 1 && height >= 1 && width <= PageSizing::kLargestPngSide && height <= PageSizing::kLargestPngSide))
    return false;
  if (!std::isfinite(area.X) || !std::isfinite(area.Y)) return false;
  m_scale = scale;
  if (!BeginPicture(static_cast<int>(width), static_cast<int>(height))) return false;
  // The selection's top left is the picture's origin, below whatever
  // matrix the writers set.
  if (kind == 1) cairo_surface_set_device_offset(m_surface.get(), -area.X * scale, -area.Y * scale);
  ExportPage2(page, kind);
  return Finish(path);
}
