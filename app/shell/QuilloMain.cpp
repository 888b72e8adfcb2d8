// The program's entry point. The options that answer on the terminal are
// answered before the toolkit starts, so they need no display and open no
// window; otherwise the toolkit starts the application object.
#include <cstdio>

#include "app/shell/CEditorApp.h"
#include "app/shell/CommandLine.h"
#include "base/StringConversions.h"
#include "interchange/vsdx/VsdxImporter.h"
#include "model/document/DrawingPackageImport.h"

wxIMPLEMENT_APP_NO_MAIN(CEditorApp);

namespace {

// What the shell takes as a wrong use of a command.
constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::wstring> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(UTF8ToWCS(argv[i]));
  const CommandLine line = CommandLine::Parse(arguments);
  switch (line.action) {
    case CommandLine::Action::kHelp:
      std::fputs(CommandLine::Usage().c_str(), stdout);
      return 0;
    case CommandLine::Action::kVersion:
      std::puts(CommandLine::Version().c_str());
      return 0;
    case CommandLine::Action::kError:
      std::fprintf(stderr, "Quillo: unknown option '%s'\n%s", WCSToUTF8(line.unknownOption).c_str(),
                   CommandLine::Usage().c_str());
      return kUsageError;
    case CommandLine::Action::kRun:
      break;
  }
  DrawingPackageImport::Register(&VsdxImporter::OpenPackage);
  return wxEntry(argc, argv);
}
