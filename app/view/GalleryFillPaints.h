#pragma once
// What the hatch and texture galleries' entries make of the fill they
// replace, for their previews and their commands alike.
#include <filesystem>

class Paint;

// A texture drawn at full opacity, not one of the document's own pictures.
inline constexpr int kOpaqueTexture = 255;
inline constexpr int kNoTextureIndex = -1;

// The program's folder of the texture gallery's pictures.
std::filesystem::path GalleryTextureFolder();

// The texture gallery's entry: the picture of that place in the program's
// texture folder. False, the fill unchanged, when there is none.
bool TakeGalleryTexture(Paint& fill, int entry);
// The hatch in the fill's colour, on the background the gallery shows it
// on. False, the fill unchanged, for a style the gallery does not have.
bool TakeGalleryHatch(Paint& fill, int style);
