/*
 * Draws a miniature mind map for each theme from fixed boxes measured within a cell. The theme
 * supplies the page background and, by level, the connector, topic and font formats; a level
 * without one of these leaves out just that part. Everything is placed by adding the cell's left
 * edge x0, and pens and brushes are shifted by the same amount so that each cell looks alike
 * wherever it stands in the strip.
 */
#include "model/render/gallery/MindMapThemeStrip.h"

#include <array>
#include <optional>

#include "model/render/FontScheme.h"
#include "model/render/ShapeFormat.h"
#include "model/render/gallery/RoundRectPath.h"
#include "model/render/mmThemes.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/geometry/Matrix.h"

namespace gallery {
namespace {

// A point within a cell.
struct MapPoint {
  float x;
  float y;
};
// A topic's box within its cell, with the point its connector meets.
struct MapTopicBox {
  int left;
  int top;
  int right;
  int bottom;
  MapPoint joint;
};

constexpr int kMapCentralLevel = 0;
constexpr int kMapMainLevel = 1;
// The joint stays at 0, 0 because connectors leave this topic from the two points below, halfway
// down its sides: (24 + 48) / 2 = 36.
constexpr MapTopicBox kMapCentralTopic{48, 24, 95, 48, {}};
// Where the connectors leave the central topic: its left and right sides.
constexpr MapPoint kMapCentralLeft{48, 36};
constexpr MapPoint kMapCentralRight{95, 36};
// Each joint is the middle of the side facing the centre. The first box ends at x 38 and spans y 8
// to 24, hence 38, 16. The right-hand boxes mirror the left about the cell's middle, so 6 pairs
// with 137 in a width of 143.
constexpr std::array<MapTopicBox, 4> kMapMainTopics{{
    {6, 8, 38, 24, {38, 16}},
    {6, 48, 38, 64, {38, 56}},
    {105, 8, 137, 24, {105, 16}},
    {105, 48, 137, 64, {105, 56}},
}};
// The text bar: half the topic's width, thicker for a bold font.
constexpr float kMapTextBarHeight = 2;
constexpr float kMapBoldTextBarHeight = 3;

void DrawMapBackground(const mmTheme& theme, float x0, Gdiplus::Graphics& g) {
  const Gdiplus::SolidBrush brush(theme.PageBackgndInVariant().ToColor());
  // Leaves a white margin of one pixel around the map, so the frames of neighbouring cells don't
  // touch.
  g.FillRectangle(&brush, x0 + 1, 1.0f, kMindMapThemeCellWidth - 2.0f, kMindMapThemeCellHeight - 2.0f);
  DrawGreyFrame(g, x0 + 1, 1, kMindMapThemeCellWidth - 2.0f, kMindMapThemeCellHeight - 2.0f);
}

void DrawMapConnector(const mmTheme& theme, int level, MapPoint from, MapPoint to, float x0, Gdiplus::Graphics& g) {
  const std::optional<ShapeFormat> format = theme.ConnectorFormatAt(level);
  if (!format) return;
  const Gdiplus::Matrix shift(1, 0, 0, 1, x0, 0);
  if (const auto pen = format->m_line.GetPenNoMarker(kMindMapThemeCellWidth, kMindMapThemeCellHeight, &shift))
    g.DrawLine(pen.get(), x0 + from.x, from.y, x0 + to.x, to.y);
}

// The shape and the text bar are tested separately, so a topic without a shape format can still
// show its bar.
void DrawMapTopic(const mmTheme& theme, int level, const MapTopicBox& box, int x0, Gdiplus::Graphics& g) {
  const float x = static_cast<float>(x0);
  const float width = static_cast<float>(box.right - box.left);
  const float height = static_cast<float>(box.bottom - box.top);
  if (const std::optional<ShapeFormat> format = theme.TopicFormatAt(level)) {
    const auto shape = CreateRoundRectPath(x0 + box.left, box.top, x0 + box.right, box.bottom);
    const float left = x + static_cast<float>(box.left);
    const float top = static_cast<float>(box.top);
    DrawFormattedPath(g, *shape, *format, {width, height, left, top}, {width, height, left, top});
  }
  if (const std::optional<FontScheme> font = theme.FontAt(level)) {
    const float bar = font->m_flags & FontScheme::kBold ? kMapBoldTextBarHeight : kMapTextBarHeight;
    const Gdiplus::SolidBrush brush(font->m_color.ToColor());
    // Centres the bar in the box. A main topic of 32 by 16 at 6, 8 with a bold font gets a bar at
    // 14, 14.5, measuring 16 by 3.
    g.FillRectangle(&brush, x + static_cast<float>(box.left) + width / 4,
                    static_cast<float>(box.top) + (height - bar) / 2, width / 2, bar);
  }
}

void DrawMindMapTheme(const mmTheme& theme, int cell, Gdiplus::Graphics& g) {
  const int x0 = kMindMapThemeCellWidth * cell;
  const float x = static_cast<float>(x0);
  DrawMapBackground(theme, x, g);
  // Connectors are drawn before the topics, so the topics cover the line ends. A joint left of x
  // 48 starts from the central topic's left side, the others from its right.
  for (const MapTopicBox& topic : kMapMainTopics)
    DrawMapConnector(theme, kMapMainLevel, topic.joint.x < kMapCentralLeft.x ? kMapCentralLeft : kMapCentralRight,
                     topic.joint, x, g);
  DrawMapTopic(theme, kMapCentralLevel, kMapCentralTopic, x0, g);
  for (const MapTopicBox& topic : kMapMainTopics) DrawMapTopic(theme, kMapMainLevel, topic, x0, g);
}

}  // namespace

Strip CreateMindMapThemeGalleryImage(const mmThemes& themes) {
  if (themes.Count() == 0) return nullptr;
  Strip strip = NewStrip(themes.Count(), kMindMapThemeCellWidth, kMindMapThemeCellHeight);
  const auto g = StripGraphics(strip);
  for (int i = 0; i < themes.Count(); ++i) DrawMindMapTheme(*themes.GetMMThemeAt(i), i, *g);
  return strip;
}

}  // namespace gallery
