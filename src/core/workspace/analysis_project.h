// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An analysis kept in a small text file (the project) and opened again: the
// measured files by path and, for each curve, everything the user set (es,
// area, T and where each came from, the σ's, the range, the bias, the doping
// type, N(W)'s points, the capacitance model, Rs, the frequency). Opening
// reads the files again and analyses each curve with what was saved, so every
// result comes back as it was.
//
// The project is JSON, UTF-8, versioned:
//   {"format":"tomvela-analysis","version":1,"curves":[
//     {"file":"cigs-303K.txt","sweep":1,"bytes":5012,"fnv1a64":"9f3c…",
//      "permittivity":10,"permittivity_source":"typed","area_mm2":57,
//      "area_source":"file","temperature_K":303,"temperature_source":"file",
//      "area_sigma":null,"eps_sigma":null,"from_V":0,"to_V":0.4,"bias":null,
//      "doping_type":null,"profile_window":5,"model":null,"frequency_Hz":100000,
//      "frequency_from_option":false,"rs_ohm":null,"rs_auto":false}]}
// A file beside the project or in a folder under it is named relative to the
// project (with "/"), any other by its absolute path. bytes and fnv1a64 (the
// 64-bit FNV-1a hash of the file's bytes, 16 hex digits) tell a file changed
// since the save; both are null for a file that could not be read then.
// Numbers are the shortest text that reads back to the same double, so a
// value comes back bit for bit. A reader of version 1 ignores keys it does
// not know; a newer version is refused.
//
//   SaveAnalysisProject(session, "/w/cigs.tomvela")  (curves of /w/cigs-303K.txt)
//     -> file "cigs-303K.txt" in the project
//   OpenAnalysisProject("/w/cigs.tomvela")
//     -> curves of /w/cigs-303K.txt analysed as saved; problems {}
//   the same after cigs-213K.txt was removed and cigs-303K.txt edited
//     -> the other curves; problems {"ファイル /w/cigs-213K.txt が見つかりません",
//                                    "ファイル /w/cigs-303K.txt は解析を保存した後に…"}
//   OpenAnalysisProject("notes.txt") -> throws Error "notes.txt は Tomvela の解析ファイルではありません"

#include <string>
#include <vector>

#include "core/workspace/analysis_session.h"

namespace tomvela::analysis {

inline constexpr int kAnalysisProjectVersion = 1;

// The project's text for the curves, their files named from project_path's
// folder. Throws Error when a number cannot be written (not finite).
std::string AnalysisProjectText(const std::vector<const SessionCurve*>& curves,
                                const std::string& project_path);

// Every curve of the session into project_path, atomically. Throws Error
// (the file's message) when it cannot be written.
void SaveAnalysisProject(const AnalysisSession& session, const std::string& project_path);

// A saved file that did not open, and why (the message names it).
struct ProjectProblem {
  std::string file;
  std::string message;
};

struct OpenedAnalysis {
  std::vector<SessionCurve> curves;       // in the saved order, each analysed as saved
  std::vector<ProjectProblem> problems;   // each missing, unreadable or changed file
};

// Reads the project and its files. A file that is missing, cannot be read,
// has changed or lacks a sweep is named in problems and its curves are left
// out; the rest opens. Throws Error when the project itself cannot be read,
// is not a project, or is of a newer version. Safe on any thread.
OpenedAnalysis OpenAnalysisProject(const std::string& project_path);

}  // namespace tomvela::analysis
