#pragma once
// Lets the lower model read the libraries of a library list through
// model/document/support/ListedLibraries.h.
void InstallLibraryListReading();
