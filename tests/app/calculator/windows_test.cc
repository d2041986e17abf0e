// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows driven through their widgets, with the boxes and
// file dialogs answered by the test: what a user sees at start, what the keys
// and buttons run, and how the help and settings windows come and go.
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "../app_fixture.h"
#include "core/errors/errors.h"
#include "../modal.h"
#include "../qt_application.h"

namespace tomvela::app {
namespace {

using tomvela::testing::FileAnswer;
using tomvela::testing::ReadFile;
using WindowsTest = tomvela::testing::AppFixture;

// Builds the journal entry ScopedDialogs makes for a message box. Conversion failures are
// journaled with "error " instead, so comparing whole entries also checks which kind of box was
// shown.
QString Msg(std::string_view text) { return "message " + QString::fromUtf8(text); }

TEST_F(WindowsTest, StartsWithOnlyTheMainWindowShownAndNothingComputed) {
  EXPECT_TRUE(Main().isVisible());
  EXPECT_FALSE(Help().isVisible());
  EXPECT_FALSE(Settings().isVisible());
  EXPECT_EQ(Main().windowTitle(), QString::fromUtf8("Tomvela Version1.00\u3000beta1"));
  EXPECT_EQ(Main().frameGeometry(), QRect(279, 186, 530, 402));
  EXPECT_EQ(Fields(), QStringList({"", "", "", ""}));
  EXPECT_TRUE(CheckBox("cv_check_box")->isChecked());
  EXPECT_TRUE(CheckBox("inv_check_box")->isChecked());
  EXPECT_FALSE(Action("overwrite_save_action")->isEnabled());
  EXPECT_TRUE(CvLog().empty());
  EXPECT_TRUE(InvLog().empty());
  EXPECT_EQ(Chart("cv_chart")->PointCount(), 0);
  EXPECT_EQ(Chart("inv_chart")->PointCount(), 0);
  // Where the charts overlap, the C-V chart is in front.
  QWidget* client = Main().centralWidget();
  // childAt gives the innermost visible child at the point, which may be a widget inside the
  // chart, so the check accepts the chart itself or a descendant of it.
  const QWidget* front = client->childAt(240, 200);
  EXPECT_TRUE(front == Chart("cv_chart") || Chart("cv_chart")->isAncestorOf(front));
  EXPECT_EQ(Edit("sweep_start_edit")->text(), "-10");
  EXPECT_EQ(Edit("sweep_end_edit")->text(), "0.59");
  EXPECT_EQ(Edit("sweep_step_edit")->text(), "0.1");
  EXPECT_EQ(session().sweep_check(), SweepCheckOutcome::kNotChecked);
  EXPECT_TRUE(dialogs.journal.isEmpty());
}

// Takes each trigger through the same three states: empty fields, a potential that is refused, and
// a complete set of values. One program serves all the passes, so each starts by undoing what the
// pass before left in the fields, the settings window and the journal.
TEST_F(WindowsTest, StartButtonF5AndTheRunMenuBehaveAlike) {
  const std::pair<const char*, std::function<void()>> triggers[] = {
      {"Start", [this] { Click("start_button"); }},
      {"F5", [] { Key(Qt::Key_F5); }},
      {"menu", [this] { Trigger("run_action"); }},
  };
  for (const auto& [name, trigger] : triggers) {
    SCOPED_TRACE(name);
    App().Clear();
    Settings().hide();
    dialogs.journal.clear();
    // Key() sends to the application's focus widget, so the F5 pass needs the focus in a field of
    // the main window.
    Edit("donor_density_edit")->setFocus();

    trigger();  // empty fields
    // The four fields are all empty, yet the journal holds a single entry: the run stops at the
    // first bad field.
    EXPECT_EQ(dialogs.journal, QStringList{Msg(messages::kDonorDensity)});

    // Vd above the sweep end: the message, then the settings window.
    Edit("donor_density_edit")->setText("1E15");
    Edit("permittivity_edit")->setText("10");
    // The sweep end is still the start-up 0.59. A potential of -5 lies below it and is refused,
    // while the 0.6 used further down lies just above it and passes. The electrode area is still
    // empty here and goes unreported, so the potential is compared with the sweep end before the
    // area is complained about.
    Edit("diffusion_potential_edit")->setText("-5");
    dialogs.journal.clear();
    trigger();
    EXPECT_EQ(dialogs.journal, QStringList{Msg(messages::kPotentialAboveEnd)});
    EXPECT_TRUE(Settings().isVisible());

    Edit("diffusion_potential_edit")->setText("0.6");
    Edit("electrode_area_edit")->setText("1E-6");
    dialogs.journal.clear();
    trigger();
    EXPECT_TRUE(dialogs.journal.isEmpty());
    EXPECT_FALSE(Settings().isVisible());  // an accepted sweep closes it
    EXPECT_EQ(Chart("cv_chart")->PointCount(), static_cast<int>(CvLog().points().size()));
    // From -10 in steps of 0.1 the last value not beyond 0.59 is 0.5, which makes 106 points, so a
    // chart with 100 or fewer has lost part of the sweep.
    EXPECT_GT(Chart("inv_chart")->PointCount(), 100);
  }
}

// Text that is not a number ends in the error box, unlike a missing or out-of-range value, which
// gets a message. The test then checks how far a failed run gets and that a later run is not
// disturbed by it.
TEST_F(WindowsTest, AnExceptionShowsTheErrorBoxAndLeavesWhatWasDone) {
  Edit("donor_density_edit")->setText("abc");
  Click("start_button");
  EXPECT_EQ(dialogs.journal, QStringList{QString::fromUtf8("error 'abc' は浮動小数点数ではありません.")});

  // A run that fails in the sweep check: the sample values are in and the
  // charts and logs cleared, the sweep not drawn.
  Click("sample_button");
  // Without a filled log here, finding it empty after the failed run would prove nothing.
  ASSERT_FALSE(CvLog().empty());
  Edit("sweep_start_edit")->setText("x");
  // An end of 1 lies above the sample potential of 0.6 and could be refused with a message as
  // well. The journal shows the conversion error for the start alone, so that failure comes first.
  Edit("sweep_end_edit")->setText("1");
  dialogs.journal.clear();
  // Differs from the sample value on purpose: reading 1E15 afterwards shows that the button had
  // filled the fields before the sweep failed.
  Edit("donor_density_edit")->setText("2E15");
  Click("sample_button");
  EXPECT_EQ(dialogs.journal, QStringList{QString::fromUtf8("error 'x' は浮動小数点数ではありません.")});
  EXPECT_EQ(Edit("donor_density_edit")->text(), "1E15");
  EXPECT_TRUE(CvLog().empty());
  EXPECT_EQ(Chart("cv_chart")->PointCount(), 0);
  // The exception counts as a refusal, so the outcome of the successful run before it does not
  // linger.
  EXPECT_EQ(session().sweep_check(), SweepCheckOutcome::kRefused);

  // The window goes on working.
  Edit("sweep_start_edit")->setText("-10");
  Edit("sweep_end_edit")->setText("0.59");
  dialogs.journal.clear();
  Click("start_button");
  EXPECT_TRUE(dialogs.journal.isEmpty());
  // Header plus one line for each point, with nothing left over from the runs before: a run
  // replaces the log and does not append to it.
  EXPECT_EQ(CvLog().LineCount(), kHeaderLines + CvLog().points().size());
}

TEST_F(WindowsTest, CheckFillsTheSampleValuesAndStartThenPasses) {
  Click("sample_button");
  EXPECT_EQ(Fields(), QStringList({"1E15", "10", "0.6", "1E-6"}));
  // Kept as a copy to compare with the log of the second run, which has to come out identical from
  // the texts now standing in the fields.
  const std::string cv_log = CvLog().Text();
  EXPECT_EQ(cv_log, ReadFile(TOMVELA_TEST_DATA "/sample_cv.txt"));
  EXPECT_EQ(InvLog().Text(), ReadFile(TOMVELA_TEST_DATA "/sample_inv.txt"));
  EXPECT_EQ(Chart("inv_chart")->PointCount(), static_cast<int>(InvLog().points().size()));

  Click("start_button");
  EXPECT_TRUE(dialogs.journal.isEmpty());
  EXPECT_EQ(CvLog().Text(), cv_log);
}

// Clear is narrower than a reset. The test first moves the tick boxes, the sweep step and the save
// name away from their start-up state, so that a Clear which restored the defaults would be
// caught.
TEST_F(WindowsTest, ClearEmptiesFieldsChartsAndLogsAndKeepsTheRest) {
  Click("clear_button");  // on a fresh window: nothing to see
  EXPECT_TRUE(dialogs.journal.isEmpty());
  EXPECT_EQ(Fields(), QStringList({"", "", "", ""}));

  Click("sample_button");
  // Guards the dereference in the next statement. The value is copied before Clear so that it can
  // be compared with what the session still holds afterwards.
  ASSERT_TRUE(session().last_run());
  const double donor_density = session().last_run()->parameters.donor_density;
  const QString cv_path = QString::fromStdString(dir.File("cv.txt"));
  dialogs.answers = {FileAnswer{cv_path}};
  Trigger("save_cv_log_action");
  CheckBox("inv_check_box")->setChecked(false);
  // The start-up step is 0.1, so finding 0.2 after Clear tells a kept text from a restored one.
  Edit("sweep_step_edit")->setText("0.2");

  Click("clear_button");
  EXPECT_EQ(Fields(), QStringList({"", "", "", ""}));
  EXPECT_EQ(Chart("cv_chart")->PointCount(), 0);
  EXPECT_EQ(Chart("inv_chart")->PointCount(), 0);
  EXPECT_TRUE(CvLog().empty());
  EXPECT_TRUE(InvLog().empty());
  EXPECT_TRUE(Action("overwrite_save_action")->isEnabled());
  EXPECT_EQ(session().LogFileName(Characteristic::Cv), cv_path.toStdString());
  EXPECT_TRUE(CheckBox("cv_check_box")->isChecked());
  EXPECT_FALSE(CheckBox("inv_check_box")->isChecked());
  EXPECT_EQ(Edit("sweep_step_edit")->text(), "0.2");
  EXPECT_EQ(session().last_run()->parameters.donor_density, donor_density);
}

TEST_F(WindowsTest, TabVisitsTheControlsInTheDesignedOrder) {
  Edit("donor_density_edit")->setFocus();
  // The nine stops form a closed ring: the last Tab leads back to the donor density field where
  // the walk began. The electrode area comes after the sample button and not with the other three
  // fields, so adding or moving a control in the tab chain shows up here.
  const char* const expected[] = {"permittivity_edit", "diffusion_potential_edit",
                                  "start_button",      "cv_check_box",
                                  "inv_check_box",     "sample_button",
                                  "electrode_area_edit", "clear_button",
                                  "donor_density_edit"};
  for (const char* next : expected) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>(next)) << next;
  }
}

// The main window's fields stay empty throughout, so a run started by one of these keys would
// leave a message in the journal. That is why an empty journal at the end is enough to show that
// nothing ran.
TEST_F(WindowsTest, EnterAndEscapeInAFieldRunNothing) {
  for (const char* name : {"donor_density_edit", "permittivity_edit", "diffusion_potential_edit",
                           "electrode_area_edit"}) {
    QLineEdit* edit = Edit(name);
    edit->setFocus();
    // Qt has separate codes for the main Return key and the keypad's Enter, and a default button
    // reacts to both, so both are tried.
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) Key(key);
  }
  Settings().show();
  Edit("sweep_start_edit")->setText("");  // Set would refuse it with a message
  Settings().activateWindow();
  // Activation is asynchronous, and the application's focus widget belongs to the active window.
  // Without the wait the keys could still go to the main window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Settings()));
  Edit("sweep_start_edit")->setFocus();
  for (int key : {Qt::Key_Return, Qt::Key_Enter}) Key(key);
  EXPECT_TRUE(dialogs.journal.isEmpty());
  EXPECT_EQ(session().sweep_check(), SweepCheckOutcome::kNotChecked);
  EXPECT_TRUE(Main().isVisible());
  EXPECT_TRUE(Settings().isVisible());
}

TEST_F(WindowsTest, HelpWindowFirstAtItsPlaceThenBesideTheMainWindowAfterAClose) {
  Trigger("help_action");
  EXPECT_TRUE(Help().isVisible());
  EXPECT_EQ(Help().frameGeometry(), QRect(509, 421, 490, 302));
  Find<QPlainTextEdit>("help_text")->appendPlainText("typed");

  // The help window takes its new place when it closes, from where the main window is then: x is
  // 100 + 520 = 620 and y is the same 50. Showing it again computes nothing. With the main window
  // later at (300, 200), the same offset would give (820, 200), but the help window still appears
  // at (620, 50).
  Main().move(100, 50);
  Help().close();
  EXPECT_FALSE(Help().isVisible());
  EXPECT_EQ(Help().pos(), QPoint(620, 50));

  // Moving the main window now does not move the help window.
  Main().move(300, 200);
  Trigger("help_action");
  EXPECT_TRUE(Help().isVisible());
  EXPECT_EQ(Help().pos(), QPoint(620, 50));
  EXPECT_TRUE(Find<QPlainTextEdit>("help_text")->toPlainText().endsWith("typed"));

  // Showing it again while shown leaves it where the user put it.
  Help().move(10, 20);
  Trigger("help_action");
  EXPECT_EQ(Help().pos(), QPoint(10, 20));
  EXPECT_TRUE(dialogs.journal.isEmpty());
}

TEST_F(WindowsTest, HelpTextIsTheSixteenDesignedLines) {
  const QStringList lines = Find<QPlainTextEdit>("help_text")->toPlainText().split('\n');
  ASSERT_EQ(lines.size(), 16);
  EXPECT_EQ(lines[1], QString::fromUtf8("\u3000例）\u3000-0.0000000123\u3000＝\u3000-1.23E-8"));
  EXPECT_EQ(lines[2], "");
  // The line ends in an ideographic space, which is invisible in an editor and easily lost when
  // the text is edited.
  EXPECT_TRUE(lines[10].endsWith(QChar(0x3000)));
  EXPECT_TRUE(lines[13].startsWith("    ") && lines[14].startsWith("    "));
  EXPECT_FALSE(Find<QPlainTextEdit>("help_text")->isReadOnly());
}

TEST_F(WindowsTest, AboutShowsTheVersionMessage) {
  Trigger("about_action");
  EXPECT_EQ(dialogs.journal, QStringList{"message TomvelaVersion1.00 beta 1"});
}

TEST_F(WindowsTest, CtrlSDoesNothingUntilASaveAsEnablesIt) {
  Click("sample_button");
  Edit("donor_density_edit")->setFocus();
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(dialogs.journal.isEmpty());

  // The answer queue is empty, so ScopedDialogs cancels the dialog. Having asked is enough to
  // enable the overwrite action, even though no name was confirmed and no file written.
  Trigger("save_cv_log_action");  // cancelled
  EXPECT_EQ(dialogs.journal, QStringList{"save *.txt"});
  EXPECT_EQ(dialogs.offered.back().filter_index, 0);
  EXPECT_TRUE(Action("overwrite_save_action")->isEnabled());

  // No confirmed names yet: both ticked logs ask, the 1/C^2-V one first.
  dialogs.journal.clear();
  const QString inv_path = QString::fromStdString(dir.File("inv.txt"));
  // The first answer confirms filter 1 and the second cancels. Comparing the written file with the
  // 1/C^2-V log proves which log the first dialog was for, since both dialogs leave the same
  // journal entry.
  dialogs.answers = {FileAnswer{inv_path, 1}, std::nullopt};
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dialogs.journal, QStringList({"save *.txt", "save *.txt"}));
  EXPECT_EQ(ReadFile(inv_path.toStdString()), InvLog().Text());
  // The second dialog dialogs.offered the filter confirmed in the first.
  EXPECT_EQ(dialogs.offered.back().filter_index, 1);
  EXPECT_EQ(dialogs.offered.back().name_filters.size(), 2);
}

TEST_F(WindowsTest, AFileThatCannotBeCreatedShowsTheErrorAndLeavesSaveDisabled) {
  // The test does not create the folders in this path, so creating the file fails. Unlike a
  // cancelled dialog, this failure leaves the overwrite action disabled, yet the session keeps the
  // name that was confirmed.
  const QString path = QString::fromStdString(dir.File("no/such/folder.txt"));
  dialogs.answers = {FileAnswer{path}};
  Trigger("save_inv_log_action");
  EXPECT_EQ(dialogs.journal, QStringList({"save *.txt",
                                  QString::fromUtf8("error ファイル ") + path +
                                      QString::fromUtf8(" を作成できません.")}));
  EXPECT_FALSE(Action("overwrite_save_action")->isEnabled());
  EXPECT_EQ(session().LogFileName(Characteristic::InvCapSquared), path.toStdString());
}

TEST_F(WindowsTest, SavedLogOpensBackIntoTheFields) {
  Click("sample_button");
  const QString path = QString::fromStdString(dir.File("cv.txt"));
  dialogs.answers = {FileAnswer{path}};
  Trigger("save_cv_log_action");
  EXPECT_EQ(ReadFile(path.toStdString()), ReadFile(TOMVELA_TEST_DATA "/sample_cv.txt"));

  Click("clear_button");
  // Unticked between saving and opening, to show that the tick boxes as they stand at the opening
  // decide what is drawn, not those at the time of the save.
  CheckBox("cv_check_box")->setChecked(false);
  dialogs.journal.clear();
  dialogs.answers = {FileAnswer{path}, std::nullopt};
  Trigger("open_action");
  EXPECT_EQ(Fields(), QStringList({"1E15", "10", "0.6", "1E-6"}));
  EXPECT_TRUE(CvLog().empty());  // drawn as ticked now
  EXPECT_EQ(InvLog().Text(), ReadFile(TOMVELA_TEST_DATA "/sample_inv.txt"));
  EXPECT_GT(Chart("inv_chart")->PointCount(), 0);

  // The open dialog offers the name confirmed in it last.
  Trigger("open_action");
  EXPECT_EQ(dialogs.journal, QStringList({"open ", "open " + path}));
}

TEST_F(WindowsTest, PicturesAreBitmapsWhateverTheName) {
  Click("sample_button");
  const QString jpg = QString::fromStdString(dir.File("c.jpg"));
  dialogs.answers = {FileAnswer{jpg, 1}, std::nullopt};
  Trigger("save_both_pictures_action");  // C-V first; the second dialog is cancelled
  EXPECT_EQ(dialogs.journal, QStringList({"save *.bmp", "save *.bmp"}));
  EXPECT_EQ(dialogs.offered.front().name_filters.size(), 11);  // 7 bitmaps, PNG, SVG, PDF, CSV
  EXPECT_EQ(dialogs.offered.back().filter_index, 1);
  // The bytes "BM" open every Windows bitmap file. The name ends in .jpg, but the chosen filter 1
  // is among the bitmap entries, 0 to 6, and decides the format.
  EXPECT_EQ(ReadFile(jpg.toStdString()).substr(0, 2), "BM");
  // The first picture was written under a confirmed name, but the cancelled second question leaves
  // the session without one.
  EXPECT_EQ(session().PictureFileName(), std::nullopt);  // the last question was cancelled
}

TEST_F(WindowsTest, PictureFormatsFollowTheNameOrTheChosenFilter) {
  Click("sample_button");
  // Positions in the dialog's filter list: seven bitmap entries take 0 to 6, and the other formats
  // follow. Inserting or reordering a filter in the program means changing these numbers too.
  enum Filter { kBitmap = 0, kPng = 7, kSvg = 8, kPdf = 9, kCsv = 10 };
  struct Case {
    const char* typed;
    int filter;
    const char* saved;  // the file written
    // The first bytes the file must have, so that the content is checked and not just the name. A
    // known extension wins over the filter: "f.svg" with the PNG filter is still SVG, and "g.PNG"
    // is PNG whatever its case. A bare name takes the filter's extension, so "a" becomes "a.png",
    // except that a bitmap "e" stays "e".
    std::string start;
  } cases[] = {
      {"a", kPng, "a.png", "\x89PNG"},    {"b", kSvg, "b.svg", "<?xml"},
      {"c", kPdf, "c.pdf", "%PDF-"},       {"d", kCsv, "d.csv", "V [V],C [uF]\n"},
      {"e", kBitmap, "e", "BM"},           {"f.svg", kPng, "f.svg", "<?xml"},
      {"g.PNG", kBitmap, "g.PNG", "\x89PNG"},
  };
  for (const Case& c : cases) {
    dialogs.answers = {FileAnswer{QString::fromStdString(dir.File(c.typed)), c.filter}};
    Trigger("save_cv_picture_action");
    EXPECT_EQ(session().PictureFileName(), dir.File(c.saved)) << c.typed;
    EXPECT_EQ(ReadFile(dir.File(c.saved)).substr(0, c.start.size()), c.start) << c.typed;
  }
}

TEST_F(WindowsTest, PngAsksItsSizeOnceAndKeepsItForTheSession) {
  Click("sample_button");
  const QString png = QString::fromStdString(dir.File("cv.png"));
  dialogs.answers = {FileAnswer{png}, FileAnswer{png}, FileAnswer{png}};
  // Two answers for three questions: the first cancels, the second sets 400 by 300, and the third
  // finds the queue empty and so confirms whatever size it is offered.
  dialogs.png_sizes = {std::nullopt, PngSize{PngSize::Unit::kPixels, 400, 300, 200}};
  Trigger("save_cv_picture_action");  // the size question is cancelled: no file
  EXPECT_FALSE(std::filesystem::exists(png.toStdString()));
  EXPECT_EQ(session().PictureFileName(), std::nullopt);
  Trigger("save_cv_picture_action");
  Trigger("save_inv_picture_action");  // offered the size answered last; confirmed
  EXPECT_EQ(dialogs.journal, QStringList({"save *.bmp", "png size", "save *.bmp", "png size",
                                          "save *.bmp", "png size"}));
  // The third save wrote to the same path as the second, so this is the picture of the other
  // chart. Its 400 by 300 pixels therefore show that the size was carried over from the earlier
  // answer.
  const QImage image(png);
  EXPECT_EQ(image.size(), QSize(400, 300));
  EXPECT_EQ(image.dotsPerMeterX(), DotsPerMetre(200));
}

TEST_F(WindowsTest, SettingsWindowShowsSetsAndHides) {
  Trigger("sweep_settings_action");
  EXPECT_TRUE(Settings().isVisible());
  Click("apply_button");  // the start-up texts pass
  EXPECT_FALSE(Settings().isVisible());
  EXPECT_EQ(session().sweep_check(), SweepCheckOutcome::kAccepted);

  Edit("sweep_step_edit")->setText("0");
  // The window was hidden by the accepted sweep above, so finding it visible afterwards means that
  // the refusal brought it back. The conversion error further down does not: there it stays
  // hidden.
  Click("apply_button");
  EXPECT_EQ(dialogs.journal, QStringList{Msg(messages::kSweepStep)});
  EXPECT_TRUE(Settings().isVisible());
  EXPECT_EQ(session().sweep_check(), SweepCheckOutcome::kRefused);
  Settings().close();
  EXPECT_FALSE(Settings().isVisible());

  // A conversion error leaves the window as it was.
  dialogs.journal.clear();
  Edit("sweep_start_edit")->setText("abc");
  Edit("sweep_end_edit")->setText("1");
  Click("apply_button");
  EXPECT_EQ(dialogs.journal, QStringList{QString::fromUtf8("error 'abc' は浮動小数点数ではありません.")});
  EXPECT_FALSE(Settings().isVisible());
  EXPECT_EQ(session().sweep_check(), SweepCheckOutcome::kRefused);
}

// Ending the program: the event loop returns 0, and the help window's close
// handling does not run (it stays shown where it was).
TEST_F(WindowsTest, ExitEndAndClosingTheMainWindowEndTheLoopWithZero) {
  const std::pair<const char*, std::function<void()>> ends[] = {
      {"Exit", [this] { Trigger("exit_action"); }},
      {"End", [this] { Trigger("end_program_action"); }},
      {"close", [this] { Main().close(); }},
  };
  for (const auto& [name, end] : ends) {
    SCOPED_TRACE(name);
    // The program outlives each pass, and the pass that ends it by closing leaves the main window
    // hidden, so each pass shows the windows afresh.
    Main().show();
    Trigger("help_action");
    Trigger("sweep_settings_action");
    const QPoint help_at = Help().pos();
    // Queued so that it runs inside the loop started next; a quit requested before exec() would
    // have no effect on it.
    QTimer::singleShot(0, end);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(Help().isVisible());
    EXPECT_EQ(Help().pos(), help_at);
  }
}

TEST_F(WindowsTest, ClosingABoxOrAnotherWindowLeavesTheProgramRunning) {
  CurrentDialogs() = QtDialogs();
  QTimer::singleShot(0, [this] {
    Trigger("help_action");
    Help().close();
    // Has to be set up before the action is triggered, because the box must be closed while it is
    // open.
    tomvela::testing::WhenModalShown([](QWidget* box) { box->close(); });
    Trigger("about_action");
    // If one of the closes had wrongly asked the program to quit, the 50 ms would let that take
    // effect first and exec() would return 0. The 7 can only come from here.
    QTimer::singleShot(50, [] { QCoreApplication::exit(7); });
  });
  EXPECT_EQ(QApplication::exec(), 7);  // not ended by the closes
}

// Under a locale with a decimal comma the fields are read with ",": the sweep
// settings start with texts in that form, so the sample run works at once.
class DecimalCommaTest : public WindowsTest {
 protected:
  // Set in the constructor because SetUp, which makes the program from this format, runs after it.
  DecimalCommaTest() { field_format_ = NumberFormat{','}; }
};

TEST_F(DecimalCommaTest, SampleRunWorksOutOfTheBox) {
  EXPECT_EQ(Edit("sweep_end_edit")->text(), "0,59");
  EXPECT_EQ(Edit("sweep_step_edit")->text(), "0,1");
  Click("sample_button");
  EXPECT_EQ(Fields(), QStringList({"1E15", "10", "0,6", "1E-6"}));
  Click("start_button");
  Click("apply_button");
  EXPECT_TRUE(dialogs.journal.isEmpty()) << dialogs.journal.join('\n').toStdString();
  // The same 106 points, from -10 to 0.5, as under a decimal point: "0,59" and "0,1" were read as
  // whole numbers with their fractions.
  EXPECT_EQ(CvLog().points().size(), 106u);
}

}  // namespace
}  // namespace tomvela::app
