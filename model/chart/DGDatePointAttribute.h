#pragma once
// The attributes that a series and each of its data points both carry:
// marker, data label (style, items, value type, number format, box, font,
// fill and line), the fill and border of the bar, slice or figure, and the
// drawing style. A series overrides the setters to pass a change on to its
// points; on a point they change the point alone.
#include <cstdint>
#include <string>

#include <rapidxml/rapidxml.hpp>

#include "model/chart/ChartTypes.h"
#include "model/chart/SimpleFont.h"
#include "model/document/format/DataFormat.h"
#include "model/render/LineFormat.h"
#include "model/render/format/Paint.h"
#include "model/text/SimpleLine.h"
#include "platform/gdiplus/Gdiplus.h"

class DGDatePointAttribute {
 public:
  // Bits of m_ownFormats: formats set on the object itself.
  static constexpr unsigned kOwnFill = 1;
  static constexpr unsigned kOwnBorder = 2;
  static constexpr unsigned kOwnLabelFill = 4;
  static constexpr unsigned kOwnLabelLine = 8;
  // Label items.
  static constexpr unsigned kItemSeriesName = 1;
  static constexpr unsigned kItemCategoryName = 2;
  static constexpr unsigned kItemValue = 4;
  static constexpr unsigned kItemPercentage = 8;

  DGDatePointAttribute();
  DGDatePointAttribute(const DGDatePointAttribute& other) = default;
  DGDatePointAttribute& operator=(const DGDatePointAttribute& other) = default;
  virtual ~DGDatePointAttribute() = default;
  void Assign(const DGDatePointAttribute& other) { *this = other; }

  virtual void SetFillStyle(const Paint& fill) { m_fill = fill; }
  virtual void SetBorderStyle(const LineFormat& border) { m_border = border; }
  virtual void SetLabelFillStyle(const Paint& fill) { m_labelFill = fill; }
  virtual void SetLabelLineStyle(const LineFormat& line) { m_labelLine = line; }
  virtual void SetDrawingStyle(Drawing_Style style) { m_drawingStyle = style; }
  virtual void SetLabelStyle(Label_Style style) { m_labelStyle = style; }
  virtual void SetLabelItems(unsigned items) { m_labelItems = items; }
  virtual void SetLabelDataType(Data_Value_Type type) { m_labelDataType = type; }
  virtual std::wstring GetLabelFormat() const { return m_labelFormat; }
  virtual void SetLabelFormat(const std::wstring& format) { m_labelFormat = format; }

  Drawing_Style GetDrawingStyle() const { return m_drawingStyle; }
  Label_Style GetLabelStyle() const { return m_labelStyle; }
  unsigned GetLabelItems() const { return m_labelItems; }
  Data_Value_Type GetLabelDataType() const { return m_labelDataType; }

  // The attributes as attributes and children of element, and back. The
  // reader keeps a field whose value is missing, unreadable or not finite.
  void SaveAttributes(rapidxml::xml_node<>* element) const;
  void ParseAttributes(const rapidxml::xml_node<>& element, unsigned flags);

  unsigned m_ownFormats = 0;
  int32_t m_markerType = 0;  // 0 none
  int32_t m_markerSize = 1;  // half the marker's extent
  uint32_t m_markerFill = 0xFFFFFF00;
  SimpleLine m_markerLine;
  std::wstring m_valueText;    // shown in place of the value when not empty
  Gdiplus::RectF m_labelRect;  // from the geometry pass
  Label_Style m_labelStyle = eLabelNone;
  unsigned m_labelItems = kItemValue;
  Data_Value_Type m_labelDataType = Data_Value_Type::General;
  std::wstring m_labelFormat = L"[h]:[mm]";
  LineFormat m_border;
  Paint m_fill;
  LineFormat m_labelLine;
  Paint m_labelFill;
  SimpleFont m_labelFont;  // its angle is the label's rotation
  Drawing_Style m_drawingStyle = eDrawInherit;
};
