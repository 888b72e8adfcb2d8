#pragma once
// An edit done, undone, redone and undone again, each state compared with
// what the document saves: every page, the document theme, the watermark.
// Every pass must also mark the document changed.
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <rapidxml/rapidxml.hpp>

#include "base/XmlPrinter.h"
#include "model/core/XmlFlags.h"
#include "model/picture/DGImage.h"
#include "model/testing/EditedPage.h"
#include "model/undo/Action.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace saved_state {

// One edit of a table: the step, made before the change, and the change
// its creator makes after filing it; a step without a change makes the
// change itself in DoAction.
struct Edit {
  const char* name;
  std::function<Action*()> record;
  std::function<void()> change;
};

class SavedStateTest : public edited_page::EditedPage {
 protected:
  // A 40 by 30 picture item on the page, its middle at (x + 20, 315).
  DGImage& Picture(float x) {
    auto* image = static_cast<DGImage*>(page->CreateObject("Image", false));
    page->GetActiveLayer()->AppendChild(image, true);
    image->SetMaster();
    image->GetDGWidth().SetResultFloat(40);
    image->GetDGHeight().SetResultFloat(30);
    image->GetDGLocalPin().SetResultPointF({20, 15});
    image->GetDGParentPin().SetResultPointF({x, 300});
    image->UpdateTransform();
    image->UpdateOutline(false);
    image->SetBitmap(new Gdiplus::Bitmap(4, 3));
    return *image;
  }

  // What the document would save of its pages and looks.
  std::string Snapshot() {
    rapidxml::xml_document<> xml;
    auto* root = xml.allocate_node(rapidxml::node_element, "Saved");
    xml.append_node(root);
    for (int i = 0; i < document.GetPagesCount(); ++i) {
      auto* pageNode = xml.allocate_node(rapidxml::node_element, "Page");
      root->append_node(pageNode);
      document.GetPageByIndex(i)->SaveTo(pageNode, kFlags);
    }
    document.GetTheme().SaveTo(root);
    document.GetWatermark().SaveTo(root, kFlags);
    return WithoutDefaultRunWords(PrintXml(*root, true));
  }

  ::testing::AssertionResult RoundTrip(const Edit& edit) {
    const std::string before = Snapshot();
    Action* step = edit.record();
    if (edit.change) {
      Manager().EmptyRedoStack();
      Manager().AddUndoAction(step);
      edit.change();
    } else {
      Manager().DoAction(step);
    }
    return UndoneAndRedone(edit.name, step, before);
  }

  // An edit that files its own step, one step more than before.
  ::testing::AssertionResult RoundTrip(const char* name, const std::function<void()>& edit) {
    const std::string before = Snapshot();
    const int depth = Manager().GetUndoDepth();
    edit();
    if (Manager().GetUndoDepth() != depth + 1) return ::testing::AssertionFailure() << name << ": no step filed";
    return UndoneAndRedone(name, Manager().GetLastUndoAction(), before);
  }

  // The passes after the edit, each compared with the state it returns to.
  ::testing::AssertionResult UndoneAndRedone(const char* name, Action* step, const std::string& before) {
    const std::string after = Snapshot();
    if (after == before) return ::testing::AssertionFailure() << name << ": the edit changed nothing";
    struct Pass {
      const char* name;
      bool undo;
      const std::string& expected;
    };
    for (const Pass& pass :
         {Pass{"undo", true, before}, Pass{"redo", false, after}, Pass{"undo again", true, before}}) {
      document.SetModified(false);
      if (pass.undo)
        Manager().Undo(1);
      else
        Manager().Redo(1);
      if ((pass.undo ? Manager().GetLastRedoAction() : Manager().GetLastUndoAction()) != step)
        return ::testing::AssertionFailure() << name << ": the " << pass.name << " failed";
      if (!document.IsModified())
        return ::testing::AssertionFailure() << name << ": the " << pass.name << " left the document unchanged";
      const std::string now = Snapshot();
      if (now != pass.expected)
        return ::testing::AssertionFailure() << name << ": after the " << pass.name << Difference(now, pass.expected);
    }
    return ::testing::AssertionSuccess();
  }

  // The rich-text editor spells out single line spacing and no highlight
  // once it has formatted a paragraph; such a text means the same as one
  // without them. Steps that derive looks anew from a theme may leave
  // either form.
  static std::string WithoutDefaultRunWords(std::string text) {
    for (const std::string word : {"\\sl240\\slmult1", "\\highlight0"})
      for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at)) text.erase(at, word.size());
    return text;
  }

  // Where the two texts part, with some text around.
  static std::string Difference(const std::string& now, const std::string& expected) {
    size_t at = 0;
    while (at < now.size() && at < expected.size() && now[at] == expected[at]) ++at;
    const size_t from = at > 60 ? at - 60 : 0;
    return "\n  saved:    ..." + now.substr(from, 160) + "\n  expected: ..." + expected.substr(from, 160);
  }

  static constexpr unsigned kFlags = XmlFlags::WithVersion(0, 7, 9);
};

}  // namespace saved_state
