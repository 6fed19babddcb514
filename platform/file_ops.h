// The small file and folder helpers every part of the calculator uses on its data tree.
//
// Deletions are guarded: DeleteDataFile, DeleteTree and EmptyFolder act only on paths that
// lie inside the data root they are given, compared as canonical paths (symbolic links and
// ".." resolved), never as text prefixes. Tree deletion never follows a symbolic link: a link
// met inside the tree is removed as a link, and what it points to is left alone.
//
// Files that are rewritten whole (settings files, the marker file) are replaced atomically:
// the new content goes to a temporary file beside the target, is synced, and is renamed over
// the target, so an interrupted write leaves the previous file as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubra {

// True when the file exists; when it does not and create is set, creates it empty.
bool EnsureFile(const std::string& path, bool create);
// True when the folder exists; when it does not and create is set, creates it (parents are
// not created).
bool EnsureFolder(const std::string& path, bool create);
bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);

// True when path (which need not exist) lies at or below dataRoot once both are made
// canonical. The last component of path is not resolved, so a link inside the root counts as
// inside even when it points elsewhere; deleting it removes only the link.
bool IsInsideDataRoot(const std::string& dataRoot, const std::string& path);

// Deletes one file (or a symbolic link, never its target) inside dataRoot; folders are
// refused. Returns whether it deleted.
bool DeleteDataFile(const std::string& dataRoot, const std::string& path);

// Deletes everything in the folder and its subfolders, then the folder itself unless keepTop.
// Refused (false) when the folder lies outside dataRoot, is the data root itself without
// keepTop, or is not a real folder (a link to a folder is refused). Entries that cannot be
// deleted are skipped; the result tells whether everything asked for went.
bool DeleteTree(const std::string& dataRoot, const std::string& path, bool keepTop);
// The cleanup program's form: deletes the folder and its content when it exists, without the
// data-root test (the caller builds a path that ends in the data folder's own name). Links are
// still never followed.
bool DeleteTreeUnchecked(const std::string& path);

// Deletes the content of the folder (inside dataRoot) and makes sure it exists afterwards;
// when it is missing it is created only when create is set. Returns whether the folder exists
// and is empty.
bool EmptyFolder(const std::string& dataRoot, const std::string& path, bool create);

// Copies every file of source into destination (replacing existing files) and every
// subfolder whose name does not begin with '.' recursively. Symbolic links in source are not
// followed or copied. The destination folder must exist. Stops at the first file that cannot
// be read or written and returns false.
bool CopyTree(const std::string& source, const std::string& destination);
// One file, replacing the destination atomically.
bool CopyFileReplacing(const std::string& source, const std::string& destination);

// Size in bytes, or -1 when the file cannot be opened.
std::int64_t FileSizeOf(const std::string& path);

// The whole content of a regular file; nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes a whole file by the atomic replacement above. Returns false (and leaves the
// previous file) when any step fails.
bool WriteFileAtomically(const std::string& path, std::string_view content);

// The two halves of WriteFileAtomically, for callers (and tests) that need to see the state
// between them. The temporary file is removed when the object is destroyed uncommitted.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::string targetPath);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Writes and syncs the temporary file.
    bool WriteTemporary(std::string_view content);
    // The same with the rest of an open file (from its offset) as the content.
    bool CopyTemporaryFrom(int sourceFd);
    // Renames the temporary file over the target and syncs the folder.
    bool Commit();
    const std::string& TemporaryPath() const { return m_tempPath; }

private:
    // A new temporary file beside the target, open for writing; -1 when none can be made.
    int OpenTemporary();

    std::string m_target;
    std::string m_tempPath;
    bool m_written = false;
    bool m_committed = false;
};

// Names of the regular files (not folders, not links) directly in a folder, sorted.
std::vector<std::string> ListFileNames(const std::string& folder);

// Removes the temporary files an interrupted atomic write left in folder ("<name>.tmp-<pid>-<n>")
// whose writing process no longer runs; a running process's write is left alone. Returns how
// many were removed.
int RemoveStrayTemporaryFiles(const std::string& folder);

}  // namespace nubra
