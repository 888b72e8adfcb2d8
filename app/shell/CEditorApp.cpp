#include "app/shell/CEditorApp.h"

#include <wx/display.h>
#include <wx/msgdlg.h>

#include "app/frame/ApplicationLook.h"
#include "app/frame/CMainFrame.h"
#include "app/frame/CSplashScreenEx.h"
#include "app/frame/ribbon/RibbonCategories.h"
#include "app/shell/CConfigFile.h"
#include "app/shell/CDGDocManager.h"
#include "app/shell/CDocumentFrameView.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CFileVersionInfo.h"
#include "app/shell/CommandLine.h"
#include "app/shell/ShowMessage.h"
#include "app/shell/SystemDefaultPrinter.h"
#include "app/shell/UnexpectedFailure.h"
#include "base/DGException.h"
#include "model/document/settings/Config.h"
#include "model/document/support/TempFileManager.h"
#include "model/text/edit/CHSpellEdit.h"
#include "platform/core/Folders.h"
#include "platform/core/Paths.h"
#include "platform/core/ProfileString.h"
#include "platform/core/ScreenDpi.h"

namespace {

constexpr wchar_t kWorkspaceSection[] = L"Settings";
constexpr size_t kLanguageChars = 260;

// The appearance values in the registry, in the order they are written, with
// the values a first start reads; a stored look of 0 means the default look.
struct AppearanceValue {
  const wchar_t* name;
  int CEditorApp::Appearance::*member;
  int fallback;
};
constexpr AppearanceValue kAppearanceValues[] = {
    {L"ShowFloaty", &CEditorApp::Appearance::ShowFloaty, 1},
    {L"ShowDevTab", &CEditorApp::Appearance::ShowDevTab, 0},
    {L"ApplicationLook", &CEditorApp::Appearance::ApplicationLook, 0},
    {L"ShowToolTips", &CEditorApp::Appearance::ShowToolTips, 1},
    {L"ShowKeyTips", &CEditorApp::Appearance::ShowKeyTips, 1},
    {L"bShowToolTipDescr", &CEditorApp::Appearance::bShowToolTipDescr, 1},
    {L"IsRTL", &CEditorApp::Appearance::IsRTL, 0},
    {L"LookColor", &CEditorApp::Appearance::LookColor, ApplicationLook::kNoColor},
};

// The modules whose versions "VersionInfo.txt" records, in its order.
constexpr const wchar_t* kVersionedModules[] = {L"quillo.exe",     L"Shapewell.dll", L"VurIzu.dll", L"Crossform.dll",
                                                L"Folioprint.dll", L"Glimpser.dll",  L"Updater.exe"};

// The screen's resolution and size, which the model's drawing reads.
void HandInScreen() {
  const wxDisplay display;
  const wxSize dpi = display.GetPPI();
  const wxRect area = display.GetGeometry();
  Platform::SetScreen(Platform::ScreenMetrics{dpi.x > 0 ? dpi.x : 96, dpi.y > 0 ? dpi.y : 96, area.width, area.height});
}

// The picture shown while the main frame's window is made; it goes by
// itself once the event loop runs.
void ShowSplash(CMainFrame& frame) {
  auto* splash = new CSplashScreenEx;
  if (!splash->Create(&frame)) {
    delete splash;
    return;
  }
  splash->SetBitmap();
  splash->Show();
}

}  // namespace

CEditorApp::CEditorApp() {
  SetAppName("Quillo");
  BindCommands();
}

CEditorApp::~CEditorApp() = default;

CEditorApp* CEditorApp::Get() { return dynamic_cast<CEditorApp*>(wxTheApp); }

bool CEditorApp::OnInit() {
  std::vector<std::wstring> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(argv[i].ToStdWstring());
  return InitInstance(CommandLine::Parse(arguments).files);
}

int CEditorApp::OnExit() { return ExitInstance(); }

bool CEditorApp::OnExceptionInMainLoop() {
  CMainFrame* frame = CMainFrame::Get();
  UnexpectedFailure::Report(frame ? frame->GetActiveEditorDoc() : nullptr, UnexpectedFailure::CurrentExceptionText());
  return true;
}

bool CEditorApp::InitInstance(const std::vector<std::wstring>& files) {
  // What earlier runs killed before their end left in the temporary folder.
  TempFileManager::DeleteStaleTempFolders();
  HandInScreen();
  GetGlobalConfig().Load(TempFileManager::GetSettingPathName(false));
  if (!LoadLanguage()) return false;
  m_registry.Load(CRegistryFile::DefaultPath());
  ReadAppearance();
  // Start-up goes on without the record when it cannot be written.
  WriteVersionRecord();
  // Where the spelling dictionaries are; the first text editor or spelling
  // check reads them.
  CHSpellEdit::Initialize();

  m_docManager = std::make_unique<CDGDocManager>();
  new wxDocTemplate(m_docManager.get(), "Quillo Diagram", "*.dgdx;*.dgx", "", "dgdx", "Quillo Document", "Quillo View",
                    CLASSINFO(CEditorDoc), CLASSINFO(CDocumentFrameView));
  m_docManager->LoadRecentFiles(m_registry);

  auto* frame = new CMainFrame;
  // The frame is the program's window from the start, not the splash that
  // exists before the frame's own window does.
  SetTopWindow(frame);
  ShowSplash(*frame);
  if (!frame->Create(m_docManager.get(), GetAppDisplayName())) {
    frame->Destroy();
    return false;
  }

  // A plain start offers the templates instead of an empty drawing. A file
  // that cannot be opened is told over the main window, not before it.
  if (files.empty()) frame->ShowBackStage(true);
  MessageHold openingMessages;
  for (const std::wstring& file : files) OpenDocumentFile(file);

  frame->Show();
  // Asking for the printers loads the print system's modules, which the
  // first frame does not need.
  frame->CallAfterFirstPaint(&SystemDefaultPrinter::StartLookup);
  openingMessages.Release();
  frame->StartTimersAndScanBackups();
  DGException::_Exp_Init();
  return true;
}

int CEditorApp::ExitInstance() {
  GetGlobalConfig().Save(TempFileManager::GetSettingPathName(true));
  CHSpellEdit::Terminate();
  CLanguageLibrary::SetResourceSource(nullptr);
  m_language.reset();
  WriteAppearance();
  if (m_docManager) m_docManager->SaveRecentFiles(m_registry);
  m_registry.Save(CRegistryFile::DefaultPath());
  m_docManager.reset();
  // Attachments handed to the mail program were kept for it until now.
  TempFileManager::DeleteFoldersKeptUntilExit();
  return wxApp::OnExit();
}

wxDocument* CEditorApp::OpenDocumentFile(const std::wstring& path) {
  return m_docManager ? m_docManager->CreateDocument(path, wxDOC_SILENT) : nullptr;
}

bool CEditorApp::WriteVersionInfo(const std::wstring& module) {
  CFileVersionInfo info;
  if (!info.Create(module.c_str())) info.Reset();
  return Platform::WriteProfileString(Platform::WritableProgramFile("VersionInfo.txt"), L"VersionInfo", module,
                                      info.GetFileVersionText());
}

void CEditorApp::WriteVersionRecord() {
  for (const wchar_t* module : kVersionedModules) static_cast<void>(WriteVersionInfo(module));
}

bool CEditorApp::LoadLanguage() {
  CConfigFile::SetFileName(TempFileManager::GetLangPathName());
  std::wstring language = CConfigFile().ReadString(L"GENERAL", L"lang").substr(0, kLanguageChars - 1);
  if (language.empty()) language = L"en";
  const std::filesystem::path path = CLanguageLibrary::PathOf(language);
  auto library = std::make_unique<CLanguageLibrary>();
  if (!library->Load(path)) {
    ShowMessage(L"Failed to load the localized resources: Fault path: " + Platform::WideFromPath(path), wxOK);
    return false;
  }
  m_language = std::move(library);
  CLanguageLibrary::SetResourceSource(m_language.get());
  return HasEveryRibbonMenu();
}

// A ribbon button whose menu the library lacks opens nothing. The strict
// build refuses to start with such a library, so that a missing menu
// shows the first time the program runs; other builds go on without it.
bool CEditorApp::HasEveryRibbonMenu() {
#ifdef QUILLO_ASSERTIONS
  const std::vector<RibbonMenuPlace> missing = MissingRibbonMenus();
  if (missing.empty()) return true;
  std::wstring list;
  for (const RibbonMenuPlace& place : missing)
    list += L"\n" + std::to_wstring(place.resource) + L" (" + std::to_wstring(place.popup) + L") of command " +
            std::to_wstring(place.commandId);
  ShowMessage(L"The language library lacks menus of the ribbon:" + list, wxOK);
  return false;
#else
  return true;
#endif
}

void CEditorApp::ReadAppearance() {
  for (const AppearanceValue& value : kAppearanceValues)
    m_appearance.*value.member = m_registry.GetProfileInt(kWorkspaceSection, value.name, value.fallback);
  if (m_appearance.ApplicationLook == 0) m_appearance.ApplicationLook = kDefaultLook;
  m_appearance.LookColor = ApplicationLook::ValidColor(m_appearance.LookColor);
}

void CEditorApp::WriteAppearance() {
  for (const AppearanceValue& value : kAppearanceValues)
    m_registry.WriteProfileInt(kWorkspaceSection, value.name, m_appearance.*value.member);
}
