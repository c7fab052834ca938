#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Writes an output file the way careful Unix tools do, so that a failed or interrupted write
// never harms what was there:
// - "-" is standard output;
// - a path that is not a regular file (a FIFO, a character device such as /dev/null or
//   /dev/full, /dev/stdout, a process substitution's /dev/fd/N) is written directly;
// - a regular file, new or existing, is written to a temporary file with a unique name in the
//   directory of its real path (symlinks followed, so a link stays a link), which is renamed
//   over it once every byte is written and synced; an existing file keeps its mode.
// Every write, flush, sync, close and rename is checked; a failure is reported as one line
// naming the file as given and the system's reason. Nothing here uses Qt.

// Why `path` cannot be written, as the message to show, or nothing when it can. Cheap and
// without side effects: call it before starting work whose result goes to `path`, so that a
// folder, a missing folder or a file the user may not write is refused at once.
std::optional<std::string> outputFileProblem(const std::string& path);

// One output being written. Not copyable; destroying it before commit() leaves the target as
// it was and removes the temporary file.
class OutputFile {
public:
    explicit OutputFile(std::string path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Checks the target as outputFileProblem does and opens it, or the temporary file beside
    // it. False with error() set when it cannot.
    bool open();
    // Adds bytes to the output (buffered). False with error() set once anything has failed;
    // a failed output is discarded at once.
    bool write(std::string_view bytes);
    // Writes what is buffered, syncs and closes, and puts the file in place. False with
    // error() set on any failure, in which case an existing file is left as it was.
    bool commit();
    // Gives the output up: closes it and removes the temporary file; the target is untouched
    // (a FIFO or device may have had part of the output already).
    void discard();

    // The path as given, for messages.
    const std::string& path() const { return m_path; }
    // The last failure as "cannot write PATH: reason", empty while all is well.
    const std::string& error() const { return m_error; }
    bool failed() const { return !m_error.empty(); }
    // True when the output goes straight to the target (standard output, FIFO, device).
    bool direct() const { return m_direct; }

private:
    bool fail(const std::string& reason);
    bool failWithErrno();
    bool flushBuffer();
    void closeQuietly();

    std::string m_path;
    std::string m_target;     // real path of a regular target; empty for a direct one
    std::string m_temporary;  // the temporary file while it exists
    std::string m_buffer;
    std::string m_error;
    int m_fd = -1;
    int m_slot = -1;  // this output's entry among the temporaries a signal removes
    bool m_direct = false;
    bool m_ownsFd = false;
    bool m_committed = false;
};

// Writes `bytes` to `path` as OutputFile does in one go; the failure message or nothing.
std::optional<std::string> writeOutputFile(const std::string& path, std::string_view bytes);

// `text` as a message may show it: control characters as '?', at most 200 bytes of it.
std::string printableName(std::string_view text);

// Removes the temporary file of every OutputFile not yet committed or discarded. Async-signal
// safe: a signal handler that ends the process calls it first, so that no temporary file is
// left behind.
void removeOutputTemporaries() noexcept;
