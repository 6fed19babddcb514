#include "platform/file_ops.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

namespace nubra {
namespace fs = std::filesystem;
namespace {

bool StatNoFollow(const std::string& path, struct stat& info) {
    return ::lstat(path.c_str(), &info) == 0;
}

std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The canonical form of a path whose last component is kept as it is (not resolved), so a
// link is judged by where it sits, not by where it points.
std::optional<fs::path> CanonicalKeepingLast(const std::string& path) {
    if (path.empty()) return std::nullopt;
    const fs::path given(WithoutTrailingSlashes(path));
    std::error_code error;
    const std::string last = given.filename().string();
    if (last.empty() || last == "." || last == "..") {
        fs::path whole = fs::weakly_canonical(given, error);
        if (error) return std::nullopt;
        return whole;
    }
    fs::path parent = given.has_parent_path() ? given.parent_path() : fs::current_path(error);
    if (error) return std::nullopt;
    parent = fs::weakly_canonical(parent, error);
    if (error) return std::nullopt;
    return parent / last;
}

// Component-wise, so "/a/Nubra2" is not inside "/a/Nubra".
bool StartsWithPath(const fs::path& path, const fs::path& prefix) {
    auto p = path.begin();
    for (auto q = prefix.begin(); q != prefix.end(); ++q, ++p) {
        if (q->empty()) continue;  // the trailing empty element of "…/"
        if (p == path.end() || *p != *q) return false;
    }
    return true;
}

bool SamePath(const fs::path& a, const fs::path& b) {
    return StartsWithPath(a, b) && StartsWithPath(b, a);
}

std::optional<fs::path> CanonicalRoot(const std::string& dataRoot) {
    if (dataRoot.empty()) return std::nullopt;
    std::error_code error;
    fs::path root = fs::weakly_canonical(fs::path(WithoutTrailingSlashes(dataRoot)), error);
    if (error) return std::nullopt;
    return root;
}

std::vector<std::string> EntryNames(int folderFd) {
    std::vector<std::string> names;
    const int listFd = ::dup(folderFd);
    if (listFd < 0) return names;
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(dir);
    return names;
}

// Everything inside the open folder goes; links are unlinked, never entered.
bool RemoveFolderContents(int folderFd) {
    bool complete = true;
    for (const std::string& name : EntryNames(folderFd)) {
        struct stat info {};
        if (::fstatat(folderFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            complete = false;
            continue;
        }
        if (S_ISDIR(info.st_mode)) {
            const int child =
                ::openat(folderFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child < 0) {
                complete = false;
                continue;
            }
            complete = RemoveFolderContents(child) && complete;
            ::close(child);
            if (::unlinkat(folderFd, name.c_str(), AT_REMOVEDIR) != 0) complete = false;
        } else if (::unlinkat(folderFd, name.c_str(), 0) != 0) {
            complete = false;
        }
    }
    return complete;
}

// The tree at path, which must be a real folder (a link to one is refused).
bool RemoveTree(const std::string& path, bool keepTop) {
    const std::string folder = WithoutTrailingSlashes(path);
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folderFd < 0) return false;
    bool complete = RemoveFolderContents(folderFd);
    ::close(folderFd);
    if (!keepTop && ::rmdir(folder.c_str()) != 0) complete = false;
    return complete;
}

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rest of source from its offset onwards, appended to target. The kernel copies where it
// can (no pass through the program's memory, whose first touch is costly at start-up); where it
// cannot (between file systems, on kernels without the call) the rest goes through a buffer.
bool CopyRestOfFile(int sourceFd, int targetFd) {
    for (;;) {
        const ssize_t copied = ::copy_file_range(sourceFd, nullptr, targetFd, nullptr, 1 << 30, 0);
        if (copied == 0) return true;
        if (copied > 0) continue;
        if (errno == EINTR) continue;
        const bool kernelCannot =
            errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP;
        if (!kernelCannot) return false;
        break;
    }
    std::string buffer(1 << 16, '\0');
    for (;;) {
        const ssize_t got = ::read(sourceFd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return got == 0;
        const std::string_view piece(buffer.data(), static_cast<std::size_t>(got));
        if (!WriteAll(targetFd, piece)) return false;
    }
}

void SyncFolderOf(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    if (parent.empty()) parent = ".";
    const int fd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool FileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FolderExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool EnsureFile(const std::string& path, bool create) {
    if (FileExists(path)) return true;
    if (!create) return false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool EnsureFolder(const std::string& path, bool create) {
    if (FolderExists(path)) return true;
    if (!create) return false;
    return ::mkdir(WithoutTrailingSlashes(path).c_str(), 0777) == 0 || FolderExists(path);
}

bool IsInsideDataRoot(const std::string& dataRoot, const std::string& path) {
    const auto root = CanonicalRoot(dataRoot);
    const auto target = CanonicalKeepingLast(path);
    return root && target && StartsWithPath(*target, *root);
}

bool DeleteDataFile(const std::string& dataRoot, const std::string& path) {
    if (!IsInsideDataRoot(dataRoot, path)) return false;
    struct stat info {};
    if (!StatNoFollow(path, info) || S_ISDIR(info.st_mode)) return false;
    return ::unlink(path.c_str()) == 0;
}

bool DeleteTree(const std::string& dataRoot, const std::string& path, bool keepTop) {
    const auto root = CanonicalRoot(dataRoot);
    const auto target = CanonicalKeepingLast(path);
    if (!root || !target || !StartsWithPath(*target, *root)) return false;
    if (!keepTop && SamePath(*target, *root)) return false;
    return RemoveTree(path, keepTop);
}

bool DeleteTreeUnchecked(const std::string& path) {
    struct stat info {};
    if (!StatNoFollow(WithoutTrailingSlashes(path), info) || !S_ISDIR(info.st_mode)) return false;
    return RemoveTree(path, false);
}

bool EmptyFolder(const std::string& dataRoot, const std::string& path, bool create) {
    if (!IsInsideDataRoot(dataRoot, path)) return false;
    if (!EnsureFolder(path, create)) return false;
    return DeleteTree(dataRoot, path, true);
}

bool CopyFileReplacing(const std::string& source, const std::string& destination) {
    const int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    AtomicFileWriter writer(destination);
    const bool copied = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && writer.CopyTemporaryFrom(fd);
    ::close(fd);
    return copied && writer.Commit();
}

bool CopyTree(const std::string& source, const std::string& destination) {
    const std::string from = WithoutTrailingSlashes(source) + "/";
    const std::string to = WithoutTrailingSlashes(destination) + "/";
    if (!FolderExists(to)) return false;
    const int folderFd = ::open(from.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) return false;
    std::vector<std::string> names = EntryNames(folderFd);
    ::close(folderFd);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        struct stat info {};
        if (!StatNoFollow(from + name, info)) return false;
        if (S_ISREG(info.st_mode)) {
            if (!CopyFileReplacing(from + name, to + name)) return false;
        } else if (S_ISDIR(info.st_mode) && name.front() != '.') {
            if (!EnsureFolder(to + name, true) || !CopyTree(from + name, to + name)) return false;
        }
    }
    return true;
}

std::int64_t FileSizeOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return static_cast<std::int64_t>(info.st_size);
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // Sized from the file's length, one byte over, so a whole file takes one read and the end
    // is seen without growing the buffer; a file that grows meanwhile is still read to its end.
    std::string content(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == content.size()) content.resize(content.size() * 2);
        const ssize_t got = ::read(fd, content.data() + filled, content.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    content.resize(filled);
    return content;
}

bool WriteFileAtomically(const std::string& path, std::string_view content) {
    AtomicFileWriter writer(path);
    return writer.WriteTemporary(content) && writer.Commit();
}

AtomicFileWriter::AtomicFileWriter(std::string targetPath) : m_target(std::move(targetPath)) {}

AtomicFileWriter::~AtomicFileWriter() {
    if (m_written && !m_committed) ::unlink(m_tempPath.c_str());
}

int AtomicFileWriter::OpenTemporary() {
    static std::atomic<unsigned> counter{0};
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        m_tempPath =
            m_target + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        fd = ::open(m_tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd >= 0) m_written = true;
    return fd;
}

bool AtomicFileWriter::WriteTemporary(std::string_view content) {
    const int fd = OpenTemporary();
    if (fd < 0) return false;
    const bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

bool AtomicFileWriter::CopyTemporaryFrom(int sourceFd) {
    const int fd = OpenTemporary();
    if (fd < 0) return false;
    const bool ok = CopyRestOfFile(sourceFd, fd) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

bool AtomicFileWriter::Commit() {
    if (!m_written || m_committed) return false;
    if (::rename(m_tempPath.c_str(), m_target.c_str()) != 0) return false;
    m_committed = true;
    SyncFolderOf(m_target);
    return true;
}

namespace {

// The writer's pid in "<name>.tmp-<pid>-<n>", or 0 when name is no temporary of an atomic write.
pid_t TemporaryWriterPid(std::string_view name) {
    const std::size_t mark = name.rfind(".tmp-");
    if (mark == std::string_view::npos) return 0;
    const std::string_view rest = name.substr(mark + 5);
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return 0;
    const auto digitsOnly = [](std::string_view text) {
        return text.size() <= 9 &&
               std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digitsOnly(rest.substr(0, dash)) || !digitsOnly(rest.substr(dash + 1))) return 0;
    return static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash))));
}

bool ProcessRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

int RemoveStrayTemporaryFiles(const std::string& folder) {
    const std::string from = WithoutTrailingSlashes(folder);
    int removed = 0;
    for (const std::string& name : ListFileNames(folder)) {
        const pid_t writer = TemporaryWriterPid(name);
        if (writer <= 0 || ProcessRuns(writer)) continue;
        if (::unlink((from + "/" + name).c_str()) == 0) ++removed;
    }
    return removed;
}

std::vector<std::string> ListFileNames(const std::string& folder) {
    const std::string from = WithoutTrailingSlashes(folder);
    const int folderFd = ::open(from.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) return {};
    std::vector<std::string> files;
    for (std::string& name : EntryNames(folderFd)) {
        struct stat info {};
        if (::fstatat(folderFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode))
            files.push_back(std::move(name));
    }
    ::close(folderFd);
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace nubra
