// SPDX-License-Identifier: GPL-3.0-or-later
// The file and picture commands, Clear and the sweep settings, on an
// in-memory interface: which question comes first, what a cancel remembers,
// what a failure leaves done.
#include <gtest/gtest.h>

#include "core/errors/errors.h"
#include "session_fixture.h"
#include "temp_dir.h"

namespace tomvela {
namespace {

using testing::ReadFile;
using testing::TempDir;
using Journal = std::vector<std::string>;

// Each test starts from the finished sample run of the default sweep, with both logs holding 117
// lines (11 of head, 106 points) and an empty journal, so a journal comparison sees only the
// test's own commands.
struct SessionTest : testing::SessionFixture {
  TempDir dir;

  void SetUp() override {
    session.RunSample(Input());
    user.journal.clear();
  }
  const std::optional<std::string>& CvName() const {
    return session.LogFileName(Characteristic::Cv);
  }
  const std::optional<std::string>& InvName() const {
    return session.LogFileName(Characteristic::InvCapSquared);
  }
  // Remembers names as a confirmed "save as" does.
  void Remember(std::optional<std::string> cv_name, std::optional<std::string> inv_name) {
    // Answers are used up in the order the questions come, and the save of both logs asks for
    // 1/C^2 first, so inv_name must stand before cv_name. Names given here are also written to
    // disk, and the command leaves Save enabled; tests that need no file or a disabled Save must
    // undo that themselves.
    user.answers = {inv_name, cv_name};
    session.SaveBothLogsAs();
    user.journal.clear();
  }
};

TEST_F(SessionTest, SaveAsWritesTheLogAndRemembersThePath) {
  const std::string a = dir.File("a.txt");
  user.answers = {a};
  session.SaveLogAs(Characteristic::Cv);
  EXPECT_EQ(user.journal, Journal{"save log?"});
  EXPECT_EQ(CvName(), a);
  EXPECT_EQ(ReadFile(a), CvText());
  EXPECT_TRUE(user.save_enabled);
}

TEST_F(SessionTest, CancelledSaveAsForgetsTheNameAndStillEnablesSave) {
  Remember(dir.File("old.txt"), std::nullopt);
  // No answer is queued any more, which the fake user treats as a cancel.
  session.SaveLogAs(Characteristic::Cv);
  EXPECT_EQ(CvName(), std::nullopt);
  EXPECT_TRUE(user.save_enabled);
}

TEST_F(SessionTest, SaveBothAsksForTheInverseLogFirstAndIgnoresTheBoxes) {
  ticked = {false, false};
  // The cancel goes to the first question, so the 1/C^2 log stays unnamed while the second answer
  // still saves the C-V log: one cancel doesn't end the command.
  user.answers = {std::nullopt, dir.File("cv.txt")};
  session.SaveBothLogsAs();
  EXPECT_EQ(user.journal, (Journal{"save log?", "save log?"}));
  EXPECT_EQ(InvName(), std::nullopt);
  EXPECT_EQ(ReadFile(dir.File("cv.txt")), CvText());
}

TEST_F(SessionTest, FailedWriteEndsTheCommandWithSaveStillDisabled) {
  // The parent folder doesn't exist, so the file can't be created. As the first answer, this path
  // belongs to the 1/C^2 log.
  const std::string missing = dir.File("no/such/folder.txt");
  user.answers = {missing, dir.File("cv.txt")};
  try {
    session.SaveBothLogsAs();
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(ErrorBoxText(e.what()), "ファイル " + missing + " を作成できません.");
  }
  // The name is taken over before the write, so it stays remembered even though the write failed.
  EXPECT_EQ(InvName(), missing);
  EXPECT_FALSE(user.save_enabled);
  EXPECT_EQ(user.journal.size(), 1u);  // the C-V question never came
}

TEST_F(SessionTest, OverwriteSaveWritesEachTickedLogOnceWithoutQuestions) {
  const std::string a = dir.File("a.txt"), b = dir.File("b.txt");
  Remember(a, b);
  // A new run makes the logs differ from the files Remember wrote; without it the comparisons
  // below would hold even if nothing were saved.
  user.fields.donor_density = "2E15";
  session.Start(Input());
  user.journal.clear();

  session.OverwriteSave(ticked);
  EXPECT_TRUE(user.journal.empty());
  EXPECT_EQ(ReadFile(a), CvText());
  EXPECT_EQ(ReadFile(b), InvText());
  // The head starts with the characteristic's code, 0 for C-V, then the donor density: 1 + 2 + 4 +
  // 2 = 9 characters with the line ends.
  EXPECT_EQ(CvText().substr(0, 9), "0\r\n2E15\r\n");

  // A marker text shows that the log left unticked is not written, although its name is
  // remembered.
  testing::WriteFile(a, "old");
  session.OverwriteSave({false, true});
  EXPECT_EQ(ReadFile(a), "old");
}

TEST_F(SessionTest, OverwriteSaveWithoutBothNamesAsksForTickedLogs) {
  struct Case {
    Selection ticked;
    std::size_t questions;
  } cases[] = {{{true, true}, 2}, {{true, false}, 1}, {{false, true}, 1}, {{false, false}, 0}};
  for (const Case& c : cases) {
    // Repeated for each case because a cancelled question forgets the name. The C-V log is the
    // named one, yet {true, false} still asks once: a single missing name sends the whole command
    // to the questions, even for the log that has its name.
    Remember(dir.File("a.txt"), std::nullopt);  // only one name is set
    session.OverwriteSave(c.ticked);
    EXPECT_EQ(user.journal.size(), c.questions) << c.ticked.cv << c.ticked.inv_cap_squared;
  }
}

TEST_F(SessionTest, OverwriteSaveStopsAtTheFirstFailedWrite) {
  Remember(dir.File("a.txt"), dir.File("b.txt"));
  // Remember has just written both files. They go so that a folder can take the first path and the
  // second can show whether it was written again.
  std::filesystem::remove(dir.File("a.txt"));
  std::filesystem::remove(dir.File("b.txt"));
  std::filesystem::create_directory(dir.File("a.txt"));  // the C-V log cannot be written
  EXPECT_THROW(session.OverwriteSave(ticked), Error);
  // Overwriting goes C-V first, the reverse of the save-as questions, so the failure there keeps
  // the 1/C^2 file from being created.
  EXPECT_FALSE(std::filesystem::exists(dir.File("b.txt")));
}

TEST_F(SessionTest, OpenFillsTheFieldsRunsAndEnablesSave) {
  const std::string file = dir.File("d.txt");
  testing::WriteFile(file, "1\r\n1E16\r\n11.7\r\n0.8\r\n2.5\r\nlegend\r\n");
  Remember(dir.File("kept.txt"), std::nullopt);
  // Remember left Save enabled; it is reset so that only the open can turn it on.
  user.save_enabled = false;
  ticked.cv = false;
  user.answers = {file};
  EXPECT_EQ(session.OpenDataFile(Input()), CommandResult::kCompleted);
  EXPECT_EQ(user.fields, (JunctionTexts{"1E16", "11.7", "0.8", "2.5"}));
  EXPECT_EQ(cv().LineCount(), 0u);  // the file's code plays no part
  EXPECT_EQ(inv().Line(1), "1E16");
  EXPECT_TRUE(user.save_enabled);
  EXPECT_EQ(CvName(), dir.File("kept.txt"));
}

TEST_F(SessionTest, OpenCancelledOrMissingChangesNothing) {
  // With no answer queued the question is cancelled, which gives no message, unlike the two failed
  // opens after it.
  EXPECT_EQ(session.OpenDataFile(Input()), CommandResult::kCancelled);
  user.answers = {dir.File("nothing.txt")};
  EXPECT_EQ(session.OpenDataFile(Input()), CommandResult::kOpenFailed);
  user.answers = {dir.path().string()};  // a folder
  EXPECT_EQ(session.OpenDataFile(Input()), CommandResult::kOpenFailed);
  EXPECT_EQ(user.journal, (Journal{"open?", "open?", "message ファイルを開けませんでした。",
                                   "open?", "message ファイルを開けませんでした。"}));
  EXPECT_FALSE(user.save_enabled);
  EXPECT_EQ(cv().LineCount(), 117u);
}

TEST_F(SessionTest, OpenWithoutTwoNumbersKeepsTheFieldsButStillRuns) {
  const std::string file = dir.File("text.txt");
  testing::WriteFile(file, "0\r\nabc\r\n");
  // Differs from the sample run's 1E15, so finding it in the log's head shows both that the field
  // was kept and that a new run was made.
  user.fields.donor_density = "3E15";
  user.answers = {file};
  session.OpenDataFile(Input());
  EXPECT_EQ(user.fields.donor_density, "3E15");
  EXPECT_EQ(cv().Line(1), "3E15");
  EXPECT_TRUE(user.save_enabled);
}

// The largest double is written as 1.79769313486232E308, past the largest
// double: such a file still opens, runs and saves the same head again.
TEST_F(SessionTest, TheLargestDoublesComeBackThroughOpenRunSaveAndOpen) {
  const std::string kMax = "1.79769313486232E308";
  const JunctionTexts cases[] = {{kMax, "-" + kMax, kMax, "-" + kMax},
                                 {"-" + kMax, kMax, "-" + kMax, kMax}};
  for (const JunctionTexts& fields : cases) {
    const std::string head = fields.donor_density + "\r\n" + fields.permittivity + "\r\n" +
                             fields.diffusion_potential + "\r\n" + fields.electrode_area + "\r\n";
    const std::string opened = dir.File("opened.txt"), saved = dir.File("saved.txt");
    testing::WriteFile(opened, "0\r\n" + head);
    // One answer for each question in turn: the open, the save, then the open of the saved file.
    user.answers = {opened, saved, saved};
    session.OpenDataFile(Input());
    EXPECT_EQ(user.fields, fields) << head;
    session.SaveLogAs(Characteristic::Cv);
    // The 3 is the length of "0\r\n", the code line in front of the four parameters.
    EXPECT_EQ(ReadFile(saved).substr(0, 3 + head.size()), "0\r\n" + head);
    // Emptied so that the second open has to fill the fields from the saved file.
    user.fields = {};
    session.OpenDataFile(Input());
    EXPECT_EQ(user.fields, fields) << head;
  }
}

TEST_F(SessionTest, PictureCommandsAskCvFirstAndRememberThePath) {
  user.answers = {std::nullopt, "/p/inv.jpg"};
  session.SaveBothPicturesAs();
  // The cancelled C-V question writes no picture; the 1 is the index of the 1/C^2 chart.
  EXPECT_EQ(user.journal, (Journal{"save picture?", "save picture?", "picture 1 /p/inv.jpg"}));
  EXPECT_EQ(session.PictureFileName(), "/p/inv.jpg");
}

TEST_F(SessionTest, ClearEmptiesFieldsChartsAndLogsOnly) {
  Remember(dir.File("a.txt"), std::nullopt);
  session.Clear();
  EXPECT_EQ(user.fields, JunctionTexts{});
  EXPECT_TRUE(charts.series[0].points.empty() && charts.series[1].points.empty());
  EXPECT_EQ(CvText(), "");
  EXPECT_EQ(CvName(), dir.File("a.txt"));
  EXPECT_TRUE(user.save_enabled);
}

TEST_F(SessionTest, StartRefusalShowsOneMessageAndLeavesTheLastRun) {
  // Below the sweep's end of 0.59 V, so the start check refuses before the logs are cleared.
  user.fields.diffusion_potential = "-5";
  EXPECT_EQ(session.Start(Input()), CommandResult::kRefused);
  EXPECT_EQ(user.journal, (Journal{"message 拡散電位が測定終了電圧よりも低いため計算できません。",
                                   "settings shown"}));
  EXPECT_EQ(cv().LineCount(), 117u);
}

TEST_F(SessionTest, RunWithoutMemoryForItsPointsLeavesTheLastRunOnShow) {
  const std::string cv_before = CvText(), inv_before = InvText();
  // The finer step needs about 10.59 / 0.001 = 10,590 points, far over this limit. Only the second
  // chart is short of memory, so the first one's unchanged points show that nothing is replaced
  // until both have room.
  charts.series[1].memory_for_points = 1000;
  sweep.step = "0.001";
  user.fields.donor_density = "2E15";
  EXPECT_EQ(session.Start(Input()), CommandResult::kOutOfMemory);
  EXPECT_EQ(user.journal.back(),
            "message メモリが足りないため処理できませんでした。それまでの結果はそのままです");
  EXPECT_EQ(CvText(), cv_before);
  EXPECT_EQ(InvText(), inv_before);
  EXPECT_EQ(charts.series[0].points.size(), 106u);
  EXPECT_EQ(charts.series[1].points.size(), 106u);

  // The limit of 1000 still applies, but 106 points fit.
  sweep.step = "0.1";  // room enough again
  EXPECT_EQ(session.Start(Input()), CommandResult::kCompleted);
  EXPECT_EQ(cv().Line(1), "2E15");
}

TEST_F(SessionTest, AboutAndSettings) {
  session.ShowAbout();
  session.ShowSweepSettings();
  EXPECT_EQ(user.journal, (Journal{"message TomvelaVersion1.00 beta 1", "settings shown"}));
}

TEST_F(SessionTest, ApplyingTheSweepSettingsRecordsTheOutcome) {
  struct Case {
    SweepTexts texts;
    bool accepted;
    Journal journal;
    SweepCheckOutcome outcome;
  } cases[] = {
      {{"-10", "0.59", "0.1"}, true, {"settings hidden"}, SweepCheckOutcome::kAccepted},
      {{"", "0.59", "0.1"},
       false,
       {"message 測定開始電圧が正しくありません", "settings shown"},
       SweepCheckOutcome::kRefused},
  };
  for (const Case& c : cases) {
    user.journal.clear();
    EXPECT_EQ(session.ApplySweepSettings(c.texts), c.accepted);
    EXPECT_EQ(user.journal, c.journal);
    EXPECT_EQ(session.sweep_check(), c.outcome);
  }
}

TEST_F(SessionTest, SweepTextThatIsNotANumberLeavesTheCheckRefusedAndTheWindowAlone) {
  // Accepted first, so that the refusal checked below can only come from the text that fails to
  // convert.
  session.ApplySweepSettings({"-10", "0.59", "0.1"});
  user.journal.clear();
  EXPECT_THROW(session.ApplySweepSettings({"abc", "1", "1"}), Error);
  EXPECT_EQ(session.sweep_check(), SweepCheckOutcome::kRefused);
  // The conversion error is thrown with neither a message nor a change to the settings window,
  // whereas an empty text gives both.
  EXPECT_TRUE(user.journal.empty());
}

}  // namespace
}  // namespace tomvela
