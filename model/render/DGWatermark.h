#pragma once
// The watermark of a document: nothing, a picture or a text, drawn once on
// every page after its background and before its shapes, faded by a
// transparency. The document owns one; the view owns a second one for the
// live preview of the watermark settings.
#include <memory>
#include <string>

#include <rapidxml/rapidxml.hpp>

#include "platform/gdiplus/drawing/Color.h"

namespace Gdiplus {
class Bitmap;
class Graphics;
}  // namespace Gdiplus
class DGDocument;
class DGPage;

class DGWatermark {
 public:
  static constexpr int kTypeNone = 0;
  static constexpr int kTypePicture = 1;
  static constexpr int kTypeText = 2;
  // Text layout: diagonal (turned by -45 degrees); any other mode is level.
  static constexpr int kModeDiagonal = 1;
  // Transparency is an alpha: opaque at 255; the half-transparent choice.
  static constexpr int kOpaque = 255;
  static constexpr int kHalfTransparent = 128;

  DGWatermark();
  ~DGWatermark();
  DGWatermark(const DGWatermark&) = delete;
  DGWatermark& operator=(const DGWatermark&) = delete;

  // Everything but the owner, which is cleared; the picture is copied.
  void Assign(const DGWatermark& other);
  // A copy of the picture file's whole area, so that the file is not held
  // open; no picture when the file cannot be read.
  void SetImage(const std::wstring& path);
  // A copy of the picture; null clears it.
  void SetImage(const Gdiplus::Bitmap* picture);
  // Each drops the picture and sets the kind.
  void SetWatermarkNone() { SetType(kTypeNone); }
  void SetWatermarkPicture() { SetType(kTypePicture); }
  void SetWatermarkText() { SetType(kTypeText); }

  DGDocument* GetOwner() const { return m_owner; }
  void SetOwner(DGDocument* owner) { m_owner = owner; }
  int GetType() const { return m_type; }
  Gdiplus::Bitmap* GetImage() const { return m_picture.get(); }
  bool IsGray() const { return m_gray; }
  void SetGray(bool gray) { m_gray = gray; }
  // 0 or less stretches the picture over the page.
  float GetZoom() const { return m_zoom; }
  void SetZoom(float zoom) { m_zoom = zoom; }
  const std::wstring& GetText() const { return m_text; }
  void SetText(const std::wstring& text) { m_text = text; }
  const std::wstring& GetFontName() const { return m_fontName; }
  void SetFontName(const std::wstring& name) { m_fontName = name; }
  // Page units; 0 or less fits the text to the page.
  int GetFontSize() const { return m_fontSize; }
  void SetFontSize(int size) { m_fontSize = size; }
  // 255 opaque, 0 invisible; held within that range.
  int GetTransparency() const { return m_transparency; }
  void SetTransparency(int transparency);
  Gdiplus::ARGB GetColor() const { return m_color; }
  void SetColor(Gdiplus::ARGB color) { m_color = color; }
  int GetMode() const { return m_mode; }
  void SetMode(int mode) { m_mode = mode; }

  // Appends "WaterMark" with the kind's attributes; a picture goes into a
  // "Data" child as Base64 text of its file, in its own format when that
  // is JPEG, GIF or TIFF and as PNG otherwise. Nothing without a parent in
  // a document (DGWatermarkXml.cpp).
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags) const;
  // Reads the element: false for none and for a missing "Type"; a "Type"
  // other than "None", "Picture" or "Text" (exactly) leaves the watermark
  // as it was. The picture comes from a "Data" attribute, replaced by the
  // "Data" child's text; text that gives no picture is kept to be written
  // back.
  bool Parse(const rapidxml::xml_node<>* element);

  // Draws on the owner's active page, in that page's units, under the
  // drawing flags of the page drawing; nothing without an owner, without
  // an active page, or for items-only drawing (0x8000).
  void Draw(Gdiplus::Graphics& g, unsigned flags) const;

 private:
  void SetType(int type);
  void DrawPicture(Gdiplus::Graphics& g, const Gdiplus::RectF& page) const;
  void DrawText(Gdiplus::Graphics& g, const Gdiplus::RectF& page) const;

  DGDocument* m_owner = nullptr;
  bool m_gray = true;
  float m_zoom = -1;
  std::unique_ptr<Gdiplus::Bitmap> m_picture;
  // The picture text read from a file when it gave no picture: written
  // back as it was, so a picture that cannot be shown here is not lost.
  std::string m_pictureText;
  std::wstring m_text;
  std::wstring m_fontName = L"Arial";
  int m_fontSize = -1;
  int m_transparency = 128;
  Gdiplus::ARGB m_color = 0xFF808080;
  int m_mode = 0;
  int m_type = kTypeNone;
};
