/*
 * Builds the list of layouts offered for one chart and stores new ones. Loading picks a series,
 * reads the shipped file for its kind, then adds the user's layouts of the same kind. Saving
 * rereads the user's file instead of writing the list out, because the list also holds shipped
 * layouts and lacks the user's layouts of other kinds.
 */
#include "model/chart/ChartLayoutLibrary.h"

#include <array>
#include <filesystem>
#include <utility>

#include "model/chart/DGChart.h"
#include "platform/core/Paths.h"

namespace {

// Indexed by kind minus one, so the order must follow Chart_Type: kind 1 gives "Column", kind 20
// gives "Pyramid".
constexpr std::array<const wchar_t*, 20> kKindFiles = {
    L"Column",        L"StackColumn",  L"StackColumnPer", L"Bar",          L"StackBar",
    L"StackBarPer",   L"Area",         L"StackArea",      L"StackAreaPer", L"Line",
    L"StackLine",     L"StackLinePer", L"Point",          L"Gannt",        L"Doughnut",
    L"MultiDoughnut", L"Pie",          L"MultiPie",       L"Funnel",       L"Pyramid"};

constexpr wchar_t kUserLayoutsFile[] = L"Layouts/TmpLayouts.xml";

bool FileExists(const std::wstring& path) {
  std::error_code error;
  // With an error code passed in, a path that cannot be examined counts as absent instead of
  // throwing.
  return std::filesystem::exists(Platform::PathFromWide(path), error);
}

// The file's folder is made first: the layouts folder does not exist
// before the first save.
bool SaveWithFolder(const ChartLayoutCollection& layouts, const std::wstring& path) {
  std::error_code error;
  // The error is not looked at: if the folder could not be made, the save below reports the
  // failure.
  std::filesystem::create_directories(Platform::PathFromWide(path).parent_path(), error);
  return layouts.SaveTo(path);
}

}  // namespace

ChartLayoutLibrary::ChartLayoutLibrary(std::wstring userFolder, std::wstring programFolder)
    : m_userFolder(std::move(userFolder)), m_programFolder(std::move(programFolder)) {}

std::wstring ChartLayoutLibrary::LayoutFileName(int chartType) {
  if (chartType < eChartColumn || chartType > eChartPyramid) return {};
  return std::wstring(L"Chartlayouts/") + kKindFiles[static_cast<size_t>(chartType - 1)] + L".xml";
}

std::wstring ChartLayoutLibrary::UserLayoutsPath() const {
  const std::wstring user = m_userFolder + kUserLayoutsFile;
  const std::wstring program = m_programFolder + kUserLayoutsFile;
  return !FileExists(user) && FileExists(program) ? program : user;
}

// Files that cannot be read add nothing; the others are read all the same.
void ChartLayoutLibrary::LoadChartLayouts(const DGChart& chart) {
  m_layouts.Clear();
  // -1 means no series is shown alone, so the first one decides the kind.
  const int index = chart.GetSoloSeries() == -1 ? 0 : chart.GetSoloSeries();
  const DGSeries* series = chart.GetSeriesCollection()[index];
  if (!series) return;
  const Chart_Type kind = series->GetSeriesType();
  const std::wstring shipped = LayoutFileName(kind);
  if (!shipped.empty()) m_layouts.Parse(m_programFolder + shipped);
  ChartLayoutCollection saved;
  saved.Parse(UserLayoutsPath());
  for (int i = 0; i < saved.Count(); ++i)
    if (saved[i]->seriesKind == kind) m_layouts.AddLayout(std::make_unique<ChartLayout>(*saved[i]));
}

bool ChartLayoutLibrary::SaveTemplateLayout(const ChartLayout& layout) {
  m_layouts.AddLayout(std::make_unique<ChartLayout>(layout));
  ChartLayoutCollection saved;
  saved.Parse(UserLayoutsPath());
  saved.AddLayout(std::make_unique<ChartLayout>(layout));
  // The program's folder is tried only after writing to the user's has failed.
  return SaveWithFolder(saved, m_userFolder + kUserLayoutsFile) ||
         SaveWithFolder(saved, m_programFolder + kUserLayoutsFile);
}
