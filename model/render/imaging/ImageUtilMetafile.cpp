// Metafiles as text: documents store a metafile as the base64 text of its
// enhanced-metafile records.
#include <cstring>
#include <vector>

#include "base/Base64Util.h"
#include "model/render/imaging/ImageUtil.h"

using namespace Gdiplus;

namespace {

// Guards both directions, saving and loading. The load status is asked first, and the format
// counts only if its query succeeds.
bool IsEmf(const Metafile& metafile) {
  GUID format = ImageFormatUndefined;
  return metafile.GetLastStatus() == Ok && metafile.GetRawFormat(&format) == Ok && format == ImageFormatEMF;
}

}  // namespace

std::string SaveEMFToString(const Metafile* metafile) {
  std::vector<BYTE> bytes;
  // The tests run left to right: null is ruled out before the metafile is dereferenced, and bytes
  // are fetched only from an EMF.
  if (!metafile || !IsEmf(*metafile) || metafile->GetBytes(&bytes) != Ok || bytes.empty()) return {};
  return Base64Util::Encode(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
}

std::unique_ptr<Metafile> LoadEMFFromString(const char* text) {
  if (!text || !*text) return nullptr;
  const std::string bytes = Base64Util::Decode(text, int(std::strlen(text)));
  auto metafile = std::make_unique<Metafile>(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
  // An object exists even for damaged bytes; a rejected one is freed on return.
  return IsEmf(*metafile) ? std::move(metafile) : nullptr;
}
