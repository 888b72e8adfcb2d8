#pragma once
// The document's pages written through cairo: every page as a vector PDF
// with clickable link areas, every page as a PDF of page pictures (the
// pictures rendered by cairo, the file written by PicturePdf), the active
// page or every page as PostScript or EPS, the active page as SVG, and the
// active page, its second layer or its selected items as a PNG picture.
// One exporter serves one save call: construct it with the document, call
// one save operation, destroy it.
//
// Every save writes its output in memory and replaces the target only when
// it finished without an error, so a failed save reports false and
// leaves no partial file and an existing file as it was.
#include <cairo.h>

#include <optional>
#include <string>
#include <vector>

#include "model/gantt/GanttLayout.h"
#include "pdf/LinkAnnotations.h"
#include "pdf/PageSizing.h"
#include "pdf/TextRun.h"
#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/drawing/Color.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGDocument;
class DGGantt;
class DGGanttTask;
class DGGroup;
class DGItem;
class DGPage;
class DGShape;
class DGTable;
class DGText;
class DGTextCell;
struct DGHyperLink;
struct DGTextR;
class LineFormat;
class Paint;
class PicturePdf;
class TextFormat;

namespace Gdiplus {
class GraphicsPath;
}

class Folioprint {
 public:
  explicit Folioprint(DGDocument* document);
  ~Folioprint();
  // Two exporters would own one cairo context and surface.
  Folioprint(const Folioprint&) = delete;
  Folioprint& operator=(const Folioprint&) = delete;

  // Why the latest save failed, where it has a reason of its own to tell.
  enum class Failure {
    kNone,
    // The document has no pages to write.
    kNoPages,
    // A page needs more pictures than a picture PDF takes.
    kPageTooLarge,
  };

  // Paths are UTF-8 file names. Each returns false without a document,
  // for a document without pages, for a page size no surface can take, and
  // when cairo or the file reported an error.
  [[nodiscard]] bool SaveDocumentToPDF(const char* path);
  [[nodiscard]] bool SaveDocumentToPDFImg(const char* path);
  // EPS when eps is not 0; the active page only, or every page.
  [[nodiscard]] bool SaveDocumentToPS(const char* path, int eps, bool activePageOnly);
  [[nodiscard]] bool SaveDocumentToSVG(const char* path);
  // Kind 1 the selected items (moved so that the selection's top left is
  // the picture's origin), 2 the second layer's items, 3 every item of the
  // page, at scale pixels per page unit on a transparent picture; kind 4
  // writes nothing and succeeds; other kinds, and pictures above 30000
  // pixels a side, fail.
  [[nodiscard]] bool SaveToPNG(const char* path, int kind, float scale);
  Failure GetFailure() const { return m_failure; }
  // The first shape drawn whose text holds a character that no installed
  // font has (drawn as a box); null while every character showed.
  const DGItem* GetShapeWithUnshownCharacters() const { return m_shapeWithUnshownCharacters; }

  // The string in the format, centred in the rectangle, in the current
  // user space of the save in progress.
  void ExportString(const std::string& text, const TextFormat* format, const Gdiplus::RectF& rect);

  // Output units per page unit: points, or pixels for PNG.
  float GetScale() const { return m_scale; }

  // The points of a path handed to AddPath, ExportLine and ExportPaint.
  struct PathPoints {
    const Gdiplus::PointF* points = nullptr;
    const Gdiplus::BYTE* types = nullptr;
    int count = 0;
  };
  static PathPoints PointsOf(const Gdiplus::GraphicsPath& path);

 protected:
  // Page drivers.
  void ExportPage(DGPage* page);
  // False when the page's pictures could not be drawn.
  bool ExportPageImg(DGPage* page, PicturePdf& pdf);
  void ExportPage2(DGPage* page, int kind);

  // Item dispatch; groupShadow suppresses the items' own shadows.
  void ExportItem(DGItem* item, bool groupShadow);
  void ExportGroup(DGGroup* group, bool groupShadow);

  // Shapes, paths, lines and line ends.
  void ExportShape(DGShape* shape, bool groupShadow);
  void AddPath(const PathPoints& data);
  void ExportLine(const LineFormat* line, const PathPoints* data, const Gdiplus::RectF& rect);
  void ExportArrows(Gdiplus::PointF p1, Gdiplus::PointF p2, const LineFormat* line, bool begin,
                    cairo_pattern_t* stroke);

  // The cross marks at the ends of the special lines that carry them;
  // true when one was drawn.
  bool ExportEndMarks(DGShape* shape);

  // A fill as a pattern for the rectangle; null when there is nothing to
  // set (the rectangular gradient paints itself, clipped to the path).
  Gdiplus::CairoPatternPtr ExportPaint(const Paint* paint, const Gdiplus::RectF& rect, const PathPoints* data);

  // Part 1 the fill, 2 fill and outline, 3 the outline.
  void ExportShadow(DGItem* item, int part);

  // A shape's text waits to be drawn until an item that may cover it is
  // drawn or the page ends: the labels of shapes apart from one another
  // are then written together, as one piece of text, and not each between
  // two outlines. Waiting changes nothing seen, as nothing drawn in the
  // meantime overlaps the text.
  void ExportText(DGText* text);
  // Draws the waiting texts first when the item may paint over one.
  void DrawTextsUnder(DGItem& item);
  void DrawPendingTexts();
  void ExportCellText(DGTextCell* cell, DGItem* owner);

  void ExportImage(DGItem* item, bool noShadow);
  void ExportTable(DGTable* table, bool noShadow);
  void ExportGantt(DGGantt* gantt, bool noShadow);

 private:
  enum class Output { kPdf, kPostScript, kSvg };
  using PageSizes = std::vector<Gdiplus::SizeF>;

  // Sets the matrix to the item's global placement times the scale; false
  // for a placement cairo cannot invert (an item of unusable values), which
  // is left out rather than fail the whole save.
  [[nodiscard]] bool PlaceItem(DGItem* item);
  // Applies the transform to the context's matrix unless it cannot be
  // inverted.
  [[nodiscard]] bool Transform(const cairo_matrix_t& m);
  // Makes the surface and its context; false when cairo refuses them.
  bool BeginSurface(Output output, Gdiplus::SizeF firstPage, int eps);
  bool BeginPicture(int width, int height);
  // Sizes, draws and ends each page; false for a page without a usable
  // size, before anything is written.
  // False, with the reason, for no pages: a file of no page would look
  // like a written document.
  bool HasPages(const std::vector<DGPage*>& pages);
  bool SavePages(Output output, const char* path, int eps, const std::vector<DGPage*>& pages);
  // The same for pages of pictures, written by our own writer.
  bool SavePicturePages(const char* path, const std::vector<DGPage*>& pages);
  // The size in points of each page, fitted to the largest PDF page or
  // the whole paper; nothing when one has no usable size.
  static std::optional<PageSizes> PageSizesOf(const std::vector<DGPage*>& pages, bool fitted);
  void SetPageSize(Output output, Gdiplus::SizeF points);
  // Ends the drawing and writes the output over the target; false when
  // cairo reported an error on the way or the file cannot be written.
  bool Finish(const char* path);
  // Puts the output over the target when written holds; false otherwise
  // and when the file cannot be written.
  bool ReplaceTarget(const char* path, bool written);
  void DrawPageNumber(DGPage* page);
  // False when no rendering of the page could be used.
  bool DrawPagePicture(DGPage* page, const PageSizing::PageGeometry& geometry, PicturePdf& pdf);
  bool DrawPageTiles(DGPage* page, const PageSizing::PageGeometry& geometry, float fit, PicturePdf& pdf);
  void AddItemLink(DGItem* item);
  // On a page of pictures: the item's link area, and a Gantt chart's task
  // link areas.
  void AddPictureLinks(DGItem* item);
  // The link areas over the squares of the task's hyperlinks.
  void AddGanttTaskLinks(DGGantt& gantt, const DGGanttTask& task);
  void DrawGanttLinkIcons(DGGantt& gantt, const DGGanttTask& task);
  void AddLink(const DGHyperLink& link, double left, double top, double right, double bottom);
  // False when some character of the run has no font.
  bool DrawRun(const DGTextR& run, const TextRun& text, double x, double y, int kind);
  // Keeps the first shape whose text showed a character without a font.
  void NoteUnshownCharacters(const DGItem* owner);
  void DrawLabel(const std::wstring& label, const TextFormat& format, double x, double y);
  // The shadow as a picture: rendered at up to one pixel per page unit,
  // blurred and placed over its bounds grown by the blur.
  void DrawBlurredShadow(Gdiplus::GraphicsPath& path, Gdiplus::RectF bounds, int part, float blur, Gdiplus::Color color,
                         const LineFormat& line);
  void FillRectangularGradient(const Paint* paint, Gdiplus::RectF rect, const PathPoints* data);
  // Paints the picture scaled onto the item's box through the current
  // path; false when cairo cannot use it.
  bool FillWithPicture(cairo_surface_t* picture, float width, float height, int alpha);

  // The parts of a Gantt chart, in its local units.
  // Fills the polygon with the paint laid over the box; preserve keeps the
  // path for an outline.
  void FillGanttArea(const Paint* paint, const std::vector<Gdiplus::PointF>& corners, const Gdiplus::RectF& box,
                     bool preserve);
  void StrokeGanttScale(DGGantt& gantt, const GanttLayout::Frame& frame, const std::vector<float>& majorTicks,
                        const std::vector<float>& minorTicks);
  void StrokeGanttGrid(DGGantt& gantt, const GanttLayout::Frame& frame);
  void FillGanttRowBackgrounds(DGGantt& gantt, const GanttLayout::Frame& frame);
  // The row in the format of the task's Task Name cell, if it has one.
  void FillGanttTaskRow(const DGGanttTask& task, const Gdiplus::RectF& row);
  // The ticks are the x of every cell boundary of each tier.
  void ExportGanttLabels(DGGantt& gantt, const GanttLayout::Frame& frame, std::vector<float> majorTicks,
                         std::vector<float> minorTicks);
  void ExportGanttLabel(DGTextCell& label, const std::wstring& text, const Gdiplus::RectF& box, DGGantt& gantt);
  void ShadeGanttDays(const Gdiplus::RectF& area);
  void ExportGanttBar(DGGantt& gantt, const DGGanttTask& task, const GanttLayout::Frame& frame);
  void ExportGanttRows(DGGantt& gantt, const GanttLayout::Frame& frame);
  void DrawPriorityMarks(const DGGanttTask& task, const Gdiplus::RectF& column, float y);
  void DrawCollapseBox(const DGGanttTask& task, float taskNameLeft, float y);
  void ExportGanttLinks(DGGantt& gantt, const GanttLayout::Frame& frame);

  DGDocument* m_document;
  // What the surface wrote, until it replaces the target.
  std::string m_output;
  // Declared before the context, so that the context is released first.
  Gdiplus::CairoSurfacePtr m_surface;
  Gdiplus::CairoPtr m_context;
  float m_scale = 1.0f;
  LinkAnnotations::PageLinks m_links;
  Failure m_failure = Failure::kNone;
  const DGItem* m_shapeWithUnshownCharacters = nullptr;
  // A run of a text block, or the label of a numbered paragraph (no run),
  // laid out and placed in the block's space.
  struct TextPiece {
    const DGTextR* run;
    std::wstring label;
    TextRun text;
    double x, y;
  };
  // A text waiting to be drawn: where its block's space lies, the device
  // area it paints, and its pieces.
  struct PendingText {
    DGText* text;
    cairo_matrix_t placement;
    Gdiplus::RectF bounds;
    std::vector<TextPiece> pieces;
  };
  // The pieces of the text, in the context's user space of its owner.
  void DrawTextBlock(const PendingText& pending);
  std::vector<PendingText> m_pendingTexts;
};
