#pragma once
// The look of an item in the oldest files: an SVG-like "style" record with
// fill, stroke, line ends and shadow. Files of today no longer write it;
// reading an old file copies each style into the formats of its items.
// DGDefs is the page-level container that keeps the styles under IDs while
// such a page is read.
#include <rapidxml/rapidxml.hpp>

#include "model/core/DGObject.h"
#include "model/document/support/Dash.h"
#include "model/render/EffectFormat.h"
#include "model/render/LineFormat.h"
#include "model/render/Marker.h"
#include "model/render/format/Paint.h"

class DGStyle : public DGObject {
 public:
  DGStyle();
  ~DGStyle() override = default;

  // Equal drawing attributes (widths within 0.00001); the tree part is not
  // compared, and no other kind of object is equal.
  bool operator==(const DGObject& other) const override;
  // A new style with the same drawing attributes.
  DGObject* Clone(int flags) override;
  // Every child element is one attribute of the style.
  void OnBuildChild(const rapidxml::xml_node<>* element, unsigned flags, int index) override;

  const Paint& GetFill() const { return m_look.fill; }
  const Paint& GetStroke() const { return m_look.stroke; }
  float GetStrokeWidth() const { return m_look.strokeWidth; }
  int GetLineCap() const { return m_look.lineCap; }
  int GetLineJoin() const { return m_look.lineJoin; }
  float GetMiterLimit() const { return m_look.miterLimit; }
  const Dash& GetDash() const { return m_look.dash; }
  const Marker& GetStartMarker() const { return m_look.startMarker; }
  const Marker& GetEndMarker() const { return m_look.endMarker; }
  const Shadow& GetShadow() const { return m_look.shadow; }
  int GetFillRule() const { return m_look.fillRule; }

 protected:
  // One child element ("fill", "stroke-width", ...); false for null or a
  // name the style does not hold.
  bool ParseAttribute(const rapidxml::xml_node<>* element);

 private:
  // The drawing attributes, copied together.
  struct Look {
    Paint fill;
    int fillRule = 1;  // 1 non-zero winding, 0 even-odd
    Paint stroke;
    float strokeWidth = 1;
    // Numbered as the line format numbers them ("butt" is its flat cap).
    int lineCap = LineFormat::kCapFlat;
    int lineJoin = LineFormat::kJoinMiter;
    float miterLimit = 4;
    Dash dash;
    float dashOffset = 0;
    Marker startMarker;
    Marker endMarker;
    Shadow shadow;
  };
  Look m_look;
};

class DGDefs : public DGObject {
 public:
  DGDefs() : DGObject(eObjDefs) {}
  DGObject* Clone(int flags) override;
};
