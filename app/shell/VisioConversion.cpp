/*
 * Walks a folder of drawings and writes a package beside each one it can read, reporting progress
 * on the way. ConvertVisioFolder lists the files once, counts the XML and binary drawings to scale
 * the positions, then sends XML drawings and packages to the importer. Binary drawings must first
 * pass through ConvertVisioDocument, whose false makes the loop skip them.
 */
#include "app/shell/VisioConversion.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <vector>

#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"
#include "model/import/VisioParse.h"
#include "platform/core/AsciiCase.h"
#include "platform/core/Automation.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"

namespace {

constexpr int kCountedPosition = 10;
constexpr int kDrawingsSpan = 90;
constexpr int kDonePosition = 100;

bool HasExtension(const std::filesystem::path& path, std::string_view extension) {
  // Case is ignored, so "plan.VSD" is a binary drawing too.
  return Platform::EqualsIgnoringAsciiCase(Platform::WideToUtf8(DrawingExtension(path)), extension);
}

bool IsCounted(const std::filesystem::path& path) { return HasExtension(path, "vdx") || HasExtension(path, "vsd"); }

// The regular files directly in the folder, by name.
std::vector<std::filesystem::path> FolderFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // An error, such as a missing folder, ends the walk and keeps the files gathered so far.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (it->is_regular_file(error)) files.push_back(it->path());
  // The file system promises no order, so sorting fixes the numbering.
  std::sort(files.begin(), files.end());
  return files;
}

std::filesystem::path WithExtension(std::filesystem::path path, const char* extension) {
  return path.replace_extension(extension);
}

int Rounded(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

bool IsVisioDrawingRegistered() {
  IDispatch* drawing = nullptr;
  return CreateDispatchByProgID(&drawing, L"Visio.Drawing") >= 0;
}

bool ConvertVisioDocument(const std::wstring& source, const std::wstring& /*target*/) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(Platform::PathFromWide(source), error)) return false;
  IDispatch* application = nullptr;
  if (CreateDispatchByProgID(&application, L"Visio.Application") < 0) return false;
  // The automation layer declares no calls on its objects, so even an
  // object handed out could not open and save the drawing.
  return false;
}

std::wstring DrawingExtension(const std::filesystem::path& path) {
  // Only the file name is searched, so a dot in a folder's name gives no extension.
  const std::wstring name = Platform::WideFromPath(path.filename());
  const size_t dot = name.rfind(L'.');
  return dot == std::wstring::npos ? std::wstring() : name.substr(dot + 1);
}

void ConvertVisioFolder(const std::filesystem::path& folder, const ConversionProgress& progress) {
  // Listed before anything is written, so the new packages are not visited.
  const std::vector<std::filesystem::path> files = FolderFiles(folder);
  const auto count = static_cast<int>(std::count_if(files.begin(), files.end(), IsCounted));
  progress(0, LoadResString(TextIds::Shell::kStartText));
  if (count > 0) {
    progress(kCountedPosition, LoadResString(TextIds::Shell::kCountedText));
    const bool visio = IsVisioDrawingRegistered();
    int number = 1;
    for (const std::filesystem::path& file : files) {
      if (DrawingExtension(file).empty()) continue;
      const std::wstring text =
          FormatResString(TextIds::Shell::kDrawingText, {std::to_wstring(number), std::to_wstring(count)});
      // With two drawings the first reports 33 here (22.5 rounds to 23, plus 10) and 55 after the
      // checks below, the second 78 and 100.
      progress(Rounded((number - 0.5) * kDrawingsSpan / count) + kCountedPosition, text);
      std::filesystem::path source = file;
      if (HasExtension(file, "vsd")) {
        const std::filesystem::path package = WithExtension(file, ".vsdx");
        if (!visio || !ConvertVisioDocument(Platform::WideFromPath(file), Platform::WideFromPath(package))) continue;
        source = package;
      } else if (!HasExtension(file, "vdx") && !HasExtension(file, "vsdx")) {
        continue;
      }
      progress(Rounded(static_cast<double>(number) * kDrawingsSpan / count) + kCountedPosition, text);
      // A drawing that cannot be read leaves nothing behind; the folder's
      // other drawings go on.
      VisioParse::ConvertvdxToDgxFile(Platform::WideFromPath(source),
                                      Platform::WideFromPath(WithExtension(source, ".dgdx")));
      // Reached only after a file was given to the importer; a skipped one leaves the number for
      // the next drawing.
      ++number;
    }
  }
  progress(kDonePosition, LoadResString(TextIds::Shell::kDoneText));
}
