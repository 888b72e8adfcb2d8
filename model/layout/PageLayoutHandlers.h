#pragma once
// Lets the lower model lay out a page's mind maps and org charts through
// model/document/page/PageLayouts.h.
void InstallPageLayouts();
