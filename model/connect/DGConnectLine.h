#pragma once
// The connector: the one-dimensional shape that joins two points of a page,
// usually two glued shapes. Its size, pin and angle follow its begin and end
// cells by formulas.
#include <vector>

#include "model/connect/DGConLineType.h"
#include "model/geometry/DGShape.h"

class DGConnectLine : public DGShape {
 public:
  DGConnectLine();
  explicit DGConnectLine(DGObject_Type type);

  // The connector itself whenever its type is one-dimensional.
  const DGConnectLine* ObjToConnectLine() const override { return IsConnector() ? this : nullptr; }
  DGConnectLine* ObjToConnectLine() override { return IsConnector() ? this : nullptr; }
  // From another connector only: the shape part, then the routing and jump
  // settings. Jumps are recomputed, never copied; the route points are the
  // source's when it has any.
  void Assign(const DGObject& other, int flags) override;
  DGObject* Clone(int flags) override;
  // Only stroked: its route with its shadow, gradients spanning the route;
  // then its texts, the labels (DGConnectLineDraw.cpp).
  void Draw(Gdiplus::Graphics& g, unsigned flags) override;

  // One line jump: where it starts and ends along the route's line-to row
  // segmentIndex (-1 unset), as x positions on a horizontal run and y
  // positions on a vertical one.
  struct ConLineJump {
    float Begin = 0;
    float End = 0;
    int SegmentIndex = -1;
    bool Horizontal = true;
  };

  // The shape's record, then "ShapeLayout" with the routing and jump settings.
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags) override;
  // "ShapeLayout", and the older "shapelayout" and "jump-list"; every other
  // child is the shape's.
  void OnBuildChild(const rapidxml::xml_node<>* element, unsigned flags, int index) override;
  // Both refill the route point cache once the connector is complete.
  void OnPostBuild(const rapidxml::xml_node<>* element, unsigned flags) override;
  void OnPostPageBuild(unsigned flags) override;

  // Empties points and fills them with the route: the begin point, the
  // inner vertices of the first geometry section and the end point, in
  // page coordinates when toPage. Nothing without a geometry section.
  void GetConLinePoints(std::vector<Gdiplus::PointF>& points, bool toPage);

  int GetJumpStyle() const { return m_jumpStyle; }
  void SetJumpStyle(int style) { m_jumpStyle = style; }
  int GetConFixedCode() const { return m_fixCode; }
  void SetConFixedCode(int code) { m_fixCode = code; }
  int GetJumpCode() const { return m_jumpCode; }
  void SetJumpCode(int code) { m_jumpCode = code; }
  int GetConLineJumpDirX() const { return m_jumpDirX; }
  void SetConLineJumpDirX(int direction) { m_jumpDirX = direction; }
  int GetConLineJumpDirY() const { return m_jumpDirY; }
  void SetConLineJumpDirY(int direction) { m_jumpDirY = direction; }
  // 0 straight, 2 right-angle, any other value curved.
  int GetConLineType() const { return m_lineType; }
  void SetConLineType(int type) { m_lineType = type; }
  const std::vector<ConLineJump>& GetJumps() const { return m_jumps; }
  const std::vector<Gdiplus::PointF>& GetRoutePoints() const { return m_routePoints; }

  // Cleans a route of page points in place before it is stored: points in
  // the middle of a straight run, duplicate points and jogs shorter than
  // the page's minimum connector segment go, as long as a glued begin keeps
  // its place (DGConnectLineClean.cpp). Curved routes and routes of fewer
  // than three points stay as they are.
  static void RemoveInvalidPoints(DGPage* page, std::vector<Gdiplus::PointF>& points, bool beginGlued, bool endGlued,
                                  DGConLineType type);

 protected:
  // Removes the first segment shorter than tolerance, joining the legs on
  // either side of it; true when the points changed.
  static bool RemoveInvalidPoint(std::vector<Gdiplus::PointF>& points, float tolerance, bool beginGlued, bool endGlued);

 private:
  // The table of the settings' element and old attribute names (DGConnectLineXml.cpp).
  friend struct DGConnectLineLayout;
  void ParseLayout(const rapidxml::xml_node<>& element);
  void ParseOldLayout(const rapidxml::xml_node<>& element);
  void ParseOldJumps(const rapidxml::xml_node<>& element);
  void RefreshRoutePoints() { GetConLinePoints(m_routePoints, true); }
  // The route stroked, with its shadow.
  void DrawRoute(Gdiplus::Graphics& g, unsigned flags, DGPage& page);

  int m_jumpStyle = 0;
  int m_fixCode = 0;
  int m_jumpCode = 0;
  int m_jumpDirX = 0;
  int m_jumpDirY = 0;
  int m_lineType = 0;
  std::vector<ConLineJump> m_jumps;
  // The route in page coordinates, for drawing and hit tests.
  std::vector<Gdiplus::PointF> m_routePoints;
};
