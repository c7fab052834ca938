#include "output_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>

#include "words.h"

namespace {

constexpr std::size_t kBufferSize = std::size_t{1} << 16;
constexpr int kMaxLinks = 40;  // as the kernel follows at most 40 links in one lookup

std::string folderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool isSystemPath(const std::string& path)
{
    return path.starts_with("/dev/") || path.starts_with("/proc/");
}

// The descriptor of this process that a path names (/dev/stdout, /dev/fd/N, /proc/self/fd/N),
// or -1. Written through a duplicate, the output shares its offset with what else the process
// writes there, as a shell's redirection to a regular file needs.
int descriptorNamed(const std::string& path)
{
    if (path == "/dev/stdout") {
        return STDOUT_FILENO;
    }
    if (path == "/dev/stderr") {
        return STDERR_FILENO;
    }
    for (const std::string_view folder : {"/dev/fd/", "/proc/self/fd/"}) {
        if (path.starts_with(folder)) {
            const std::string_view number = std::string_view(path).substr(folder.size());
            int fd = -1;
            const auto [end, error] =
                std::from_chars(number.data(), number.data() + number.size(), fd);
            return error == std::errc{} && end == number.data() + number.size() ? fd : -1;
        }
    }
    return -1;
}

// Where a path leads: through every symlink, to an existing file or to a name still free.
struct Target {
    int error = 0;         // errno of a failed lookup, or a reason of our own
    bool direct = false;   // written in place: standard output, a FIFO, a device
    bool regular = false;  // an existing regular file
    std::string path;      // real path of a regular file, or of a new one; the end of links
    mode_t mode = 0;       // an existing file's mode
};

// A file still to be made at `path`: its folder must exist; the name itself is free.
Target newFileTarget(const std::string& path)
{
    Target target;
    if (path.ends_with('/')) {
        target.error = EISDIR;
        return target;
    }
    char* folder = ::realpath(folderOf(path).c_str(), nullptr);
    if (folder == nullptr) {
        target.error = errno;
        return target;
    }
    target.path = std::string(folder) + (std::strcmp(folder, "/") == 0 ? "" : "/") + nameOf(path);
    std::free(folder);
    return target;
}

// What an existing `path` (no symlink, `info` its stat) is as a target; `system` for one
// reached through /dev or /proc, written in place.
Target existingTarget(const std::string& path, const struct stat& info, bool system)
{
    Target target;
    if (S_ISDIR(info.st_mode)) {
        target.error = EISDIR;
        return target;
    }
    if (::access(path.c_str(), W_OK) != 0) {
        target.error = errno;
        return target;
    }
    if (!S_ISREG(info.st_mode) || system) {
        target.direct = true;
        target.path = path;
        target.regular = S_ISREG(info.st_mode);
        return target;
    }
    char* real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr) {
        target.error = errno;
        return target;
    }
    target.path = real;
    std::free(real);
    target.regular = true;
    target.mode = info.st_mode & 07777;
    return target;
}

Target resolve(const std::string& given)
{
    Target target;
    if (given == "-") {
        target.direct = true;
        return target;
    }
    if (given.empty()) {
        target.error = ENOENT;
        return target;
    }
    std::string path = given;
    // /dev/stdout, /dev/fd/N and /proc/self/fd/N name what a process already holds open; a
    // regular file reached through them is the shell's redirection, never to be replaced.
    bool system = isSystemPath(given);
    struct stat info {};
    for (int links = 0;; ++links) {
        if (system) {
            // The kernel's own links there (/proc/self/fd/N to "pipe:[N]") are followed by it.
            if (::stat(path.c_str(), &info) != 0) {
                target.error = errno;
                return target;
            }
            break;
        }
        if (::lstat(path.c_str(), &info) != 0) {
            if (errno != ENOENT) {
                target.error = errno;
                return target;
            }
            return newFileTarget(path);
        }
        if (!S_ISLNK(info.st_mode)) {
            break;
        }
        if (links == kMaxLinks) {
            target.error = ELOOP;
            return target;
        }
        std::array<char, PATH_MAX> link{};
        const ssize_t length = ::readlink(path.c_str(), link.data(), link.size() - 1);
        if (length < 0) {
            target.error = errno;
            return target;
        }
        const std::string next(link.data(), static_cast<std::size_t>(length));
        path = next.starts_with('/') ? next : folderOf(path) + "/" + next;
        system = system || isSystemPath(path);
    }
    return existingTarget(path, info, system);
}

// A regular target also needs its folder writable, for the temporary file.
int problemOf(const Target& target)
{
    if (target.error != 0) {
        return target.error;
    }
    if (!target.direct && ::access(folderOf(target.path).c_str(), W_OK | X_OK) != 0) {
        return errno;
    }
    return 0;
}

std::string cannotWrite(const std::string& path, const std::string& reason)
{
    // TRANSLATORS: %1 a file's name, %2 why it cannot be written.
    return filled(words("Output", "cannot write %1: %2"), {printableName(path), reason});
}

// The mode a new file gets from open(2): what the umask leaves of rw-rw-rw-. Read from
// /proc rather than by setting the umask, which would race with other threads.
mode_t newFileMode()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Umask:")) {
            return 0666 & ~static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
        }
    }
    return 0644;
}

// The temporaries a signal handler removes: fixed storage, as a handler may not allocate.
struct TemporarySlot {
    std::atomic<int> state{0};  // 0 free, 1 being filled or emptied, 2 holds a path
    std::array<char, PATH_MAX> path{};
};
std::array<TemporarySlot, 16> temporaries;
static_assert(std::atomic<int>::is_always_lock_free);

int rememberTemporary(const std::string& path)
{
    if (path.size() >= PATH_MAX) {
        return -1;
    }
    for (std::size_t i = 0; i < temporaries.size(); ++i) {
        int expected = 0;
        if (temporaries[i].state.compare_exchange_strong(expected, 1)) {
            std::memcpy(temporaries[i].path.data(), path.c_str(), path.size() + 1);
            temporaries[i].state.store(2);
            return static_cast<int>(i);
        }
    }
    return -1;  // more outputs at once than slots: such a temporary outlives a signal
}

void forgetTemporary(int slot)
{
    if (slot >= 0) {
        temporaries[static_cast<std::size_t>(slot)].state.store(0);
    }
}

}  // namespace

std::string printableName(std::string_view text)
{
    constexpr std::size_t kLongest = 200;
    std::string shown;
    for (const char c : text.substr(0, kLongest)) {
        shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    }
    if (text.size() > kLongest) {
        shown += "...";
    }
    return shown;
}

std::optional<std::string> outputFileProblem(const std::string& path)
{
    if (const int error = problemOf(resolve(path))) {
        return cannotWrite(path, std::strerror(error));
    }
    return std::nullopt;
}

OutputFile::OutputFile(std::string path) : m_path(std::move(path)) {}

OutputFile::~OutputFile()
{
    if (!m_committed) {
        discard();
    }
}

bool OutputFile::fail(const std::string& reason)
{
    m_error = cannotWrite(m_path, reason);
    return false;
}

bool OutputFile::failWithErrno()
{
    return fail(std::strerror(errno));
}

bool OutputFile::open()
{
    const Target target = resolve(m_path);
    if (const int error = problemOf(target)) {
        return fail(std::strerror(error));
    }
    m_direct = target.direct;
    if (m_path == "-") {
        m_fd = STDOUT_FILENO;
        return true;
    }
    if (m_direct) {
        const int own = descriptorNamed(m_path);
        m_fd = own >= 0 ? ::fcntl(own, F_DUPFD_CLOEXEC, 0)
                        : ::open(target.path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (m_fd < 0) {
            return failWithErrno();
        }
        m_ownsFd = true;
        return true;
    }
    // The temporary's name stays short whatever the target's, so a 255-byte name still works.
    std::string pattern =
        folderOf(target.path) + "/." + nameOf(target.path).substr(0, 32) + ".XXXXXX";
    m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd < 0) {
        return failWithErrno();
    }
    m_ownsFd = true;
    m_temporary = pattern;
    m_target = target.path;
    m_slot = rememberTemporary(m_temporary);
    if (::fchmod(m_fd, target.regular ? target.mode : newFileMode()) != 0) {
        failWithErrno();
        discard();
        return false;
    }
    return true;
}

bool OutputFile::flushBuffer()
{
    std::size_t done = 0;
    while (done < m_buffer.size()) {
        const ssize_t written = ::write(m_fd, m_buffer.data() + done, m_buffer.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            // A failed output is of no use: it is given up at once, temporary file and all.
            failWithErrno();
            discard();
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    m_buffer.clear();
    return true;
}

bool OutputFile::write(std::string_view bytes)
{
    if (failed()) {
        return false;
    }
    if (m_fd < 0) {
        return fail(words("Output", "the file is not open"));
    }
    m_buffer += bytes;
    return m_buffer.size() < kBufferSize || flushBuffer();
}

bool OutputFile::commit()
{
    if (failed() || m_fd < 0 || !flushBuffer()) {
        if (!failed()) {
            fail(words("Output", "the file is not open"));
        }
        discard();
        return false;
    }
    if (m_temporary.empty()) {
        // Standard output stays open for what the program writes next; its caller checks it.
        const bool closed = !m_ownsFd || ::close(m_fd) == 0;
        m_fd = -1;
        m_ownsFd = false;
        m_committed = closed;
        return closed || failWithErrno();
    }
    const bool synced = ::fsync(m_fd) == 0;
    const int syncError = errno;
    const bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    m_ownsFd = false;
    if (!synced || !closed) {
        errno = synced ? errno : syncError;
        failWithErrno();
        discard();
        return false;
    }
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        failWithErrno();
        discard();
        return false;
    }
    forgetTemporary(std::exchange(m_slot, -1));
    m_temporary.clear();
    // The rename lasts a crash once the folder is synced; a folder that cannot be is no fault.
    const int folder = ::open(folderOf(m_target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    m_committed = true;
    return true;
}

void OutputFile::closeQuietly()
{
    if (m_ownsFd && m_fd >= 0) {
        ::close(m_fd);
    }
    m_fd = -1;
    m_ownsFd = false;
}

void OutputFile::discard()
{
    m_buffer.clear();
    closeQuietly();
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
    forgetTemporary(std::exchange(m_slot, -1));
}

std::optional<std::string> writeOutputFile(const std::string& path, std::string_view bytes)
{
    OutputFile file(path);
    if (file.open() && file.write(bytes) && file.commit()) {
        return std::nullopt;
    }
    return file.error();
}

void removeOutputTemporaries() noexcept
{
    for (TemporarySlot& slot : temporaries) {
        if (slot.state.load() == 2) {
            ::unlink(slot.path.data());
        }
    }
}
