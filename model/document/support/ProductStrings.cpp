/*
 * Answers with the product's names and file paths. Paths are built from the running program's
 * folder, and the interface language is asked for on each call, so the product name follows the
 * language file. The gallery catalogue instead follows the build's language code.
 */
#include "model/document/support/ProductStrings.h"

#include <string_view>

#include "model/document/support/TempFileManager.h"
#include "platform/core/Folders.h"
#include "platform/core/Paths.h"
#include "platform/core/ProfileString.h"

namespace {

// The build's language code picks the template gallery's catalogue.
constexpr std::wstring_view kBuildLanguage = L"CHN";
constexpr size_t kLanguageChars = 260;

// Exactly two letters in either case: "cn" and "CN" match, "chn" does not.
bool IsCn(const std::wstring& language) {
  return language.size() == 2 && (language[0] == L'c' || language[0] == L'C') &&
         (language[1] == L'n' || language[1] == L'N');
}

// With the code "CHN" none of the tests match and the last path is returned.
const wchar_t* GalleryCatalogue() {
  if (kBuildLanguage == L"GER") return L"/library/Gallery/GalleryInfo_pluvo_de.xml";
  if (kBuildLanguage == L"FRN") return L"/library/Gallery/GalleryInfo_pluvo_fr.xml";
  if (kBuildLanguage == L"JPN") return L"/library/Gallery/GalleryInfo_pluvo_jp.xml";
  return L"/library/Gallery/GalleryInfo_pluvo_cn.xml";
}

}  // namespace

std::wstring GetInterfaceLanguage() {
  return Platform::ReadProfileString(Platform::PathFromWide(TempFileManager::GetLangPathName()), L"GENERAL", L"lang",
                                     L"en", kLanguageChars);
}

std::wstring GetProductName() { return IsCn(GetInterfaceLanguage()) ? L"qpluvocn" : L"qpluvo"; }

std::wstring GetProductFullName() { return L"Quillo Pluvo"; }

std::wstring GetApplicationCategory() { return Platform::WideFromPath(Platform::ProgramFolder()); }

// The leading slash is needed because the program folder comes without a trailing separator.
std::wstring GetLibraryXMLFilePath() { return GetApplicationCategory() + L"/library/library_pluvo.xml"; }

std::wstring GetGalleryXMLFilePath() { return GetApplicationCategory() + GalleryCatalogue(); }

std::wstring GetExamplesXMLFilePath() { return GetApplicationCategory() + L"/samples/samples - cn.xml"; }

// "Basic" gives "/library/thum/Basic.dgl", to be appended to the program folder.
std::wstring GetDGLRefPath(const std::wstring& libraryName) { return L"/library/thum/" + libraryName + L".dgl"; }

std::wstring GetHomePageURL() { return L"https://www.brantwick.example/"; }
