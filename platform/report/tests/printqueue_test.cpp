// Printing through a real CUPS queue of a scratch cupsd: a queue that rejects jobs is refused
// with its reason and gets no job; an accepting one gets the job.
#include "platform/report/printqueue.h"
#include "platform/report/report.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace tamra;

namespace {

// A cupsd of its own on a socket in a temporary folder; CUPS_SERVER points this process at it.
// The print system keeps the first server it talks to, so one serves the whole test program.
class ScratchCups {
public:
    // Starts the server in steps and returns at the first failure with the reason in error, which
    // the fixture turns into a skip. Nothing is thrown, so the object exists either way and its
    // destructor runs in both cases.
    ScratchCups() {
        const QString cupsd = QStringLiteral("/usr/sbin/cupsd");
        if (!QFileInfo(cupsd).isExecutable() || QStandardPaths::findExecutable("lpadmin").isEmpty()) {
            error = "cupsd or lpadmin is not installed (package cups)";
            return;
        }
        const QString d = dir.path();
        // QTemporaryDir creates its folder for the owner alone. Group and others get read and
        // enter rights here, which a process under another account needs to reach the socket and
        // the files below.
        QFile::setPermissions(d, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                     QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                     QFileDevice::ExeOther);
        for (const char* sub : {"spool", "tmp", "cache", "state", "log"})
            QDir(d).mkpath(QString::fromLatin1(sub));
        socket = d + "/cups.sock";
        write("cupsd.conf",
              QStringLiteral("Listen %1\nLogLevel warn\nDefaultAuthType None\nWebInterface No\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                             "</Policy>\n")
                  .arg(socket));
        // FileDevice Yes is what lets addQueue use a file: address as its device; cupsd refuses
        // such queues by default.
        write("cups-files.conf",
              QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\n"
                             "StateDir %1/state\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                             "PageLog %1/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                             "FileDevice Yes\nSandboxing Relaxed\n")
                  .arg(d));
        // With -f cupsd stays in the foreground, so this QProcess is the server itself and
        // terminate() in the destructor reaches it.
        server.start(cupsd, {"-f", "-c", d + "/cupsd.conf", "-s", d + "/cups-files.conf"});
        if (!server.waitForStarted(5000)) {
            error = "cupsd does not start";
            return;
        }
        // A started process is not yet a listening one. The socket file is polled for up to 100 *
        // 50 ms, five seconds, before the server counts as unreachable.
        for (int i = 0; i < 100 && !QFileInfo::exists(socket); ++i)
            QThread::msleep(50);
        if (!QFileInfo::exists(socket)) {
            error =
                "cupsd does not listen: " + QString::fromUtf8(server.readAllStandardError()).toStdString();
            return;
        }
        // Set last, once the socket exists: the command line tools started by run() inherit it,
        // and the print system in this process reads it at its first contact.
        qputenv("CUPS_SERVER", socket.toUtf8());
    }
    ~ScratchCups() {
        server.terminate();
        if (!server.waitForFinished(5000))
            server.kill();
        qunsetenv("CUPS_SERVER");
    }
    bool ok() const { return error.empty(); }
    // Gives the exit code, or -1 when the program does not start or takes longer than ten seconds;
    // out is left untouched in that case.
    int run(const QString& program, const QStringList& args, QString* out = nullptr) {
        QProcess p;
        p.start(program, args);
        if (!p.waitForFinished(10000))
            return -1;
        if (out)
            *out = QString::fromUtf8(p.readAllStandardOutput());
        return p.exitCode();
    }
    // A queue that sends what it prints nowhere.
    bool addQueue(const QString& name) {
        // The place of -E matters: after -p it enables the queue and makes it accept jobs, before
        // it the option asks for encryption.
        return run("lpadmin", {"-p", name, "-E", "-v", "file:///dev/null"}) == 0;
    }
    // Every job the queue was given, finished or not.
    QString jobs(const QString& queue) {
        QString out;
        // The -W option has to come before -o to take effect. Each line of the listing begins with
        // the queue name and a job number, which is why the tests compare with startsWith(Queue).
        run("lpstat", {"-W", "all", "-o", queue}, &out);
        return out.trimmed();
    }

    std::string error;

private:
    void write(const char* name, const QString& text) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        if (f.open(QIODevice::WriteOnly))
            f.write(text.toUtf8());
    }
    // Declared before server and so destroyed after it: the folder is removed only when the
    // process object is gone.
    QTemporaryDir dir;
    QString socket;
    QProcess server;
};

void oneLine(report::Report& r) {
    r.addBand(report::BandKind::Title, 20).text("t", {10, 5, 100, 8}, "ใบเสร็จรับเงิน");
}

// One server is shared by the whole suite, while messages and Queue are new for each test. The
// queue carries the running test's name, so its job list starts empty and an empty list really
// means that this test sent nothing.
class PrintQueue : public ::testing::Test {
protected:
    static void SetUpTestSuite() { cups = new ScratchCups; }
    static void TearDownTestSuite() {
        delete cups;
        cups = nullptr;
    }
    void SetUp() override {
        if (!cups->ok())
            GTEST_SKIP() << "no scratch CUPS server: " << cups->error;
        Queue = QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_TRUE(cups->addQueue(Queue));
    }
    test::ScriptedMessages messages;
    QString Queue;
    static ScratchCups* cups;
};

ScratchCups* PrintQueue::cups = nullptr;

} // namespace

TEST_F(PrintQueue, AcceptingQueueGetsTheJob) {
    EXPECT_TRUE(report::queueState(Queue).acceptsJobs);
    report::Report r;
    oneLine(r);
    EXPECT_TRUE(r.print(Queue)) << messages.last().toStdString();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(cups->jobs(Queue).startsWith(Queue)) << cups->jobs(Queue).toStdString();
}

TEST_F(PrintQueue, RejectingQueueIsRefusedWithItsReason) {
    ASSERT_EQ(cups->run("cupsreject", {"-r", "paper jam at the counter", Queue}), 0);
    const report::QueueState state = report::queueState(Queue);
    EXPECT_FALSE(state.acceptsJobs);
    EXPECT_EQ(state.reason, QStringLiteral("paper jam at the counter"));

    report::Report r;
    oneLine(r);
    EXPECT_FALSE(r.print(Queue));
    ASSERT_EQ(messages.shown.size(), 1u);
    // The user sees exactly the text built from the queue state, once, and the job list below
    // confirms that the refusal came before anything was sent.
    EXPECT_EQ(messages.last(), report::queueRefusesText(Queue, state));
    EXPECT_TRUE(messages.last().contains(Queue));
    EXPECT_TRUE(messages.last().contains("paper jam at the counter"));
    EXPECT_TRUE(cups->jobs(Queue).isEmpty()) << cups->jobs(Queue).toStdString();

    // Accepting again, the same layout prints.
    ASSERT_EQ(cups->run("cupsaccept", {Queue}), 0);
    messages.clear();
    EXPECT_TRUE(r.print(Queue));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PrintQueue, ThePreviewsPrintButtonAsksTheQueueToo) {
    report::Report r;
    oneLine(r);
    QPrinter printer(QPrinterInfo::printerInfo(Queue), QPrinter::HighResolution);
    r.setupPrinter(printer);
    // Only native output goes through the queue. With PDF output the rest of the test would say
    // nothing about accepting or rejecting.
    ASSERT_EQ(printer.outputFormat(), QPrinter::NativeFormat);

    ASSERT_EQ(cups->run("cupsreject", {"-r", "out of paper", Queue}), 0);
    EXPECT_FALSE(r.printTo(printer));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.last().contains("out of paper"));
    EXPECT_TRUE(cups->jobs(Queue).isEmpty()) << cups->jobs(Queue).toStdString();

    ASSERT_EQ(cups->run("cupsaccept", {Queue}), 0);
    messages.clear();
    // A second printer object goes through setupPrinter again, while the report keeps the pages it
    // laid out for the refused attempt.
    QPrinter again(QPrinterInfo::printerInfo(Queue), QPrinter::HighResolution);
    r.setupPrinter(again);
    EXPECT_TRUE(r.printTo(again));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(cups->jobs(Queue).startsWith(Queue)) << cups->jobs(Queue).toStdString();
}
