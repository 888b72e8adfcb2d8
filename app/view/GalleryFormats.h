#pragma once
// The format galleries and colour buttons on the drawing view. While the
// pointer rests on an entry, the selection is drawn with it and the
// document stays as it was; the end value ends the preview. Without
// preview the entry goes to the selection as one undo step. Nothing
// happens without a document, an active page or a selection.
#include <array>
#include <cstddef>

class CEditorView;
class ShapeFormat;
class TextFormat;

// The view's pending-format modes of these galleries: only the items marked
// for the preview are drawn with it.
inline constexpr unsigned kPreviewQuickStyle = 5;
inline constexpr unsigned kPreviewLineWeight = 6;
inline constexpr unsigned kPreviewLineDash = 7;
inline constexpr unsigned kPreviewLineGradient = 8;
inline constexpr unsigned kPreviewArrows = 9;
inline constexpr unsigned kPreviewFill = 10;
inline constexpr unsigned kPreviewPresetShadow = 11;
inline constexpr unsigned kPreviewShadowColor = 12;
inline constexpr unsigned kPreviewFillColor = 22;
inline constexpr unsigned kPreviewLineColor = 24;

// Ends a colour preview instead of a colour (0x00BBGGRR).
inline constexpr long kEndColorPreview = -1;
// Ends a line-weight preview instead of a weight.
inline constexpr float kEndWeightPreview = -1.0f;
// The line weights of the weight gallery's entries, in points.
inline constexpr std::array<float, 9> kGalleryLineWeights{0.25f, 0.75f, 1, 1.5f, 2, 3, 4, 5, 6};
// The weight of a gallery entry; an entry beyond them ends the preview.
inline float GalleryLineWeight(int entry) {
  const bool listed = entry >= 0 && static_cast<std::size_t>(entry) < kGalleryLineWeights.size();
  return listed ? kGalleryLineWeights[static_cast<std::size_t>(entry)] : kEndWeightPreview;
}
// Ends the preview of a gallery addressed by entry (quick styles, dashes,
// arrows, shadows, gradients, hatches, textures) instead of an entry.
inline constexpr int kEndEntryPreview = -1;

// A colour from a theme palette becomes a reference to the theme's colour
// it matches, so that it follows later theme changes; a solid paint keeps
// its opacity. Shapes that colour their line with their fill (borders and
// titles) take the colour on both.
void ApplyGalleryFillColor(long colorRef, CEditorView& view, bool preview, bool themePalette);
void ApplyGalleryLineColor(long colorRef, CEditorView& view, bool preview, bool themePalette);
// A line of no paint is previewed as a solid black line of the weight.
void ApplyGalleryLineWeight(CEditorView& view, float weight, bool preview);
// The quick style of that number in the document's theme: shape and text
// format at once. The gallery's hover and the quick-style commands both
// come here; a number outside the theme's styles ends the preview.
void ApplyGalleryQuickStyle(CEditorView& view, int style, bool preview);

// The dash gallery's entry n is the dash style n + 1; the arrow gallery's
// entries are its pairs of arrow heads (gallery::ArrowGalleryPair); the
// preset shadows are the shadow's presets. An entry outside them ends the
// preview.
void ApplyGalleryLineDash(CEditorView& view, int entry, bool preview);
void ApplyGalleryArrows(CEditorView& view, int entry, bool preview);
void ApplyGalleryPresetShadow(CEditorView& view, int preset, bool preview);
// The shadow colour button: the colour, as a reference to the theme's
// colour it matches, with the opacity of the item's own shadow.
void ApplyGalleryShadowColor(long colorRef, CEditorView& view, bool preview);

// The fill galleries' entries, made from the selection's fill: the gradient
// variants of the fill (gallery::GradientGalleryPaint), hatch styles in its
// colour and the pictures of the program's texture folder; and the
// gradient variants of the line. An entry that makes no paint ends the
// preview.
void ApplyGalleryFillGradient(CEditorView& view, int entry, bool preview);
void ApplyGalleryHatch(CEditorView& view, int style, bool preview);
void ApplyGalleryTexture(CEditorView& view, int entry, bool preview);
void ApplyGalleryLineGradient(CEditorView& view, int entry, bool preview);
// No fill at all, the fill galleries' other entry; `end` ends their
// preview instead.
void ApplyGalleryNoFill(CEditorView& view, bool preview, bool end = false);

// The page colour button: the hovered colour is drawn as the active page's
// background, the page untouched; without preview the page takes it as one
// undo step.
void ApplyGalleryPageColor(long colorRef, CEditorView& view, bool preview);

// The drawing's side: an item marked for the preview is drawn with the
// previewed part of `previewed` for the view's pending-format mode; false
// for a mode these galleries do not set.
bool ShowPreviewedFormat(unsigned mode, const ShapeFormat& previewed, ShapeFormat& format);
// The same for a text block of a marked item under the quick-style mode:
// the style's text fields its own format does not protect.
bool ShowPreviewedTextFormat(unsigned mode, const TextFormat& previewed, TextFormat& format);
