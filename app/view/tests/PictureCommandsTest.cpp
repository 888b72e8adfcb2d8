// The drawing view's picture commands on a document shown in a frame: each
// adjustment of the selected pictures is one undo step whose undo brings
// back the saved page and whose redo the changed one; commands without a
// picture in the selection, or without a chosen item, do nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/tests/PictureFileAnswer.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGGroup.h"
#include "model/geometry/DGRect.h"
#include "model/picture/DGImage.h"
#include "model/tools/DGTool.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/undo/ActionManager.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

// The format a picture starts with in the tests.
ImageFormat Format(int brightness, int contrast, int recolor) {
  // Starting from a default ImageFormat leaves any other field at its default. A recolor of -1
  // means no recolouring, so black (0) is a real choice and distinct from it.
  ImageFormat format;
  format.m_brightness = brightness;
  format.m_contrast = contrast;
  format.m_recolor = recolor;
  return format;
}

// Each test gets a fresh fixture, so undo depths and dialog counts start from zero. Nothing is
// selected at the start; a test picks its shapes with Select and sends a command with an item
// number through Run.
class PictureCommandsTest : public ShownViewFixture {
 protected:
  // A picture of 30 x 20 pixels shown 100 x 80, and a box.
  PictureCommandsTest() {
    page = document.AppendPage(L"Page-1");
    picture = new DGImage;
    page->GetActiveLayer()->AppendChild(picture, true);
    picture->SetSize(100, 80, true, true);
    // The bitmap's 30 x 20 pixels differ from the 100 x 80 shape on purpose: resampling and
    // replacing can then be seen in the bitmap's width alone.
    picture->SetBitmap(new Gdiplus::Bitmap(30, 20));
    box = new DGRect;
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({300, 100}, {360, 160});
    Show("picture commands");
  }
  bool Enabled(int id) { return State(id).GetEnabled(); }
  // The page's text serves as a snapshot: taken before and after a command, it shows whether undo
  // and redo restore the whole page and not just the picture's format.
  std::string Saved() { return page->ToString(); }
  ActionManager& Actions() { return document.GetActionManager(); }
  // Looks the format up on each call, so an expectation after Undo or Redo reads the picture's
  // present state.
  const ImageFormat& PictureFormat() { return *picture->GetImageFormat(); }

  DGPage* page = nullptr;
  // Points to a shape in the page's layer. Tests go on reading through it after Undo and Redo,
  // which therefore have to restore this same object and not put another in its place.
  DGImage* picture = nullptr;
  DGRect* box = nullptr;
  TestFolder folder;
  PictureFileAnswer answer;
};

constexpr int kAllCommands[] = {CommandIds::kPictureBrightness,     CommandIds::kPictureContrast,
                                CommandIds::kPictureRecolorGallery, CommandIds::kPictureResample,
                                CommandIds::kPictureReplace,        CommandIds::kPictureReset,
                                CommandIds::kPictureRecolorButton,  CommandIds::kPictureRecolorDialog};

TEST_F(PictureCommandsTest, EachAdjustmentIsOneStepThatUndoAndRedoExchange) {
  // Brightness and contrast items run downwards from 40 in steps of 10: item 0 gives 40, item 4
  // gives 0 and item 8 gives -40. For the recolour button the chosen value is the colour itself,
  // not a place in a gallery.
  const struct {
    int command;
    int chosen;
    ImageFormat expected;
  } cases[] = {
      {CommandIds::kPictureBrightness, 0, Format(40, 0, -1)},
      {CommandIds::kPictureBrightness, 8, Format(-40, 0, -1)},
      // The level the picture already has is still a step of its own.
      {CommandIds::kPictureBrightness, 4, Format(0, 0, -1)},
      {CommandIds::kPictureContrast, 2, Format(0, 20, -1)},
      {CommandIds::kPictureContrast, 5, Format(0, -10, -1)},
      {CommandIds::kPictureRecolorGallery, 3, Format(0, 0, 0xF79646)},
      {CommandIds::kPictureRecolorGallery, 18, Format(0, 0, 0x9DBDE5)},
      {CommandIds::kPictureRecolorButton, 0x0000FF, Format(0, 0, 0x0000FF)},
      {CommandIds::kPictureReset, 0, Format(0, 0, -1)},
  };
  Select({picture});
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.command << " item " << c.chosen);
    EXPECT_TRUE(Enabled(c.command));
    const std::string before = Saved();
    Run(c.command, c.chosen);
    EXPECT_EQ(PictureFormat(), c.expected);
    // The depth is 1 in every round only because the round before ended by undoing its step.
    EXPECT_EQ(Actions().GetUndoDepth(), 1);
    const std::string after = Saved();
    Actions().Undo(1);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole page texts.
    EXPECT_TRUE(Saved() == before) << "undo brings back the saved page";
    EXPECT_EQ(PictureFormat(), ImageFormat());
    Actions().Redo(1);
    EXPECT_TRUE(Saved() == after) << "redo brings back the changed page";
    Actions().Undo(1);
    // Drops the step just undone, so the next case starts with both stacks empty and the picture
    // at its default format.
    Actions().EmptyRedoStack();
  }
}

TEST_F(PictureCommandsTest, RecolourItemZeroResetsBrightnessAndContrastToo) {
  Select({picture});
  Run(CommandIds::kPictureBrightness, 1);
  Run(CommandIds::kPictureContrast, 7);
  Run(CommandIds::kPictureRecolorGallery, 5);
  // Item 1 gives 40 - 10 = 30 and item 7 gives 40 - 70 = -30; each command changes its own value
  // and leaves the other two alone.
  EXPECT_EQ(PictureFormat(), Format(30, -30, 0xE5C0B1));
  Run(CommandIds::kPictureRecolorGallery, 0);
  EXPECT_EQ(PictureFormat(), ImageFormat());
  // Three adjustments and the reset make four steps. Undoing the last one has to bring back all
  // three values together.
  EXPECT_EQ(Actions().GetUndoDepth(), 4);
  Actions().Undo(1);
  EXPECT_EQ(PictureFormat(), Format(30, -30, 0xE5C0B1));
}

TEST_F(PictureCommandsTest, ResampleKeepsThePixelsTheShapeShowsAndUndoTheOldOnes) {
  Select({picture});
  const std::string before = Saved();
  Run(CommandIds::kPictureResample);
  // The new pixel size is the shape's shown size, 100 x 80, so this picture gains pixels.
  EXPECT_EQ(picture->GetBitmap()->GetWidth(), 100u);
  EXPECT_EQ(picture->GetBitmap()->GetHeight(), 80u);
  Actions().Undo(1);
  EXPECT_EQ(picture->GetBitmap()->GetWidth(), 30u);
  EXPECT_TRUE(Saved() == before);
}

TEST_F(PictureCommandsTest, WithoutAPictureOrAChosenItemNothingHappens) {
  for (const int command : kAllCommands) EXPECT_FALSE(Enabled(command)) << command << " with nothing selected";
  Select({box});
  const std::string before = Saved();
  for (const int command : kAllCommands) {
    EXPECT_FALSE(Enabled(command)) << command << " on a box";
    // The command is sent although its state is disabled, so the handler itself has to cope with a
    // selection that holds no picture.
    Run(command, 1);
  }
  Select({picture});
  // Items just outside the valid range: brightness ends at 8 and the recolour gallery at 18, so 9
  // and 19 are the first past the end, and -1 stands for nothing chosen.
  const struct {
    int command;
    int chosen;
  } unchosen[] = {{CommandIds::kPictureBrightness, -1},     {CommandIds::kPictureBrightness, 9},
                  {CommandIds::kPictureContrast, -1},       {CommandIds::kPictureRecolorGallery, -1},
                  {CommandIds::kPictureRecolorGallery, 19}, {CommandIds::kPictureRecolorButton, -1}};
  for (const auto& c : unchosen) Run(c.command, c.chosen);
  EXPECT_TRUE(Saved() == before);
  EXPECT_FALSE(Actions().CanUndo());
  // Also covers the runs on the box: replacing and the colour dialog command must give up before
  // they open a dialog.
  EXPECT_EQ(answer.FileDialogs() + answer.ColourDialogs(), 0);
}

TEST_F(PictureCommandsTest, PicturesOfEverySelectedShapeChangeInOneStep) {
  auto* group = new DGGroup;
  page->GetActiveLayer()->AppendChild(group, true);
  auto* grouped = new DGImage;
  group->AppendChild(grouped, true);
  grouped->SetSize(50, 50, true, true);
  grouped->MoveTo({125, 325}, true);
  grouped->SetBitmap(new Gdiplus::Bitmap(10, 10));
  // Comes after the child has its size and place, since the group's outline depends on them.
  group->UpdateOutline(true);

  // The box has no picture and must not stop the others; the picture inside the group is reached
  // through the group.
  Select({picture, box, group});
  EXPECT_TRUE(Enabled(CommandIds::kPictureContrast));
  Run(CommandIds::kPictureContrast, 0);
  EXPECT_EQ(PictureFormat().m_contrast, 40);
  EXPECT_EQ(grouped->GetImageFormat()->m_contrast, 40);
  // Two pictures changed, yet one undo must take back both.
  EXPECT_EQ(Actions().GetUndoDepth(), 1);
  // With nothing selected, the undo can't rely on the selection to find the pictures it restores.
  Deselect();
  Actions().Undo(1);
  EXPECT_EQ(PictureFormat().m_contrast, 0);
  EXPECT_EQ(grouped->GetImageFormat()->m_contrast, 0);
}

TEST_F(PictureCommandsTest, ReplacingTakesTheFilesPictureAndCancellingNothing) {
  Select({picture});
  // The answer's path is still empty, which cancels the file dialog.
  Run(CommandIds::kPictureReplace);
  EXPECT_EQ(answer.FileDialogs(), 1);
  EXPECT_FALSE(Actions().CanUndo()) << "cancelled";

  answer.path = folder.Write("bad.png", "not a picture").string();
  Run(CommandIds::kPictureReplace);
  // The count covers the whole test so far, so the cancelled dialog before must have shown no
  // message.
  EXPECT_EQ(answer.messages.size(), 1u);
  EXPECT_EQ(picture->GetBitmap()->GetWidth(), 30u);
  EXPECT_FALSE(Actions().CanUndo()) << "a file that does not decode";

  const std::string before = Saved();
  answer.path = WritePng(folder, "new.png", 64, 48);
  Run(CommandIds::kPictureReplace);
  EXPECT_EQ(picture->GetBitmap()->GetWidth(), 64u);
  // Neither the cancelled try nor the undecodable file left a step behind.
  EXPECT_EQ(Actions().GetUndoDepth(), 1);
  const std::string after = Saved();
  Actions().Undo(1);
  EXPECT_EQ(picture->GetBitmap()->GetWidth(), 30u);
  EXPECT_TRUE(Saved() == before);
  Actions().Redo(1);
  EXPECT_EQ(picture->GetBitmap()->GetWidth(), 64u);
  EXPECT_TRUE(Saved() == after);
}

TEST_F(PictureCommandsTest, TheColourDialogStartsBlackAndCancellingChangesNothing) {
  Select({picture});
  Run(CommandIds::kPictureRecolorDialog);
  EXPECT_FALSE(Actions().CanUndo());
  // The scripted answer reads this field when a dialog opens, so changing it here affects the next
  // dialog; the first was cancelled by the field's initial value.
  answer.colourAnswer = wxID_OK;
  Run(CommandIds::kPictureRecolorDialog);
  EXPECT_EQ(answer.ColourDialogs(), 2);
  // The accepted dialog was given no colour, so black is what it started with.
  EXPECT_EQ(PictureFormat(), Format(0, 0, 0x000000));
  EXPECT_EQ(Actions().GetUndoDepth(), 1);
}

}  // namespace
