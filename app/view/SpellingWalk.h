#pragma once
// The spelling dialog's walk through a list of shape texts that hold
// misspelt words, one error at a time. Each text in turn is edited in the
// model's shared spell-checking editor and brought into the middle of the
// view; its first error is shown with the dictionary's suggestions, and
// the user adds the word to the user dictionary, ignores it or replaces it.
// A replacement is an undo step of the edited text. The walk needs no
// window: the dialog asks the questions and shows what the walk reports.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGText;
class DGView;

class SpellingWalk {
 public:
  // Where going to the current text ended.
  enum class Arrival {
    kEditing,   // the current text is edited; ShowCurrentError tells its error
    kWaiting,   // no text to edit (an empty list, a missing text): nothing changed
    kDeclined,  // asked at the wrap position, the user chose not to go on
    kFinished,  // the list is exhausted
  };
  // The shown error: the misspelt word, the dictionary's suggestions in
  // order, and the proposed replacement (the first suggestion, else the
  // word itself).
  struct Error {
    std::wstring word;
    std::vector<std::wstring> suggestions;
    std::wstring replacement;
  };
  // Asked when the walk reaches the wrap position: true goes on.
  using GoOnQuestion = std::function<bool()>;
  // Scrolls the view so that this point of the page lies in its middle.
  using Centring = std::function<void(Gdiplus::PointF)>;

  // wrapPosition: the index at which the user is asked whether to go on;
  // 0 never asks.
  SpellingWalk(std::vector<DGText*> texts, size_t wrapPosition, DGView& view, Centring centre);

  // The texts of the view's active page with misspelt words, each once:
  // the active text (whose edit ends), else the active object's texts,
  // then every text of each item of the active layer in layer order. None
  // without a dictionary.
  static std::vector<DGText*> CollectMisspeltTexts(DGView& view);

  Arrival GoToCurrent(const GoOnQuestion& goOn);
  // Makes the current text's first error the editor's selection;
  // nothing when the text has no error left.
  std::optional<Error> ShowCurrentError();
  bool IsPastEnd() const { return m_index >= m_texts.size(); }
  size_t CurrentIndex() const { return m_index; }

  // The buttons: each acts on the shown error, then the text's next error
  // is shown (kEditing) or the walk goes on to the next text. An empty
  // replacement changes nothing.
  Arrival Add(const std::wstring& word, const GoOnQuestion& goOn);
  Arrival Ignore(const std::wstring& word, const GoOnQuestion& goOn);
  Arrival Change(const std::wstring& replacement, const GoOnQuestion& goOn);

 private:
  void EditCurrent(DGText& text);
  Arrival AfterAction(const GoOnQuestion& goOn);

  std::vector<DGText*> m_texts;
  size_t m_wrapPosition;
  size_t m_index = 0;
  DGView& m_view;
  Centring m_centre;
};
