#pragma once
// The owner-drawn lists of the line and shadow styles: each entry shows
// its caption in a framed box with a sample of the choice (a dash pattern,
// a line width, a begin or end arrow, or a shadow style's caption alone).
// The lists own their entries' records, by value, for their whole life.
// A value of 0 means none (the sample then names it), a negative value
// draws no sample.
#include <string>
#include <vector>

#include <wx/odcombo.h>

namespace Gdiplus {
class Graphics;
struct RectF;
}  // namespace Gdiplus

class LineSampleCombo : public wxOwnerDrawnComboBox {
 public:
  // The entry's index; the list holds only records, no strings of its own
  // beyond the captions it shows when closed.
  int AddItem(int value, const wxString& caption);
  // The record's value of the entry; -1 for no entry.
  int GetItemValue(int entry) const;

  // An entry as the open list draws it, selected with wxODCB_PAINTING_SELECTED.
  void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;
  wxCoord OnMeasureItem(size_t item) const override;

 protected:
  LineSampleCombo(wxWindow* parent, int id, int itemHeight);

  // Where the frame and caption start (the strip before them is the
  // selection's colour), and whether the caption is followed by ": ".
  virtual int StripWidth() const { return 22; }
  virtual bool CaptionWithColon() const { return true; }
  // The sample of a value above 0 on the entry's line through its middle.
  virtual void DrawSample(Gdiplus::Graphics& g, const wxRect& rect, int item, int middle) const = 0;
  // Whether value 0 shows the word for none, and which values have a
  // sample.
  virtual bool NamesNone() const { return true; }
  virtual bool HasSample(int value) const { return value > 0; }

 private:
  std::vector<int> m_values;
  int m_itemHeight;
};

// Dash patterns by their number.
class CLineStyleCmb final : public LineSampleCombo {
 public:
  CLineStyleCmb(wxWindow* parent, int id) : LineSampleCombo(parent, id, 18) {}

 protected:
  void DrawSample(Gdiplus::Graphics& g, const wxRect& rect, int item, int middle) const override;
};

// Arrows by their marker number, at the start or the end of the sample.
class CLineBeginArrowCmb : public LineSampleCombo {
 public:
  CLineBeginArrowCmb(wxWindow* parent, int id) : LineSampleCombo(parent, id, 18) {}

 protected:
  void DrawSample(Gdiplus::Graphics& g, const wxRect& rect, int item, int middle) const override;
  virtual bool AtStart() const { return true; }
};

class CLineEndArrowCmb final : public CLineBeginArrowCmb {
 public:
  CLineEndArrowCmb(wxWindow* parent, int id) : CLineBeginArrowCmb(parent, id) {}

 protected:
  bool AtStart() const override { return false; }
};

// Line widths in pixels; a negative code marks the entry that opens a
// custom width, drawn as a plain caption.
class CLineWidthCmb final : public LineSampleCombo {
 public:
  CLineWidthCmb(wxWindow* parent, int id) : LineSampleCombo(parent, id, 18) {}
  int AddItem(int code, float width, const wxString& caption);

 protected:
  int StripWidth() const override { return 40; }
  bool CaptionWithColon() const override { return false; }
  bool NamesNone() const override { return false; }
  bool HasSample(int value) const override { return value >= 0; }
  void DrawSample(Gdiplus::Graphics& g, const wxRect& rect, int item, int middle) const override;

 private:
  std::vector<float> m_widths;
};

// Shadow styles: the caption alone in a taller entry.
class CShadowStyleCmb final : public LineSampleCombo {
 public:
  CShadowStyleCmb(wxWindow* parent, int id) : LineSampleCombo(parent, id, 24) {}

 protected:
  int StripWidth() const override { return 2; }
  bool CaptionWithColon() const override { return false; }
  bool NamesNone() const override { return false; }
  void DrawSample(Gdiplus::Graphics&, const wxRect&, int, int) const override {}
};
