#pragma once
// Laid-out rich text as plain records, for the exporters, which do not
// read RTF: paragraphs with their runs of equal character format and where
// each run lies (DGTextPara, DGTextR), and a flat list of positioned runs
// (DGTextItem) for SVG. DGText::BuildTextPara and DGText::BuildTextItem
// fill them. Positions are the text rectangle's page units plus the
// layout's pixels, font sizes points, colours COLORREF (0x00BBGGRR).
#include <memory>
#include <string>
#include <vector>

#include "platform/core/LogFont.h"
#include "platform/core/ParaFormat.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"
#include "platform/richtext/CharFormat.h"

// One run of equal character format within a line.
struct DGTextR {
  // Back colour of a run whose format sets none.
  static constexpr COLORREF kNoBackColor = 0xFDFFFF;

  DGTextR();

  // Whether the run is highlighted: black, white and the markers of no
  // colour (the layout's, and the format's as the rich text carries it)
  // are none. Every writer asks this.
  bool HasHighlight() const;

  // lfHeight holds the size in points, not a logical height.
  LOGFONTW font;
  Gdiplus::RectF rect;
  int reserved = 0;
  // The font size in device pixels.
  int pixelHeight = 0;
  bool lineStart = false;
  // -1 subscript, 1 superscript, 0 normal.
  int fontOffset = 0;
  COLORREF textColor = 0;
  COLORREF backColor = kNoBackColor;
  std::wstring text;
};

// A list that owns its records; copies are deep.
template <class Record>
class DGOwnedRecords {
 public:
  DGOwnedRecords() = default;
  DGOwnedRecords(const DGOwnedRecords& other) { CopyFrom(other); }
  DGOwnedRecords& operator=(const DGOwnedRecords& other) {
    if (this != &other) {
      Clear();
      CopyFrom(other);
    }
    return *this;
  }
  DGOwnedRecords(DGOwnedRecords&&) = default;
  DGOwnedRecords& operator=(DGOwnedRecords&&) = default;

  int GetCount() const { return static_cast<int>(m_records.size()); }
  bool IsEmpty() const { return m_records.empty(); }
  Record& GetAt(int index) const { return *m_records[static_cast<size_t>(index)]; }
  // The record as appended; nothing is appended for null.
  Record* Add(std::unique_ptr<Record> record) {
    if (!record) return nullptr;
    return m_records.emplace_back(std::move(record)).get();
  }
  void Clear() { m_records.clear(); }
  auto begin() const { return m_records.begin(); }
  auto end() const { return m_records.end(); }

 private:
  void CopyFrom(const DGOwnedRecords& other) {
    for (const auto& record : other.m_records) m_records.push_back(std::make_unique<Record>(*record));
  }

  std::vector<std::unique_ptr<Record>> m_records;
};

// One paragraph: its format as the layout read it, and its runs.
class DGTextPara {
 public:
  explicit DGTextPara(const PARAFORMAT2& format) : m_format(format) {}

  const PARAFORMAT2& GetParaFormat() const { return m_format; }
  DGOwnedRecords<DGTextR>& GetRuns() { return m_runs; }
  const DGOwnedRecords<DGTextR>& GetRuns() const { return m_runs; }
  void Clear() { m_runs.Clear(); }

 private:
  PARAFORMAT2 m_format;
  DGOwnedRecords<DGTextR> m_runs;
};

class DGTextParaCollection : public DGOwnedRecords<DGTextPara> {
 public:
  DGTextPara* AddTextPara(std::unique_ptr<DGTextPara> para) { return Add(std::move(para)); }
};

// One positioned run, for SVG.
struct DGTextItem {
  DGTextItem();

  // 1 on the last run of a line that ends its paragraph, else 0.
  unsigned char paragraph = 0;
  // The paragraph's alignment: 1 left, 2 right, 3 center, 4 justify.
  short alignment = 1;
  float x = 0;
  float y = 0;
  // The paragraph line spacing in twips when the same throughout, else -1.
  int lineSpacing = 20;
  // The largest font size (points) in the run's line.
  int lineFontSize = 0;
  LOGFONTW font;
  COLORREF textColor = 0;
  std::wstring text;
};

class DGTextItemCollection : public DGOwnedRecords<DGTextItem> {};
