#pragma once
// The chart layouts the program offers for a chart: the shipped layouts
// of the chart's series kind, from "Chartlayouts/<kind>.xml" in the
// program's configuration folder, followed by the layouts of that kind the
// user saved, kept together in "Layouts/TmpLayouts.xml" in the user's
// configuration folder (or, while the user's cannot be written, the
// program's). The list always belongs to the chart loaded last.
#include <memory>
#include <string>

#include "model/chart/ChartLayoutCollection.h"

class DGChart;

class ChartLayoutLibrary {
 public:
  // Both folders end with a separator.
  ChartLayoutLibrary(std::wstring userFolder, std::wstring programFolder);

  // The shipped file of a series kind, relative to the program's
  // configuration folder; empty for a kind outside 1..20.
  static std::wstring LayoutFileName(int chartType);

  // Refills the list for the chart's solo series, or its first one; the
  // list stays empty for a chart without that series.
  void LoadChartLayouts(const DGChart& chart);
  // Appends the layout to the list and to the user's layouts file, which
  // is replaced whole. False when neither the user's nor the program's
  // file could be written; the list keeps the layout either way.
  bool SaveTemplateLayout(const ChartLayout& layout);

  const ChartLayoutCollection& GetLayouts() const { return m_layouts; }

 private:
  // The user's layouts file that exists, the user's when neither does.
  std::wstring UserLayoutsPath() const;

  std::wstring m_userFolder;
  std::wstring m_programFolder;
  ChartLayoutCollection m_layouts;
};
