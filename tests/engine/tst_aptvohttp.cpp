#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

#include "applicationinfo.h"
#include "aptvodownloadtaskthread.h"
#include "aptvomanager.h"
#include "enginetestkit.h"
#include "settingsstore.h"
#include "testsupport.h"

using namespace EngineTestKit;

namespace {
constexpr qint64 MiB = 1024 * 1024;
}

// The HTTP connection against a scripted loopback server that gives the
// answers a well-behaved server would not.
class TstApTvoHttp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void requestHeadersInOrder_data();
    void requestHeadersInOrder();
    void credentialsFromUserInfo();
    void redirectKeepsRange_data();
    void redirectKeepsRange();
    void endlessRedirectsFail();
    void notFoundFailsWithoutWriting();
    void streamsWithoutLength();
    void pastRangeWritesExactlySegment();
    void rangedRequestAnsweredWrongly_data();
    void rangedRequestAnsweredWrongly();
    void emptyFileEndsItsRange();
    void droppedRangeIsTakenOver();
    void retriedFirstResponseAddsNothing();
    void fallbackUsesSingleStream();
    void slowFirstByteCountsAsActive();
    void fullDiskFailsConnection();
    void untrustedCertificateFails();
    void givenAuthorityVerifiesSplitHttps_data();
    void givenAuthorityVerifiesSplitHttps();

private:
    ApTvoDownloadTaskThread *add(const QString &path, const QString &name, bool start = true,
                                 const QString &referer = {}, const QStringList &mirrors = {});

    QTemporaryDir m_out;
    ApplicationInfo m_info;
    std::unique_ptr<ApTvoManager> m_manager;
    std::unique_ptr<ScriptedHttpServer> m_server;
    QByteArray m_content;     // 8 MiB
    QByteArray m_small;       // 1 MiB
};

void TstApTvoHttp::initTestCase()
{
    QVERIFY(m_out.isValid());
    m_content = randomBytes(8 * MiB, 11);
    m_small = randomBytes(1 * MiB, 12);
}

void TstApTvoHttp::init()
{
    {
        SettingsStore s;
        s->clear();
    }
    m_manager.reset(new ApTvoManager(nullptr, &m_info));
    m_manager->readSettings();
    m_server.reset(new ScriptedHttpServer);
    QVERIFY(m_server->listen());
}

void TstApTvoHttp::cleanup()
{
    m_manager.reset();
    m_server.reset();
}

ApTvoDownloadTaskThread *TstApTvoHttp::add(const QString &path, const QString &name, bool start,
                                           const QString &referer, const QStringList &mirrors)
{
    EngineTaskInput input;
    input.id = 42;
    input.url = path.startsWith(QLatin1String("http")) ? path : m_server->url(path);
    input.referer = referer;
    for (const QString &m : mirrors)
        input.mirrors << m_server->url(m);
    input.urlCount = input.mirrors.size() + 1;
    input.savePath = m_out.filePath(name);
    QFile::remove(input.savePath);
    return m_manager->addTask(input, start);
}

static QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TstApTvoHttp::requestHeadersInOrder_data()
{
    QTest::addColumn<QString>("referer");
    QTest::newRow("referer from the task") << QStringLiteral("http://pages.example/list?a=1");
    QTest::newRow("no referer: the URL itself") << QString();
}

void TstApTvoHttp::requestHeadersInOrder()
{
    QFETCH(QString, referer);
    const QByteArray content = m_content;
    m_server->setHandler([content](const ScriptedRequest &r, ScriptedResponder *resp) {
        ScriptedHttpServer::serveContent(r, resp, content);
    });
    const QString path = QStringLiteral("/dir/a%20b;c=d@e!.bin?x=1&y=%2F");
    ApTvoDownloadTaskThread *t = add(path, QStringLiteral("headers.bin"), true, referer);
    QTRY_VERIFY_WITH_TIMEOUT(taskDone(t), 30000);
    QCOMPARE(fileBytes(t->task().savePath), content);

    const QByteArray host = "Host: 127.0.0.1:" + QByteArray::number(m_server->port());
    const QByteArray agent = "User-Agent: " + (m_info.displayName() + QLatin1Char('/') + m_info.versionText()).toUtf8();
    const QByteArray ref = "Referer: " + (referer.isEmpty() ? m_server->url(path) : referer).toUtf8();
    const QList<ScriptedRequest> requests = m_server->requests();
    // 8 MiB: three added connections find a range above the threshold.
    QCOMPARE(requests.size(), 4);
    const QList<QByteArray> whole{"GET /dir/a%20b;c=d@e!.bin?x=1&y=%2F HTTP/1.1", host, "Accept: */*",
                                  agent, ref, "Cache-Control: no-cache", "Connection: close"};
    QCOMPARE(requests.first().lines, whole);
    for (int i = 1; i < requests.size(); ++i) {
        const ScriptedRequest &r = requests.at(i);
        const QByteArray range = "Range: bytes=" + QByteArray::number(r.rangeStart()) + '-';
        QVERIFY(r.rangeStart() > 0);
        QCOMPARE(r.lines, (QList<QByteArray>{whole.at(0), host, "Accept: */*", agent, range, ref,
                                             "Cache-Control: no-cache", "Connection: close"}));
    }
    t->stopTask();
}

void TstApTvoHttp::credentialsFromUserInfo()
{
    const QByteArray content = m_small;
    m_server->setHandler([content](const ScriptedRequest &r, ScriptedResponder *resp) {
        if (r.header("Authorization") != "Basic " + QByteArray("user:p@ss").toBase64())
            resp->head(401, {"Content-Length: 0", "WWW-Authenticate: Basic realm=\"files\""});
        else
            ScriptedHttpServer::serveContent(r, resp, content);
    });
    ApTvoDownloadTaskThread *t =
        add(QStringLiteral("http://user:p%40ss@127.0.0.1:%1/auth.bin").arg(m_server->port()),
            QStringLiteral("auth.bin"));
    QTRY_VERIFY_WITH_TIMEOUT(taskDone(t), 30000);
    QCOMPARE(fileBytes(t->task().savePath), content);
    QCOMPARE(m_server->requests().size(), 1);
    t->stopTask();
}

void TstApTvoHttp::redirectKeepsRange_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("location");
    QTest::newRow("301 absolute") << 301 << QByteArray("http://127.0.0.1:%1/real/f.bin");
    QTest::newRow("302 relative") << 302 << QByteArray("../real/f.bin");
    QTest::newRow("303 root-relative") << 303 << QByteArray("/real/f.bin");
    QTest::newRow("307 relative") << 307 << QByteArray("../real/f.bin");
}

void TstApTvoHttp::redirectKeepsRange()
{
    QFETCH(int, status);
    QFETCH(QByteArray, location);
    location.replace("%1", QByteArray::number(m_server->port()));
    const QByteArray content = m_content;
    m_server->setHandler([=](const ScriptedRequest &r, ScriptedResponder *resp) {
        if (r.target.startsWith("/moved/f.bin")) {
            resp->head(status, {"Location: " + location, "Content-Length: 5", "Connection: close"});
            resp->send("moved");
        } else if (r.target == "/real/f.bin") {
            ScriptedHttpServer::serveContent(r, resp, content);
        } else {
            resp->head(404, {"Content-Length: 0"});
        }
    });
    // The mirror connection is ranged from its first request on.
    ApTvoDownloadTaskThread *t = add(QStringLiteral("/moved/f.bin"), QStringLiteral("moved.bin"), true,
                                     {}, {QStringLiteral("/moved/f.bin?mirror")});
    QTRY_VERIFY_WITH_TIMEOUT(taskDone(t), 30000);
    QCOMPARE(fileBytes(t->task().savePath), content);
    QCOMPARE(t->task().failedConnections.load(), 0);

    // Every redirected request was asked again with the same range.
    QList<qint64> moved, real;
    for (const ScriptedRequest &r : m_server->requests()) {
        if (r.target.startsWith("/moved/"))
            moved << r.rangeStart();
        else if (r.target == "/real/f.bin")
            real << r.rangeStart();
    }
    QCOMPARE(moved, (QList<qint64>{-1, 4 * MiB}));
    QVERIFY(real.size() >= 2);   // later ranges go straight to the new address
    QVERIFY(real.contains(-1));
    QVERIFY(real.contains(4 * MiB));
    t->stopTask();
}

void TstApTvoHttp::endlessRedirectsFail()
{
    m_server->setHandler([](const ScriptedRequest &, ScriptedResponder *resp) {
        resp->head(302, {"Location: /loop", "Content-Length: 0"});
    });
    ApTvoDownloadTaskThread *t = add(QStringLiteral("/loop"), QStringLiteral("loop.bin"));
    QTRY_COMPARE_WITH_TIMEOUT(t->task().failedConnections.load(), 1, 30000);
    QCOMPARE(t->connectionSnapshots().value(0).state, 7);
    QVERIFY(m_server->requests().size() <= 12);
    t->stopTask();
}

void TstApTvoHttp::notFoundFailsWithoutWriting()
{
    m_server->setHandler([](const ScriptedRequest &, ScriptedResponder *resp) {
        resp->head(404, {"Content-Length: 9", "Connection: close"});
        resp->send("not found");
    });
    ApTvoDownloadTaskThread *t = add(QStringLiteral("/missing.bin"), QStringLiteral("missing.bin"));
    QTRY_COMPARE_WITH_TIMEOUT(t->task().failedConnections.load(), 1, 30000);
    QTRY_COMPARE(t->task().activeConnections.load(), 0);
    QCOMPARE(t->connectionSnapshots().value(0).state, 7);
    QCOMPARE(t->connectionCount(), 1);
    QCOMPARE(t->task().completed.load(), qint64(0));
    QCOMPARE(t->task().total.load(), qint64(0));
    QVERIFY(!QFile::exists(t->task().savePath));
    t->stopTask();
}

void TstApTvoHttp::streamsWithoutLength()
{
    const QByteArray content = randomBytes(3 * MiB, 13);
    m_server->setHandler([content](const ScriptedRequest &, ScriptedResponder *resp) {
        resp->head(200, {"Connection: close"});
        resp->send(content);
        resp->setGated(true);
    });
    ApTvoDownloadTaskThread *t = add(QStringLiteral("/stream"), QStringLiteral("stream.bin"));
    // Held after the first 64 KiB: the total is an estimate ahead of the data.
    QTRY_COMPARE_WITH_TIMEOUT(t->task().completed.load(), qint64(65536), 30000);
    QCOMPARE(t->task().total.load(), qint64(65536 / 2 * 3));
    QCOMPARE(t->connectionSnapshots().value(0).state, 10);
    m_server->openGate();
    QTRY_VERIFY_WITH_TIMEOUT(taskDone(t), 30000);
    QCOMPARE(t->task().total.load(), qint64(content.size()));
    QCOMPARE(t->task().failedConnections.load(), 0);
    QCOMPARE(t->connectionCount(), 1);
    QCOMPARE(fileBytes(t->task().savePath), content);
    t->stopTask();
}

void TstApTvoHttp::pastRangeWritesExactlySegment()
{
    const QByteArray content = m_content;
    m_server->setHandler([content](const ScriptedRequest &r, ScriptedResponder *resp) {
        // Every answer carries 256 KiB more than the file has.
        if (r.rangeStart() < 0) {
            ScriptedHttpServer::serveContent(r, resp, content);
            return;
        }
        const QByteArray tail(256 * 1024, char(0xee));
        const qint64 from = r.rangeStart();
        const qint64 length = content.size() - from + tail.size();
        resp->head(206,
                   {"Content-Length: " + QByteArray::number(length),
                    "Content-Range: bytes " + QByteArray::number(from) + '-'
                        + QByteArray::number(content.size() - 1) + '/' + QByteArray::number(content.size())});
        resp->send(content.mid(int(from)) + tail);
    });
    ApTvoDownloadTaskThread *t = add(QStringLiteral("/past.bin"), QStringLiteral("past.bin"));
    QTRY_VERIFY_WITH_TIMEOUT(taskDone(t), 30000);
    QTRY_COMPARE(t->task().activeConnections.load(), 0);
    QCOMPARE(QFileInfo(t->task().savePath).size(), qint64(content.size()));
    QCOMPARE(fileBytes(t->task().savePath), content);
    QCOMPARE(t->task().failedConnections.load(), 0);
    qint64 received = 0;
    for (const ApTvoConnectionSnapshot &c : t->connectionSnapshots()) {
        QVERIFY(c.state == 0 || c.state == 5);
        received += c.bytesReceived;
    }
    QCOMPARE(received, qint64(content.size()));
    t->stopTask();
}

void TstApTvoHttp::rangedRequestAnsweredWrongly_data()
{
    QTest::addColumn<bool>("partial");
    QTest::newRow("200 with the whole file: first connection finishes") << false;
    QTest::newRow("206 starting elsewhere") << true;
}

void TstApTvoHttp::rangedRequestAnsweredWrongly()
{
    QFETCH(bool, partial);
    const QByteArray content = m_content;
    m_server->setHandler([content, partial](const ScriptedRequest &r, ScriptedResponder *resp) {
        const QByteArray size = QByteArray::number(content.size());
        if (partial && r.rangeStart() >= 0)
            resp->head(206, {"Content-Length: " + size,
                             "Content-Range: bytes 0-" + QByteArray::number(content.size() - 1) + '/' + size});
        else
            resp->head(200, {"Content-Length: " + size, "Accept-Ranges: bytes"});
        resp->send(content);
        resp->setGated(true);
    });
    ApTvoDownloadTaskThread *t = add(QStringLiteral("/norange.bin"), QStringLiteral("norange.bin"));
    if (!partial) {
        // The server claims ranges but answers them with the whole file:
        // the ranges go back to the first connection, which fetches the
        // file alone, without a failure.
        QTRY_VERIFY_WITH_TIMEOUT(t->task().rangesRefused.load(), 30000);
        m_server->openGate();
        QTRY_VERIFY_WITH_TIMEOUT(taskDone(t), 60000);
        QCOMPARE(t->task().failedConnections.load(), 0);
        QCOMPARE(fileBytes(t->task().savePath), content);
        const auto snapshots = t->connectionSnapshots();
        for (int i = 1; i < snapshots.size(); ++i)
            QCOMPARE(snapshots.at(i).bytesReceived, qint64(0));
        t->stopTask();
        return;
    }
    // Three added connections got a range (the fourth found none above the
    // threshold) and each was answered from another offset.
    QTRY_COMPARE_WITH_TIMEOUT(t->task().failedConnections.load(), 3, 30000);
    const auto snapshots = t->connectionSnapshots();
    QCOMPARE(snapshots.size(), 5);
    for (int i = 1; i < 4; ++i) {
        QCOMPARE(snapshots.at(i).state, 7);
        QCOMPARE(snapshots.at(i).bytesReceived, qint64(0));
    }
    QCOMPARE(snapshots.at(4).state, 0);
    m_server->openGate();
    // The first connection completes its own range, then fails on the
    // ranges it tries to take over; nothing lands at a wrong offset.
    QTRY_VERIFY_WITH_TIMEOUT(t->connectionSnapshots().value(0).state == 7, 30000);
    const qint64 firstEnd = 2 * MiB;
    const QByteArray written = fileBytes(t->task().savePath);
    QCOMPARE(written.size(), content.size());
    QCOMPARE(written.left(int(firstEnd)), content.left(int(firstEnd)));
    QCOMPARE(written.mid(int(firstEnd)), QByteArray(content.size() - int(firstEnd), '\0'));
    QCOMPARE(t->task().completed.load(), firstEnd);
    t->stopTask();
}

void TstApTvoHttp::emptyFileEndsItsRange()
{
    m_server->setHandler([](const ScriptedRequest &, ScriptedResponder *resp) {
        resp->head(200, {"Content-Length: 0"});
    });
    ApTvoDownloadTaskThread *t = add(QStringLiteral("/empty"), QStringLiteral("empty.bin"));
    // The range ends without data; the connection then finds no work.
    QTRY_VERIFY_WITH_TIMEOUT(t->task().headerReceived.load() && t->task().activeConnections.load() == 0
                                 && t->connectionSnapshots().value(0).state == 0, 30000);
    QCOMPARE(t->task().failedConnections.load(), 0);
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(t->task().total.load(), qint64(0));
    QCOMPARE(t->task().sizeUnknown.load(), 0);
    QVERIFY(QFile::exists(t->task().savePath));
    QCOMPARE(QFileInfo(t->task().savePath).size(), qint64(0));
    t->stopTask();
}

void TstApTvoHttp::droppedRangeIsTakenOver()
{
    const QByteArray content = m_content;
    bool dropped = false;
    m_server->setHandler([content, &dropped](const ScriptedRequest &r, ScriptedResponder *resp) {
        ScriptedHttpServer::serveContent(r, resp, content);
        if (r.rangeStart() == 4 * MiB && !dropped) {
            dropped = true;
            resp->dropAfter(1 * MiB);
        } else {
            resp->setGated(true);
        }
    });
    ApTvoDownloadTaskThread *t = add(QStringLiteral("/drop.bin"), QStringLiteral("drop.bin"));
    QTRY_COMPARE_WITH_TIMEOUT(t->task().failedConnections.load(), 1, 30000);
    ApTvoConnectionSnapshot failed;
    for (const ApTvoConnectionSnapshot &c : t->connectionSnapshots())
        if (c.state == 7)
            failed = c;
    QCOMPARE(failed.start, 4 * MiB);
    QVERIFY(failed.position > failed.start && failed.position < failed.end);
    const qint64 resumeAt = failed.position;

    m_server->openGate();
    QTRY_VERIFY_WITH_TIMEOUT(taskDone(t), 30000);
    QCOMPARE(t->task().failedConnections.load(), 0);
    QCOMPARE(fileBytes(t->task().savePath), content);
    bool takenOver = false;
    for (const ScriptedRequest &r : m_server->requests())
        takenOver |= r.rangeStart() == resumeAt;
    QVERIFY2(takenOver, qPrintable(QString::number(resumeAt)));
    t->stopTask();
}

void TstApTvoHttp::retriedFirstResponseAddsNothing()
{
    const QByteArray content = m_content;
    m_server->setHandler([content](const ScriptedRequest &r, ScriptedResponder *resp) {
        ScriptedHttpServer::serveContent(r, resp, content);
    });
    ApTvoDownloadTaskThread *t = add(QStringLiteral("/retry.bin"), QStringLiteral("retry.bin"), false);
    t->setFailedConnections(2);
    t->startTask();
    QTRY_VERIFY_WITH_TIMEOUT(taskDone(t), 30000);
    QCOMPARE(t->task().failedConnections.load(), 0);
    QCOMPARE(t->connectionCount(), 1);
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(fileBytes(t->task().savePath), content);
    t->stopTask();
}

void TstApTvoHttp::fallbackUsesSingleStream()
{
    const QByteArray content = m_content;
    m_server->setHandler([content](const ScriptedRequest &r, ScriptedResponder *resp) {
        ScriptedHttpServer::serveContent(r, resp, content);
    });
    ApTvoDownloadTaskThread *t = add(QStringLiteral("/fallback.bin"), QStringLiteral("fallback.bin"), false);
    // A longer file left by an earlier run must not survive behind the data.
    QVERIFY(writeRandomFile(t->task().savePath, 9 * MiB, 99));
    t->setFailedConnections(-1);
    t->startTask();
    QTRY_VERIFY_WITH_TIMEOUT(taskDone(t) && t->task().activeConnections.load() == 0, 30000);
    // Marking the task complete is the completion pass's step, as for any
    // other run.
    QCOMPARE(t->task().state.load(), 1);
    QCOMPARE(t->task().failedConnections.load(), 0);
    QCOMPARE(t->task().total.load(), qint64(content.size()));
    QCOMPARE(t->task().completed.load(), qint64(content.size()));
    QCOMPARE(t->task().activeConnections.load(), 0);
    QCOMPARE(t->connectionCount(), 1);
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(m_server->requests().first().rangeStart(), qint64(-1));
    QCOMPARE(fileBytes(t->task().savePath), content);
    t->stopTask();
}

void TstApTvoHttp::slowFirstByteCountsAsActive()
{
    const QByteArray content = m_small;
    m_server->setHandler([content](const ScriptedRequest &r, ScriptedResponder *resp) {
        ScriptedHttpServer::serveContent(r, resp, content);
        resp->startAfter(1500);
    });
    ApTvoDownloadTaskThread *t = add(QStringLiteral("/slow.bin"), QStringLiteral("slow.bin"));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requests().size(), 1, 10000);
    QTRY_COMPARE(t->task().activeConnections.load(), 1);
    QCOMPARE(t->task().state.load(), 1);
    QCOMPARE(t->task().completed.load(), qint64(0));
    QCOMPARE(t->task().failedConnections.load(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(taskDone(t), 30000);
    QTRY_COMPARE(t->task().activeConnections.load(), 0);
    QCOMPARE(t->task().failedConnections.load(), 0);
    QCOMPARE(fileBytes(t->task().savePath), content);
    t->stopTask();
}

void TstApTvoHttp::fullDiskFailsConnection()
{
    const QByteArray content = m_content;
    m_server->setHandler([content](const ScriptedRequest &r, ScriptedResponder *resp) {
        ScriptedHttpServer::serveContent(r, resp, content);
    });
    // A file size limit stands in for a full disk: giving the file its
    // length fails, and the connection must fail with it.
    rlimit old{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &old) == 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 1 * MiB;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    ApTvoDownloadTaskThread *t = add(QStringLiteral("/full.bin"), QStringLiteral("full.bin"));
    const bool failed = QTest::qWaitFor([t] { return t->task().failedConnections.load() == 1; }, 30000);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(failed);
    QCOMPARE(t->connectionSnapshots().value(0).state, 7);
    QCOMPARE(t->connectionCount(), 1);
    QCOMPARE(t->task().completed.load(), qint64(0));
    QVERIFY(QFileInfo(t->task().savePath).size() <= 1 * MiB);
    t->stopTask();
}

void TstApTvoHttp::untrustedCertificateFails()
{
    const QString openssl = TestSupport::findProgram(QStringLiteral("openssl"));
    if (openssl.isEmpty())
        QSKIP("openssl is not installed: cannot make a test certificate");
    QTemporaryDir dir;
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    const QString cert = dir.filePath(QStringLiteral("cert.pem"));
    QProcess p;
    p.start(openssl, {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                      QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), key,
                      QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("1"),
                      QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")});
    QVERIFY(p.waitForFinished(30000) && p.exitCode() == 0);
    QVERIFY(QFile(dir.filePath(QStringLiteral("f.bin"))).open(QIODevice::WriteOnly));
    QVERIFY(writeRandomFile(dir.filePath(QStringLiteral("f.bin")), 3 * MiB, 5));
    const quint16 tlsPort = TestSupport::freeLocalPort();
    LocalNginx nginx;
    const QString extra = QStringLiteral("listen 127.0.0.1:%1 ssl;\n    ssl_certificate %2;\n    ssl_certificate_key %3;")
                              .arg(tlsPort).arg(cert, key);
    if (!nginx.start(dir.path(), extra))
        QFAIL(qPrintable(QStringLiteral("nginx did not start: ") + nginx.error()));
    ApTvoDownloadTaskThread *t =
        add(QStringLiteral("https://127.0.0.1:%1/f.bin").arg(tlsPort), QStringLiteral("tls.bin"));
    QTRY_COMPARE_WITH_TIMEOUT(t->task().failedConnections.load(), 1, 30000);
    QCOMPARE(t->connectionSnapshots().value(0).state, 7);
    QCOMPARE(t->task().completed.load(), qint64(0));
    QVERIFY(!QFile::exists(t->task().savePath));
    QCOMPARE(nginx.accessLog().size(), 0);
    t->stopTask();
}

void TstApTvoHttp::givenAuthorityVerifiesSplitHttps_data()
{
    QTest::addColumn<QString>("authority");
    QTest::addColumn<bool>("trusted");
    QTest::newRow("the issuing authority") << QStringLiteral("issuer.pem") << true;
    QTest::newRow("the system's authorities and the issuer") << QStringLiteral("bundle.pem") << true;
    QTest::newRow("another authority") << QStringLiteral("other.pem") << false;
}

void TstApTvoHttp::givenAuthorityVerifiesSplitHttps()
{
    QFETCH(QString, authority);
    QFETCH(bool, trusted);
    const QString openssl = TestSupport::findProgram(QStringLiteral("openssl"));
    if (openssl.isEmpty())
        QSKIP("openssl is not installed: cannot make test certificates");
    // An authority, a certificate for 127.0.0.1 it signs, and an unrelated
    // authority.
    QTemporaryDir dir;
    const auto run = [&](const QStringList &args) {
        QProcess p;
        p.start(openssl, args);
        return p.waitForFinished(60000) && p.exitCode() == 0;
    };
    const auto path = [&](const char *name) { return dir.filePath(QLatin1String(name)); };
    for (const char *name : {"issuer", "other"})
        QVERIFY(run({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                     QStringLiteral("/CN=%1 authority").arg(QLatin1String(name)), "-keyout",
                     path(name) + QLatin1String(".key"), "-out", path(name) + QLatin1String(".pem")}));
    QVERIFY(run({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout", path("server.key"),
                 "-out", path("server.csr")}));
    QFile ext(path("server.ext"));
    QVERIFY(ext.open(QIODevice::WriteOnly));
    ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n");
    ext.close();
    QVERIFY(run({"x509", "-req", "-in", path("server.csr"), "-CA", path("issuer.pem"), "-CAkey", path("issuer.key"),
                 "-CAcreateserial", "-days", "1", "-extfile", path("server.ext"), "-out", path("server.pem")}));
    QFile bundle(path("bundle.pem"));
    QVERIFY(bundle.open(QIODevice::WriteOnly));
    QFile system(QStringLiteral("/etc/ssl/certs/ca-certificates.crt"));
    if (system.open(QIODevice::ReadOnly))
        bundle.write(system.readAll());
    QFile issuer(path("issuer.pem"));
    QVERIFY(issuer.open(QIODevice::ReadOnly));
    bundle.write(issuer.readAll());
    bundle.close();

    QVERIFY(writeRandomFile(path("f.bin"), 8 * MiB, 6));
    const quint16 tlsPort = TestSupport::freeLocalPort();
    LocalNginx nginx;
    if (!nginx.start(dir.path(), QStringLiteral("listen 127.0.0.1:%1 ssl;\n    ssl_certificate %2;\n"
                                                "    ssl_certificate_key %3;\n    ssl_session_cache shared:t:1m;")
                                     .arg(tlsPort)
                                     .arg(path("server.pem"), path("server.key"))))
        QFAIL(qPrintable(QStringLiteral("nginx did not start: ") + nginx.error()));
    const QString caFile = dir.filePath(authority);
    m_manager->settings().update([caFile](ApTvoSettingsValues &v) { v.caFile = caFile; });
    ApTvoDownloadTaskThread *t = add(QStringLiteral("https://127.0.0.1:%1/f.bin").arg(tlsPort), QStringLiteral("ca.bin"));
    if (!trusted) {
        QTRY_COMPARE_WITH_TIMEOUT(t->task().failedConnections.load(), 1, 30000);
        QCOMPARE(t->task().completed.load(), qint64(0));
        QVERIFY(!QFile::exists(t->task().savePath));
        t->stopTask();
        return;
    }
    // Verified on every connection: the file arrives whole over several.
    QTRY_VERIFY_WITH_TIMEOUT(taskDone(t), 60000);
    QCOMPARE(sha1OfFile(t->task().savePath), sha1OfFile(path("f.bin")));
    QCOMPARE(t->task().failedConnections.load(), 0);
    QCOMPARE(connectionsUsed(t), 4);
    t->stopTask();
}

ENGINE_TEST_MAIN(TstApTvoHttp)
#include "tst_aptvohttp.moc"
