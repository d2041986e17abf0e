// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The scaffolding of the widget tests: a stand-in for the boxes and file
// dialogs that records them and answers from a queue, and a fixture that
// makes the whole program, shows its main window and finds its widgets by
// their object names.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <ostream>
#include <deque>
#include <optional>
#include <vector>

#include "../core/temp_dir.h"
#include "app/application.h"
#include "app/widgets/dialogs.h"
#include "app/calculator/help_window.h"
#include "app/calculator/main_window.h"
#include "app/calculator/settings_window.h"
#include "chart/characteristic/characteristic_chart.h"

// Failures show the texts rather than their UTF-16 code units.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }
QT_END_NAMESPACE

namespace tomvela::testing {

struct FileAnswer {
  QString path;
  int filter_index = 0;
  QStringList paths{};  // a dialog of several files: these, or path alone when empty
};

// While it lives, boxes and file dialogs are journaled ("message …",
// "error …", "save <name>", "open <name>", "png size") and file dialogs take
// the next answer (nullopt or none left: cancel).
class ScopedDialogs {
 public:
  ScopedDialogs() : saved_(app::CurrentDialogs()) {
    app::CurrentDialogs() = app::Dialogs{
        .message = [this](const QString& text) { journal.append("message " + text); },
        .error = [this](const QString& text) { journal.append("error " + text); },
        .file = [this](app::FileDialogState& state) { return Answer(state); },
        .png_size = [this](app::PngSize& state) { return AnswerPngSize(state); },
    };
  }
  ~ScopedDialogs() { app::CurrentDialogs() = saved_; }
  ScopedDialogs(const ScopedDialogs&) = delete;
  ScopedDialogs& operator=(const ScopedDialogs&) = delete;

  QStringList journal;
  std::vector<app::FileDialogState> offered;
  std::deque<std::optional<FileAnswer>> answers;
  // The PNG size questions ("png size" in the journal) take the next answer:
  // nullopt cancels; none left confirms the size offered.
  std::deque<std::optional<app::PngSize>> png_sizes;

 private:
  bool AnswerPngSize(app::PngSize& state) {
    journal.append("png size");
    if (png_sizes.empty()) return true;
    const std::optional<app::PngSize> answer = png_sizes.front();
    png_sizes.pop_front();
    if (answer) state = *answer;
    return answer.has_value();
  }
  bool Answer(app::FileDialogState& state) {
    const bool save = state.mode == app::FileDialogState::Mode::kSave;
    journal.append(QString(save ? "save " : "open ") + state.file_name);
    offered.push_back(state);
    std::optional<FileAnswer> answer;
    if (!answers.empty()) {
      answer = answers.front();
      answers.pop_front();
    }
    if (!answer) return false;
    state.file_name = answer->path;
    state.file_names = answer->paths.isEmpty() ? QStringList{answer->path} : answer->paths;
    if (!answer->paths.isEmpty()) state.file_name = answer->paths.first();
    state.filter_index = answer->filter_index;
    return true;
  }
  app::Dialogs saved_;
};

class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The analysis window's configuration (its recent files) in the test's
    // own folder, never the user's.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromStdString(dir.path().string()));
    app_.emplace(field_format_);
    Main().show();
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
  }
  void TearDown() override {
    app_.reset();
    // Back to where the desktop keeps configuration, for the tests after.
    QSettings::setPath(
        QSettings::IniFormat, QSettings::UserScope,
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  }

  app::Application& App() { return *app_; }
  const Session& session() const { return app_->session(); }
  app::MainWindow& Main() { return app_->main_window(); }
  app::SettingsWindow& Settings() { return app_->settings_window(); }
  app::HelpWindow& Help() { return app_->help_window(); }

  // A widget or action of any of the windows, by object name.
  template <typename T>
  T* Find(const char* name) {
    for (QObject* window : {static_cast<QObject*>(&Main()), static_cast<QObject*>(&Settings()),
                            static_cast<QObject*>(&Help())}) {
      if (T* found = window->findChild<T*>(QString::fromLatin1(name))) return found;
    }
    ADD_FAILURE() << "no widget named " << name;
    return nullptr;
  }
  QLineEdit* Edit(const char* name) { return Find<QLineEdit>(name); }
  QCheckBox* CheckBox(const char* name) { return Find<QCheckBox>(name); }
  QAction* Action(const char* name) { return Find<QAction>(name); }
  CharacteristicChart* Chart(const char* name) { return Find<CharacteristicChart>(name); }
  void Click(const char* button) {
    QTest::mouseClick(Find<QAbstractButton>(button), Qt::LeftButton);
  }
  void Trigger(const char* action) { Action(action)->trigger(); }
  static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
  }

  void SetFields(const QString& nd, const QString& eps, const QString& vd, const QString& area) {
    Edit("donor_density_edit")->setText(nd);
    Edit("permittivity_edit")->setText(eps);
    Edit("diffusion_potential_edit")->setText(vd);
    Edit("electrode_area_edit")->setText(area);
  }
  QStringList Fields() {
    return {Edit("donor_density_edit")->text(), Edit("permittivity_edit")->text(),
            Edit("diffusion_potential_edit")->text(), Edit("electrode_area_edit")->text()};
  }
  void SetSweep(const QString& start, const QString& end, const QString& step) {
    Edit("sweep_start_edit")->setText(start);
    Edit("sweep_end_edit")->setText(end);
    Edit("sweep_step_edit")->setText(step);
  }
  const CharacteristicLog& CvLog() const { return session().Log(Characteristic::Cv); }
  const CharacteristicLog& InvLog() const { return session().Log(Characteristic::InvCapSquared); }

  ScopedDialogs dialogs;
  TempDir dir;
  // The decimal separator of the user's locale, for the program made in SetUp.
  NumberFormat field_format_{'.'};

 private:
  std::optional<app::Application> app_;
};

}  // namespace tomvela::testing
