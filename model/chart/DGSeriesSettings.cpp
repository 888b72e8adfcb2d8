// The setters of a series: formats and label settings passed on to its
// points, the type parameters guarded by kind and shared with the chart's
// other series where the kind asks, and the defaults each kind loads.
#include "model/chart/DGChart.h"
#include "model/chart/DGSeries.h"

namespace {

bool IsType(int type, int first, int last) { return type >= first && type <= last; }

// The walk skips null entries, so the setters below can use each point they get without a check.
template <class Change>
void ForEachPoint(DGDataPointCollection& points, Change change) {
  for (const auto& point : points.Items())
    if (point) change(*point);
}

// The label styles each kind knows; others become the kind's fallback.
Label_Style CoercedLabelStyle(int type, Label_Style style) {
  // A style outside the list is replaced, not refused: a column given eLabelAbove comes back with
  // eLabelOutside, a stacked column given eLabelOutside comes back with eLabelCentre.
  const auto keep = [style](std::initializer_list<Label_Style> known, Label_Style fallback) {
    for (Label_Style k : known)
      if (style == k) return style;
    return fallback;
  };
  if (type == eChartColumn || type == eChartBar)
    return keep({eLabelNone, eLabelCentre, eLabelInsideEnd, eLabelInsideBase, eLabelOutside}, eLabelOutside);
  if (type == eChartStackColumn || type == eChartStackColumnPer || type == eChartStackBar || type == eChartStackBarPer)
    return keep({eLabelNone, eLabelCentre, eLabelInsideEnd, eLabelInsideBase}, eLabelCentre);
  // IsType compares enum values, so the area, line and point kinds have to stay consecutive for
  // this range to cover them.
  if (IsType(type, eChartArea, eChartPoint))
    return keep({eLabelNone, eLabelAbove, eLabelBelow, eLabelRight, eLabelLeft, eLabelAboveLeft, eLabelAboveRight,
                 eLabelBelowLeft, eLabelBelowRight, eLabelCentre},
                eLabelAboveRight);
  if (ChartKinds::IsCircular(type))
    return keep({eLabelNone, eLabelCentre, eLabelInsideRim, eLabelOutside, eLabelRadial}, eLabelOutside);
  if (type == eChartFunnel || type == eChartPyramid)
    return keep({eLabelNone, eLabelInsideRim, eLabelOutside, eLabelBeside}, eLabelOutside);
  return style;
}

}  // namespace

// This series takes the change without being put to reach, even when it has no chart, so a setter
// limited to some kinds must test its own kind before calling. The loop then skips it by address,
// and reach decides only about the chart's remaining series.
template <class Reach, class Change>
void DGSeries::ForChartSeries(Reach reach, Change change) {
  change(*this);
  if (!m_chart) return;
  for (const auto& other : m_chart->GetSeriesCollection().Items())
    if (other && other.get() != this && reach(*other)) change(*other);
}

// Points get no copy: their own fill is emptied and the kOwnFill bit taken out, which leaves the
// series' fill as the one that is set. The mask touches no other bit, so a point that had kOwnFill
// and kOwnBorder keeps kOwnBorder.
void DGSeries::SetFillStyle(const Paint& fill) {
  m_fill = fill;
  ForEachPoint(m_points, [](DGDataPoint& p) {
    p.m_ownFormats &= ~kOwnFill;
    p.m_fill.Clear();
  });
}

void DGSeries::SetBorderStyle(const LineFormat& border) {
  m_border = border;
  ForEachPoint(m_points, [](DGDataPoint& p) {
    p.m_ownFormats &= ~kOwnBorder;
    // Only the paint is emptied; the rest of the point's LineFormat stays as it was.
    p.m_border.m_paint.Clear();
  });
}

void DGSeries::SetLabelFillStyle(const Paint& fill) {
  m_labelFill = fill;
  ForEachPoint(m_points, [](DGDataPoint& p) {
    p.m_ownFormats &= ~kOwnLabelFill;
    p.m_labelFill.Clear();
  });
}

void DGSeries::SetLabelLineStyle(const LineFormat& line) {
  m_labelLine = line;
  ForEachPoint(m_points, [](DGDataPoint& p) {
    p.m_ownFormats &= ~kOwnLabelLine;
    p.m_labelLine.m_paint.Clear();
  });
}

// Unlike fill and border, the drawing style is copied into the points, so a point added later does
// not get it from this call.
void DGSeries::SetDrawingStyle(Drawing_Style style) {
  m_drawingStyle = style;
  ForEachPoint(m_points, [style](DGDataPoint& p) { p.m_drawingStyle = style; });
}

void DGSeries::SetLabelStyle(Label_Style style) {
  m_labelStyle = style;
  ForEachPoint(m_points, [style](DGDataPoint& p) { p.m_labelStyle = style; });
  // The walk covers only m_points, so m_otherPoint gets the style separately when there is one.
  if (m_otherPoint) m_otherPoint->m_labelStyle = style;
}

void DGSeries::SetLabelItems(unsigned items) {
  m_labelItems = items;
  ForEachPoint(m_points, [items](DGDataPoint& p) { p.m_labelItems = items; });
}

void DGSeries::SetLabelDataType(Data_Value_Type type) {
  m_labelDataType = type;
  ForEachPoint(m_points, [type](DGDataPoint& p) { p.m_labelDataType = type; });
}

// An empty format on a point stands for the series' format, so clearing the points' texts is
// enough to make the new one apply.
void DGSeries::SetLabelFormat(const std::wstring& format) {
  m_labelFormat = format;
  ForEachPoint(m_points, [](DGDataPoint& p) { p.m_labelFormat.clear(); });
}

// The answers match the fallbacks in CoercedLabelStyle, so a style replaced there ends up as the
// kind's default; change the two together.
Label_Style DGSeries::DefaultLabelStyle(int type) {
  if (type == eChartColumn || type == eChartBar || IsType(type, eChartDoughnut, eChartPyramid)) return eLabelOutside;
  if (IsType(type, eChartStackColumn, eChartStackColumnPer) || IsType(type, eChartStackBar, eChartStackBarPer))
    return eLabelCentre;
  if (IsType(type, eChartArea, eChartPoint)) return eLabelAboveRight;
  return eLabelDefault;
}

void DGSeries::SetDefaultLabelStyle() {
  const Label_Style style = DefaultLabelStyle(m_seriesType);
  ForEachPoint(m_points, [style](DGDataPoint& p) { p.m_labelStyle = style; });
}

Drawing_Style DGSeries::KindDrawingStyle(int type) {
  if (IsType(type, eChartArea, eChartPoint)) return eDrawPolyline;
  if (IsType(type, eChartDoughnut, eChartMultiPie)) return eDrawCircular;
  return type == eChartFunnel ? eDrawFunnel : eDrawPlain;
}

// Fits the labels to the kind the series has now. SetSeriesType coerces for the kind being left,
// so it takes a call here afterwards to fit them to the new one.
void DGSeries::SwithLabelStyle() {
  m_labelStyle = CoercedLabelStyle(m_seriesType, m_labelStyle);
  ForEachPoint(m_points, [this](DGDataPoint& p) { p.m_labelStyle = CoercedLabelStyle(m_seriesType, p.m_labelStyle); });
}

void DGSeries::SetSeriesType(Chart_Type type, Drawing_Style_3D style3D) {
  // One walk over the points gives them the new kind's drawing style and
  // coerces their label styles for the kind they had, as the plain style
  // and the coercion followed by the kind's style would.
  const int oldType = m_seriesType;
  const Drawing_Style drawing = KindDrawingStyle(type);
  m_drawingStyle = drawing;
  // This must use oldType, read before m_seriesType is overwritten below: a column turned into a
  // line keeps eLabelInsideEnd here, since columns know that style.
  m_labelStyle = CoercedLabelStyle(oldType, m_labelStyle);
  ForEachPoint(m_points, [drawing, oldType](DGDataPoint& p) {
    p.m_drawingStyle = drawing;
    p.m_labelStyle = CoercedLabelStyle(oldType, p.m_labelStyle);
  });
  m_seriesType = type;
  m_drawingStyle3D = style3D;
  // Doughnut and pie hold their start angle in m_basis, so it survives a change from either of
  // them. Coming from a column the field holds a gap size, say 1.0, which must not pass for an
  // angle and is reset to 0 below.
  const bool keepsStartAngle = oldType == eChartDoughnut || oldType == eChartPie;
  // The same few fields serve different kinds: m_plotDist is the overlap of columns, the depth of
  // pies and the gap depth of funnels. Each case loads values for its kind, and a field it does
  // not assign keeps what the old kind left there.
  switch (type) {
    case eChartColumn:
    case eChartStackColumn:
    case eChartStackColumnPer:
    case eChartBar:
    case eChartStackBar:
    case eChartStackBarPer:
      // Bars swap the axes: categories run along Y and values along X, the reverse of columns.
      m_categoryAxis = ChartKinds::IsBar(type) ? eAxisPrimaryY : eAxisPrimaryX;
      m_valueAxis = ChartKinds::IsBar(type) ? eAxisPrimaryX : eAxisPrimaryY;
      m_basis = 1.0f;
      m_plotDist = (type == eChartColumn || type == eChartBar) ? 0.0f : 1.0f;
      break;
    case eChartArea:
    case eChartStackArea:
    case eChartStackAreaPer:
    case eChartLine:
    case eChartStackLine:
    case eChartStackLinePer:
    case eChartPoint:
      m_categoryAxis = eAxisPrimaryX;
      m_valueAxis = eAxisPrimaryY;
      break;
    case eChartDoughnut:
    case eChartMultiDoughnut:
    case eChartPie:
      if (!keepsStartAngle) m_basis = 0;
      m_edge = type == eChartPie ? 0.125f : 0.25f;
      if (type != eChartPie) m_innerRate = 0.5f;
      if (style3D != eDraw3DFlat) {
        m_plotDist = 20;
        m_rate = 45;
      }
      break;
    case eChartMultiPie:
      m_plotDist = 0.5f;
      m_splitMode = 0;
      m_edge = 0.125f;
      m_basis = 0.1f;
      m_rate = 0.5f;
      break;
    case eChartFunnel:
      if (style3D != eDraw3DFlat) {
        m_basis = 5.0f;
        m_plotDist = 0.05f;
      }
      // For a funnel these two are the neck's width and height, the fields SetNeckWidth and
      // SetNeckHeight write.
      m_rate = 0.1f;
      m_innerRate = 0.1f;
      break;
    case eChartPyramid:
      if (style3D != eDraw3DFlat) {
        m_basis = 5.0f;
        m_plotDist = 0.05f;
      }
      break;
    default:
      break;
  }
}

// Visibility is not asked, so hidden column and bar series take the new overlap too.
void DGSeries::SetOverlap(float value) {
  ForChartSeries([](const DGSeries& s) { return ChartKinds::IsColumnOrBar(s.m_seriesType); },
                 [value](DGSeries& s) { s.m_plotDist = value; });
}

void DGSeries::SetGapSize(float value) {
  ForChartSeries([](const DGSeries& s) { return ChartKinds::IsColumnOrBar(s.m_seriesType); },
                 [value](DGSeries& s) { s.m_basis = value; });
}

// Doughnuts share one start angle; a pie changes alone, because reach then answers false for the
// other series. Other doughnuts are passed over while hidden, but this one is changed either way.
void DGSeries::SetStartAngle(float value) {
  if (m_seriesType != eChartDoughnut && m_seriesType != eChartPie) return;
  const bool shared = m_seriesType == eChartDoughnut;
  ForChartSeries([shared](const DGSeries& s) { return shared && s.m_visible && s.m_seriesType == eChartDoughnut; },
                 [value](DGSeries& s) { s.m_basis = value; });
}

void DGSeries::SetEdge(float value) {
  if (!ChartKinds::IsCircular(m_seriesType)) return;
  const bool shared = m_seriesType == eChartDoughnut;
  ForChartSeries([shared](const DGSeries& s) { return shared && s.m_visible && s.m_seriesType == eChartDoughnut; },
                 [value](DGSeries& s) { s.m_edge = value; });
}

void DGSeries::SetOffset(float value) {
  if (!ChartKinds::IsCircular(m_seriesType)) return;
  ForEachPoint(m_points, [value](DGDataPoint& p) { p.m_offset = value; });
  if (m_otherPoint) m_otherPoint->m_offset = value;
}

// Shared by exact kind: a doughnut reaches the other visible doughnuts but no eChartMultiDoughnut,
// and the other way round.
void DGSeries::SetInnerRate(float value) {
  if (m_seriesType != eChartDoughnut && m_seriesType != eChartMultiDoughnut) return;
  const int type = m_seriesType;
  ForChartSeries([type](const DGSeries& s) { return s.m_visible && s.m_seriesType == type; },
                 [value](DGSeries& s) { s.m_innerRate = value; });
}

// The guard matters because m_rate also holds a funnel's neck width.
void DGSeries::SetRate(float value) {
  if (m_seriesType == eChartMultiDoughnut || m_seriesType == eChartMultiPie) m_rate = value;
}

// Writes the same m_basis as SetStartAngle, so for a 3D pie or doughnut the later call wins;
// unlike that setter it changes this series only.
void DGSeries::SetRotationAngle(float value) {
  const int t = m_seriesType;
  const bool kind = t == eChartDoughnut || t == eChartPie || t == eChartFunnel || t == eChartPyramid;
  if (kind && m_drawingStyle3D != eDraw3DFlat) m_basis = value;
}

void DGSeries::SetGapDepth(float value) {
  const bool kind = m_seriesType == eChartFunnel || m_seriesType == eChartPyramid;
  if (kind && m_drawingStyle3D != eDraw3DFlat) m_plotDist = value;
}

// Here pies share among themselves as doughnuts do, and the value is stored for flat styles too.
void DGSeries::SetPieDepth(float value) {
  if (m_seriesType != eChartDoughnut && m_seriesType != eChartPie) return;
  const int type = m_seriesType;
  ForChartSeries([type](const DGSeries& s) { return s.m_visible && s.m_seriesType == type; },
                 [value](DGSeries& s) { s.m_plotDist = value; });
}

void DGSeries::SetPlotDist(float value) {
  if (m_seriesType == eChartMultiDoughnut || m_seriesType == eChartMultiPie) m_plotDist = value;
}

// The drawing style is tested besides the kind, so a funnel that SetDrawingStyle has given another
// style ignores its neck settings.
void DGSeries::SetNeckWidth(float value) {
  if (m_seriesType == eChartFunnel && m_drawingStyle == eDrawFunnel) m_rate = value;
}

void DGSeries::SetNeckHeight(float value) {
  if (m_seriesType == eChartFunnel && m_drawingStyle == eDrawFunnel) m_innerRate = value;
}
