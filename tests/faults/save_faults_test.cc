// SPDX-License-Identifier: GPL-3.0-or-later
// Saves that fail, through the real windows: every way a save can fail
// (a missing folder, a target that is a folder, a full disk, a new file in a
// folder that cannot be written, a file that cannot be written) against every
// kind of save (a log saved as, both logs saved as, both pictures saved as,
// the overwrite save). Each time the error box shows the exact message,
// nothing on disk changes (the old file keeps its bytes, no temporary file is
// left), the overwrite save keeps its state, and once the fault is gone the
// next run and save work.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>

#include "../app/app_fixture.h"
#include "../app/qt_application.h"

namespace tomvela::app {
namespace {

namespace fs = std::filesystem;
using tomvela::testing::FileAnswer;
using tomvela::testing::ReadFile;
using tomvela::testing::TempDir;
using tomvela::testing::WriteFile;

enum class FaultKind { kMissingFolder, kTargetIsFolder, kFullDisk, kReadOnlyFolder, kReadOnlyFile };
enum class SaveKind { kCvLogAs, kBothLogsAs, kBothPicturesAs, kOverwrite };

// Sets or clears the immutable attribute, which stops even root from
// changing a file or the entries of a folder. An error text, or "".
std::string SetImmutable(const fs::path& path, bool on) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::string("open: ") + std::strerror(errno);
  int flags = 0;
  std::string error;
  if (ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
    error = std::string("FS_IOC_GETFLAGS: ") + std::strerror(errno);
  } else {
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    if (ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0) {
      error = std::string("FS_IOC_SETFLAGS: ") + std::strerror(errno);
    }
  }
  close(fd);
  return error;
}

// A full disk for the life of the object: files cannot grow beyond limit
// bytes, and write() fails with EFBIG instead of the process being killed.
class FullDisk {
 public:
  explicit FullDisk(rlim_t limit) {
    getrlimit(RLIMIT_FSIZE, &saved_limit_);
    saved_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_limit_;
    lowered.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &saved_limit_);
    std::signal(SIGXFSZ, saved_handler_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit saved_limit_{};
  void (*saved_handler_)(int) = nullptr;
};

// Everything under a folder: relative path -> "<folder>", or the bytes (a
// short file) or their size and hash (a long one).
std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    std::string content = "<folder>";
    if (!entry.is_directory()) {
      content = ReadFile(entry.path().string());
      if (content.size() > 64) {
        content = std::to_string(content.size()) + " bytes, hash " +
                  std::to_string(std::hash<std::string>{}(content));
      }
    }
    entries[fs::relative(entry.path(), root).string()] = content;
  }
  return entries;
}

// Whether the file at path holds bytes, without printing a picture's worth
// of them when it does not.
::testing::AssertionResult Holds(const std::string& path, const std::string& bytes) {
  const std::string held = ReadFile(path);
  if (held == bytes) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << path << " holds " << held.size() << " bytes, not the "
                                       << bytes.size() << " expected";
}

class SaveFaultsTest : public ::testing::TestWithParam<std::tuple<FaultKind, SaveKind>> {
 protected:
  void SetUp() override {
    app_.emplace(NumberFormat{'.'});
    Main().show();
  }

  void TearDown() override {
    Lift();
    app_.reset();
  }

  Application& App() { return *app_; }
  MainWindow& Main() { return app_->main_window(); }
  const Session& session() const { return app_->session(); }
  QAction* Action(const char* name) { return Main().findChild<QAction*>(name); }
  // The message and error boxes, in order.
  QStringList Boxes() const {
    QStringList boxes = dialogs.journal;
    boxes.removeIf([](const QString& line) { return line.startsWith("save "); });
    return boxes;
  }
  void Answer(std::initializer_list<std::string> paths) {
    dialogs.answers.clear();
    for (const std::string& path : paths) {
      dialogs.answers.push_back(FileAnswer{QString::fromStdString(path)});
    }
  }

  // Makes the fault strike first; "" or why it cannot be made here.
  std::string Apply(FaultKind kind) {
    fault_ = kind;
    switch (kind) {
      case FaultKind::kMissingFolder:
        fs::rename(folder, away);
        return "";
      case FaultKind::kTargetIsFolder:
        fs::remove(first);
        fs::create_directory(first);
        return "";
      case FaultKind::kFullDisk:
        return "";
      case FaultKind::kReadOnlyFolder:
        // A file already there would be written in place; a new one cannot
        // be made.
        fs::remove(first);
        return SetImmutable(folder, true);
      case FaultKind::kReadOnlyFile:
        return SetImmutable(first, true);
    }
    return "";
  }

  void Lift() {
    if (!fault_) return;
    switch (*fault_) {
      case FaultKind::kMissingFolder:
        fs::rename(away, folder);
        break;
      case FaultKind::kTargetIsFolder:
        fs::remove(first);
        break;
      case FaultKind::kFullDisk:
        break;
      case FaultKind::kReadOnlyFolder:
        SetImmutable(folder, false);
        break;
      case FaultKind::kReadOnlyFile:
        SetImmutable(first, false);
        break;
    }
    fault_.reset();
  }

  // Runs the save command; the two-file commands ask for first, then second.
  void Save(SaveKind kind) {
    switch (kind) {
      case SaveKind::kCvLogAs:
        Answer({first});
        Action("save_cv_log_action")->trigger();
        break;
      case SaveKind::kBothLogsAs:  // the 1/C^2-V log first
        Answer({first, second});
        Action("save_both_logs_action")->trigger();
        break;
      case SaveKind::kBothPicturesAs:  // the C-V chart first
        Answer({first, second});
        Action("save_both_pictures_action")->trigger();
        break;
      case SaveKind::kOverwrite:
        Answer({});
        Action("overwrite_save_action")->trigger();
        break;
    }
  }

  // What first and second must hold after a save of kind succeeded.
  std::pair<std::string, std::string> Expected(SaveKind kind) {
    const std::string cv = session().Log(Characteristic::Cv).Text();
    const std::string inv = session().Log(Characteristic::InvCapSquared).Text();
    switch (kind) {
      case SaveKind::kCvLogAs:
        return {cv, ""};
      case SaveKind::kBothLogsAs:
        return {inv, cv};
      case SaveKind::kBothPicturesAs:
        return {Main().Chart(Characteristic::Cv).RenderBmp(),
                Main().Chart(Characteristic::InvCapSquared).RenderBmp()};
      case SaveKind::kOverwrite:
        return {cv, inv};
    }
    return {};
  }

  void Run(const char* donor_density) {
    Main().findChild<QLineEdit*>("donor_density_edit")->setText(donor_density);
    app_->Start();
  }

  TempDir dir;
  const fs::path folder = dir.path() / "out";
  const fs::path away = dir.path() / "out.away";
  const std::string first = (folder / "first.txt").string();
  const std::string second = (folder / "second.txt").string();

  tomvela::testing::ScopedDialogs dialogs;

 private:
  std::optional<Application> app_;
  std::optional<FaultKind> fault_;
};

TEST_P(SaveFaultsTest, FailedSaveChangesNothingAndTheNextSaveWorks) {
  const auto [fault, save] = GetParam();
  fs::create_directory(folder);
  App().RunSample();
  ASSERT_TRUE(Boxes().isEmpty());

  bool save_enabled = false;
  if (save == SaveKind::kOverwrite) {
    // Names for both logs, first for the C-V log, which the overwrite save
    // writes first.
    Answer({second, first});
    Action("save_both_logs_action")->trigger();
    ASSERT_TRUE(Holds(first, session().Log(Characteristic::Cv).Text()));
    save_enabled = true;
  } else {
    WriteFile(first, "old\r\n");
  }
  Run("2E15");  // new logs and charts, unlike the files
  dialogs.offered.clear();

  if (const std::string why = Apply(fault); !why.empty()) {
    GTEST_SKIP() << "no way here to make a file or folder that root cannot write: " << why;
  }
  const auto before = Snapshot(dir.path());
  if (fault == FaultKind::kFullDisk) {
    FullDisk full(1024);
    Save(save);
  } else {
    Save(save);
  }

  const std::string message = fault == FaultKind::kFullDisk
                                  ? "ストリームへの書き込みエラー."
                                  : "ファイル " + first + " を作成できません.";
  EXPECT_EQ(Boxes(), QStringList{"error " + QString::fromStdString(message)});
  // The command ended at the failure: a second file was not asked for.
  EXPECT_EQ(dialogs.offered.size(), save == SaveKind::kOverwrite ? 0u : 1u);
  EXPECT_EQ(Snapshot(dir.path()), before);
  EXPECT_EQ(Action("overwrite_save_action")->isEnabled(), save_enabled);
  const auto& cv_name = session().LogFileName(Characteristic::Cv);
  const auto& inv_name = session().LogFileName(Characteristic::InvCapSquared);
  switch (save) {
    case SaveKind::kCvLogAs:
      EXPECT_EQ(cv_name, first);
      break;
    case SaveKind::kBothLogsAs:
      EXPECT_EQ(inv_name, first);
      EXPECT_EQ(cv_name, std::nullopt);
      break;
    case SaveKind::kBothPicturesAs:
      EXPECT_EQ(session().PictureFileName(), first);
      break;
    case SaveKind::kOverwrite:
      EXPECT_EQ(cv_name, first);
      EXPECT_EQ(inv_name, second);
      break;
  }

  // With the fault gone, the program goes on: a run, and the same save.
  Lift();
  dialogs.journal.clear();
  Run("3E15");
  Save(save);
  EXPECT_TRUE(Boxes().isEmpty()) << Boxes().join('\n').toStdString();
  const auto [first_bytes, second_bytes] = Expected(save);
  EXPECT_TRUE(Holds(first, first_bytes));
  if (!second_bytes.empty()) {
    EXPECT_TRUE(Holds(second, second_bytes));
  }
  EXPECT_EQ(Action("overwrite_save_action")->isEnabled(), save != SaveKind::kBothPicturesAs);
  EXPECT_EQ(Snapshot(folder).size(), second_bytes.empty() ? 1u : 2u);  // no temporary file
}

std::string CaseName(
    const ::testing::TestParamInfo<std::tuple<FaultKind, SaveKind>>& info) {
  static const char* const faults[] = {"MissingFolder", "TargetIsFolder", "FullDisk",
                                       "ReadOnlyFolder", "ReadOnlyFile"};
  static const char* const saves[] = {"CvLogAs", "BothLogsAs", "BothPicturesAs", "Overwrite"};
  return std::string(faults[static_cast<int>(std::get<0>(info.param))]) + "_" +
         saves[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(
    AllFaults, SaveFaultsTest,
    ::testing::Combine(::testing::Values(FaultKind::kMissingFolder, FaultKind::kTargetIsFolder,
                                         FaultKind::kFullDisk, FaultKind::kReadOnlyFolder,
                                         FaultKind::kReadOnlyFile),
                       ::testing::Values(SaveKind::kCvLogAs, SaveKind::kBothLogsAs,
                                         SaveKind::kBothPicturesAs, SaveKind::kOverwrite)),
    CaseName);

}  // namespace
}  // namespace tomvela::app
