#pragma once
// The connector: the one-dimensional shape that joins two points of a page,
// usually two glued shapes. Its route is its first geometry section, held
// relative to the begin point; its size and pin follow its begin and end
// cells by formulas, and three labels sit at fixed places along the route.
#include <list>
#include <vector>

#include "model/connect/DGConLineType.h"
#include "model/geometry/DGShape.h"

namespace Gdiplus {
class Matrix;
}  // namespace Gdiplus
class DGConnectTo;
class DGLayer;
struct DocConfig;

class DGConnectLine : public DGShape {
 public:
  // Route kinds; every other value routes as curved.
  static constexpr int kStraight = eConLineStraight;
  static constexpr int kCurved = eConLineCurve;
  static constexpr int kRightAngle = eConLineRightAngle;
  // Fixed codes: an automatic route is asked of the router on every
  // re-route; a fixed one, shaped by hand, keeps its inner points. Every
  // other code leaves the route alone.
  static constexpr int kRouteAutomatic = 0;
  static constexpr int kRouteFixed = 1;

  DGConnectLine();
  explicit DGConnectLine(DGObject_Type type);

  // The connector itself whenever its type is one-dimensional.
  const DGConnectLine* ObjToConnectLine() const override { return IsConnector() ? this : nullptr; }
  DGConnectLine* ObjToConnectLine() override { return IsConnector() ? this : nullptr; }
  // From another connector only: the shape part, then the routing and jump
  // settings. Jumps are recomputed, never copied; the backup points are the
  // source's when it has any.
  void Assign(const DGObject& other, int flags) override;
  DGObject* Clone(int flags) override;
  // Only stroked: its route with its jumps and shadow, gradients spanning
  // the route; then its texts, the labels (DGConnectLineDraw.cpp).
  void Draw(Gdiplus::Graphics& g, unsigned flags) override;

  // One line jump: where it starts and ends along the route's line-to row
  // SegmentIndex (-1 merged into another), as x positions on a horizontal
  // run and y positions on a vertical one, relative to the begin point.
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
  // Both refill the backup points once the connector is complete.
  void OnPostBuild(const rapidxml::xml_node<>* element, unsigned flags) override;
  void OnPostPageBuild(unsigned flags) override;

  // --- the route (DGConnectLineRoute.cpp) ---
  // Replaces the route by the page points. With reinit the connector gets
  // its cells, label handles and texts (for one that has none yet); without,
  // dragged labels keep their offsets from their places on the new route.
  // With moveEnds the end cells take the first and last point. Fewer than
  // two points leave the connector without a route.
  void SetConLinePoints(std::vector<Gdiplus::PointF>& points, bool reinit, bool moveEnds);
  // Empties points and fills them with the route's points, the control
  // points of curved pieces included, relative to the begin point or in
  // page coordinates when toPage. Nothing without a geometry section.
  void GetConLinePoints(std::vector<Gdiplus::PointF>& points, bool toPage);
  // The route in page coordinates as it was after the last rebuild.
  void BackupConPoints() { GetConLinePoints(m_backupPoints, true); }
  const std::vector<Gdiplus::PointF>& GetBackupPoints() const { return m_backupPoints; }
  // A pure translation to the begin point: a connector never turns or flips.
  void UpdateTransform() override;
  // The jumps scale with the route.
  void Zoom3(float factor) override;
  // A full snapshot carries the routing and jump settings after the shape's.
  void GetUndoVals(UndoItemData* data) override;
  void SetUndoVals(UndoItemData* data, int& intPos, int& numPos, int& strPos, bool rebuild) override;

  // --- re-routing (DGConnectLineReRoute.cpp) ---
  // Routes the connector again between its current ends as its fixed code
  // says; nothing off a page.
  void ReRoute();
  // Fills points with the current route, page coordinates, carried to the
  // new end points without asking the router; the caller stores them.
  void SpawnFixedRoutePoints(const DGConnectTo& begin, const DGConnectTo& end, std::vector<Gdiplus::PointF>& points);
  // Switches the route kind and asks the router for a new route whatever
  // the fixed code, which stays.
  void ChangeConLineType(DGConLineType type);

  // --- editing (DGConnectLineEdit.cpp) ---
  // The route with its jump gaps, moved to the begin point on the page
  // unless asked for local coordinates or while a route is being built.
  void GetPath(Gdiplus::GraphicsPath& path, bool global) override;
  // The route as device pixels of the page's display factor.
  void GetSelectedRectForTools(Gdiplus::GraphicsPath& path, float inflate) override;
  // The free ends mirror about the pin, as any line's; FlipX leaves its
  // cell as it is.
  void FlipX() override;
  // A connector never rotates.
  void Rotate(float /*angle*/) override {}
  // On the stroked route (jump gaps are gaps) within the pick distance, or
  // on a label; never while the connector draws no line.
  bool IsPtOnObj(Gdiplus::PointF point, bool ignoreSelectLock) override;
  // Only in the connectors' pass, after the shapes it is glued to: changes
  // of it or its ends re-route it and refresh its outline up and down the tree, deletion
  // drops its glue records both ways; other messages pass it by.
  void ProcessEvents(DGMessage_Type msg, int flags) override;

  // --- line jumps (DGConnectLineJumps.cpp, DGConnectLinePath.cpp) ---
  // Recomputes the jumps of every connector of the page's active layer by
  // the document's jump rule.
  static void SpawnAllJumps(DGPage* page);
  static void ClearJumps(DGPage* page);
  // The page area all jumps of the active layer cover, each jump's stretch
  // of its segment with the bump's height to either side, grown by 5;
  // empty for none (DGConnectLinePath.cpp).
  static Gdiplus::RectF GetAllJumpsRect(DGPage* page);
  // SpawnAllJumps after a change: a dirty area grows by where the jumps
  // were and are, so that crossed connectors repaint too; an empty one,
  // which stands for the whole view, stays empty.
  static void RespawnAllJumps(DGPage* page, Gdiplus::RectF& dirty);
  // The pass after connectors left the page, given the page outlines they
  // had: only a connector that jumped where one of them ran can lose a
  // jump, so only those are laid again, each as SpawnAllJumps would lay
  // it. The dirty area grows as with RespawnAllJumps.
  static void RespawnJumpsOver(DGPage* page, const std::vector<Gdiplus::RectF>& goneOutlines, Gdiplus::RectF& dirty);
  // The route in local coordinates with the jump shapes in it.
  void BuildPath(Gdiplus::GraphicsPath& path);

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
  int GetConLineType() const { return m_lineType; }
  void SetConLineType(int type) { m_lineType = type; }
  bool IsCurved() const { return m_lineType != kStraight && m_lineType != kRightAngle; }
  const std::vector<ConLineJump>& GetJumps() const { return m_jumps; }

  // Cleans a route of page points in place before it is stored: points in
  // the middle of a straight run, duplicate points and jogs shorter than
  // the page's minimum connector segment go, as long as a glued begin keeps
  // its place (DGConnectLineClean.cpp). Curved routes and routes of fewer
  // than three points stay as they are.
  static void RemoveInvalidPoints(DGPage* page, std::vector<Gdiplus::PointF>& points, bool beginGlued, bool endGlued,
                                  DGConLineType type);

 protected:
  // Writes the end cells and the formulas that follow them; with init also
  // the label handles and texts and the default formats (for a connector
  // without cells). Then places, evaluates and outlines the connector.
  void InitConLineData(Gdiplus::PointF begin, Gdiplus::PointF end, bool init);
  // The sum of the chords between the route's segment ends.
  float GetConnectLineLength();
  // The three label places, local: 20 after the begin point, the middle,
  // 20 before the end point.
  void GetTextsPos(Gdiplus::PointF* out);
  Gdiplus::PointF FindConnectLineMiddle(bool toPage);
  // The jumps of that segment by start; false, with none, when it has none.
  bool GetOrderJumpsByIndex(int segment, std::list<ConLineJump>& jumps, bool ascending);
  // Appends one jump's shape from its entry to its exit point.
  void AddJumpGap(Gdiplus::GraphicsPath& path, const ConLineJump& jump, float across, bool reverse,
                  Gdiplus::Matrix& matrix);
  // Removes the first segment shorter than tolerance, joining the legs on
  // either side of it; true when the points changed.
  static bool RemoveInvalidPoint(std::vector<Gdiplus::PointF>& points, float tolerance, bool beginGlued, bool endGlued);

 private:
  // The table of the settings' element and old attribute names (DGConnectLineXml.cpp).
  friend struct DGConnectLineLayout;
  void ParseLayout(const rapidxml::xml_node<>& element);
  void ParseOldLayout(const rapidxml::xml_node<>& element);
  void ParseOldJumps(const rapidxml::xml_node<>& element);
  // The route stroked, with its shadow.
  void DrawRoute(Gdiplus::Graphics& g, unsigned flags, DGPage& page);
  // The route section built from page points, relative to the begin point.
  void BuildRouteSection(const std::vector<Gdiplus::PointF>& points);
  // One end as the router takes it: its page point and what it is glued to.
  DGConnectTo RouteEnd(int fromPart);
  // Where a fixed route's end goes: the connection point it is glued to,
  // or where the end is now.
  Gdiplus::PointF FixedEndPoint(int fromPart);
  // A new route of the type from the router, cleaned and stored.
  void RouteAnew(DGPage& page, DGConLineType type, float step, bool orgChart);
  // The hand-shaped route's end legs carried to its ends, cleaned and stored.
  void FollowFixedRoute(DGPage& page);
  // The label handle rows TxtPos1 to TxtPos3 and their texts.
  void AddLabels();
  // The frame the jumps are measured in, local: a straight route laid along
  // +x from its begin point, every other route as it is.
  Gdiplus::Matrix JumpFrame() const;
  // The connectors of the page's active layer, those directly inside its
  // groups included.
  static std::vector<DGConnectLine*> JumpingConnectors(DGPage* page);
  // The document's jump settings, or the defaults on a page without one.
  static const DocConfig& JumpSettings(const DGPage& page);
  // One candidate of the jump pass (DGConnectLineJumps.cpp).
  struct JumpRoute;
  // The candidates among the connectors: those that take part in the pass.
  static std::vector<JumpRoute> JumpRoutes(const std::vector<DGConnectLine*>& connectors, DGLayer& layer);
  // The page area the connectors' jumps cover, as GetAllJumpsRect.
  static Gdiplus::RectF JumpsRect(const DGPage& page, const std::vector<DGConnectLine*>& connectors);
  // Finds this connector's jumps where its route crosses the candidates'.
  void SpawnJumps(const JumpRoute& own, const std::vector<JumpRoute>& routes, const DocConfig& settings);

  int m_jumpStyle = 0;
  int m_fixCode = 0;
  int m_jumpCode = 0;
  int m_jumpDirX = 0;
  int m_jumpDirY = 0;
  int m_lineType = kRightAngle;
  std::vector<ConLineJump> m_jumps;
  std::vector<Gdiplus::PointF> m_backupPoints;
};
