// SPDX-License-Identifier: GPL-3.0-or-later
// An analysis saved as a project and opened again: the same summary, files
// named relative to the project, a missing or changed file named while the
// rest opens, and projects that are none refused.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/errors/errors.h"
#include "core/report/report.h"
#include "core/workspace/workspace.h"
#include "session_curves.h"

namespace tomvela::analysis {
namespace {

using namespace testing;
using tomvela::testing::ReadFile;
using tomvela::testing::TempDir;
using tomvela::testing::WriteFile;

// The tests save a set-up analysis as a project, disturb the files it names, and open it again.
// SavedWork builds a session in its own temporary folder, changes it through the setters and saves
// it; its tests then move, delete or alter files there before opening the project and comparing
// with the session still in memory. The other tests give hand-written texts to the same opening
// call and to the JSON parser beneath. Only the measured data under this path is shared, and it is
// read or copied, not changed.
const std::string kData = std::string(TOMVELA_TEST_DATA) + "/measured/";

// Two solar-cell temperatures copied beside the project (one in a folder
// under it), one file left where it is, every setting moved off its default.
struct SavedWork {
  // Owns the copies and the project file, so the project can be opened only while the SavedWork is
  // in scope.
  TempDir dir;
  AnalysisSession session;
  std::string project;

  SavedWork() {
    std::filesystem::create_directory(dir.path() / "cv");
    std::filesystem::copy_file(kData + "cigs-303K.txt", dir.File("cigs-303K.txt"));
    std::filesystem::copy_file(kData + "cigs-213K.txt", dir.File("cv/cigs-213K.txt"));
    // The order fixes the indices used below: the copies become curves 0 and 1, and the two sweeps
    // of bpw34-1.csv become 2 and 3.
    for (const std::string& file : {dir.File("cigs-303K.txt"), dir.File("cv/cigs-213K.txt")})
      session.Add(LoadMeasured(file, {}));
    // Loaded with empty defaults, the 303 K file has no εs and so no analysis. εs goes in first
    // because other setters can throw in that state.
    session.EnterPermittivity(0, "10");
    session.EnterPermittivity(1, "10");
    // εs and S from the main window's fields.
    session.Add(LoadMeasured(kData + "bpw34-1.csv", {{}, 11.7, 7.02}));
    session.SetRange(0, 0.0, 0.4);
    session.EnterAreaSigma(0, "0.05");
    session.EnterPermittivitySigma(1, "0.1");
    session.SetBias(1, BiasConvention::kForwardPositive);
    session.SetDopingType(0, DopingType::kP);
    session.SetProfileWindow(1, 7);
    session.EnterTemperature(2, "295.5");
    session.EnterSeriesResistance(0, "1");
    project = dir.File("work.tomvela");
    SaveAnalysisProject(session, project);
  }
};

TEST(AnalysisProject, OpensToTheSameSummaryWithRelativePaths) {
  SavedWork work;
  const std::string text = ReadFile(work.project);
  EXPECT_NE(text.find(R"("file":"cigs-303K.txt")"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("file":"cv/cigs-213K.txt")"), std::string::npos) << text;
  // This file lies outside the project's folder, so it is named by its absolute path.
  EXPECT_NE(text.find(std::filesystem::absolute(kData + "bpw34-1.csv").lexically_normal().string()),
            std::string::npos);

  // The folder moved as a whole: the relative names follow it.
  TempDir elsewhere;
  const auto moved = elsewhere.path() / "moved";
  std::filesystem::rename(work.dir.path(), moved);
  const OpenedAnalysis opened = OpenAnalysisProject((moved / "work.tomvela").string());
  // Puts the folder back where work.dir expects it; the opened curves have already been read.
  std::filesystem::rename(moved, work.dir.path());
  EXPECT_TRUE(opened.problems.empty());
  ASSERT_EQ(opened.curves.size(), work.session.size());
  AnalysisSession again;
  again.Add(opened.curves);
  for (std::size_t i = 0; i < again.size(); ++i) {
    const SessionCurve& was = work.session.curve(i);
    const SessionCurve& is = again.curve(i);
    EXPECT_EQ(is.inputs, was.inputs) << i;
    EXPECT_EQ(is.sources, was.sources) << i;
    EXPECT_EQ(is.error, "") << i;
    EXPECT_EQ(std::filesystem::path(is.file).filename(),
              std::filesystem::path(was.file).filename());
  }
  // Every number of the summary, bit for bit: only the folder in the names differs.
  std::string expected = work.session.SummaryTsv(), actual = again.SummaryTsv();
  for (std::string* t : {&expected, &actual}) {
    // Only the leading folder is cut, so "cv/cigs-213K.txt" stays in both texts and the subfolder
    // is still compared.
    for (const std::string& folder : {work.dir.path().string() + "/", moved.string() + "/"})
      for (std::size_t at; (at = t->find(folder)) != std::string::npos;) t->erase(at, folder.size());
  }
  EXPECT_EQ(actual, expected);
}

TEST(AnalysisProject, MissingOrChangedFileIsNamedAndTheRestOpens) {
  SavedWork work;
  std::filesystem::remove(work.dir.File("cv/cigs-213K.txt"));
  // One more line end changes the bytes but no measured value, and the file must still count as
  // changed.
  WriteFile(work.dir.File("cigs-303K.txt"), ReadFile(kData + "cigs-303K.txt") + "\n");
  const OpenedAnalysis opened = OpenAnalysisProject(work.project);
  // Of four curves the two cell files drop out. The first one left is therefore the session's
  // curve 2.
  ASSERT_EQ(opened.curves.size(), work.session.size() - 2);
  EXPECT_NE(opened.curves[0].file.find("bpw34-1.csv"), std::string::npos);
  EXPECT_EQ(opened.curves[0].inputs, work.session.curve(2).inputs);
  ASSERT_EQ(opened.problems.size(), 2u);
  EXPECT_NE(opened.problems[0].message.find("cigs-303K.txt"), std::string::npos);
  EXPECT_NE(opened.problems[0].message.find("変わって"), std::string::npos) << opened.problems[0].message;
  EXPECT_NE(opened.problems[1].message.find("cv/cigs-213K.txt が見つかりません"), std::string::npos)
      << opened.problems[1].message;
}

TEST(AnalysisProject, RefusesWhatIsNoProject) {
  TempDir dir;
  struct Case {
    std::string text;
    std::string message;
  };
  // The fourth text is well formed except for one unknown bias word, which refuses the whole
  // project. A newer version gets a message of its own with its number.
  const Case cases[] = {
      {"", "Tomvela の解析ファイルではありません"},
      {"{\"format\":\"tomvela-analysis\",\"version\":1}", "Tomvela の解析ファイルではありません"},
      {"{\"format\":\"other\",\"version\":1,\"curves\":[]}", "Tomvela の解析ファイルではありません"},
      {R"({"format":"tomvela-analysis","version":1,"curves":[{"file":"a.txt","sweep":1,)"
       R"("bias":"sideways"}]})",
       "Tomvela の解析ファイルではありません"},
      {R"({"format":"tomvela-analysis","version":2,"curves":[]})", "新しい版 (2)"},
  };
  for (const Case& c : cases) {
    WriteFile(dir.File("p.tomvela"), c.text);
    try {
      OpenAnalysisProject(dir.File("p.tomvela"));
      ADD_FAILURE() << c.text;
    } catch (const Error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // A missing project throws, while a missing measured file is only listed among the problems.
  EXPECT_THROW(OpenAnalysisProject(dir.File("none.tomvela")), Error);
  // An empty analysis is a project too.
  WriteFile(dir.File("p.tomvela"), R"({"format":"tomvela-analysis","version":1,"curves":[]})");
  EXPECT_TRUE(OpenAnalysisProject(dir.File("p.tomvela")).curves.empty());
}

TEST(JsonReader, ReadsWhatTheWriterWrites) {
  JsonWriter w;
  w.BeginObject();
  w.Key("n");
  // The sum is 0.30000000000000004, not 0.3, so it comes back equal only if the writer keeps all
  // 17 digits.
  w.Number(0.1 + 0.2);
  w.Key("s");
  w.String("a\"b\\c\n\x01 µ");
  w.Key("a");
  w.BeginArray();
  w.Bool(true);
  w.Null();
  w.Integer(-3);
  w.EndArray();
  w.EndObject();
  const std::optional<JsonValue> v = ParseJson(w.text());
  ASSERT_TRUE(v);
  EXPECT_EQ(v->Find("n")->number, 0.1 + 0.2);
  EXPECT_EQ(v->Find("s")->text, "a\"b\\c\n\x01 µ");
  ASSERT_EQ(v->Find("a")->items.size(), 3u);
  EXPECT_EQ(v->Find("a")->items[2].number, -3);
  // A surrogate pair joins into one character: 0x10000 + 0x3D * 0x400 + 0x200 = U+1F600, four
  // bytes in UTF-8. Half a pair is refused below.
  EXPECT_EQ(ParseJson(R"("\ud83d\ude00")")->text, "\xF0\x9F\x98\x80");
  for (const char* bad : {"{", "[1,]", "{\"a\" 1}", "01x", "\"\\ud83d\"", "[1] 2", "+1"})
    EXPECT_FALSE(ParseJson(bad)) << bad;
  // The brackets balance, so it is the depth of 100 that is refused.
  EXPECT_FALSE(ParseJson(std::string(100, '[') + std::string(100, ']')));
}

}  // namespace
}  // namespace tomvela::analysis
