// What a download leaves behind and what it trusts: no password beside the
// file or in the Referer, no file put together from two versions of a file
// replaced on the server, and a single-stream retry that obeys Pause, the
// speed limit and the checksum like every other run.

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "applicationinfo.h"
#include "aptvodownloadtaskthread.h"
#include "aptvomanager.h"
#include "aptvoresumestate.h"
#include "enginetestkit.h"
#include "failurereason.h"
#include "settingsstore.h"
#include "testsupport.h"

using namespace EngineTestKit;

namespace {
constexpr qint64 MiB = 1024 * 1024;

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One version of a file as a server names it.
struct Version
{
    QByteArray content;
    QByteArray etag;
    QByteArray lastModified;
};

// Serves a version with byte ranges, honouring "If-Range": a validator of
// another version gets the whole current file.
void serveVersion(const ScriptedRequest &req, ScriptedResponder *resp, const Version &v)
{
    const QByteArray ifRange = req.header("If-Range");
    const qint64 from = req.rangeStart();
    const qint64 size = v.content.size();
    const QList<QByteArray> validators{"ETag: " + v.etag, "Last-Modified: " + v.lastModified,
                                       "Accept-Ranges: bytes", "Connection: close"};
    if (from >= 0 && from < size && (ifRange.isEmpty() || ifRange == v.etag || ifRange == v.lastModified)) {
        resp->head(206, QList<QByteArray>{"Content-Range: bytes " + QByteArray::number(from) + '-'
                                              + QByteArray::number(size - 1) + '/' + QByteArray::number(size),
                                          "Content-Length: " + QByteArray::number(size - from)}
                            + validators);
        resp->send(v.content.mid(int(from)));
    } else {
        resp->head(200, QList<QByteArray>{"Content-Length: " + QByteArray::number(size)} + validators);
        resp->send(v.content);
    }
}
} // namespace

class TstTransferIntegrity : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void credentialsStayInTheStore();
    void replacedFileStartsAgain_data();
    void replacedFileStartsAgain();
    void fallbackObeysPauseLimitAndChecksum_data();
    void fallbackObeysPauseLimitAndChecksum();

private:
    ApTvoDownloadTaskThread *add(const QString &url, const QString &name, bool start = true);

    QTemporaryDir m_out;
    ApplicationInfo m_info;
    std::unique_ptr<ApTvoManager> m_manager;
    int m_tasks = 0;
};

void TstTransferIntegrity::init()
{
    {
        SettingsStore s;
        s->clear();
    }
    m_manager.reset(new ApTvoManager(nullptr, &m_info));
    m_manager->readSettings();
}

void TstTransferIntegrity::cleanup()
{
    m_manager.reset();
}

ApTvoDownloadTaskThread *TstTransferIntegrity::add(const QString &url, const QString &name, bool start)
{
    EngineTaskInput input;
    input.id = ++m_tasks;
    input.url = url;
    input.savePath = m_out.filePath(name);
    input.state = start ? 0 : 4;
    return m_manager->addTask(input, start);
}

// A password in the link reaches the server as credentials, and nowhere
// else: not in the Referer sent by default, not in the resume record.
void TstTransferIntegrity::credentialsStayInTheStore()
{
    const Version v{randomBytes(8 * MiB, 31), "\"cred-1\"", "Tue, 01 Dec 2026 10:00:00 GMT"};
    ScriptedHttpServer server;
    QVERIFY(server.listen());
    server.setHandler([&v](const ScriptedRequest &r, ScriptedResponder *resp) {
        serveVersion(r, resp, v);
        resp->setPacing(64 * 1024, 50);
    });
    const QString url = QStringLiteral("http://user:secret@127.0.0.1:%1/cred.bin").arg(server.port());
    ApTvoDownloadTaskThread *t = add(url, QStringLiteral("cred.bin"));
    const QString record = ApTvoResumeState::pathFor(t->task().savePath);
    QTRY_VERIFY_WITH_TIMEOUT(t->task().completed.load() > MiB && QFile::exists(record), 30000);
    t->stopTask();

    const QByteArray saved = fileBytes(record);
    QVERIFY(!saved.isEmpty());
    QVERIFY2(!saved.contains("secret") && !saved.contains("user@"), saved.constData());
    QCOMPARE(QFileInfo(record).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    QVERIFY(!server.requests().isEmpty());
    for (const ScriptedRequest &r : server.requests()) {
        QVERIFY2(!r.header("Referer").contains("secret"), r.header("Referer").constData());
        QCOMPARE(r.header("Authorization").left(6), QByteArray("Basic "));
    }

    // The record still serves the next run of the same link.
    ApTvoResumeState state;
    QVERIFY(state.load(t->task().savePath));
    const int before = server.requests().size();
    t->startTask();
    QTRY_VERIFY_WITH_TIMEOUT(taskDone(t), 60000);
    QVERIFY(fileBytes(t->task().savePath) == v.content);
    QVERIFY(server.requests().at(before).rangeStart() > 0);
    t->stopTask();
}

void TstTransferIntegrity::replacedFileStartsAgain_data()
{
    QTest::addColumn<int>("replacements");
    QTest::newRow("replaced once: the new file, whole") << 1;
    QTest::newRow("replaced again and again: failed with a reason") << 20;
}

// The file is replaced on the server while five connections fetch it: same
// length, new validators. Every ranged request names the version it
// continues, so no byte of another version gets into the file.
void TstTransferIntegrity::replacedFileStartsAgain()
{
    QFETCH(int, replacements);
    auto version = [](int i) {
        return Version{randomBytes(32 * MiB, 500 + quint32(i)), "\"v" + QByteArray::number(i) + '"',
                       "Tue, 01 Dec 2026 10:00:" + QByteArray::number(10 + i) + " GMT"};
    };
    int replaced = 0;
    Version current = version(0);
    ScriptedHttpServer server;
    QVERIFY(server.listen());
    // The first replacement comes while the first ranges run; later
    // connections take over parts of ranges after it.
    QTimer replace;
    replace.setInterval(1000);
    QObject::connect(&replace, &QTimer::timeout, [&] {
        if (replaced < replacements)
            current = version(++replaced);
    });
    server.setHandler([&](const ScriptedRequest &r, ScriptedResponder *resp) {
        if (!replace.isActive())
            replace.start();
        serveVersion(r, resp, current);
        resp->setPacing(64 * 1024, 40);
    });
    ApTvoDownloadTaskThread *t = add(server.url(QStringLiteral("/latest.bin")),
                                     QStringLiteral("latest-%1.bin").arg(replacements));
    if (replacements == 1) {
        QTRY_VERIFY_WITH_TIMEOUT(taskDone(t), 120000);
        QCOMPARE(replaced, 1);
        QVERIFY2(fileBytes(t->task().savePath) == current.content, "the file mixes two versions");
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(t->task().failedConnections.load() >= t->task().urlCount || taskDone(t), 120000);
        QVERIFY2(!taskDone(t), "a file that kept changing was taken as complete");
        QCOMPARE(t->task().failureReason(), FailureReason::remoteFileChanging());
        QVERIFY(t->task().noRetry.load());
    }
    int ranged = 0;
    for (const ScriptedRequest &r : server.requests()) {
        if (r.rangeStart() < 0)
            continue;
        ++ranged;
        QVERIFY2(!r.header("If-Range").isEmpty(), r.lines.join('\n').constData());
    }
    QVERIFY(ranged >= 4);
    t->stopTask();
}

void TstTransferIntegrity::fallbackObeysPauseLimitAndChecksum_data()
{
    QTest::addColumn<bool>("pause");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QString>("checksum");
    QTest::newRow("paused midway") << true << qint64(0) << QString();
    QTest::newRow("task speed limit") << false << qint64(512 * 1024) << QString();
    QTest::newRow("paused midway, wrong checksum") << true << qint64(0) << QString(40, QLatin1Char('0'));
}

// The single-stream retry after a failure (the network access manager's
// download) is held by a pause and by the speed limit, and its file goes
// through the checksum check even when it was paused on the way.
void TstTransferIntegrity::fallbackObeysPauseLimitAndChecksum()
{
    QFETCH(bool, pause);
    QFETCH(qint64, limit);
    QFETCH(QString, checksum);
    const QByteArray content = randomBytes(6 * MiB, 61);
    ScriptedHttpServer server;
    QVERIFY(server.listen());
    server.setHandler([&content](const ScriptedRequest &r, ScriptedResponder *resp) {
        ScriptedHttpServer::serveContent(r, resp, content);
        resp->setPacing(64 * 1024, 20);
    });
    ApTvoDownloadTaskThread *t = add(server.url(QStringLiteral("/retry.bin")),
                                     QStringLiteral("retry-%1.bin").arg(QTest::currentDataTag()[0] == 'p' ? checksum.size() : 1),
                                     false);
    t->task().speedLimit.store(limit);
    t->task().expectedChecksum = checksum;
    t->setFailedConnections(-1);
    t->startTask();
    if (pause) {
        QTRY_VERIFY_WITH_TIMEOUT(t->task().completed.load() > 512 * 1024, 30000);
        QVERIFY(t->task().moveState(ApTvoTask::Downloading, ApTvoTask::Paused));
        QTest::qWait(300);
        const qint64 held = t->task().completed.load();
        QTest::qWait(1500);
        const qint64 grown = t->task().completed.load() - held;
        QVERIFY2(grown <= 256 * 1024, qPrintable(QString::number(grown)));
        QVERIFY(t->task().moveState(ApTvoTask::Paused, ApTvoTask::Downloading));
    } else {
        QTest::qWait(2000);
        const qint64 done = t->task().completed.load();
        QVERIFY2(done > 0 && done <= 2 * limit + 512 * 1024, qPrintable(QString::number(done)));
        t->task().speedLimit.store(0);
    }
    if (checksum.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(taskDone(t) && t->task().activeConnections.load() == 0, 60000);
        QVERIFY(fileBytes(t->task().savePath) == content);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(t->task().state.load(), int(ApTvoTask::Failed), 60000);
        QVERIFY(t->task().noRetry.load());
    }
    QCOMPARE(server.requests().size(), 1);
    t->stopTask();
}

ENGINE_TEST_MAIN(TstTransferIntegrity)
#include "tst_transferintegrity.moc"
