#pragma once
// The text galleries and colour buttons on the drawing view: while the
// pointer rests on an entry, the texts of the selection are drawn with it
// and the document stays as it was. Applying is the text commands' work.
class CEditorView;
class TextFormat;

// The view's pending-format modes of the text previews.
inline constexpr unsigned kPreviewFontFace = 15;
inline constexpr unsigned kPreviewTextPosition = 16;
inline constexpr unsigned kPreviewFontColor = 17;
inline constexpr unsigned kPreviewFontSize = 18;
inline constexpr unsigned kPreviewBullet = 19;
inline constexpr unsigned kPreviewHighlightColor = 21;

// The bullets gallery's entries: no bullet, then the bullet and numbering
// styles.
inline constexpr int kBulletStyles = 12;

// Previews the entry `index` (font face or size of the ribbon's boxes in
// the view's window, text position, bullet style) or the colour
// (0x00BBGGRR; font and highlight colour) of the mode on the selected
// item's texts; index or colour -1 ends the preview. Nothing happens
// without a selection, while a text is edited in place, for another mode,
// or for a size without its box. Faces and sizes change the texts'
// outlines, which are measured again as the preview starts and ends.
void PreviewGalleryTextFormat(CEditorView& view, int index, long colorRef, unsigned mode);

// The drawing's side: a text block of a marked item takes the previewed
// field of the mode; false for a mode these previews do not set.
bool ShowPreviewedTextField(unsigned mode, const TextFormat& previewed, TextFormat& format);
