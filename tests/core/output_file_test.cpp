#include "core/output_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void put(const fs::path& path, const std::string& text, fs::perms mode = fs::perms(0644))
{
    std::ofstream(path, std::ios::binary) << text;
    fs::permissions(path, mode);
}

fs::perms modeOf(const fs::path& path)
{
    return fs::symlink_status(path).permissions();
}

std::set<std::string> namesIn(const fs::path& dir)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// What a write through OutputFile said, from the check before any work to the commit.
struct Written {
    std::string problem;  // outputFileProblem's answer, empty when it saw none
    std::string error;    // the failure of open, write or commit, empty on success
};

struct Limits {
    bool unprivileged = false;  // as a user without root's right to write anything
    rlim_t fileSize = RLIM_INFINITY;
};

// Writes `bytes` to `path` in a child process, so that dropping root or limiting the file
// size leaves the test process as it was.
Written writeInChild(const std::string& path, const std::string& bytes, Limits limits = {})
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        return {"", "pipe failed"};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        if (limits.unprivileged && ::geteuid() == 0 &&
            (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(3);
        }
        if (limits.fileSize != RLIM_INFINITY) {
            // The write past the limit fails with EFBIG, as a full disk fails with ENOSPC.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{limits.fileSize, limits.fileSize};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        const std::string problem = outputFileProblem(path).value_or("");
        OutputFile file(path);
        const bool ok = file.open() && file.write(bytes) && file.commit();
        const std::string report = problem + '\n' + (ok ? "" : file.error());
        const bool sent = ::write(pipeFds[1], report.data(), report.size()) ==
                          static_cast<ssize_t>(report.size());
        ::_exit(sent ? 0 : 4);
    }
    ::close(pipeFds[1]);
    std::string report;
    char chunk[4096];
    for (ssize_t got; (got = ::read(pipeFds[0], chunk, sizeof chunk)) > 0;) {
        report.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {"", "child failed"};
    }
    const auto newline = report.find('\n');
    return {report.substr(0, newline), report.substr(newline + 1)};
}

class OutputFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() /
                ("output_file_test_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        // Open to the unprivileged user the read-only case writes as.
        fs::permissions(m_dir, fs::perms::all);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path m_dir;
};

// Bigger than the writer's buffer, so that it goes out in several writes.
const std::string kOld = "the old contents\n";
std::string newContents()
{
    std::string text;
    for (int row = 0; text.size() < 200'000; ++row) {
        text += "row " + std::to_string(row) + ",1,2,3\n";
    }
    return text;
}

struct TargetCase {
    const char* name;
    // Makes the target in `dir` and returns the path to write to.
    std::function<std::string(const fs::path& dir)> make;
    Limits limits;
    const char* refused;  // the reason the check gives up front, or nullptr
    const char* failed;   // the reason the write fails with, or nullptr
    // What must hold of `dir` afterwards (the names in it are checked apart).
    std::function<void(const fs::path& dir)> check;
    std::set<std::string> names;  // every name left in `dir`: no temporary file among them
};

}  // namespace

// Every kind of target ends as a careful tool leaves it: regular files replaced whole with
// their mode kept, links kept, FIFOs and devices written in place, refusals made before any
// work, failures leaving the old file byte for byte, and no temporary file left behind.
TEST_F(OutputFileTest, EveryKindOfTarget)
{
    const std::string text = newContents();
    const std::string longName(255, 'n');
    const TargetCase cases[] = {
        {"new file",
         [](const fs::path& d) { return (d / "new.csv").string(); },
         {},
         nullptr,
         nullptr,
         [&](const fs::path& d) { EXPECT_EQ(slurp(d / "new.csv"), text); },
         {"new.csv"}},
        {"a name of 255 bytes",
         [&](const fs::path& d) { return (d / longName).string(); },
         {},
         nullptr,
         nullptr,
         [&](const fs::path& d) { EXPECT_EQ(slurp(d / longName), text); },
         {longName}},
        {"existing file keeps its mode",
         [](const fs::path& d) {
             put(d / "old.csv", kOld, fs::perms(0640));
             return (d / "old.csv").string();
         },
         {},
         nullptr,
         nullptr,
         [&](const fs::path& d) {
             EXPECT_EQ(slurp(d / "old.csv"), text);
             EXPECT_EQ(modeOf(d / "old.csv"), fs::perms(0640));
         },
         {"old.csv"}},
        {"read-only file",
         [](const fs::path& d) {
             put(d / "locked.csv", kOld, fs::perms(0444));
             return (d / "locked.csv").string();
         },
         {.unprivileged = true},
         "Permission denied",
         "Permission denied",
         [](const fs::path& d) {
             EXPECT_EQ(slurp(d / "locked.csv"), kOld);
             EXPECT_EQ(modeOf(d / "locked.csv"), fs::perms(0444));
         },
         {"locked.csv"}},
        {"symlink",
         [](const fs::path& d) {
             fs::create_directory(d / "real");
             fs::permissions(d / "real", fs::perms::all);
             put(d / "real" / "target.csv", kOld, fs::perms(0600));
             fs::create_symlink("real/target.csv", d / "link.csv");
             return (d / "link.csv").string();
         },
         {},
         nullptr,
         nullptr,
         [&](const fs::path& d) {
             EXPECT_TRUE(fs::is_symlink(d / "link.csv"));
             EXPECT_EQ(fs::read_symlink(d / "link.csv"), "real/target.csv");
             EXPECT_EQ(slurp(d / "real" / "target.csv"), text);
             EXPECT_EQ(modeOf(d / "real" / "target.csv"), fs::perms(0600));
             EXPECT_EQ(namesIn(d / "real"), std::set<std::string>{"target.csv"});
         },
         {"link.csv", "real"}},
        {"symlink to a file not made yet",
         [](const fs::path& d) {
             fs::create_symlink("later.csv", d / "dangling.csv");
             return (d / "dangling.csv").string();
         },
         {},
         nullptr,
         nullptr,
         [&](const fs::path& d) {
             EXPECT_TRUE(fs::is_symlink(d / "dangling.csv"));
             EXPECT_EQ(slurp(d / "later.csv"), text);
         },
         {"dangling.csv", "later.csv"}},
        {"directory",
         [](const fs::path& d) {
             fs::create_directory(d / "adir");
             return (d / "adir").string();
         },
         {},
         "Is a directory",
         "Is a directory",
         [](const fs::path& d) { EXPECT_TRUE(fs::is_empty(d / "adir")); },
         {"adir"}},
        {"missing folder",
         [](const fs::path& d) { return (d / "no" / "such.csv").string(); },
         {},
         "No such file or directory",
         "No such file or directory",
         [](const fs::path&) {},
         {}},
        {"an unrelated X.part",
         [](const fs::path& d) {
             put(d / "notes.csv.part", kOld);
             return (d / "notes.csv").string();
         },
         {},
         nullptr,
         nullptr,
         [&](const fs::path& d) {
             EXPECT_EQ(slurp(d / "notes.csv.part"), kOld);
             EXPECT_EQ(slurp(d / "notes.csv"), text);
         },
         {"notes.csv", "notes.csv.part"}},
        {"/dev/full",
         [](const fs::path&) { return std::string("/dev/full"); },
         {},
         nullptr,
         "No space left on device",
         [](const fs::path&) { EXPECT_TRUE(fs::is_character_file("/dev/full")); },
         {}},
        {"a write failing half-way",
         [](const fs::path& d) {
             put(d / "kept.csv", kOld, fs::perms(0604));
             return (d / "kept.csv").string();
         },
         {.fileSize = 100'000},
         nullptr,
         "File too large",
         [](const fs::path& d) {
             EXPECT_EQ(slurp(d / "kept.csv"), kOld);
             EXPECT_EQ(modeOf(d / "kept.csv"), fs::perms(0604));
         },
         {"kept.csv"}},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = m_dir / "case";
        fs::create_directory(dir);
        fs::permissions(dir, fs::perms::all);
        const std::string path = c.make(dir);
        const Written written = writeInChild(path, text, c.limits);
        if (c.refused) {
            EXPECT_EQ(written.problem, "cannot write " + path + ": " + c.refused);
        } else {
            EXPECT_EQ(written.problem, "");
        }
        if (c.failed) {
            EXPECT_EQ(written.error, "cannot write " + path + ": " + c.failed);
        } else {
            EXPECT_EQ(written.error, "");
        }
        c.check(dir);
        EXPECT_EQ(namesIn(dir), c.names);
        fs::remove_all(dir);
    }
}

// A FIFO is written in place, for a reader at its other end; it stays a FIFO.
TEST_F(OutputFileTest, FifoIsWrittenInPlace)
{
    const fs::path fifo = m_dir / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string read;
    std::jthread reader([&] { read = slurp(fifo); });
    const Written written = writeInChild(fifo.string(), "through the pipe\n");
    reader.join();
    EXPECT_EQ(written.problem, "");
    EXPECT_EQ(written.error, "");
    EXPECT_EQ(read, "through the pipe\n");
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(namesIn(m_dir), std::set<std::string>{"pipe"});
}

// "-" is standard output, and /dev/stdout reaching a regular file appends to what the shell
// redirected there rather than replacing the file.
TEST_F(OutputFileTest, StandardOutput)
{
    for (const char* path : {"-", "/dev/stdout"}) {
        SCOPED_TRACE(path);
        const fs::path shellFile = m_dir / "redirected.txt";
        put(shellFile, "before\n");
        const int saved = ::dup(STDOUT_FILENO);
        const int redirected = ::open(shellFile.c_str(), O_WRONLY | O_APPEND);
        ASSERT_GE(redirected, 0);
        ::dup2(redirected, STDOUT_FILENO);
        ::close(redirected);
        const Written written = writeInChild(path, "rows\n");
        ::dup2(saved, STDOUT_FILENO);
        ::close(saved);
        EXPECT_EQ(written.error, "");
        EXPECT_EQ(slurp(shellFile), "before\nrows\n");
        EXPECT_EQ(namesIn(m_dir), std::set<std::string>{"redirected.txt"});
    }
}

// A process ended by a signal leaves no temporary file and the old file as it was, when its
// handler calls removeOutputTemporaries; an output given up or destroyed unfinished does too.
TEST_F(OutputFileTest, UnfinishedOutputsLeaveNothing)
{
    put(m_dir / "old.csv", kOld);
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGTERM, [](int) {
            removeOutputTemporaries();
            ::_exit(143);
        });
        OutputFile file((m_dir / "old.csv").string());
        OutputFile second((m_dir / "new.csv").string());
        if (!file.open() || !file.write(newContents()) || !second.open()) {
            ::_exit(1);
        }
        ::raise(SIGTERM);
        ::_exit(2);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 143);
    EXPECT_EQ(namesIn(m_dir), std::set<std::string>{"old.csv"});
    EXPECT_EQ(slurp(m_dir / "old.csv"), kOld);

    {
        OutputFile dropped((m_dir / "old.csv").string());
        ASSERT_TRUE(dropped.open());
        dropped.write("half");
        OutputFile givenUp((m_dir / "other.csv").string());
        ASSERT_TRUE(givenUp.open());
        givenUp.write("half");
        givenUp.discard();
        EXPECT_EQ(namesIn(m_dir).size(), 2u);  // old.csv and dropped's temporary
    }
    EXPECT_EQ(namesIn(m_dir), std::set<std::string>{"old.csv"});
    EXPECT_EQ(slurp(m_dir / "old.csv"), kOld);
    EXPECT_EQ(writeOutputFile((m_dir / "old.csv").string(), "at once\n"), std::nullopt);
    EXPECT_EQ(slurp(m_dir / "old.csv"), "at once\n");
}

// A name with control characters or of great length is shown tamed in the message.
TEST_F(OutputFileTest, MessagesShowTheNameTamed)
{
    const std::string name = "bad\nname\x1b[31m" + std::string(300, 'x');
    const auto problem = outputFileProblem((m_dir / "no" / name).string());
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->find('\n'), std::string::npos);
    EXPECT_EQ(problem->find('\x1b'), std::string::npos);
    EXPECT_LT(problem->size(), 300u);
    EXPECT_EQ(outputFileProblem(""), "cannot write : No such file or directory");
}
