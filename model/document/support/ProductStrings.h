#pragma once
// What the model library tells everyone about the installed product: its
// codes and names, the program folder and the catalogue files beside it.
#include <string>

// The interface language "lang.ini" names (section "GENERAL", key "lang"),
// "en" when it names none.
std::wstring GetInterfaceLanguage();
// "qpluvo", or "qpluvocn" when the interface language in "lang.ini" is "cn".
std::wstring GetProductName();
// "Quillo Pluvo", also the name of the per-user folder under the documents.
std::wstring GetProductFullName();
// The folder of the running program, without a trailing separator.
std::wstring GetApplicationCategory();
std::wstring GetLibraryXMLFilePath();
std::wstring GetGalleryXMLFilePath();
std::wstring GetExamplesXMLFilePath();
// The library's thumbnail reference file, relative to the program folder.
std::wstring GetDGLRefPath(const std::wstring& libraryName);
std::wstring GetHomePageURL();
