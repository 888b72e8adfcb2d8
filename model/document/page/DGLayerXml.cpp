// The layer record: names, the background flag and the layer's items; the
// layer carries no transform, sections or format of its own.
#include <string>

#include "model/core/XmlFlags.h"
#include "model/core/XmlNames.h"
#include "model/document/page/DGLayer.h"
#include "model/formula/sheet/SectionXml.h"

void DGLayer::SaveTo(rapidxml::xml_node<>* parent, unsigned flags) {
  if (!parent || !parent->document()) return;
  SectionXml::AddAttribute(parent, "Type", "Layer");
  if (!m_nameU.empty()) SectionXml::AddAttribute(parent, "NameU", m_nameU);
  if (!m_name.empty()) SectionXml::AddAttribute(parent, "Name", m_name);
  if (m_background) SectionXml::AddAttribute(parent, "Background", "TRUE");
  // Calls the DGObject version directly, passing over DGItem's, so that the layer's items follow
  // the attributes without the cells an item would write.
  DGObject::SaveTo(parent, flags);
}

void DGLayer::OnSetAttribute(int name, const char* value, unsigned flags) {
  const bool old = XmlFlags::IsOldLayout(flags);
  if (old && name == OldName::kName) {
    m_name = value;
    // The older layout marks the background layer by its lower-case name alone; the name is
    // respelled to match the one tested in the newer layout.
    if (m_name == "background") {
      m_name = "Background";
      m_background = true;
    }
  } else if (!old && name == DocName::kName) {
    m_name = value;
    if (m_name == "Background") m_background = true;
    // Whichever name comes first fills the other while that is empty: NameU "A" then Name "B" ends
    // as "A" and "B", while Name "B" alone gives "B" for both.
    if (m_nameU.empty()) m_nameU = m_name;
  } else if (!old && name == DocName::kNameU) {
    m_nameU = value;
    if (m_name.empty()) m_name = m_nameU;
    if (m_name == "Background") m_background = true;
  } else if (!old && name == DocName::kBackground) {
    // Overrides what an earlier name implied, so the result depends on attribute order; SaveTo
    // writes this attribute after both names.
    m_background = SectionXml::IsTrueText(value);
  } else {
    DGItem::OnSetAttribute(name, value, flags);
  }
}
