#pragma once
// Drawings of the other diagramming program made documents of this one.
// Its XML drawings (".vdx") and packages (".vsdx") are read by the
// program's own importers; its binary drawings (".vsd") can only be turned
// into XML by that program itself, driven by automation, which does not
// exist here: the automation layer answers that the program is not
// installed, and the callers take their path for that case.
#include <filesystem>
#include <functional>
#include <string>

// Whether the other program's binary drawings have a registered handler.
bool IsVisioDrawingRegistered();

// Has the other program open the drawing at source and save it as target;
// false when source does not exist or any step of the automation fails.
bool ConvertVisioDocument(const std::wstring& source, const std::wstring& target);

// The text after the last dot of the path's file name; empty without one.
std::wstring DrawingExtension(const std::filesystem::path& path);

// Converts every drawing directly in the folder into a package of the same
// name beside it ("plan.vdx" gives "plan.dgdx"; an existing file is never
// replaced), in file-name order, reporting each step to progress with a
// position (0, 10, then per drawing before and after it, beyond 100 when
// packages beside the counted drawings are converted too, 100 at the end)
// and its text: the language texts 4458 at the start, 4459 when there are
// drawings, 4460 with the drawing's number and the count, 1227 at the end.
// Only XML and binary drawings are counted; binary drawings are skipped
// without their program.
using ConversionProgress = std::function<void(int position, const std::wstring& text)>;
void ConvertVisioFolder(const std::filesystem::path& folder, const ConversionProgress& progress);
