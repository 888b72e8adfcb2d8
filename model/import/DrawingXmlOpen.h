#pragma once
// Lets the document open another program's XML drawings through
// model/document/DrawingXmlReader.h.
void InstallDrawingXmlImport();
