// The atomic save: what it writes where, and that a failed save leaves the
// old file and no temporary file behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <functional>

#include "core/atomic_file.h"
#include "core/error.h"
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
// ("<path>" is the save's path) or succeed when error is empty.
struct TargetCase {
  const char* what;
  Listing before;
  std::string save_to;
  std::string error;
  Listing after;
};

const std::string kCannotCreate = "ファイル <path> を作成できません";

const TargetCase kTargetCases[] = {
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
};

TEST(AtomicSaveTargets, WritesThroughLinksAndToEveryKindOfTarget) {
  const Umask mask(022);
  for (const TargetCase& c : kTargetCases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    auto expand = [&](Listing listing) {
      for (auto& entry : listing) entry.second = Replace(entry.second, "<dir>", dir.path());
      return listing;
    };
    const Listing before = expand(c.before);
    if (std::string why = MakeListing(dir.path(), before); !why.empty()) {
      ADD_FAILURE() << "cannot set up: " << why;
      continue;
    }
    const std::string path = dir.File(c.save_to);
    const std::string message = Message([&] { WriteFileAtomically(path, "new"); });
    EXPECT_EQ(message, c.error.empty() ? "(saved)" : Replace(c.error, "<path>", path));
    EXPECT_EQ(DescribeFolder(dir.path()), c.after.empty() ? before : expand(c.after));
  }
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
