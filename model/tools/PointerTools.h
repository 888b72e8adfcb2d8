#pragma once
// Fills a view's tool set with the pointer tool and the drawing tools that
// exist, so that a new view starts with a pointer.
class DGToolSet;

void InstallPointerTools(DGToolSet& tools);
