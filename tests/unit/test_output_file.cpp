// Every output goes through one writer: a regular file is replaced atomically, and anything else under the name (a
// device, a FIFO, a socket) is written into and never replaced. The CLI's --output shows the same on each kind, and
// the CLI checks every write, standard output included.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BadInputTools.h"
#include "TestSupport.h"
#include "data/uOutputFile.h"
#include "test_cli_env.h"

namespace {

// What a path names, without following the last link.
char KindOf(const QString& path) {
    struct stat st {};
    if (lstat(QFile::encodeName(path).constData(), &st) != 0)
        return '-';
    if (S_ISREG(st.st_mode))
        return 'f';
    if (S_ISLNK(st.st_mode))
        return 'l';
    if (S_ISCHR(st.st_mode))
        return 'c';
    if (S_ISFIFO(st.st_mode))
        return 'p';
    if (S_ISSOCK(st.st_mode))
        return 's';
    if (S_ISDIR(st.st_mode))
        return 'd';
    return '?';
}

// A character device like /dev/null (1, 3) or /dev/full (1, 7). Root makes its own node in the test's folder, so a
// faulty writer replaces nothing of the system's; another user cannot replace anything in /dev and uses the real one.
QString DeviceNode(const QString& folder, const char* name, unsigned minor) {
    if (geteuid() != 0)
        return QStringLiteral("/dev/") + QString::fromLatin1(name);
    const QString path = QDir(folder).filePath(QString::fromLatin1(name));
    if (mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, minor)) != 0)
        return QString();
    return path;
}

// A reader for a FIFO, so that opening it for writing does not wait. A test whose writer never comes waits no longer
// than Read allows, and the reader is stopped with the object.
class TFifoReader {
public:
    explicit TFifoReader(const QString& path) {
        FCat.start(QStringLiteral("cat"), {path});
        FCat.waitForStarted();
    }
    ~TFifoReader() {
        FCat.kill();
        FCat.waitForFinished();
    }
    QByteArray Read() {
        FCat.waitForFinished(30000);
        return FCat.readAllStandardOutput();
    }

private:
    QProcess FCat;
};

// A Unix socket bound at the path, open for the life of the object.
class TSocketFile {
public:
    explicit TSocketFile(const QString& path) {
        FFd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        if (FFd < 0 || static_cast<size_t>(name.size()) >= sizeof address.sun_path)
            return;
        std::copy(name.begin(), name.end(), address.sun_path);
        FBound = bind(FFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~TSocketFile() {
        if (FFd >= 0)
            close(FFd);
    }
    bool Bound() const { return FBound; }

private:
    int FFd = -1;
    bool FBound = false;
};

class OutputFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(FDir.isValid()); }
    QString Path(const char* name) const { return FDir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir FDir;
};

const QByteArray Bytes = "No.,TPI\r\n1,8\r\n";

} // namespace

TEST_F(OutputFile, RegularFilesAndLinksToThemAreReplacedWhole) {
    ASSERT_TRUE(WriteAll(Path("old.csv"), "an earlier export\r\n"));
    ASSERT_TRUE(WriteAll(Path("target.csv"), "the link's target\r\n"));
    ASSERT_TRUE(QFile::link(Path("target.csv"), Path("link.csv")));
    struct TCase {
        const char* Name;
        const char* Written; // where the bytes land
        char Kind;           // what the name is afterwards
    };
    const TCase cases[] = {{"new.csv", "new.csv", 'f'}, {"old.csv", "old.csv", 'f'}, {"link.csv", "target.csv", 'l'}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QString error;
        EXPECT_TRUE(WriteOutputFile(Path(c.Name), Bytes, error)) << error.toStdString();
        EXPECT_EQ(ReadAll(Path(c.Written)), Bytes);
        EXPECT_EQ(KindOf(Path(c.Name)), c.Kind);
    }
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 4)
        << "no temporary file is left";
}

TEST_F(OutputFile, DevicesFifosAndSocketsAreWrittenIntoAndNeverReplaced) {
    const QString null = DeviceNode(FDir.path(), "null", 3);
    const QString full = DeviceNode(FDir.path(), "full", 7);
    ASSERT_FALSE(null.isEmpty());
    ASSERT_FALSE(full.isEmpty());
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("fifo")).constData(), 0600), 0);
    TSocketFile socket(Path("socket"));
    ASSERT_TRUE(socket.Bound());
    struct TCase {
        QString Path;
        char Kind;
        bool Written;
        const char* Reason; // of a failure
    };
    const TCase cases[] = {
        {null, 'c', true, ""},
        {full, 'c', false, "No space left on device"},
        {Path("fifo"), 'p', true, ""},
        {Path("socket"), 's', false, ""},
        {FDir.path(), 'd', false, "it is a folder"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Path.toStdString());
        std::unique_ptr<TFifoReader> reader;
        if (c.Kind == 'p')
            reader = std::make_unique<TFifoReader>(c.Path);
        QString error;
        EXPECT_EQ(WriteOutputFile(c.Path, Bytes, error), c.Written) << error.toStdString();
        if (reader) {
            EXPECT_EQ(reader->Read(), Bytes) << "the reader got every byte";
        }
        if (!c.Written) {
            EXPECT_EQ(error.toStdString().rfind("Cannot write \"" + c.Path.toStdString() + "\": ", 0), 0u)
                << error.toStdString();
            EXPECT_NE(error.toStdString().find(c.Reason), std::string::npos) << error.toStdString();
        }
        EXPECT_EQ(KindOf(c.Path), c.Kind);
    }
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), geteuid() == 0 ? 4 : 2)
        << "no temporary file is left";
}

// A FIFO that nobody reads from never holds the writer: it gives up with a message, and the FIFO stays.
TEST_F(OutputFile, AFifoNobodyReadsFromIsGivenUp) {
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("fifo")).constData(), 0600), 0);
    QString error;
    EXPECT_FALSE(WriteOutputFile(Path("fifo"), Bytes, error));
    EXPECT_NE(error.toStdString().find("no program reads from the pipe"), std::string::npos) << error.toStdString();
    EXPECT_EQ(KindOf(Path("fifo")), 'p');
}

// The file that replaces another keeps its permission bits, less set-user-ID and set-group-ID, and its owner.
TEST_F(OutputFile, AReplacedFileKeepsItsPermissionBitsAndOwner) {
    struct TCase {
        mode_t Before;
        mode_t After;
    };
    const TCase cases[] = {{0444, 0444}, {0640, 0640}, {0604, 0604}, {04755, 0755}, {02755, 0755}, {01777, 01777}};
    const bool Root = geteuid() == 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::oct << c.Before);
        const QString path = Path("kept.csv");
        QFile::remove(path);
        ASSERT_TRUE(WriteAll(path, "an earlier export\r\n"));
        const QByteArray name = QFile::encodeName(path);
        if (Root) {
            ASSERT_EQ(chown(name.constData(), 1234, 4321), 0);
        }
        ASSERT_EQ(chmod(name.constData(), c.Before), 0);
        QString error;
        // Only root may replace a file it cannot write to; another user's write fails as it should.
        if (!Root && !(c.Before & S_IWUSR))
            continue;
        ASSERT_TRUE(WriteOutputFile(path, Bytes, error)) << error.toStdString();
        EXPECT_EQ(ReadAll(path), Bytes);
        struct stat st {};
        ASSERT_EQ(stat(name.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.After);
        if (Root) {
            EXPECT_EQ(st.st_uid, 1234u);
            EXPECT_EQ(st.st_gid, 4321u);
        }
    }
}

TEST_F(OutputFile, ALinkThatLeadsRoundInALoopIsRefused) {
    ASSERT_TRUE(QFile::link(Path("b.csv"), Path("a.csv")));
    ASSERT_TRUE(QFile::link(Path("a.csv"), Path("b.csv")));
    QString error;
    EXPECT_FALSE(WriteOutputFile(Path("a.csv"), Bytes, error));
    EXPECT_NE(error.toStdString().find("loop"), std::string::npos) << error.toStdString();
    EXPECT_EQ(KindOf(Path("a.csv")), 'l');
    EXPECT_EQ(KindOf(Path("b.csv")), 'l');
}

// --- Every failure leaves the old bytes --------------------------------------------------------------------------

namespace {

// What a writer in a child process did: its exit (or the signal that ended it) and the text it gave.
struct TChildWrite {
    bool Killed = false;
    bool Written = false;
    QString Text; // the note after a success, the error after a failure
};

// The write runs in a child process, as another user where the test is root (root may make files in any folder),
// with its cache folder given; killAt ends it with SIGKILL at that step of a write in place.
TChildWrite WriteInChild(const QString& path, const QByteArray& bytes, std::optional<TInPlaceStep> killAt) {
    int channel[2];
    if (pipe(channel) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        if (geteuid() == 0 && setuid(65534) != 0)
            _exit(3);
        SetInPlaceStepHook([killAt](TInPlaceStep step) {
            if (killAt && step == *killAt)
                raise(SIGKILL);
        });
        QString error;
        QString note;
        const bool written = WriteOutputFile(path, bytes, error, &note);
        const QByteArray text = (written ? note : error).toUtf8();
        if (write(channel[1], text.constData(), static_cast<size_t>(text.size())) != text.size())
            _exit(4);
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    QByteArray text;
    char block[4096];
    for (ssize_t n; (n = read(channel[0], block, sizeof block)) > 0;)
        text.append(block, n);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    TChildWrite outcome;
    outcome.Killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    outcome.Written = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    outcome.Text = QString::fromUtf8(text);
    return outcome;
}

// Fills every inode the disk has left with empty files.
void FillInodes(const QString& folder) {
    for (int i = 0; i < 100000; ++i) {
        QFile file(QDir(folder).filePath(QStringLiteral("inode%1").arg(i)));
        if (!file.open(QIODevice::WriteOnly))
            return;
    }
}

} // namespace

// Each row writes over an old file and looks at what is left: the new bytes after success, the old bytes byte for
// byte after a failure (with the system's reason), and after a writer killed mid-way in place, the old bytes in the
// target or in the copy the note names. The small disk is a tmpfs the test mounts (root only; those rows skip
// elsewhere). A folder that takes no new file is written in place; a full disk never is.
TEST_F(OutputFile, EveryFailureLeavesTheOldBytesOrTheCopyTheNoteNames) {
    enum class TDisk { Roomy, FullBlocks, FullBlocksAndInodes };
    enum class TResult { New, OldWithReason, Recoverable };
    struct TCase {
        const char* Name;
        TDisk Disk;
        bool FolderTakesNoNewFile;
        qsizetype NewSize;
        std::optional<TInPlaceStep> KillAt;
        TResult Result;
        const char* Reason;
    };
    const TCase cases[] = {
        {"blocks full, 100 B", TDisk::FullBlocks, false, 100, {}, TResult::OldWithReason, "No space left on device"},
        {"blocks full, 15 KB", TDisk::FullBlocks, false, 15000, {}, TResult::OldWithReason, "No space left on device"},
        {"blocks full, 100 KB",
         TDisk::FullBlocks,
         false,
         100000,
         {},
         TResult::OldWithReason,
         "No space left on device"},
        {"blocks and inodes full",
         TDisk::FullBlocksAndInodes,
         false,
         100,
         {},
         TResult::OldWithReason,
         "No space left on device"},
        {"room enough", TDisk::Roomy, false, 15000, {}, TResult::New, ""},
        {"no new file: in place", TDisk::Roomy, true, 15000, {}, TResult::New, ""},
        {"no new file: shorter in place", TDisk::Roomy, true, 100, {}, TResult::New, ""},
        {"no new file, blocks full",
         TDisk::FullBlocks,
         true,
         100000,
         {},
         TResult::OldWithReason,
         "No space left on device"},
        {"no new file, killed before writing", TDisk::Roomy, true, 15000, TInPlaceStep::Copied, TResult::Recoverable,
         ""},
        {"no new file, killed while writing", TDisk::Roomy, true, 15000, TInPlaceStep::FirstBlockWritten,
         TResult::Recoverable, ""},
    };
    QByteArray old;
    for (int teeth = 10; old.size() < 4000; ++teeth)
        old += QByteArray::number(teeth % 200 + 10) + "|1|1\r\n";
    ASSERT_EQ(chmod(QFile::encodeName(FDir.path()).constData(), 0755), 0);
    const QString cache = Path("cache");
    ASSERT_TRUE(QDir().mkpath(cache));
    ASSERT_EQ(chmod(QFile::encodeName(cache).constData(), 0777), 0);
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
    int row = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString disk = Path("disk") + QString::number(row++);
        std::unique_ptr<TSmallDisk> small;
        if (c.Disk != TDisk::Roomy) {
            small = std::make_unique<TSmallDisk>(
                disk, c.Disk == TDisk::FullBlocks ? QStringLiteral("64k") : QStringLiteral("64k,nr_inodes=16"));
            if (!small->Mounted()) {
                std::cout << "[  SKIPPED ] " << c.Name << ": mounting a small tmpfs needs root\n";
                continue;
            }
        } else {
            ASSERT_TRUE(QDir().mkpath(disk));
        }
        const QString folder = QDir(disk).filePath(QStringLiteral("folder"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(QStringLiteral("gears.txt"));
        ASSERT_TRUE(WriteAll(path, old));
        ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0666), 0);
        ASSERT_EQ(chmod(QFile::encodeName(disk).constData(), 0755), 0);
        ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), c.FolderTakesNoNewFile ? 0555 : 0777), 0);
        if (small)
            small->Fill();
        if (c.Disk == TDisk::FullBlocksAndInodes)
            FillInodes(disk);
        const QByteArray bytes(c.NewSize, 'n');
        const TChildWrite outcome = WriteInChild(path, bytes, c.KillAt);
        chmod(QFile::encodeName(folder).constData(), 0755);
        const QString copy = InPlaceCopyPath(path);
        switch (c.Result) {
        case TResult::New:
            EXPECT_TRUE(outcome.Written) << outcome.Text.toStdString();
            EXPECT_EQ(ReadAll(path), bytes);
            if (c.FolderTakesNoNewFile) {
                EXPECT_TRUE(outcome.Text.contains(QStringLiteral("not atomic"))) << outcome.Text.toStdString();
                EXPECT_TRUE(outcome.Text.contains(copy)) << outcome.Text.toStdString();
                EXPECT_EQ(ReadAll(copy), old);
            }
            break;
        case TResult::OldWithReason:
            EXPECT_FALSE(outcome.Written);
            EXPECT_FALSE(outcome.Killed);
            EXPECT_TRUE(outcome.Text.startsWith(QStringLiteral("Cannot write \"") + path + QStringLiteral("\": ")))
                << outcome.Text.toStdString();
            EXPECT_TRUE(outcome.Text.contains(QLatin1String(c.Reason))) << outcome.Text.toStdString();
            EXPECT_EQ(ReadAll(path), old);
            break;
        case TResult::Recoverable:
            EXPECT_TRUE(outcome.Killed);
            EXPECT_TRUE(ReadAll(path) == old || ReadAll(copy) == old) << "the old bytes are lost";
            break;
        }
        const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(left, QStringList{QStringLiteral("gears.txt")}) << "no temporary file is left";
        QFile::remove(copy);
    }
    qputenv("XDG_CACHE_HOME", oldCache);
}

// --output names a device, a FIFO, or "-" for standard output: the CSV goes there and nothing is replaced.
TEST_F(CliTest, OutputIntoDevicesFifosAndStandardOutput) {
    const QStringList search = {QStringLiteral("search"), QStringLiteral("--gears"), Fixture("gears_small.txt"),
                                QStringLiteral("--set"),  QStringLiteral("all"),     QStringLiteral("--unit"),
                                QStringLiteral("tpi"),    QStringLiteral("--low"),   QStringLiteral("8"),
                                QStringLiteral("--high"), QStringLiteral("8")};
    const TCliOutcome plain = Run(search);
    ASSERT_EQ(plain.Code, 0) << plain.Err;
    ASSERT_NE(plain.Out.find("No.,TPI"), std::string::npos);

    const TCliOutcome dash = Run(search + QStringList{QStringLiteral("--output"), QStringLiteral("-")});
    EXPECT_EQ(dash.Code, 0) << dash.Err;
    EXPECT_EQ(dash.Out, plain.Out);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("-")));

    const QString null = DeviceNode(TempFile(""), "null", 3);
    const QString full = DeviceNode(TempFile(""), "full", 7);
    const QString fifo = TempFile("fifo");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct TCase {
        QString Path;
        char Kind;
        int Code;
    };
    for (const TCase& c : {TCase{null, 'c', 0}, TCase{full, 'c', 1}, TCase{fifo, 'p', 0}}) {
        SCOPED_TRACE(c.Path.toStdString());
        std::unique_ptr<TFifoReader> reader;
        if (c.Kind == 'p')
            reader = std::make_unique<TFifoReader>(c.Path);
        const TCliOutcome outcome = Run(search + QStringList{QStringLiteral("--output"), c.Path});
        EXPECT_EQ(outcome.Code, c.Code) << outcome.Err;
        EXPECT_EQ(outcome.Out, "");
        if (reader) {
            EXPECT_EQ(reader->Read().toStdString(), plain.Out);
        }
        if (c.Code != 0) {
            EXPECT_NE(outcome.LastErrLine().find(c.Path.toStdString()), std::string::npos) << outcome.Err;
        }
        EXPECT_EQ(KindOf(c.Path), c.Kind);
    }
}

// --output onto a full disk: the old file stays byte for byte, the command fails with the reason and says no "Done:".
TEST_F(CliTest, OutputOntoAFullDiskKeepsTheOldFileAndFails) {
    const QString folder = TempFile("small-disk");
    TSmallDisk disk(folder, QStringLiteral("64k"));
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    const QString path = QDir(folder).filePath(QStringLiteral("old.csv"));
    const QByteArray old(4000, 'o');
    ASSERT_TRUE(WriteAll(path, old));
    disk.Fill();
    const TCliOutcome outcome =
        Run({QStringLiteral("search"), QStringLiteral("--gears"), Fixture("gears_small.txt"), QStringLiteral("--set"),
             QStringLiteral("all"), QStringLiteral("--unit"), QStringLiteral("tpi"), QStringLiteral("--low"),
             QStringLiteral("8"), QStringLiteral("--high"), QStringLiteral("8"), QStringLiteral("--output"), path});
    EXPECT_EQ(outcome.Code, 1) << outcome.Err;
    EXPECT_NE(outcome.LastErrLine().find("No space left on device"), std::string::npos) << outcome.Err;
    EXPECT_EQ(outcome.Err.find("Done:"), std::string::npos) << outcome.Err;
    EXPECT_EQ(ReadAll(path), old);
}

// --- A failed write is never reported as success -----------------------------------------------------------------

namespace {

// Standard output that takes nothing, as a full disk or /dev/full does.
class TRefusingBuffer : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

} // namespace

TEST_F(CliTest, EveryCommandFailsWhenStandardOutputRefusesItsText) {
    const QString gears = Fixture("gears_small.txt");
    const QString machine = ResourcePath(QStringLiteral("machines/corvane_kr9.ldf"));
    const std::vector<QStringList> commands = {
        {"search", "--gears", gears, "--set", "all", "--unit", "tpi", "--low", "8", "--high", "8"},
        {"search", "--gears", gears, "--set", "all", "--unit", "tpi", "--low", "8", "--high", "8", "--output", "-"},
        {"wizard", "--gears", gears, "--set", "all", "--unit", "tpi", "--answer", "8"},
        {"chart", "--gears", gears, "--set", "all", "--inch", "8", "--metric", "1.5", "--no-buy"},
        {"check", "--setup", "1", "--train", "25,70,30,0,0,20"},
        {"gears", "--gears", gears},
        {"machine", "--machine", machine},
        {"machines"},
        {"settings"},
        {"--help"},
        {"--version"},
        {"search", "--help"},
    };
    for (const QStringList& args : commands) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        TRefusingBuffer refusing;
        std::ostream out(&refusing);
        std::ostringstream err(std::ios::out | std::ios::binary);
        EXPECT_EQ(RunCli(args, out, err), 1);
        TCliOutcome outcome;
        outcome.Err = err.str();
        EXPECT_NE(outcome.LastErrLine().find(": Cannot write standard output: "), std::string::npos) << outcome.Err;
        EXPECT_EQ(outcome.Err.find("Done:"), std::string::npos) << outcome.Err;
        EXPECT_EQ(outcome.Err.find("Finished"), std::string::npos) << outcome.Err;
    }
}

// The program itself, its standard output on /dev/full or a full disk: exit 1, no "Done:".
TEST_F(CliTest, TheProgramOnAFullStandardOutputExitsWithOne) {
    const QString folder = TempFile("small-disk");
    TSmallDisk disk(folder, QStringLiteral("64k"));
    struct TCase {
        const char* Name;
        QString Stdout;
        QStringList Args;
    };
    const QStringList search = {
        QStringLiteral("search"), QStringLiteral("--gears"), ResourcePath(QStringLiteral("gears.txt")),
        QStringLiteral("--set"),  QStringLiteral("all"),     QStringLiteral("--unit"),
        QStringLiteral("mm"),     QStringLiteral("--low"),   QStringLiteral("0"),
        QStringLiteral("--high"), QStringLiteral("250")};
    std::vector<TCase> cases = {{"search to /dev/full", QStringLiteral("/dev/full"), search},
                                {"gears to /dev/full",
                                 QStringLiteral("/dev/full"),
                                 {QStringLiteral("gears"), QStringLiteral("--gears"), Fixture("gears_small.txt")}}};
    if (disk.Mounted())
        cases.push_back({"search onto a full disk", QDir(folder).filePath(QStringLiteral("out.csv")), search});
    else
        std::cout << "[  SKIPPED ] the full disk: mounting a small tmpfs needs root\n";
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), TempFile("config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), TempFile("data"));
        cli.setProcessEnvironment(env);
        cli.setStandardOutputFile(c.Stdout);
        cli.start(QStringLiteral(KR9_BIN_DIR "/kr9gear-cli"), c.Args);
        ASSERT_TRUE(cli.waitForFinished(120000));
        const std::string err = cli.readAllStandardError().toStdString();
        EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(cli.exitCode(), 1) << err;
        EXPECT_NE(err.find("Cannot write standard output: No space left on device"), std::string::npos) << err;
        EXPECT_EQ(err.find("Done:"), std::string::npos) << err;
    }
}
