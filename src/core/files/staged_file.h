// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The new bytes of a save, waiting in the target's folder until they take
// the target's place. Where the file system has unnamed files (O_TMPFILE) the
// waiting file has no name at all, so nothing can be left behind; it is given
// one only to replace the target, or linked in as the target when that is a
// new file. Elsewhere it is a named file ".tomvela-<pid>-<n>": a short name,
// whatever the target's, so every name the file system takes can be saved.
// Whenever it has a name of its own, that name is removed should Ctrl+C,
// SIGTERM or SIGHUP end the process (interrupt_cleanup.h).
//
// Until it replaces the target the file is never more readable than the
// target: readable and writable by its owner alone, and only as far as the
// replaced file's owner bits allow; the mode a new file gets (the umask, or
// the folder's default ACL) when the target is new.
//   StagedFile::Create(folder, Staging::kUnnamedWherePossible, 0644, "a.txt")
//     -> an unnamed 0600 file in folder   (0440 -> 0400, nullopt -> 0644 under umask 022)
//   Write("abc"); KeepOwnerAndMode(old); Sync(); Replace("a.txt")
//     -> folder/a.txt holds "abc" with old's owner, group and mode

#include <sys/stat.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/platform/platform.h"

namespace tomvela {

// Saves use kUnnamedWherePossible; kNamed always takes the named path, so
// that it can be tried on a file system that has unnamed files.
enum class Staging { kUnnamedWherePossible, kNamed };

class StagedFile {
 public:
  // A new file in folder (an open descriptor that must outlive the object),
  // to replace a file of replaced_mode, or a new one when that is nullopt.
  // nullopt when the folder takes no new file from this process (no right,
  // a read-only file system); other failures throw
  // Error "ファイル <shown_path> を作成できません".
  static std::optional<StagedFile> Create(int folder, Staging staging,
                                          std::optional<mode_t> replaced_mode,
                                          const std::string& shown_path);

  StagedFile(StagedFile&& other) noexcept;
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  StagedFile& operator=(StagedFile&&) = delete;
  // Removes the file's name if it still has one that replaced nothing.
  ~StagedFile();

  int fd() const { return fd_.get(); }

  // Throws Error "ストリームへの書き込みエラー" when not all bytes are written.
  void Write(std::string_view bytes);

  // Gives the file the owner, group and permissions of the file it replaces.
  // false when this process may not give it that owner or group.
  bool KeepOwnerAndMode(const struct stat& replaced);

  // Puts the bytes on the disk; throws Error "ストリームへの書き込みエラー".
  void Sync();

  // Puts the file in folder as name, in place of the file there if any.
  // false when the folder does not let this process replace that file (a
  // sticky folder, another user's file); the file then keeps no name. Other
  // failures throw Error "ファイル <shown_path> を作成できません".
  bool Replace(const std::string& name);

 private:
  StagedFile(int folder, UniqueFd fd, std::string name,
             std::unique_ptr<RemoveOnInterrupt> name_guard, std::string shown_path);
  void Unlink();

  int folder_;
  UniqueFd fd_;
  std::string name_;                               // its name in folder; empty while it has none
  std::unique_ptr<RemoveOnInterrupt> name_guard_;  // while name_ is not empty
  std::string shown_path_;
};

}  // namespace tomvela
