#include "platform/net/CurlSupport.h"

#include <dlfcn.h>

#include <optional>

namespace Platform::Curl {
namespace {

// The name libcurl's runtime library has had since its version 7.16.
constexpr char kLibraryFile[] = "libcurl.so.4";

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

std::optional<Functions> Open() {
  void* library = dlopen(kLibraryFile, RTLD_NOW | RTLD_LOCAL);
  if (!library) return std::nullopt;
  Functions functions{};
  const bool complete = Find(library, "curl_global_init", functions.globalInit) &&
                        Find(library, "curl_easy_init", functions.easyInit) &&
                        Find(library, "curl_easy_setopt", functions.easySetopt) &&
                        Find(library, "curl_easy_perform", functions.easyPerform) &&
                        Find(library, "curl_easy_getinfo", functions.easyGetinfo) &&
                        Find(library, "curl_easy_cleanup", functions.easyCleanup) &&
                        Find(library, "curl_easy_strerror", functions.easyStrerror) &&
                        Find(library, "curl_slist_append", functions.slistAppend) &&
                        Find(library, "curl_slist_free_all", functions.slistFreeAll);
  if (!complete) {
    dlclose(library);
    return std::nullopt;
  }
  // The library stays open for the rest of the process, as a linked one
  // would.
  return functions;
}

// Function statics are initialised exactly once even when threads race for
// them.
const std::optional<Functions>& Opened() {
  static const std::optional<Functions> functions = Open();
  return functions;
}

}  // namespace

bool Ready() {
  // libcurl's global start is made once, before any transfer.
  static const bool ready = Opened() && Opened()->globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ready;
}

const Functions& Library() { return *Opened(); }

}  // namespace Platform::Curl
