#pragma once
// Draws and measures RTF without a window: one text-services object (a
// hidden rich-edit control) behind a small interface: set the RTF, read it
// back, measure its natural size or its height at a width, and draw it.
// The library holds one instance; all text drawing of the model goes
// through it, one request at a time. Measures are kept per text, so a text
// measured and then drawn is laid out once per width.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/CRect.h"
#include "platform/richtext/CRichEditCtrl.h"

namespace Gdiplus {
class Graphics;
}

class TextRichEdit;

using HRESULT = long;
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;

class ITextFormattedDraw {
 public:
  virtual ~ITextFormattedDraw() = default;
  virtual HRESULT GetNaturalSizeForWidth(int width, int* height) = 0;
  virtual HRESULT GetNaturalSize(int* width, int* height) = 0;
  virtual HRESULT CreateTextServices() = 0;
  virtual HRESULT Draw(Gdiplus::Graphics& graphics, const CRect* bounds) = 0;
  virtual HRESULT GetText(std::wstring* text) = 0;
  virtual HRESULT SetText(const std::wstring& text) = 0;
};

class TextFormattedDraw : public ITextFormattedDraw {
 public:
  static TextFormattedDraw& Instance();
  TextFormattedDraw();
  ~TextFormattedDraw() override;

  // Without text services the text is kept and 1 answered.
  HRESULT SetText(const std::wstring& text) override;
  HRESULT GetText(std::wstring* text) override;
  // 1, outputs untouched, without text services. The natural size is that
  // of the text laid out without wrapping.
  HRESULT GetNaturalSize(int* width, int* height) override;
  HRESULT GetNaturalSizeForWidth(int width, int* height) override;
  HRESULT CreateTextServices() override;
  // Lays the text out at the rectangle's width and draws it from its top
  // left.
  HRESULT Draw(Gdiplus::Graphics& graphics, const CRect* bounds) override;
  // Lays the text out at the width it is to be drawn at, before it is
  // measured at a narrower one: the measure then takes the lines that fit
  // (RichText::WrappedParagraphs) rather than laying the text out again.
  void LayOutToDraw(int width);
  // The text laid out at the width it is drawn at, as Draw lays it out,
  // kept whole for the caller after the text changes here; null without
  // text services.
  std::shared_ptr<const RichText::RichTextLayout> LaidOutToDraw(int width);

  // Each measure and draw first takes the editor's paragraph format as the
  // default paragraph format.
  void AttachEditor(TextRichEdit* editor) { m_editor = editor; }
  bool HasTextServices() const { return m_services != nullptr; }
  // The client rectangle, grown by the services' resize requests.
  const CRect& ClientRect() const { return m_client; }
  const CHARFORMAT2W& DefaultCharFormat() const { return m_defaultChar; }
  const PARAFORMAT2& DefaultParaFormat() const { return m_defaultPara; }

 private:
  class Services;
  void OnResizeRequest(const CRect& requested);
  void TakeEditorParaFormat(uint32_t mask);
  // The services wrap at the width (0: not at all).
  void LayOutAt(int width);
  // Width and height at a wrap width (0: none), laid out once per text.
  std::pair<int, int> Measure(int width);

  CRect m_client;
  CRect m_requested;
  CHARFORMAT2W m_defaultChar;
  PARAFORMAT2 m_defaultPara;
  std::wstring m_text;
  std::unique_ptr<Services> m_services;
  TextRichEdit* m_editor = nullptr;
  std::map<int, std::pair<int, int>> m_measures;
};
