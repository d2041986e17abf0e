// SPDX-License-Identifier: GPL-3.0-or-later
// tomvela-cli --analyze --project: an analysis saved in the window reported
// as the equivalent command line reports it, a missing file named.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../core/temp_dir.h"
#include "core/workspace/workspace.h"
#include "run_tool.h"

namespace tomvela::cli {
namespace {

using testing::TempDir;

// Two temperatures of the solar cell beside the project, εs 10 typed, the
// 303 K curve fitted over 0 to 0.4 V, the 213 K one over its automatic range.
std::string SavedProject(const TempDir& dir) {
  const std::string data = TOMVELA_TEST_DATA "/measured/";
  analysis::AnalysisSession session;
  for (const char* name : {"cigs-213K.txt", "cigs-303K.txt"}) {
    std::filesystem::copy_file(data + name, dir.File(name));
    session.Add(analysis::LoadMeasured(dir.File(name), {}));
  }
  session.EnterPermittivity(0, "10");
  session.EnterPermittivity(1, "10");
  session.SetRange(1, 0.0, 0.4);
  const std::string project = dir.File("cigs.tomvela");
  analysis::SaveAnalysisProject(session, project);
  return project;
}

TEST(ProjectCli, GivesTheNumbersOfTheEquivalentCommandLine) {
  TempDir dir;
  const std::string project = SavedProject(dir);
  // Each curve its own range: the summary is the rows of the two command lines.
  const Cli from_project =
      RunTool({"--lang", "en", "--analyze", "--project", project, "--summary", "-"});
  const Cli low = RunTool({"--lang", "en", "--analyze", dir.File("cigs-213K.txt"), "--eps", "10",
                           "--summary", "-"});
  const Cli high = RunTool({"--lang", "en", "--analyze", dir.File("cigs-303K.txt"), "--eps", "10",
                            "--from", "0", "--to", "0.4", "--summary", "-"});
  ASSERT_EQ(from_project.status, 0) << from_project.err;
  EXPECT_EQ(from_project.out, low.out + high.out.substr(high.out.find('\n') + 1));
  // With one range for both, the whole report is the command line's, byte for byte.
  analysis::OpenedAnalysis opened = analysis::OpenAnalysisProject(project);
  analysis::AnalysisSession session;
  session.Add(opened.curves);
  session.SetRange(0, 0.0, 0.4);
  analysis::SaveAnalysisProject(session, project);
  for (const std::string output : {"--json", "--text"}) {
    std::vector<std::string> saved = {"--lang", "en", "--analyze", "--project", project,
                                      "--series", "temperature"};
    std::vector<std::string> given = {"--lang", "en", "--analyze", dir.File("cigs-213K.txt"),
                                      dir.File("cigs-303K.txt"), "--eps", "10", "--from", "0",
                                      "--to", "0.4", "--series", "temperature"};
    if (output == "--json") {
      saved.push_back(output);
      given.push_back(output);
    }
    const Cli a = RunTool(saved), b = RunTool(given);
    EXPECT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out, b.out) << output;
  }
}

TEST(ProjectCli, MissingFileIsNamedAndTheRestReported) {
  TempDir dir;
  const std::string project = SavedProject(dir);
  std::filesystem::remove(dir.File("cigs-213K.txt"));
  const Cli r = RunTool({"--lang", "en", "--analyze", "--project", project, "--summary", "-"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cigs-213K.txt"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("cigs-303K.txt,1,"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("cigs-213K.txt,failed"), std::string::npos) << r.out;
}

TEST(ProjectCli, RefusesFilesAndSettingsBesideTheProject) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const Case cases[] = {
      {{"--analyze", "a.txt", "--project", "p.tomvela"}, "cannot be given together"},
      {{"--analyze", "--project", "p.tomvela", "--eps", "10"}, "--eps cannot be given"},
      {{"--analyze", "--project", "p.tomvela", "--from", "0"}, "--from cannot be given"},
      {{"--analyze", "--project", "p.tomvela", "--summary", "p.tomvela"}, "measured file"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"--lang", "en"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const Cli r = RunTool(arguments);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace tomvela::cli
