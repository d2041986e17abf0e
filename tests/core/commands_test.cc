// The file and picture commands and Clear, on an in-memory window: which
// dialog comes first, what a cancel remembers, what a failure leaves done.
#include <gtest/gtest.h>

#include "core/error.h"
#include "core/main_commands.h"
#include "fake_views.h"
#include "temp_dir.h"

namespace tomvela {
namespace {

using testing::FakeMainView;
using testing::ReadFile;
using testing::TempDir;
using Journal = std::vector<std::string>;

// Drives MainCommands against a FakeMainView and a temporary folder, then compares the journal,
// the files, the remembered names and the Save state. SetUp clicks Button3 first, so each test
// starts with a C-V log of 117 lines and an empty journal. A test queues its dialog answers before
// the click, and a dialog that finds the queue empty counts as cancelled. view is declared before
// commands because members are built in that order and commands is constructed from view.
struct CommandsFixture : ::testing::Test {
  FakeMainView view;
  MainCommands commands{view, NumberFormat{'.'}};
  TempDir dir;

  // Clearing the journal last keeps the lines of this first click out of the tests' exact
  // comparisons.
  void SetUp() override { commands.Button3Click(); view.journal.clear(); }
  std::string CvText() { return view.logs[0].Text(); }
  std::string InvText() { return view.logs[1].Text(); }
};

TEST_F(CommandsFixture, SaveAsWritesTheLogAndRemembersThePath) {
  const std::string a = dir.File("a.txt");
  view.dialog_answers = {a};
  commands.CV1Click();
  EXPECT_EQ(view.journal, Journal{"save dialog *.txt"});
  EXPECT_EQ(commands.CvFileName, a);
  EXPECT_EQ(ReadFile(a), CvText());
  EXPECT_TRUE(view.save_enabled);
}

TEST_F(CommandsFixture, CancelledSaveAsForgetsTheNameAndStillEnablesSave) {
  commands.CvFileName = "/old/choice.txt";
  // No answer is queued, so the dialog is cancelled; the old path gives way to the "*.txt"
  // placeholder instead of being kept.
  commands.CV1Click();
  EXPECT_EQ(commands.CvFileName, "*.txt");
  EXPECT_TRUE(view.save_enabled);
  EXPECT_EQ(dir.EntryCount(), 0u);
}

TEST_F(CommandsFixture, SaveBothAsksForTheInverseLogFirstAndIgnoresTheBoxes) {
  view.selected[0] = view.selected[1] = false;
  // Answers are taken in order: the cancel goes to the inverse log and cv.txt to the C-V log. The
  // two journal lines look alike, so the names and the file below prove the order.
  view.dialog_answers = {std::nullopt, dir.File("cv.txt")};
  commands.CV1C2V1Click();
  EXPECT_EQ(view.journal, (Journal{"save dialog *.txt", "save dialog *.txt"}));
  EXPECT_EQ(commands.InvFileName, "*.txt");
  EXPECT_EQ(ReadFile(dir.File("cv.txt")), CvText());
}

TEST_F(CommandsFixture, FailedWriteEndsTheCommandWithSaveStillDisabled) {
  const std::string missing = dir.File("no/such/folder.txt");
  // The second answer is there to be left over: the failed write of the inverse log must end the
  // command before it is taken.
  view.dialog_answers = {missing, dir.File("cv.txt")};
  try {
    commands.CV1C2V1Click();
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(ErrorBoxText(e.what()), "ファイル " + missing + " を作成できません.");
  }
  // The chosen path is remembered before the write is tried, so it stays even though no file was
  // made.
  EXPECT_EQ(commands.InvFileName, missing);
  EXPECT_FALSE(view.save_enabled);
  EXPECT_EQ(view.journal.size(), 1u);  // the C-V dialog never came
}

TEST_F(CommandsFixture, OverwriteSaveWritesEachTickedLogOnceWithoutDialogs) {
  const std::string a = dir.File("a.txt"), b = dir.File("b.txt");
  view.dialog_answers = {a, b};
  commands.CV1Click();
  commands.N1C2V1Click();
  // Running again with another value makes the logs differ from what the two files hold, so the
  // comparisons below pass only if Save1Click really rewrites them.
  view.fields[0] = "2E15";
  commands.Button1Click();
  view.journal.clear();

  commands.Save1Click();
  EXPECT_TRUE(view.journal.empty());
  EXPECT_EQ(ReadFile(a), CvText());
  EXPECT_EQ(ReadFile(b), InvText());
  // Nine characters cover the first two lines: "0" and "2E15" with a two-character line end each,
  // 1 + 2 + 4 + 2.
  EXPECT_EQ(CvText().substr(0, 9), "0\r\n2E15\r\n");

  view.selected[0] = false;
  // The marker text would be replaced if an unticked log were still saved.
  testing::WriteFile(a, "old");
  commands.Save1Click();
  EXPECT_EQ(ReadFile(a), "old");
}

// One placeholder name is enough to send the whole save through the dialogs, even for a log that
// has a path: with only C-V ticked, its dialog still comes although a.txt is set.
TEST_F(CommandsFixture, OverwriteSaveWithoutBothNamesAsksForTickedLogs) {
  struct Case {
    bool cv, inv;
    std::size_t dialogs;
  } cases[] = {{true, true, 2}, {true, false, 1}, {false, true, 1}, {false, false, 0}};
  for (const Case& c : cases) {
    view.journal.clear();
    // Both names are set again in each round because the cancelled dialogs of the round before put
    // the placeholder back.
    commands.CvFileName = dir.File("a.txt");  // only one name is set
    commands.InvFileName = "*.txt";
    view.selected[0] = c.cv;
    view.selected[1] = c.inv;
    commands.Save1Click();
    EXPECT_EQ(view.journal.size(), c.dialogs) << c.cv << c.inv;
  }
}

// Both names are real paths, so no dialog comes. The C-V log goes first here, unlike in the
// save-both command, and its failure keeps b.txt from being written.
TEST_F(CommandsFixture, OverwriteSaveStopsAtTheFirstFailedWrite) {
  commands.CvFileName = dir.File("missing/a.txt");
  commands.InvFileName = dir.File("b.txt");
  EXPECT_THROW(commands.Save1Click(), Error);
  EXPECT_EQ(dir.EntryCount(), 0u);
}

TEST_F(CommandsFixture, OpenFillsTheFieldsRunsAndEnablesSave) {
  const std::string file = dir.File("d.txt");
  // The first line is the code; the next four go to fields 0 to 3, so "2.5" on the fifth line ends
  // up in fields[3].
  testing::WriteFile(file, "1\r\n1E16\r\n11.7\r\n0.8\r\n2.5\r\nlegend\r\n");
  commands.CvFileName = "/kept.txt";
  // With C-V unticked, the run must empty its 117-line log and fill only the inverse one.
  view.selected[0] = false;
  view.dialog_answers = {file};
  EXPECT_EQ(commands.Open1Click(), CommandResult::kCompleted);
  EXPECT_EQ(view.fields[0], "1E16");
  EXPECT_EQ(view.fields[3], "2.5");
  EXPECT_EQ(view.logs[0].LineCount(), 0u);      // the file's code plays no part
  EXPECT_EQ(view.logs[1].Line(1), "1E16");
  EXPECT_TRUE(view.save_enabled);
  EXPECT_EQ(commands.CvFileName, "/kept.txt");
}

TEST_F(CommandsFixture, OpenCancelledOrMissingChangesNothing) {
  // The empty queue makes this a cancel, which adds no message to the journal, while both failed
  // opens below do.
  EXPECT_EQ(commands.Open1Click(), CommandResult::kCancelled);
  view.dialog_answers = {dir.File("nothing.txt")};
  EXPECT_EQ(commands.Open1Click(), CommandResult::kOpenFailed);
  view.dialog_answers = {dir.path().string()};  // a folder
  EXPECT_EQ(commands.Open1Click(), CommandResult::kOpenFailed);
  EXPECT_EQ(view.journal, (Journal{"open dialog", "open dialog",
                                   "message ファイルを開けませんでした。", "open dialog",
                                   "message ファイルを開けませんでした。"}));
  EXPECT_FALSE(view.save_enabled);
  // The log from SetUp is still whole, so none of the three attempts started a run.
  EXPECT_EQ(view.logs[0].LineCount(), 117u);
}

TEST_F(CommandsFixture, OpenWithoutTwoNumbersKeepsTheFieldsButStillRuns) {
  const std::string file = dir.File("text.txt");
  testing::WriteFile(file, "0\r\nabc\r\n");
  view.fields[0] = "3E15";
  view.dialog_answers = {file};
  commands.Open1Click();
  EXPECT_EQ(view.fields[0], "3E15");
  // The log's second line shows the kept field value, which proves that a new run took place after
  // the failed reading.
  EXPECT_EQ(view.logs[0].Line(1), "3E15");
  EXPECT_TRUE(view.save_enabled);
}

// The largest double is written as 1.79769313486232E308, past the largest
// double: such a file still opens, runs and saves the same head again.
TEST_F(CommandsFixture, TheLargestDoublesComeBackThroughOpenRunSaveAndOpen) {
  const std::string kMax = "1.79769313486232E308";
  // The signs alternate and are swapped in the second row, so each field meets both the positive
  // and the negative extreme.
  const std::string texts[][4] = {{kMax, "-" + kMax, kMax, "-" + kMax},
                                  {"-" + kMax, kMax, "-" + kMax, kMax}};
  for (const auto& fields : texts) {
    const std::string head =
        fields[0] + "\r\n" + fields[1] + "\r\n" + fields[2] + "\r\n" + fields[3] + "\r\n";
    const std::string opened = dir.File("opened.txt"), saved = dir.File("saved.txt");
    testing::WriteFile(opened, "0\r\n" + head);
    // The three answers serve the first open, the save and the second open, in that order.
    view.dialog_answers = {opened, saved, saved};
    commands.Open1Click();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(view.fields[i], fields[i]) << head;
    commands.CV1Click();
    // The 3 is the length of "0\r\n", the code line in front of the four field lines.
    EXPECT_EQ(ReadFile(saved).substr(0, 3 + head.size()), "0\r\n" + head);
    // Emptied fields make sure that the values checked next come from the saved file and not from
    // the first open.
    for (std::string& field : view.fields) field.clear();
    commands.Open1Click();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(view.fields[i], fields[i]) << head;
  }
}

TEST_F(CommandsFixture, PictureCommandsAskCvFirstAndRememberThePath) {
  // Cancelling the C-V picture does not stop the inverse one. The fake only records the path, so
  // /p need not exist.
  view.dialog_answers = {std::nullopt, "/p/inv.jpg"};
  commands.CV1C2V2Click();
  EXPECT_EQ(view.journal, (Journal{"picture dialog *.bmp", "picture dialog *.bmp",
                                   "picture 1 /p/inv.jpg"}));
  EXPECT_EQ(commands.PictureFileName, "/p/inv.jpg");
}

TEST_F(CommandsFixture, ClearEmptiesFieldsChartsAndLogsOnly) {
  commands.CvFileName = "/a.txt";
  // Save is off after SetUp, so it is switched on here to show that Clear leaves it alone.
  view.save_enabled = true;
  commands.Button4Click();
  for (const std::string& f : view.fields) EXPECT_EQ(f, "");
  EXPECT_TRUE(view.series[0].points.empty() && view.series[1].points.empty());
  EXPECT_EQ(CvText(), "");
  EXPECT_EQ(commands.CvFileName, "/a.txt");
  EXPECT_TRUE(view.save_enabled);
  EXPECT_TRUE(view.selected[0]);
}

TEST_F(CommandsFixture, StartRefusalShowsOneMessageAndLeavesTheLastRun) {
  // -5 lies below the end voltage of 0.59 in the fake settings, so the run is refused; the message
  // comes before the settings window is shown.
  view.fields[2] = "-5";
  EXPECT_EQ(commands.N4Click(), CommandResult::kRefused);
  EXPECT_EQ(view.journal, (Journal{"message 拡散電位が測定終了電圧よりも低いため計算できません。",
                                   "settings shown"}));
  EXPECT_EQ(view.logs[0].LineCount(), 117u);
}

TEST_F(CommandsFixture, AboutAndSettings) {
  // One exact journal for both clicks also shows that About opens no settings and that N6 adds no
  // message.
  commands.About1Click();
  commands.N6Click();
  EXPECT_EQ(view.journal, (Journal{"message TomvelaVersion1.00 beta 1", "settings shown"}));
}

}  // namespace
}  // namespace tomvela
