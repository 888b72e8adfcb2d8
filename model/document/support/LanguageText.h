#pragma once
// Texts of the user interface that the model itself writes into documents
// (the names of new pages and layers, page numbers), by the numeric ids of
// the language library. The program enters its language's texts when it
// loads them; until then each id the model uses has its English text.
#include <string>

// The text of the id; empty for an id without a text.
std::wstring GetLanguageText(unsigned id);
void SetLanguageText(unsigned id, const std::wstring& text);
