// The comment box: a pale yellow note with a dark gold edge and the
// comment's text, drawn in device pixels over the view.
#include <cmath>
#include <memory>

#include "model/core/DGItem.h"
#include "model/text/DGText.h"
#include "platform/core/CRect.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/emf/Metafile.h"

namespace {

constexpr Gdiplus::ARGB kCommentFill = 0xFFFFE79D;
constexpr Gdiplus::ARGB kCommentEdge = 0xFFA27A00;
// The box is a little wider than the note, and taller by the room above
// and below its text.
constexpr double kCommentWidening = 1.02;
constexpr int kCommentExtraHeight = 20;
constexpr int kCommentBoxDrop = 2;
constexpr int kCommentTextDrop = 10;

}  // namespace

void DGItem::DrawComment(Gdiplus::Graphics& graphics, Gdiplus::PointF point, unsigned /*flags*/) {
  DGComment* comment = GetComment();
  if (!comment) return;
  const int x = static_cast<int>(std::lround(point.X));
  const int y = static_cast<int>(std::lround(point.Y));
  const int width = static_cast<int>(std::lround(comment->GetWidth() * kCommentWidening));
  const int height = comment->GetHeight() + kCommentExtraHeight;
  const Gdiplus::Rect box(x, y + kCommentBoxDrop, width, height);
  Gdiplus::SolidBrush fill{Gdiplus::Color(kCommentFill)};
  graphics.FillRectangle(&fill, box);
  Gdiplus::Pen edge(Gdiplus::Color(kCommentEdge), 1);
  graphics.DrawRectangle(&edge, box);
  if (!comment->GetTextPicture())
    comment->SetTextPicture(
        DGText::CreateMetaFileW(comment->GetText(), CRect(x, y, x + width, y + comment->GetHeight())));
  if (Gdiplus::Metafile* text = comment->GetTextPicture())
    graphics.DrawImage(text, x, y + kCommentTextDrop, static_cast<int>(text->GetWidth()),
                       static_cast<int>(text->GetHeight()));
}
