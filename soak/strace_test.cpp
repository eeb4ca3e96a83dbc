// What the programs do to the files and the network, seen from outside with strace: they open
// no file for writing outside /dev, /proc and Qt's runtime directory, change no file, and
// open no socket but a local one to the X server, the session bus or the C library's name
// service cache.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace lessons::soak {
namespace {

// One program to run under strace. The name labels failures and, with its spaces turned into
// underscores, names the log file, so it must hold no slash.
struct Traced {
    const char* name;
    QString program;
    QStringList arguments;
    /// Extra environment of the run.
    QStringList environment;
};

// The lessons at their start, and a soak program that plays a sequence in the real window of
// each lesson (clicks, runs, keys, copying, resizes) up to its quit.
std::vector<Traced> tracedRuns() {
    const QString bin = QStringLiteral(LESSONS_BIN_DIR "/");
    const QString tests = QStringLiteral(LESSONS_TESTS_DIR "/");
    // Selects the test that reads LESSONS_SOAK_QUIT_SEED and plays one sequence up to its quit, so
    // these runs need no signal from outside when they finish in time.
    const QStringList child{QStringLiteral("--gtest_filter=*QuitChild*")};
    return {
        {"overlap_slide", bin + "overlap_slide", {}, {}},
        {"overlap_gap", bin + "overlap_gap", {}, {}},
        {"travel_graph", bin + "travel_graph", {}, {}},
        {"graph_equation", bin + "graph_equation", {}, {}},
        {"a sequence in overlap_slide",
         tests + "soak_overlap_slide_test",
         child,
         {"LESSONS_SOAK_QUIT_SEED=1903"}},
        {"a sequence in travel_graph",
         tests + "soak_travel_graph_test",
         child,
         {"LESSONS_SOAK_QUIT_SEED=3902"}},
        {"a sequence in graph_equation",
         tests + "soak_graph_equation_test",
         child,
         {"LESSONS_SOAK_QUIT_SEED=4902"}},
    };
}

// How long a lesson runs before it is ended from outside; the sequences end themselves.
constexpr int runMilliseconds = 2500;

// True for a folder itself and for what lies below it. The added slash keeps a longer name apart:
// /tmp/runtime-rootless/q is not inside /tmp/runtime-root.
bool inside(const QString& path, const QStringList& folders) {
    // Works on the text of the path alone: /dev/../etc/x becomes /etc/x and so is not inside /dev,
    // while symbolic links are not followed.
    const QString clean = QDir::cleanPath(path);
    for (const QString& folder : folders)
        if (clean == folder || clean.startsWith(folder + u'/')) return true;
    return false;
}

/// The faults in an strace log of file and network calls.
QStringList faultsIn(const QString& log, const QStringList& writable) {
    // Group 1 is the call, group 2 the path and group 3 the run of flag names, which stops at the
    // first character that is no capital, underscore or bar, such as the comma before a mode.
    static const QRegularExpression open(QString::fromLatin1(
        R"re(\b(open|openat|openat2|creat)\((?:AT_FDCWD, )?"([^"]*)", ([A-Z_|]+))re"));
    // Calls that change the file tree or a file's attributes without opening it; group 2 is the
    // first quoted path.
    static const QRegularExpression change(QString::fromLatin1(
        R"re(\b(mkdir|mkdirat|unlink|unlinkat|rmdir|rename|renameat2?|link|linkat|symlink|)re"
        R"re(symlinkat|chmod|fchmodat|chown|lchown|fchownat|truncate|utimensat|mknod|mknodat))re"
        R"re(\((?:AT_FDCWD, |\d+, )?"([^"]*)")re"));
    static const QRegularExpression socket(QString::fromLatin1(R"re(\bsocket\((AF_[A-Z0-9]+))re"));
    // The path part is optional so that an internet address matches too, leaving group 3 empty.
    // The @ that strace prints before an abstract socket name is skipped, so /tmp/.X11-unix/X1
    // reads the same in both forms.
    static const QRegularExpression address(QString::fromLatin1(
        R"re(\b(connect|sendto|sendmsg|bind)\(.*sa_family=(AF_[A-Z0-9]+)(?:, sun_path=@?"([^"]*)")?)re"));
    // Folders, not sockets: inside accepts whatever lies below them, such as /run/user/0/bus.
    const QStringList localPeers{QStringLiteral("/tmp/.X11-unix"), QStringLiteral("/run/user"),
                                 QStringLiteral("/var/run/dbus"),  QStringLiteral("/run/dbus"),
                                 QStringLiteral("/var/run/nscd"),  QStringLiteral("/run/nscd")};
    QStringList faults;
    // Each line is tried against the patterns in turn and reported at most once. The result of the
    // call is not read, so a failed attempt to write counts as well.
    for (const QString& line : log.split(u'\n')) {
        if (const auto m = open.match(line); m.hasMatch()) {
            const QString flags = m.captured(3);
            // O_CREAT and O_TRUNC count by themselves, because they can make or empty a file even
            // where the access mode is read-only.
            const bool writes = flags.contains(QStringLiteral("O_WRONLY")) ||
                                flags.contains(QStringLiteral("O_RDWR")) ||
                                flags.contains(QStringLiteral("O_CREAT")) ||
                                flags.contains(QStringLiteral("O_TRUNC")) ||
                                m.captured(1) == QStringLiteral("creat");
            if (writes && !inside(m.captured(2), writable)) faults << line;
        } else if (const auto c = change.match(line); c.hasMatch()) {
            if (!inside(c.captured(2), writable)) faults << line;
        } else if (const auto s = socket.match(line); s.hasMatch()) {
            // A local socket passes here; whom it talks to is judged at the line with its address.
            if (s.captured(1) != QStringLiteral("AF_UNIX")) faults << line;
        } else if (const auto a = address.match(line); a.hasMatch()) {
            // A local address without a path leaves group 3 empty, which lies inside none of these
            // folders, and is a fault.
            if (a.captured(2) != QStringLiteral("AF_UNIX") || !inside(a.captured(3), localPeers))
                faults << line;
        }
    }
    return faults;
}

// The reading of the log, on lines as strace writes them.
TEST(Strace, TheLogShowsWritesAndSocketsOutsideTheAllowed) {
    const QStringList writable{QStringLiteral("/dev"), QStringLiteral("/proc"),
                               QStringLiteral("/tmp/runtime-root")};
    const struct {
        const char* line;
        bool fault;
    } rows[] = {
        {R"(7 openat(AT_FDCWD, "/usr/share/fonts/a.ttf", O_RDONLY|O_CLOEXEC) = 3)", false},
        {R"(7 openat(AT_FDCWD, "/home/u/.cache/x", O_WRONLY|O_CREAT|O_TRUNC, 0666) = 3)", true},
        {R"(7 openat(AT_FDCWD, "/tmp/x.png", O_RDWR|O_CLOEXEC) = -1 ENOENT (No such file))", true},
        {R"(7 openat(AT_FDCWD, "/dev/null", O_WRONLY) = 3)", false},
        {R"(7 open("/tmp/runtime-root/q", O_RDWR|O_CREAT, 0600) = 3)", false},
        {R"(7 open("/tmp/runtime-rootless/q", O_RDWR|O_CREAT, 0600) = 3)", true},
        {R"(7 mkdir("/tmp/runtime-root", 0700) = -1 EEXIST (File exists))", false},
        {R"(7 mkdir("/root/.config/lessons", 0700) = 0)", true},
        {R"(7 unlinkat(AT_FDCWD, "/tmp/old", 0) = 0)", true},
        {R"(7 socket(AF_UNIX, SOCK_STREAM|SOCK_CLOEXEC, 0) = 3)", false},
        {R"(7 socket(AF_INET6, SOCK_DGRAM|SOCK_CLOEXEC, IPPROTO_IP) = 3)", true},
        {R"(7 connect(3, {sa_family=AF_UNIX, sun_path=@"/tmp/.X11-unix/X1"}, 20) = 0)", false},
        {R"(7 connect(3, {sa_family=AF_UNIX, sun_path="/run/user/0/bus"}, 110) = 0)", false},
        {R"(7 connect(3, {sa_family=AF_UNIX, sun_path="/var/run/cups/cups.sock"}, 110) = 0)", true},
        {R"(7 connect(3, {sa_family=AF_INET, sin_port=htons(80), sin_addr=inet_addr("1.2.3.4")}, 16) = 0)",
         true},
    };
    for (const auto& row : rows)
        EXPECT_EQ(!faultsIn(QString::fromLatin1(row.line), writable).isEmpty(), row.fault)
            << row.line;
}

TEST(Strace, NoProgramWritesAFileOrOpensASocketOfItsOwn) {
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
        GTEST_SKIP() << "strace is not installed (Debian package strace): what the programs open "
                        "is not checked";
    QTemporaryDir logs;
    ASSERT_TRUE(logs.isValid());
    const QStringList writable{
        QStringLiteral("/dev"), QStringLiteral("/proc"),
        QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))};
    for (const Traced& run : tracedRuns()) {
        SCOPED_TRACE(run.name);
        const QString log = logs.filePath(QString::fromLatin1(run.name).replace(u' ', u'_'));
        QProcess strace;
        QStringList environment = QProcess::systemEnvironment();
        // Later entries win over earlier ones of the same name, so these replace values from the
        // system environment.
        environment << QStringLiteral("QT_QPA_PLATFORM=offscreen") << run.environment;
        strace.setEnvironment(environment);
        strace.setProcessChannelMode(QProcess::MergedChannels);
        strace.start(QStringLiteral("strace"),
                     QStringList{QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-e"),
                                 QStringLiteral("trace=%file,%network"), QStringLiteral("-o"), log,
                                 run.program} +
                         run.arguments);
        ASSERT_TRUE(strace.waitForStarted());
        if (!strace.waitForFinished(runMilliseconds)) {
            // The lesson waits for its user: it is ended from outside, as a logout would.
            QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(strace.processId()));
            // strace's direct child is the traced program; for a process id of 812 the file is
            // /proc/812/task/812/children. The signal goes there and not to strace, which ends
            // after its program and so completes the log.
            if (children.open(QIODevice::ReadOnly)) {
                // A trailing space yields an empty piece that converts to 0, and kill with 0 would
                // signal the test's own process group, hence the check above 0.
                for (const QByteArray& pid : children.readAll().split(' '))
                    if (pid.toInt() > 0) ::kill(pid.toInt(), SIGTERM);
            }
            if (!strace.waitForFinished(10000)) strace.kill();
            // Collects strace after a kill; returns at once if it has already ended.
            strace.waitForFinished();
        }
        QFile traced(log);
        ASSERT_TRUE(traced.open(QIODevice::ReadOnly)) << "strace wrote no log";
        const QString calls = QString::fromUtf8(traced.readAll());
        // An empty log would show no faults, so this makes sure that a program was traced at all.
        EXPECT_TRUE(calls.contains(QStringLiteral("execve("))) << "strace did not run the program";
        const QStringList faults = faultsIn(calls, writable);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    }
}

} // namespace
} // namespace lessons::soak
