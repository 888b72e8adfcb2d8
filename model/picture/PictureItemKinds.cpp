/*
 * Ties the type names of two name sets to functions that make the matching picture item, so that a
 * page can create pictures from a name alone.
 */
#include "model/picture/PictureItemKinds.h"

#include "model/document/page/ItemKinds.h"
#include "model/picture/DGImage.h"
#include "model/picture/DGMetafile.h"
#include "model/picture/DGOleObject.h"

void RegisterPictureItemKinds() {
  using ItemKinds::Add;
  using ItemKinds::Make;
  using ItemKinds::Names;
  Add(Names::kDocument, "Image", Make<DGImage>);
  Add(Names::kDocument, "MetaFile", Make<DGMetafile>);
  Add(Names::kDocument, "OLE", Make<DGOleObject>);
  Add(Names::kOlder, "image", Make<DGImage>);
  Add(Names::kOlder, "metafile", Make<DGMetafile>);
  // The older set has two names for metafiles: both "metafile" and "symbol" make a DGMetafile.
  Add(Names::kOlder, "symbol", Make<DGMetafile>);
  Add(Names::kOlder, "ole-item", Make<DGOleObject>);
}
