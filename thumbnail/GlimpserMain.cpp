// Glimpser: the freedesktop thumbnailer of the three document forms.
//   Glimpser -s SIZE INPUT OUTPUT.png
// writes the preview stored in INPUT, shrunk to fit SIZE pixels, as a PNG.
// Exits 0 when it wrote one; otherwise prints one line to standard error and
// exits 1 (no file, no preview or a damaged one; nothing written) or 2
// (wrong arguments).
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "platform/core/Paths.h"
#include "thumbnail/CViewExtractor.h"

namespace {

constexpr int kMaxSize = 4096;

int Fail(int status, const char* message, const char* subject = nullptr) {
  if (subject)
    std::fprintf(stderr, "Glimpser: %s: %s\n", subject, message);
  else
    std::fprintf(stderr, "Glimpser: %s\n", message);
  return status;
}

bool ParseSize(std::string_view text, int& size) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  return error == std::errc() && end == text.data() + text.size() && size > 0 && size <= kMaxSize;
}

const char* FailureMessage(CViewExtractor::ExtractResult result) {
  return result == CViewExtractor::damaged ? "the preview picture is damaged" : "no preview picture";
}

}  // namespace

int main(int argc, char** argv) {
  int size = 0;
  if (argc != 5 || std::strcmp(argv[1], "-s") != 0 || !ParseSize(argv[2], size))
    return Fail(2, "usage: Glimpser -s SIZE INPUT OUTPUT.png");
  const char* input = argv[3];
  const char* output = argv[4];

  std::error_code error;  // set when the file's state cannot be learnt; extracting then fails on its own
  if (!std::filesystem::exists(input, error) && !error) return Fail(1, "the file does not exist", input);
  CViewExtractor extractor;
  extractor.Load(Platform::WideFromPath(std::filesystem::path(input)));
  extractor.GetLocation(size, size);
  std::optional<ThumbnailPicture> picture;
  const CViewExtractor::ExtractResult result = extractor.Extract(picture);
  if (result != CViewExtractor::extracted) return Fail(1, FailureMessage(result), input);
  if (!picture->ScaledToFit(size).SavePng(output)) return Fail(1, "cannot write the thumbnail", output);
  return 0;
}
