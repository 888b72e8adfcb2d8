#pragma once
// The application's default printer settings as a print set-up makes them:
// the orientation, and the paper of a paper-table row (the row's printer
// code, a user-defined paper of the row's size for the large papers, or
// any other number as a printer code itself). Without a default printer
// nothing happens.

// Row -1 leaves the paper as it is.
void SetPrinterDefaults(bool portrait, int row);
