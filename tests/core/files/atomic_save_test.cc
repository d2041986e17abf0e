// SPDX-License-Identifier: GPL-3.0-or-later
// The atomic save: what it writes where, and that a failed save leaves the
// old file and no temporary file behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "core/files/files.h"
#include "core/errors/errors.h"
#include "core/platform/platform.h"
#include "folder_listing.h"
#include "temp_dir.h"

namespace tomvela {
namespace {

using testing::DescribeFolder;
using testing::MakeListing;
using testing::Listing;
using testing::ReadFile;
using testing::TempDir;

std::string Message(const std::function<void()>& save) {
  try {
    save();
  } catch (const Error& e) {
    return e.what();
  }
  return "(saved)";
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Sets the process's umask for the life of the object.
class Umask {
 public:
  explicit Umask(mode_t mask) : saved_(umask(mask)) {}
  ~Umask() { umask(saved_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t saved_;
};

// Each case saves "new" to save_to in a folder laid out as before ("<dir>"
// stands for the folder); the folder must then read as after (unchanged when
// empty), with no file left beside, and the save must fail with error
// ("<path>" is the save's path) or succeed when error is empty. When reader
// names a FIFO, it is open for reading during the save and must get "new".
struct TargetCase {
  const char* what;
  Listing before;
  std::string save_to;
  std::string error;
  Listing after;
  const char* reader = nullptr;
};

const std::string kCannotCreate = "ファイル <path> を作成できません";
const std::string kNotRegular = "ファイル <path> は通常のファイルではないため保存できません";
// The longest name ext4 and most others take: 85 three-byte characters.
std::string LongName() {
  std::string name;
  for (int i = 0; i < 85; ++i) name += "測";
  return name;
}

const TargetCase kTargetCases[] = {
    {"a new file with the longest name", {}, LongName(), "", {{LongName(), "file 644 new"}}},
    {"a 0600 file with the longest name",
     {{LongName(), "file 600 old"}},
     LongName(),
     "",
     {{LongName(), "file 600 new"}}},
    {"a chain of relative links, each read from its own folder",
     {{"a", "link sub/b"}, {"sub", "folder"}, {"sub/b", "link ../c"}, {"c", "file 644 old"}},
     "a",
     "",
     {{"a", "link sub/b"}, {"sub", "folder"}, {"sub/b", "link ../c"}, {"c", "file 644 new"}}},
    {"an absolute link to a 0600 file",
     {{"a", "link <dir>/c"}, {"c", "file 600 old"}},
     "a",
     "",
     {{"a", "link <dir>/c"}, {"c", "file 600 new"}}},
    {"a dangling link: the file it names is made",
     {{"sub", "folder"}, {"sub/a", "link ../b"}, {"b", "link sub/c"}},
     "sub/a",
     "",
     {{"sub", "folder"}, {"sub/a", "link ../b"}, {"b", "link sub/c"}, {"sub/c", "file 644 new"}}},
    {"a link into a missing folder", {{"a", "link gone/c"}}, "a", kCannotCreate, {}},
    {"a loop of links", {{"a", "link b"}, {"b", "link a"}}, "a", kCannotCreate, {}},
    {"a folder", {{"a", "folder"}}, "a", kCannotCreate, {}},
    {"a link to a FIFO with a reader",
     {{"a", "link fifo"}, {"fifo", "fifo"}},
     "a",
     "",
     {},
     "fifo"},
    {"a FIFO without a reader",
     {{"fifo", "fifo"}},
     "fifo",
     "ファイル <path> を読み出すプログラムがないため書き込めません",
     {}},
    {"the null device", {{"null", "null device"}}, "null", "", {}},
    {"a disk", {{"disk", "block device"}}, "disk", kNotRegular, {}},
    {"a socket", {{"socket", "socket"}}, "socket", kNotRegular, {}},
};

const Staging kStagings[] = {Staging::kUnnamedWherePossible, Staging::kNamed};

const char* NameOf(Staging staging) {
  return staging == Staging::kNamed ? "named staging" : "unnamed staging";
}

void CheckTarget(const TargetCase& c, Staging staging) {
  TempDir dir;
  auto expand = [&](Listing listing) {
    for (auto& entry : listing) entry.second = Replace(entry.second, "<dir>", dir.path());
    return listing;
  };
  const Listing before = expand(c.before);
  if (std::string why = MakeListing(dir.path(), before); !why.empty()) {
    if (geteuid() != 0) {
      std::printf("skipped without root: %s: %s\n", c.what, why.c_str());
    } else {
      ADD_FAILURE() << "cannot set up: " << why;
    }
    return;
  }
  const UniqueFd reader(c.reader ? open(dir.File(c.reader).c_str(), O_RDONLY | O_NONBLOCK) : -1);
  const std::string path = dir.File(c.save_to);
  const std::string message = Message([&] { WriteFileAtomically(path, "new", staging); });
  EXPECT_EQ(message, c.error.empty() ? "(saved)" : Replace(c.error, "<path>", path));
  EXPECT_EQ(DescribeFolder(dir.path()), c.after.empty() ? before : expand(c.after));
  if (reader.valid()) {
    char got[16] = {};
    EXPECT_EQ(read(reader.get(), got, sizeof got), 3);
    EXPECT_STREQ(got, "new");
  }
}

TEST(AtomicSaveTargets, AFifoReaderThatGoesAwayIsAWriteError) {
  TempDir dir;
  const std::string fifo = dir.File("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  UniqueFd reader(open(fifo.c_str(), O_RDONLY | O_NONBLOCK));
  const std::string message = Message([&] {
    WriteFileAtomically(fifo, [&](const ByteSink& sink) {
      sink("first");
      reader.reset();
      sink("second");  // SIGPIPE, unless the save keeps it from ending the test
    });
  });
  EXPECT_EQ(message, "ストリームへの書き込みエラー");
  sigset_t pending;
  sigpending(&pending);
  EXPECT_FALSE(sigismember(&pending, SIGPIPE));
}

TEST(AtomicSaveTargets, WritesThroughLinksAndToEveryKindOfTarget) {
  const Umask mask(022);
  for (const Staging staging : kStagings) {
    for (const TargetCase& c : kTargetCases) {
      SCOPED_TRACE(std::string(c.what) + ", " + NameOf(staging));
      CheckTarget(c, staging);
    }
  }
}

// The permission bits of every file this process holds open in folder, other
// than target: the staged file while the save writes it.
std::vector<mode_t> ModesOfStagedFiles(const std::string& folder, const std::string& target) {
  std::vector<mode_t> modes;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    const std::string file = std::filesystem::read_symlink(entry.path(), error).string();
    struct stat info {};
    if (!error && file.rfind(folder + "/", 0) == 0 && file != target &&
        stat(entry.path().c_str(), &info) == 0) {
      modes.push_back(info.st_mode & 07777);
    }
  }
  return modes;
}

constexpr uid_t kOtherUser = 12345;
constexpr gid_t kOtherGroup = 23456;

// A save over a file of old_mode (a new file when none), owned by another
// user and group when other_owner (root only). The staged file's mode must
// stay within staged_at_most while it is written; the saved file must have
// after_mode and the old owner and group.
struct ModeCase {
  const char* what;
  std::optional<mode_t> old_mode;
  bool other_owner;
  mode_t mask;
  mode_t staged_at_most;
  mode_t after_mode;
};

const ModeCase kModeCases[] = {
    {"a 0600 file", 0600, false, 022, 0600, 0600},
    {"a 0440 file of another user and group", 0440, true, 022, 0400, 0440},
    {"a set-group-ID 2750 file of another group", 02750, true, 022, 0600, 02750},
    {"a new file under umask 077", std::nullopt, false, 077, 0600, 0600},
    {"a new file under umask 002", std::nullopt, false, 002, 0664, 0664},
};

TEST(AtomicSaveModes, StagedFileIsNoMoreReadableAndTheSavedOneKeepsOwnerAndMode) {
  for (const Staging staging : kStagings) {
    for (const ModeCase& c : kModeCases) {
      SCOPED_TRACE(std::string(c.what) + ", " + NameOf(staging));
      if (c.other_owner && geteuid() != 0) {
        std::printf("skipped without root: %s\n", c.what);
        continue;
      }
      const Umask mask(c.mask);
      TempDir dir;
      const std::string path = dir.File("data.txt");
      if (c.old_mode) {
        testing::WriteFile(path, "old");
        ASSERT_EQ(chmod(path.c_str(), *c.old_mode), 0);
        if (c.other_owner) {
          ASSERT_EQ(chown(path.c_str(), kOtherUser, kOtherGroup), 0);
          ASSERT_EQ(chmod(path.c_str(), *c.old_mode), 0);  // chown cleared set-group-ID
        }
      }
      std::vector<mode_t> staged_modes;
      WriteFileAtomically(path, [&](const ByteSink& sink) {
        sink("new");
        staged_modes = ModesOfStagedFiles(dir.path().string(), path);
      }, staging);
      ASSERT_EQ(staged_modes.size(), 1u);
      EXPECT_EQ(staged_modes[0] & ~c.staged_at_most, 0u) << std::oct << staged_modes[0];
      struct stat info {};
      ASSERT_EQ(stat(path.c_str(), &info), 0);
      EXPECT_EQ(info.st_mode & 07777, c.after_mode) << std::oct << (info.st_mode & 07777);
      EXPECT_EQ(info.st_uid, c.other_owner ? kOtherUser : geteuid());
      EXPECT_EQ(info.st_gid, c.other_owner ? kOtherGroup : getegid());
      EXPECT_EQ(ReadFile(path), "new");
      EXPECT_EQ(dir.EntryCount(), 1u);
    }
  }
}

// Saves by a user other than the owner of the folder and the file: a child
// process that drops root for nobody. Each case saves bytes over data.txt in
// a root-owned folder of folder_mode, with data.txt root-owned and 0666 (or
// missing); the save fails with error, or succeeds when error is empty. In
// every case the folder then holds data.txt alone, with the same owner and
// mode, and a saved file is the same file, written in place.
struct InPlaceCase {
  const char* what;
  mode_t folder_mode;
  bool file_exists;
  std::string bytes;
  rlim_t file_size_limit;
  std::string error;
};

constexpr uid_t kNobody = 65534;

const InPlaceCase kInPlaceCases[] = {
    {"a writable file in a read-only folder", 0755, true, "new", RLIM_INFINITY, ""},
    {"another user's file in a sticky folder", 01777, true, "new", RLIM_INFINITY, ""},
    {"another user's file in a writable folder", 0777, true, "new", RLIM_INFINITY, ""},
    {"a new file in a read-only folder", 0755, false, "new", RLIM_INFINITY, kCannotCreate},
    {"a full disk, in a read-only folder",
     0755,
     true,
     std::string(100000, 'x'),
     4096,
     "ストリームへの書き込みエラー"},
};

// In the child: the save's message ("(saved)" or the error) goes to result.
[[noreturn]] void SaveAsNobody(const InPlaceCase& c, const std::string& path, Staging staging,
                               int result) {
  rlimit limit{c.file_size_limit, c.file_size_limit};
  signal(SIGXFSZ, SIG_IGN);
  if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0 ||
      setrlimit(RLIMIT_FSIZE, &limit) != 0) {
    _exit(97);
  }
  const std::string message = Message([&] { WriteFileAtomically(path, c.bytes, staging); });
  _exit(write(result, message.data(), message.size()) == static_cast<ssize_t>(message.size())
            ? 0
            : 98);
}

TEST(AtomicSaveInPlace, FileThatCannotBeReplacedIsWrittenInPlaceOnceItsBytesAreReady) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to save as another user";
  for (const Staging staging : kStagings) {
    for (const InPlaceCase& c : kInPlaceCases) {
      SCOPED_TRACE(std::string(c.what) + ", " + NameOf(staging));
      TempDir dir;
      ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);  // nobody may pass through
      const std::string folder = dir.File("box");
      const std::string path = folder + "/data.txt";
      ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
      ASSERT_EQ(chmod(folder.c_str(), c.folder_mode), 0);
      struct stat before {};
      if (c.file_exists) {
        testing::WriteFile(path, "old");
        ASSERT_EQ(chmod(path.c_str(), 0666), 0);
        ASSERT_EQ(stat(path.c_str(), &before), 0);
      }
      int result[2];
      ASSERT_EQ(pipe(result), 0);
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        close(result[0]);
        SaveAsNobody(c, path, staging, result[1]);
      }
      close(result[1]);
      std::string message;
      char buffer[256];
      for (ssize_t got; (got = read(result[0], buffer, sizeof buffer)) > 0;) {
        message.append(buffer, static_cast<std::size_t>(got));
      }
      close(result[0]);
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "exit status " << status;

      EXPECT_EQ(message, c.error.empty() ? "(saved)" : Replace(c.error, "<path>", path));
      if (!c.file_exists) {
        EXPECT_TRUE(std::filesystem::is_empty(folder));
        continue;
      }
      EXPECT_EQ(ReadFile(path), c.error.empty() ? c.bytes : "old");
      struct stat after {};
      ASSERT_EQ(stat(path.c_str(), &after), 0);
      EXPECT_EQ(after.st_ino, before.st_ino);
      EXPECT_EQ(after.st_uid, 0u);
      EXPECT_EQ(after.st_mode & 07777, 0666u);
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    }
  }
}

// A child process saves with a slow producer, is sent a signal in the middle
// and must end by it, leaving the folder as it was: the old files whole and
// nothing beside them. With two saves, both run at once on two threads.
struct InterruptCase {
  int signal_number;
  Staging staging;
  int saves;
};

const InterruptCase kInterruptCases[] = {
    {SIGTERM, Staging::kNamed, 1},
    {SIGINT, Staging::kNamed, 1},
    {SIGHUP, Staging::kNamed, 1},
    {SIGTERM, Staging::kNamed, 2},
    {SIGINT, Staging::kUnnamedWherePossible, 2},
    {SIGHUP, Staging::kUnnamedWherePossible, 1},
};

// In the child: each save writes a megabyte, tells the parent through
// started, then trickles on until the signal comes (or 20 seconds pass).
[[noreturn]] void SaveSlowlyUntilEnded(const std::vector<std::string>& paths, Staging staging,
                                       int started) {
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) signal(signal_number, SIG_DFL);
  auto save = [&](const std::string& path) {
    WriteFileAtomically(path, [&](const ByteSink& sink) {
      sink(std::string(1 << 20, 'x'));
      if (write(started, "s", 1) != 1) _exit(97);
      for (int i = 0; i < 2000; ++i) {
        usleep(10000);
        sink(std::string(4096, 'x'));
      }
    }, staging);
  };
  try {
    std::thread other;
    if (paths.size() > 1) other = std::thread(save, paths[1]);
    save(paths[0]);
    if (other.joinable()) other.join();
  } catch (...) {
    _exit(98);
  }
  _exit(99);
}

TEST(AtomicSaveInterrupted, EndsByTheSignalLeavingNoFileBehind) {
  const Umask mask(022);
  for (const InterruptCase& c : kInterruptCases) {
    SCOPED_TRACE(std::string(strsignal(c.signal_number)) + ", " + NameOf(c.staging) + ", " +
                 std::to_string(c.saves) + " saves");
    TempDir dir;
    std::vector<std::string> paths;
    Listing before;
    for (int i = 0; i < c.saves; ++i) {
      const std::string name = "data" + std::to_string(i) + ".txt";
      paths.push_back(dir.File(name));
      testing::WriteFile(paths.back(), "old");
      before[name] = "file 644 old";
    }
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(started[0]);
      SaveSlowlyUntilEnded(paths, c.staging, started[1]);
    }
    close(started[1]);
    int saves_started = 0;
    char byte = 0;
    while (saves_started < c.saves && read(started[0], &byte, 1) == 1) ++saves_started;
    close(started[0]);
    EXPECT_EQ(saves_started, c.saves);
    kill(child, c.signal_number);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal_number)
        << "exit status " << status;
    EXPECT_EQ(DescribeFolder(dir.path()), before);
  }
}

// The signals are caught only while a name needs removing, and only where
// they would end the process: a disposition the program chose stays.
TEST(AtomicSaveInterrupted, CatchesOnlyDefaultSignalsAndOnlyDuringTheSave) {
  auto handler = [](int signal_number) {
    struct sigaction current {};
    sigaction(signal_number, nullptr, &current);
    return current.sa_handler;
  };
  TempDir dir;
  const auto saved_hup = signal(SIGHUP, SIG_IGN);
  const auto saved_term = signal(SIGTERM, SIG_DFL);
  void (*term_during)(int) = nullptr;
  void (*hup_during)(int) = nullptr;
  WriteFileAtomically(dir.File("data.txt"), [&](const ByteSink& sink) {
    sink("new");
    term_during = handler(SIGTERM);
    hup_during = handler(SIGHUP);
  }, Staging::kNamed);
  EXPECT_NE(term_during, SIG_DFL);
  EXPECT_EQ(hup_during, SIG_IGN);
  EXPECT_EQ(handler(SIGTERM), SIG_DFL);
  EXPECT_EQ(handler(SIGHUP), SIG_IGN);
  signal(SIGHUP, saved_hup);
  signal(SIGTERM, saved_term);
}

struct AtomicSave : ::testing::Test {
  TempDir dir;
  std::string target = dir.File("data.txt");
  void SetUp() override { testing::WriteFile(target, "old bytes"); }
};

TEST_F(AtomicSave, ReplacesTheFileWhole) {
  WriteFileAtomically(target, std::string_view("new"));
  EXPECT_EQ(ReadFile(target), "new");
  EXPECT_EQ(dir.EntryCount(), 1u);
}

TEST_F(AtomicSave, FailuresKeepTheOldFileAndLeaveNoTemporary) {
  const std::string folder = dir.File("folder");
  std::filesystem::create_directory(folder);
  EXPECT_EQ(Message([&] { WriteFileAtomically(folder, std::string_view("x")); }),
            "ファイル " + folder + " を作成できません");
  const std::string missing = dir.File("none/data.txt");
  EXPECT_EQ(Message([&] { WriteFileAtomically(missing, std::string_view("x")); }),
            "ファイル " + missing + " を作成できません");
  EXPECT_EQ(Message([&] {
              WriteFileAtomically(target, [](const ByteSink& sink) {
                sink("half");
                throw StreamWriteError();
              });
            }),
            "ストリームへの書き込みエラー");
  EXPECT_EQ(ReadFile(target), "old bytes");
  EXPECT_EQ(dir.EntryCount(), 2u);  // data.txt and folder
}

TEST_F(AtomicSave, FullDiskIsAWriteErrorAndTheOldFileSurvives) {
  // A file size limit makes write() fail as a full disk would.
  struct rlimit old_limit {};
  getrlimit(RLIMIT_FSIZE, &old_limit);
  auto old_handler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old_limit;
  small.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &small);
  const std::string message =
      Message([&] { WriteFileAtomically(target, std::string(100000, 'x')); });
  setrlimit(RLIMIT_FSIZE, &old_limit);
  signal(SIGXFSZ, old_handler);
  EXPECT_EQ(message, "ストリームへの書き込みエラー");
  EXPECT_EQ(ReadFile(target), "old bytes");
  EXPECT_EQ(dir.EntryCount(), 1u);
}

TEST_F(AtomicSave, KeepsThePermissionsOfTheReplacedFile) {
  std::filesystem::permissions(target, std::filesystem::perms(0640));
  WriteFileAtomically(target, std::string_view("new"));
  EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0640));
}

}  // namespace
}  // namespace tomvela
