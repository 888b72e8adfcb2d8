#include "interchange/vsdx/VsdxExporter.h"

#include "interchange/vsdx/formula/VsFormulaProc.h"
#include "model/document/support/DGUnits.h"

std::map<int, std::string> VsdxExporter::s_UnitMap;
VsFormulaProc VsdxExporter::s_formulaProc;

VsdxExporter::VsdxExporter(DGDocument* pDocument) : m_pDocument(pDocument) {
  // Pixels have no Visio unit of their own: the drawing counts them as points.
  s_UnitMap = {{DGUnit_MM, "MM"}, {DGUnit_CM, "CM"}, {DGUnit_M, "M"},   {DGUnit_MI, "MI"}, {DGUnit_KM, "KM"},
               {DGUnit_YD, "YD"}, {DGUnit_FT, "FT"}, {DGUnit_IN, "IN"}, {DGUnit_PT, "PT"}, {DGUnit_PIXEL, "PT"}};
}
