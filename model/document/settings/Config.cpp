#include "model/document/settings/Config.h"

namespace {

// Set once the global record is complete, so that records made while it is
// being built never read it half-made.
const Config* g_builtGlobal = nullptr;

Config& BuildGlobal() {
  static Config global;
  g_builtGlobal = &global;
  return global;
}

// Constructed while the library loads, as the design has it.
Config& g_loadTimeGlobal = BuildGlobal();

}  // namespace

Config::Config() : FontName(g_builtGlobal ? g_builtGlobal->FontName : std::wstring()) {}

Config& GetGlobalConfig() { return BuildGlobal(); }

std::wstring GetDefaultFontName() { return GetGlobalConfig().FontName; }
