// The new task dialog's probe, store writer and properties view, and the
// open link dialog, against a real nginx.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "applicationinfo.h"
#include "apnewtaskdialog.h"
#include "apopenlinkgui.h"
#include "aptvodownloadtaskthread.h"
#include "aptvomanager.h"
#include "nginxfixture.h"
#include "taskstore.h"
#include "uitestsupport.h"

class TestApNewTaskDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void probeNamesTheFile_data();
    void probeNamesTheFile();
    void probedFileName_data();
    void probedFileName();
    void storedRecord();
    void closingCountsAsCancel();
    void folderHistoryListsEachFolderOnce();
    void propertiesShowTheStoredTask();
    void limitAndChecksumStored_data();
    void limitAndChecksumStored();
    void propertiesChangeTheLimit();

    void openLinkDownloads_data();
    void openLinkDownloads();
    void openLinkRefusesOtherSchemes();
    void openLinkReportsFailure();
    void openLinkKeepsExistingFile_data();
    void openLinkKeepsExistingFile();

private:
    template<typename T>
    T *child(QWidget *parent, const char *name)
    {
        return parent->findChild<T *>(QString::fromLatin1(name));
    }

    QTemporaryDir m_root;
    QTemporaryDir m_downloads;
    NginxFixture m_nginx;
    ApplicationInfo m_info;
    std::unique_ptr<ApTvoManager> m_manager;
    std::unique_ptr<ApNewTaskDialog> m_dialog;
};

void TestApNewTaskDialog::initTestCase()
{
    QDir root(m_root.path());
    root.mkpath("cd");
    root.mkpath("inline");
    root.mkpath("dir");
    for (const QString &name : {"cd/file.bin", "inline/plain name.bin", "file.bin", "dir/index.html"}) {
        QFile file(root.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(70000, 'z') + name.toUtf8());
    }
    if (NginxFixture::program().isEmpty())
        QSKIP("nginx is not installed");
    QVERIFY2(m_nginx.start(m_root.path(),
                           "location /cd/ { add_header Content-Disposition 'attachment; filename=\"a:b*c?.bin\"'; }\n"
                           "location /inline/ { add_header Content-Disposition 'inline'; }\n"
                           "location = /r1 { return 301 /r2; }\n"
                           "location = /r2 { return 303 /cd/file.bin; }\n"
                           "location = /loop { return 302 /loop; }\n"),
             qPrintable(m_nginx.errorString()));
}

void TestApNewTaskDialog::init()
{
    ApTaskStore().removeAll();
    UiTest::prepareSettings(m_downloads.path());
    m_manager = std::make_unique<ApTvoManager>(nullptr, &m_info);
    m_dialog = std::make_unique<ApNewTaskDialog>(nullptr, m_manager.get());
}

void TestApNewTaskDialog::cleanup()
{
    m_dialog.reset();
    m_manager.reset();
    QDir(m_downloads.path()).removeRecursively();
    QDir().mkpath(m_downloads.path());
}

void TestApNewTaskDialog::probeNamesTheFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");  // empty: the field stays as it was
    QTest::newRow("disposition") << "/cd/file.bin" << "_a_b_c_.bin_";
    QTest::newRow("disposition without filename") << "/inline/plain%20name.bin" << "plain name.bin";
    QTest::newRow("no disposition") << "/file.bin" << "file.bin";
    QTest::newRow("two redirects") << "/r1" << "_a_b_c_.bin_";
    QTest::newRow("redirect loop") << "/loop" << "";
    QTest::newRow("not found") << "/missing.bin" << "";
}

void TestApNewTaskDialog::probeNamesTheFile()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QSignalSpy probed(m_dialog.get(), &ApNewTaskDialog::probeFinished);
    QVERIFY(m_dialog->showForNewTask(HttpFtpTaskType, m_nginx.url(path)));
    auto *rename = child<QLineEdit>(m_dialog.get(), "httpftptask_rename_lineEdit");
    if (name.isEmpty()) {
        // Give the probe time to run its course, then make sure nothing came.
        QTest::qWait(1500);
        QCOMPARE(probed.count(), 0);
        QCOMPARE(rename->text(), QString());
    } else {
        QTRY_COMPARE(rename->text(), name);
        QCOMPARE(probed.count(), 1);
    }
    m_dialog->reject();
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(ApNewTaskDialog::Cancelled));
}

void TestApNewTaskDialog::probedFileName_data()
{
    QTest::addColumn<QByteArray>("disposition");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("quoted") << QByteArray("attachment; filename=\"x y.zip\"") << "/a/b" << "_x y.zip_";
    QTest::newRow("plain") << QByteArray("attachment; filename=x.zip") << "/a/b" << "x.zip";
    QTest::newRow("case matters") << QByteArray("attachment; FILENAME=x.zip") << "/a/b.iso" << "b.iso";
    QTest::newRow("nine characters") << QByteArray("filename=\\/:*?\"<>|") << "/a" << "_________";
    QTest::newRow("empty gives time") << QByteArray() << "/folder/" << "2030-01-02_03-04-05";
    QTest::newRow("dot path gives time") << QByteArray("inline") << "i/." << "2030-01-02_03-04-05";
    QTest::newRow("dot-dot name gives time") << QByteArray("attachment; filename=..") << "/a" << "2030-01-02_03-04-05";
    QTest::newRow("more dots are a name") << QByteArray("attachment; filename=...") << "/a" << "...";
}

void TestApNewTaskDialog::probedFileName()
{
    QFETCH(QByteArray, disposition);
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(ApNewTaskDialog::probedFileName(disposition, path, QDateTime(QDate(2030, 1, 2), QTime(3, 4, 5))),
             name);
}

void TestApNewTaskDialog::storedRecord()
{
    QVERIFY(m_dialog->showForNewTask(HttpFtpTaskType, "ftp://127.0.0.1/pub/"));
    // FTP addresses are never probed.
    QCOMPARE(child<QLineEdit>(m_dialog.get(), "httpftptask_rename_lineEdit")->text(), QString());
    child<QLineEdit>(m_dialog.get(), "httpftptask_referer_lineEdit")->setText("  http://ref/  ");
    child<QPlainTextEdit>(m_dialog.get(), "httpftptask_desc_plainTextEdit")->setPlainText(" my notes ");
    child<QCheckBox>(m_dialog.get(), "httpftptask_authentication_checkBox")->setChecked(true);
    QVERIFY(child<QWidget>(m_dialog.get(), "httpftptask_authentication_widget")->isEnabled());
    child<QLineEdit>(m_dialog.get(), "httpftptask_username_lineEdit")->setText(" user ");
    child<QLineEdit>(m_dialog.get(), "httpftptask_password_lineEdit")->setText("secret");
    child<QCheckBox>(m_dialog.get(), "httpftptask_mirrorurls_checkBox")->setChecked(true);
    child<QPlainTextEdit>(m_dialog.get(), "httpftptask_mirrorurls_plainTextEdit")
        ->setPlainText("\n http://127.0.0.1/m1 \n\nFTP://127.0.0.1/m2\n");
    child<QComboBox>(m_dialog.get(), "httpftptask_proxy_httpftp_type_comboBox")->setCurrentIndex(2);
    child<QLineEdit>(m_dialog.get(), "httpftptask_proxy_httpftp_host_lineEdit")->setText("proxy.local");
    child<QSpinBox>(m_dialog.get(), "httpftptask_proxy_httpftp_port_spinBox")->setValue(8080);

    QVERIFY(m_dialog->grab().save(UiTest::outputFolder() + "/newtaskdialog.png"));
    QSignalSpy finished(m_dialog.get(), &ApNewTaskDialog::taskDialogFinished);
    QTest::mouseClick(child<QPushButton>(m_dialog.get(), "httpftptask_startdownload_pushButton"), Qt::LeftButton);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(m_dialog->result(), int(ApNewTaskDialog::TaskWritten));
    QVERIFY(!m_dialog->isVisible());

    const qint64 id = m_dialog->taskKey().toLongLong();
    const std::optional<TaskRecord> record = ApTaskStore().read(id);
    QVERIFY(record);
    QCOMPARE(record->taskType, HttpFtpTaskType);
    QCOMPARE(record->url, QStringLiteral("ftp://user:secret@127.0.0.1/pub/"));
    QCOMPARE(record->referer, QStringLiteral("http://ref/"));
    QCOMPARE(record->description, QStringLiteral(" my notes "));
    QCOMPARE(record->mirrorUrls, (QStringList{"http://127.0.0.1/m1", "FTP://127.0.0.1/m2"}));
    // Empty name from a path ending in "/": the key's time alone.
    QCOMPARE(record->savePathName,
             QDir::toNativeSeparators(
                 m_downloads.filePath(QDateTime::fromSecsSinceEpoch(id).toString("yyyy-MM-dd_hh-mm-ss"))));

    const ApTvoSettingsValues values = m_manager->settingsValues();
    QCOMPARE(values.proxyType, 2);
    QCOMPARE(values.proxyHost, QStringLiteral("proxy.local"));
    QCOMPARE(values.proxyPort, 8080);
}

void TestApNewTaskDialog::closingCountsAsCancel()
{
    QSignalSpy finished(m_dialog.get(), &ApNewTaskDialog::taskDialogFinished);
    QVERIFY(m_dialog->showForNewTask(HttpFtpTaskType, "ftp://127.0.0.1/a.bin"));
    QVERIFY(!m_dialog->close());
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toInt(), int(ApNewTaskDialog::Cancelled));
    QCOMPARE(ApTaskStore().keys(), QStringList());
    // Only HTTP/FTP tasks are handled.
    QVERIFY(!m_dialog->showForNewTask(1, "http://127.0.0.1/a.bin"));
    QVERIFY(!m_dialog->isVisible());
}

void TestApNewTaskDialog::folderHistoryListsEachFolderOnce()
{
    const QString other = m_downloads.filePath("other");
    QDir().mkpath(other);
    const QString gone = m_downloads.filePath("gone");
    const QString current = m_downloads.filePath("current");  // created by the dialog
    AppSettings::setDownloadedTo(current);
    AppSettings::setDownloadedToHistory({current, other, gone, current});

    QVERIFY(m_dialog->showForNewTask(HttpFtpTaskType, QString()));
    QVERIFY(QFileInfo(current).isDir());
    auto *combo = child<QComboBox>(m_dialog.get(), "httpftptask_saveto_comboBox");
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    QCOMPARE(items, (QStringList{current, other, gone}));
    QCOMPARE(combo->currentText(), current);

    // Choosing another folder keeps the first one in the history; folders
    // that no longer exist drop out.
    combo->setCurrentIndex(1);
    child<QLineEdit>(m_dialog.get(), "httpftptask_url_lineEdit")->setText("ftp://127.0.0.1/x.bin");
    QTest::mouseClick(child<QPushButton>(m_dialog.get(), "httpftptask_startdownload_pushButton"), Qt::LeftButton);
    QCOMPARE(m_dialog->result(), int(ApNewTaskDialog::TaskWritten));
    QCOMPARE(AppSettings::downloadedTo(), other);
    QCOMPARE(AppSettings::downloadedToHistory(), (QStringList{other}));
}

void TestApNewTaskDialog::propertiesShowTheStoredTask()
{
    NewTask task;
    task.url = "http://me:pw@127.0.0.1/files/a.iso";
    task.referer = "http://ref/";
    task.savePathName = m_downloads.filePath("a.iso");
    task.description = "about a";
    task.mirrorUrls = QStringList{"http://127.0.0.1/m1.iso", "http://127.0.0.1/m2.iso"};
    const qint64 id = ApTaskStore().create(task);
    const QStringList keysBefore = ApTaskStore().keys();

    QStringList seen;
    QTimer::singleShot(0, this, [&] {
        seen << child<QLineEdit>(m_dialog.get(), "httpftptask_url_lineEdit")->text()
             << child<QLineEdit>(m_dialog.get(), "httpftptask_rename_lineEdit")->text()
             << child<QComboBox>(m_dialog.get(), "httpftptask_saveto_comboBox")->currentText()
             << child<QLineEdit>(m_dialog.get(), "httpftptask_username_lineEdit")->text()
             << child<QPlainTextEdit>(m_dialog.get(), "httpftptask_mirrorurls_plainTextEdit")->toPlainText()
             << QString::number(child<QPushButton>(m_dialog.get(), "httpftptask_startdownload_pushButton")->isVisible())
             << child<QPushButton>(m_dialog.get(), "httpftptask_cancel_pushButton")->text()
             << m_dialog->windowIconText();
        QTest::mouseClick(child<QPushButton>(m_dialog.get(), "httpftptask_cancel_pushButton"), Qt::LeftButton);
    });
    m_dialog->openForProperties(HttpFtpTaskType, ApTaskStore::keyFor(id));
    QCOMPARE(seen, (QStringList{task.url, "a.iso", QDir::toNativeSeparators(m_downloads.path()), "me",
                                "http://127.0.0.1/m1.iso\nhttp://127.0.0.1/m2.iso\n", "0", "OK",
                                "HTTP/FTP Task Properties"}));
    QCOMPARE(ApTaskStore().keys(), keysBefore);
}

void TestApNewTaskDialog::limitAndChecksumStored_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("checksum");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored");
    const QString sha256(64, QLatin1Char('A'));
    QTest::newRow("nothing: no keys") << 0 << QString() << true << QString();
    QTest::newRow("limit and SHA-256, spaces and case")
        << 512 << QStringLiteral("  %1 ").arg(sha256) << true << sha256.toLower();
    QTest::newRow("MD5") << 0 << QStringLiteral("0123456789abcdef0123456789ABCDEF") << true
                         << QStringLiteral("0123456789abcdef0123456789abcdef");
    QTest::newRow("SHA-1 length, not hex") << 0 << QString(40, QLatin1Char('g')) << false << QString();
    QTest::newRow("no known length") << 100 << QStringLiteral("abc123") << false << QString();
}

void TestApNewTaskDialog::limitAndChecksumStored()
{
    QFETCH(int, limit);
    QFETCH(QString, checksum);
    QFETCH(bool, accepted);
    QFETCH(QString, stored);
    QVERIFY(m_dialog->showForNewTask(HttpFtpTaskType, "ftp://127.0.0.1/sum.bin"));
    QCOMPARE(child<QSpinBox>(m_dialog.get(), "httpftptask_speedlimit_spinBox")->value(), 0);
    QCOMPARE(child<QLineEdit>(m_dialog.get(), "httpftptask_checksum_lineEdit")->text(), QString());
    child<QSpinBox>(m_dialog.get(), "httpftptask_speedlimit_spinBox")->setValue(limit);
    child<QLineEdit>(m_dialog.get(), "httpftptask_checksum_lineEdit")->setText(checksum);
    UiTest::InfoDialogAnswerer answerer;
    QTest::mouseClick(child<QPushButton>(m_dialog.get(), "httpftptask_startdownload_pushButton"), Qt::LeftButton);
    if (!accepted) {
        // The message is answered; the dialog stays open with nothing written.
        QCOMPARE(answerer.texts, QStringList{"The checksum must be the SHA-256, SHA-1 or MD5 digest of the file, "
                                             "in hexadecimal digits."});
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(ApTaskStore().keys(), QStringList());
        m_dialog->close();
        return;
    }
    const std::optional<TaskRecord> record = ApTaskStore().read(m_dialog->taskKey().toLongLong());
    QVERIFY(record);
    QCOMPARE(record->speedLimitKBps, limit);
    QCOMPARE(record->expectedChecksum, stored);
    QCOMPARE(TaskStore::engineTaskInput(*record).speedLimit, qint64(limit) * 1024);
    QCOMPARE(TaskStore::engineTaskInput(*record).expectedChecksum, stored);
}

void TestApNewTaskDialog::propertiesChangeTheLimit()
{
    NewTask task;
    task.url = "http://127.0.0.1/files/b.iso";
    task.savePathName = m_downloads.filePath("b.iso");
    task.speedLimitKBps = 300;
    task.expectedChecksum = QString(40, QLatin1Char('b'));
    const qint64 id = ApTaskStore().create(task);
    const std::optional<TaskRecord> record = ApTaskStore().read(id);
    QVERIFY(record);
    // The task is in the manager as it would be while it runs.
    ApTvoDownloadTaskThread *thread = m_manager->addTask(TaskStore::engineTaskInput(*record), false);
    QCOMPARE(thread->task().speedLimit.load(), qint64(300) * 1024);

    QStringList seen;
    QTimer::singleShot(0, this, [&] {
        auto *limit = child<QSpinBox>(m_dialog.get(), "httpftptask_speedlimit_spinBox");
        auto *checksum = child<QLineEdit>(m_dialog.get(), "httpftptask_checksum_lineEdit");
        seen << QString::number(limit->value()) << checksum->text() << QString::number(checksum->isReadOnly());
        limit->setValue(0);
        QTest::mouseClick(child<QPushButton>(m_dialog.get(), "httpftptask_cancel_pushButton"), Qt::LeftButton);
    });
    m_dialog->openForProperties(HttpFtpTaskType, ApTaskStore::keyFor(id));
    QCOMPARE(seen, (QStringList{"300", QString(40, QLatin1Char('b')), "1"}));
    // Unlimited now, in the store (the key goes) and in the running task.
    QCOMPARE(ApTaskStore().read(id)->speedLimitKBps, 0);
    QCOMPARE(thread->task().speedLimit.load(), qint64(0));
    QCOMPARE(ApTaskStore().read(id)->expectedChecksum, QString(40, QLatin1Char('b')));
}

// Open link dialog

void TestApNewTaskDialog::openLinkDownloads_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("timeName");
    QTest::newRow("file") << "/file.bin" << "file.bin" << false;
    QTest::newRow("path ends with slash") << "/dir/" << "dir/index.html" << true;
    QTest::newRow("after redirects") << "/r1" << "cd/file.bin" << false;
}

void TestApNewTaskDialog::openLinkDownloads()
{
    QFETCH(QString, path);
    QFETCH(QString, source);
    QFETCH(bool, timeName);
    ApOpenLinkGui gui;
    QCOMPARE(gui.mode(), int(ApOpenLinkGui::PlainLink));
    QCOMPARE(gui.result(), int(ApOpenLinkGui::Failed));
    gui.show();
    const QString folder = m_downloads.filePath("links/deeper");
    child<QLineEdit>(&gui, "savepath_lineEdit")->setText(folder);
    child<QLineEdit>(&gui, "link_lineEdit")->setText("  " + m_nginx.url(path) + " ");
    QSignalSpy done(&gui, &ApOpenLinkGui::linkDone);
    QTest::mouseClick(child<QPushButton>(&gui, "ok_pushButton"), Qt::LeftButton);
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(gui.result(), int(ApOpenLinkGui::Downloaded));
    QVERIFY(!gui.isVisible());

    QFile expected(m_root.filePath(source));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    QFile got(gui.targetPath());
    QVERIFY(got.open(QIODevice::ReadOnly));
    QCOMPARE(got.readAll(), expected.readAll());
    QCOMPARE(QFileInfo(gui.targetPath()).absolutePath(), folder);
    if (timeName)
        QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d$")
                    .match(QFileInfo(gui.targetPath()).fileName())
                    .hasMatch());
}

void TestApNewTaskDialog::openLinkRefusesOtherSchemes()
{
    ApOpenLinkGui gui;
    // The download folder is the default target.
    QCOMPARE(child<QLineEdit>(&gui, "savepath_lineEdit")->text(), QDir::toNativeSeparators(m_downloads.path()));
    gui.show();
    child<QLineEdit>(&gui, "savepath_lineEdit")->setText(m_downloads.path());
    child<QLineEdit>(&gui, "link_lineEdit")->setText("file:///etc/hosts");
    QTest::mouseClick(child<QPushButton>(&gui, "ok_pushButton"), Qt::LeftButton);
    QCOMPARE(child<QLabel>(&gui, "info_label")->text(), QStringLiteral("Invalid URL"));
    QVERIFY(gui.isVisible());
    QVERIFY(child<QPushButton>(&gui, "ok_pushButton")->isEnabled());
}

void TestApNewTaskDialog::openLinkReportsFailure()
{
    ApOpenLinkGui gui;
    gui.show();
    child<QLineEdit>(&gui, "savepath_lineEdit")->setText(m_downloads.path());
    // A scheme in capitals is accepted; the missing file fails the request.
    child<QLineEdit>(&gui, "link_lineEdit")->setText(m_nginx.url("/missing.bin").replace("http://", "HTTP://"));
    QTest::mouseClick(child<QPushButton>(&gui, "ok_pushButton"), Qt::LeftButton);
    QTRY_COMPARE(child<QLabel>(&gui, "info_label")->text(), QStringLiteral("Request failed"));
    QVERIFY(child<QPushButton>(&gui, "ok_pushButton")->isEnabled());
    QVERIFY(gui.isVisible());

    // Closing the window cancels and only hides it.
    QVERIFY(!gui.close());
    QVERIFY(!gui.isVisible());
    QCOMPARE(gui.result(), int(ApOpenLinkGui::Failed));
}

void TestApNewTaskDialog::openLinkKeepsExistingFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("failed download") << "/missing.bin" << false;
    QTest::newRow("redirect loop") << "/loop" << false;
    QTest::newRow("successful download replaces it") << "/file.bin" << true;
}

void TestApNewTaskDialog::openLinkKeepsExistingFile()
{
    // A file of the same name is only ever replaced by a complete download.
    QFETCH(QString, path);
    QFETCH(bool, succeeds);
    QTemporaryDir folder;
    const QString name = path.mid(1);
    const QString existing = folder.filePath(name);
    const QByteArray precious(100000, 'p');
    {
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(precious);
    }

    ApOpenLinkGui gui;
    gui.show();
    child<QLineEdit>(&gui, "savepath_lineEdit")->setText(folder.path());
    child<QLineEdit>(&gui, "link_lineEdit")->setText(m_nginx.url(path));
    QTest::mouseClick(child<QPushButton>(&gui, "ok_pushButton"), Qt::LeftButton);
    QCOMPARE(gui.targetPath(), existing);
    if (succeeds) {
        QTRY_COMPARE(gui.result(), int(ApOpenLinkGui::Downloaded));
    } else {
        QTRY_VERIFY(!child<QLabel>(&gui, "info_label")->text().isEmpty());
        QCOMPARE(gui.result(), int(ApOpenLinkGui::Failed));
    }

    QFile file(existing);
    QVERIFY(file.open(QIODevice::ReadOnly));
    if (succeeds) {
        QFile source(m_root.filePath(name));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), source.readAll());
    } else {
        QCOMPARE(file.readAll(), precious);
    }
    // Nothing else is left in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

int main(int argc, char *argv[])
{
    TestSupport::isolateUserFolders();
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(zantor);
    TestApNewTaskDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_apnewtaskdialog.moc"
