// SPDX-FileCopyrightText: 2026 Ravel developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/RVLimits.h"
#include "install/RVInstallProc.h"
#include "tests/support/BrokenDownload.h"
#include "tests/support/DpkgRoot.h"
#include "tests/support/HttpServer.h"
#include "tests/support/InlineFtpServer.h"
#include "tests/support/LogFile.h"
#include "tests/support/PackageOutline.h"
#include "tests/support/PrivateState.h"
#include "tests/support/TestAuthority.h"
#include "tests/support/WarningGuard.h"

#include <QAuthenticator>
#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <limits>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr int limitMs = 20000;
using After = HttpServer::After;

/// The head of an answer with a body of `size` bytes, and the first of them.
QByteArray beginning(const QByteArray &bytes, qint64 size)
{
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(size) + "\r\n\r\n" + bytes;
}

/// How each update of a run ended.
QString states(const RVInstallProc &procedure)
{
    QStringList result;
    for (const RVItemResult &item : procedure.result().items) {
        result.append(item.stateWord());
    }
    return result.join(QLatin1Char(' '));
}

/// Gives a package over TLS.
class TlsServer : public QTcpServer
{
    Q_OBJECT

public:
    explicit TlsServer(const TestAuthority::Pair &pair)
        : m_certificate(TestAuthority::read(pair.certificate))
    {
        QFile keyFile(pair.key);
        if (keyFile.open(QIODevice::ReadOnly)) {
            m_key = QSslKey(&keyFile, QSsl::Ec);
        }
        listen(QHostAddress::LocalHost);
    }

    QUrl url() const
    {
        return QUrl(QStringLiteral("https://127.0.0.1:%1/a.deb").arg(serverPort()));
    }

protected:
    void incomingConnection(qintptr handle) override
    {
        auto *socket = new QSslSocket(this);
        socket->setSocketDescriptor(handle);
        socket->setPrivateKey(m_key);
        socket->setLocalCertificate(m_certificate);
        connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            if (socket->readAll().endsWith("\r\n\r\n")) {
                socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: "
                              + QByteArray::number(packageOutline().size()) + "\r\n\r\n"
                              + packageOutline());
                socket->disconnectFromHost();
            }
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        socket->startServerEncryption();
    }

private:
    QSslKey m_key;
    QSslCertificate m_certificate;
};

/// Everything that a procedure reports, in order, as short texts.
class Report : public QObject
{
    Q_OBJECT

public:
    explicit Report(RVInstallProc *procedure)
        : m_procedure(procedure)
    {
        const auto note = [this](const QString &text) {
            events.append(text);
        };
        connect(procedure, &RVInstallProc::extractFinished, this, [=] {
            note(QStringLiteral("extractFinished"));
        });
        connect(procedure, &RVInstallProc::installStarted, this, [=] {
            note(QStringLiteral("installStarted"));
        });
        connect(procedure, &RVInstallProc::networkError, this, [=](const QNetworkReply *reply) {
            note(QStringLiteral("networkError %1").arg(reply->error()));
        });
        connect(procedure, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
                [=](int code, QProcess::ExitStatus status) {
                    note(QStringLiteral("finished %1 %2")
                             .arg(QString::number(code),
                                  status == QProcess::NormalExit ? QStringLiteral("normal")
                                                                 : QStringLiteral("crash")));
                });
        connect(procedure, &QProcess::errorOccurred, this, [=](QProcess::ProcessError error) {
            note(QStringLiteral("errorOccurred %1").arg(error));
        });
        connect(procedure, &RVInstallProc::downloadProgress, this,
                [this](qint64 received, qint64 total) {
                    progress.append({received, total});
                });
    }

    bool ended() const { return finals() > 0; }
    /// Returns with the final signal, and false when there is none in time.
    bool waitForEnd()
    {
        QEventLoop loop;
        QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
        connect(m_procedure, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop,
                &QEventLoop::quit);
        connect(m_procedure, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        if (!ended()) {
            loop.exec();
        }
        return ended();
    }
    int finals() const
    {
        return events.filter(QStringLiteral("finished ")).size()
            + events.filter(QStringLiteral("errorOccurred 0")).size();
    }

    QStringList events;
    QList<QPair<qint64, qint64>> progress;

private:
    RVInstallProc *m_procedure;
};

bool write(const QString &file, const QByteArray &bytes)
{
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

bool writeProgram(const QString &file, const QByteArray &lines)
{
    return write(file, "#!/bin/bash\n" + lines)
        && ::chmod(QFile::encodeName(file).constData(), 0755) == 0;
}

QByteArray content(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("unreadable");
}

/// An entry whose descriptor announces `size` (nothing for -1).
RVData entry(const QUrl &archive, const RVPaths &paths, qint64 size = -1)
{
    RVData data(archive, QUrl(QStringLiteral("http://127.0.0.1/update.xml")), nullptr, paths);
    if (size != -1) {
        QBuffer source;
        source.setData("<update_data><size>" + QByteArray::number(size) + "</size></update_data>");
        data.descriptor()->read(&source);
    }
    return data;
}

} // namespace

class tst_RVInstallProc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    // With the real dpkg.
    void installs_data();
    void installs();
    void installsAsOrdinaryUser();
    void reportsConflict();
    void goodPackagesOfABadBatch();
    void leavesDowngradeAlone();
    void scriptThatReadsInputGetsItsEnd();
    void failsWithoutAnyPackage();

    // With a small installer that shows what it was given.
    void downloadsNoImage();
    void startsNothingForAnEmptyBatch();
    void singleEntryWithoutCredentials();
    void reportsInOrder();
    void logsProgress();
    void installerThatCannotStart();
    void failsWithoutInstaller();
    void failedDownloadDoesNotStopTheBatch_data() { BrokenDownload::addRows(); }
    void failedDownloadDoesNotStopTheBatch();
    void immediateFailures();
    void allFailImmediately();
    void specialFilesAreNotOpened();
    void neverFollowsARedirect();
    void keepsTransfersWithinTheLimit();
    void waitingDownloadsAfterFailures();
    void cancels_data();
    void cancels();
    void cancelDropsWhatIsStillArriving();
    void cancelDropsWhatHasArrived();
    void cancelLeavesTheInstallerRunning();
    void cancelInTheLastMoment();
    void cancelTwiceReportsOnce();
    void cancelAfterTheEnd();
    void startsAgainAfterCancel();
    void startWhileUnderWay();
    void measuresProgress_data();
    void measuresProgress();
    void sumsOverTheBatch();
    void nullDescriptor();
    void sameEntryTwice();
    void mixedBatch();
    void sameArchiveTwice();
    void sameFileName();
    void results_data();
    void results();
    void proxy_data();
    void proxy();
    void ftpProxy_data();
    void ftpProxy();
    void noProxyByDefault();
    void credentials_data();
    void credentials();
    void passesQuestionsOut();
    void asksAboutCertificates_data();
    void asksAboutCertificates();
    void directoryOfItsOwn();
    void twoProceduresAtOnce();
    void failsWithoutTemporaryDirectory();
    void replyThatGoesAway();
    void entriesMayGo();
    void destructorWaitsForTheInstaller();
    void destructorDuringDownloads();
    void swappedArchive_data();
    void swappedArchive();
    void passesEnvironment();
    void environmentIsClean();
    void hasNoTerminalAndNothingToRead();
    void namesOfTheMetaObject();

private:
    /// Paths whose shell prints what the script would work on, then runs `lines`.
    RVPaths installer(const QByteArray &lines);
    QUrl pool(const DpkgRoot::Package &package);
    /// Starts and waits for the final signal.
    void run(RVInstallProc *procedure, Report *report);

    QString m_previousDir;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LogFile> m_log;
    std::unique_ptr<WarningGuard> m_guard;
};

void tst_RVInstallProc::init()
{
    m_previousDir = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    m_log = std::make_unique<LogFile>();
    m_guard = std::make_unique<WarningGuard>();
}

void tst_RVInstallProc::cleanup()
{
    m_guard.reset();
    m_log.reset();
    m_dir.reset();
    const QString directory = QDir::currentPath();
    QDir::setCurrent(m_previousDir);
    QCOMPARE(directory, m_previousDir);
}

RVPaths tst_RVInstallProc::installer(const QByteArray &lines)
{
    RVPaths paths = rememberingBelow(m_dir->path());
    paths.shell = m_dir->filePath(QStringLiteral("shell"));
    if (!writeProgram(paths.shell, lines)) {
        paths.shell.clear();
    }
    return paths;
}

QUrl tst_RVInstallProc::pool(const DpkgRoot::Package &package)
{
    const QString file =
        m_dir->filePath(QStringLiteral("%1_%2_all.deb").arg(package.name, package.version));
    const QString problem = DpkgRoot::build(package, file);
    if (!problem.isEmpty()) {
        qWarning("%s", qPrintable(problem));
    }
    return QUrl::fromLocalFile(file);
}

void tst_RVInstallProc::run(RVInstallProc *procedure, Report *report)
{
    procedure->start();
    QVERIFY(report->waitForEnd());
}

void tst_RVInstallProc::installs_data()
{
    QTest::addColumn<int>("packages");

    QTest::newRow("one package") << 1;
    QTest::newRow("two packages, the first needs the second") << 2;
}

void tst_RVInstallProc::installs()
{
    QFETCH(int, packages);
    const DpkgRoot root;
    QVERIFY(root.isValid());
    QList<RVData> batch;
    if (packages == 2) {
        batch.append(entry(pool({QStringLiteral("beta"),
                                 QStringLiteral("1:2.0-1"),
                                 "Depends: alpha (>= 1.1)\n",
                                 {}}),
                           root.paths()));
    }
    batch.append(entry(pool({QStringLiteral("alpha"), QStringLiteral("1.1")}), root.paths()));
    RVInstallProc procedure(batch, QString(), QString(), nullptr, root.paths());
    Report report(&procedure);
    run(&procedure, &report);
    QVERIFY2(report.events.last() == QLatin1String("finished 0 normal"),
             procedure.readAllStandardError().constData());
    QCOMPARE(root.installedVersion(QStringLiteral("alpha")), QStringLiteral("1.1"));
    QCOMPARE(root.installedVersion(QStringLiteral("beta")),
             packages == 2 ? QStringLiteral("1:2.0-1") : QString());
    QCOMPARE(states(procedure),
             packages == 2 ? QStringLiteral("installed installed") : QStringLiteral("installed"));
    QVERIFY(procedure.result().isWhole());
    QVERIFY(QFile::exists(root.path() + QStringLiteral("/usr/share/doc/alpha/version")));
    QVERIFY(procedure.readAllStandardOutput().contains("Setting up alpha (1.1)"));
    QVERIFY(content(root.path() + QStringLiteral("/var/log/dpkg.log"))
                .contains("status installed alpha:all 1.1"));
}

void tst_RVInstallProc::installsAsOrdinaryUser()
{
    if (::geteuid() != 0) {
        QSKIP("every test of this run is one of an ordinary user");
    }
    const QStringList asUser{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                             QStringLiteral("--clear-groups")};
    const QString self = QCoreApplication::applicationFilePath();
    if (QProcess::execute(QStringLiteral("setpriv"),
                          asUser + QStringList{QStringLiteral("test"), QStringLiteral("-x"), self})
        != 0) {
        QSKIP("the build folder is closed to other users");
    }
    // The way to this run's own directory may be closed to that user.
    const QTemporaryDir home(QStringLiteral("/tmp/ravel-XXXXXX"));
    QCOMPARE(::chown(QFile::encodeName(home.path()).constData(), 65534, 65534), 0);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"TMPDIR", "HOME"}) {
        environment.insert(QLatin1String(name), home.path());
    }
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(QStringLiteral("/"));
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("setpriv"),
                asUser + QStringList{self, QStringLiteral("installs:one package")});
    QVERIFY(child.waitForFinished(limitMs));
    QVERIFY2(child.exitCode() == 0, child.readAll().constData());
}

void tst_RVInstallProc::reportsConflict()
{
    const DpkgRoot root;
    QCOMPARE(root.preinstall({QStringLiteral("old"), QStringLiteral("1.0")}), QString());
    const RVData update = entry(
        pool({QStringLiteral("new"), QStringLiteral("1.0"), "Conflicts: old\n", {}}), root.paths());
    RVInstallProc procedure({update}, QString(), QString(), nullptr, root.paths());
    Report report(&procedure);
    run(&procedure, &report);
    QCOMPARE(report.events.last(), QStringLiteral("finished 1 normal"));
    const QByteArray message = procedure.readAllStandardError();
    QVERIFY2(message.contains("conflicting packages"), message.constData());
    QCOMPARE(root.installedVersion(QStringLiteral("new")), QString());
    QCOMPARE(root.installedVersion(QStringLiteral("old")), QStringLiteral("1.0"));
}

void tst_RVInstallProc::goodPackagesOfABadBatch()
{
    const DpkgRoot root;
    const QString bad = m_dir->filePath(QStringLiteral("bad.deb"));
    QVERIFY(write(bad, "<html>not a package</html>"));
    const QList<RVData> batch{
        entry(QUrl::fromLocalFile(bad), root.paths()),
        entry(pool({QStringLiteral("good"), QStringLiteral("1.0")}), root.paths())};
    RVInstallProc procedure(batch, QString(), QString(), nullptr, root.paths());
    Report report(&procedure);
    run(&procedure, &report);
    QCOMPARE(report.events.last(), QStringLiteral("finished 0 normal"));
    QCOMPARE(root.installedVersion(QStringLiteral("good")), QStringLiteral("1.0"));
    QCOMPARE(states(procedure), QStringLiteral("left-out installed"));
    QVERIFY(procedure.result().items.first().reason.english().contains(QLatin1String("damaged")));
    QVERIFY(!procedure.result().isWhole());
}

void tst_RVInstallProc::leavesDowngradeAlone()
{
    const DpkgRoot root;
    QCOMPARE(root.preinstall({QStringLiteral("tool"), QStringLiteral("2.0")}), QString());
    const RVData update =
        entry(pool({QStringLiteral("tool"), QStringLiteral("1.0")}), root.paths());
    RVInstallProc procedure({update}, QString(), QString(), nullptr, root.paths());
    Report report(&procedure);
    run(&procedure, &report);
    QCOMPARE(report.events.last(), QStringLiteral("finished 0 normal"));
    QVERIFY(procedure.readAllStandardError().contains("will not downgrade tool"));
    QCOMPARE(states(procedure), QStringLiteral("failed"));
    QCOMPARE(procedure.result().items.first().reason.english(),
             QStringLiteral("The system has version 2.0."));
    QCOMPARE(procedure.result().items.first().from, QStringLiteral("2.0"));
    QCOMPARE(root.installedVersion(QStringLiteral("tool")), QStringLiteral("2.0"));
}

void tst_RVInstallProc::scriptThatReadsInputGetsItsEnd()
{
    const DpkgRoot root;
    const RVData update =
        entry(pool({QStringLiteral("asks"),
                    QStringLiteral("1.0"),
                    {},
                    {{QStringLiteral("postinst"),
                      "#!/bin/sh\necho 'Really? '; read answer || echo 'nobody there'\n"}}}),
              root.paths());
    RVInstallProc procedure({update}, QString(), QString(), nullptr, root.paths());
    Report report(&procedure);
    run(&procedure, &report);
    QCOMPARE(report.events.last(), QStringLiteral("finished 0 normal"));
    QVERIFY(procedure.readAllStandardOutput().contains("nobody there"));
    QCOMPARE(root.installedVersion(QStringLiteral("asks")), QStringLiteral("1.0"));
}

void tst_RVInstallProc::failsWithoutAnyPackage()
{
    // The download works, but gives an empty file: nothing is left for dpkg.
    const DpkgRoot root;
    const QString empty = m_dir->filePath(QStringLiteral("empty.deb"));
    QVERIFY(write(empty, QByteArray()));
    RVInstallProc procedure({entry(QUrl::fromLocalFile(empty), root.paths())}, QString(), QString(),
                            nullptr, root.paths());
    Report report(&procedure);
    run(&procedure, &report);
    QCOMPARE(report.events, QStringList(QStringLiteral("finished 1 crash")));
    QVERIFY(procedure.program().isEmpty());
    QCOMPARE(states(procedure), QStringLiteral("left-out"));
}

void tst_RVInstallProc::downloadsNoImage()
{
    // Its first bytes are enough. Nobody agrees to it here, so its process ends at once.
    HttpServer server;
    server.serve(QStringLiteral("/image.dd.gz"),
                 QByteArray("\x1f\x8b\x08", 3) + QByteArray(997, 'i'));
    RVPaths paths = rememberingBelow(m_dir->path());
    const QList<RVData> batch{entry(server.url(QStringLiteral("/image.dd.gz")), paths, 1000),
                              entry(server.url(QStringLiteral("/a.deb")), paths, 1000)};
    RVInstallProc procedure(batch, QString(), QString(), nullptr, paths);
    Report report(&procedure);
    run(&procedure, &report);
    QCOMPARE(report.events,
             (QStringList{QStringLiteral("extractFinished"), QStringLiteral("finished 0 normal")}));
    QVERIFY(m_log->contains(QStringLiteral("  Starting installation.")));
    QCOMPARE(server.requests().size(), 1);
    QVERIFY(report.progress.isEmpty());
    QVERIFY(procedure.isDeclined());
}

void tst_RVInstallProc::startsNothingForAnEmptyBatch()
{
    RVInstallProc procedure(QList<RVData>{}, QString(), QString());
    Report report(&procedure);
    procedure.start();
    QCoreApplication::processEvents();
    QCOMPARE(report.events, QStringList());
    QCOMPARE(QDir::currentPath(), m_previousDir);
    procedure.cancel();
    QCOMPARE(report.events, QStringList(QStringLiteral("finished 1 crash")));
    QVERIFY(m_log->contains(QStringLiteral("INSTALL FETCH CANCEL, KILLING 0 FETCHES")));
}

void tst_RVInstallProc::singleEntryWithoutCredentials()
{
    HttpServer server;
    server.serve(QStringLiteral("/a.deb"), packageOutline());
    const RVPaths paths = installer("/bin/ls");
    RVInstallProc procedure(entry(server.url(QStringLiteral("/a.deb")), paths), nullptr, paths);
    Report report(&procedure);
    run(&procedure, &report);
    QCOMPARE(procedure.readAllStandardOutput(), QByteArray("RVinstall.sh\na.deb\n"));
    QVERIFY(!server.requests().first().contains("Authorization"));
}

void tst_RVInstallProc::reportsInOrder()
{
    HttpServer server;
    server.serve(QStringLiteral("/a.deb"), packageOutline("aaa"));
    server.serve(QStringLiteral("/b.deb"), packageOutline("bbb"));
    const RVPaths paths = installer("/bin/cat ./*.deb; echo problem >&2; exit 3");
    const QList<RVData> batch{entry(server.url(QStringLiteral("/a.deb")), paths),
                              entry(server.url(QStringLiteral("/b.deb")), paths)};
    RVInstallProc procedure(batch, QString(), QString(), nullptr, paths);
    QCOMPARE(procedure.proxyHost, QString());
    QCOMPARE(procedure.proxyPort, -2);
    Report report(&procedure);
    QVERIFY(server.requests().isEmpty());
    run(&procedure, &report);
    QCOMPARE(report.events,
             QStringList({QStringLiteral("extractFinished"), QStringLiteral("installStarted"),
                          QStringLiteral("finished 3 normal")}));
    QCOMPARE(procedure.readAllStandardOutput(), packageOutline("aaa") + packageOutline("bbb"));
    QCOMPARE(procedure.readAllStandardError(), QByteArray("problem\n"));
    QCOMPARE(m_log->count(QStringLiteral("  Starting installation.")), 1);
    QCOMPARE(m_log->lines().last(), QStringLiteral("  Starting installation."));
    // No manager, with its thread and its descriptors, outlives its download.
    QTRY_VERIFY(procedure.findChildren<QNetworkAccessManager *>().isEmpty());
}

void tst_RVInstallProc::logsProgress()
{
    const QString file = m_dir->filePath(QStringLiteral("a.deb"));
    QVERIFY(write(file, packageOutline()));
    const RVPaths paths = installer("exit 0");
    const auto installAndCancel = [&] {
        RVInstallProc procedure({entry(QUrl::fromLocalFile(file), paths)}, QString(), QString(),
                                nullptr, paths);
        Report report(&procedure);
        run(&procedure, &report);
        procedure.cancel();
    };
    for (const char *line :
         {"  Starting installation.", "INSTALL FETCH CANCEL, KILLING 0 FETCHES"}) {
        QCOMPARE(m_log->levelOf(QLatin1String(line), installAndCancel), 5);
    }
}

void tst_RVInstallProc::installerThatCannotStart()
{
    HttpServer server;
    server.serve(QStringLiteral("/a.deb"), packageOutline());
    RVPaths paths = rememberingBelow(m_dir->path());
    paths.shell = m_dir->filePath(QStringLiteral("missing"));
    RVInstallProc procedure({entry(server.url(QStringLiteral("/a.deb")), paths)}, QString(),
                            QString(), nullptr, paths);
    Report report(&procedure);
    run(&procedure, &report);
    QCOMPARE(report.events,
             QStringList({QStringLiteral("extractFinished"), QStringLiteral("installStarted"),
                          QStringLiteral("errorOccurred 0")}));
    // That was the final signal.
    procedure.cancel();
    QCOMPARE(report.finals(), 1);
}

void tst_RVInstallProc::failsWithoutInstaller()
{
    m_guard->allow(QStringLiteral("."));
    RVInstallProc procedure({entry(QUrl(QStringLiteral("http://user:secret@127.0.0.1/a.zip")), {})},
                            QString(), QString());
    Report report(&procedure);
    procedure.start();
    QCOMPARE(report.events,
             QStringList({QStringLiteral("extractFinished"), QStringLiteral("finished 1 crash")}));
    QVERIFY(
        m_log->contains(QStringLiteral("There is no installer for 'http://user@127.0.0.1/a.zip'")));
}

void tst_RVInstallProc::failedDownloadDoesNotStopTheBatch()
{
    BrokenDownload broken;
    const QUrl bad = broken.serve(QStringLiteral("bad.deb"));
    HttpServer server;
    server.serve(QStringLiteral("/good.deb"), packageOutline());
    const RVPaths paths = installer("/bin/ls");
    for (const bool isFirst : {true, false}) {
        QList<RVData> batch{entry(server.url(QStringLiteral("/good.deb")), paths)};
        batch.insert(isFirst ? 0 : 1, entry(bad, paths));
        RVInstallProc procedure(batch, QString(), QString(), nullptr, paths);
        procedure.access.inactivityLimit = BrokenDownload::inactivityLimit;
        Report report(&procedure);
        run(&procedure, &report);
        QCOMPARE(report.events,
                 QStringList({QStringLiteral("networkError %1").arg(broken.error()),
                              QStringLiteral("extractFinished"), QStringLiteral("installStarted"),
                              QStringLiteral("finished 0 normal")}));
        QCOMPARE(procedure.readAllStandardOutput(), QByteArray("RVinstall.sh\ngood.deb\n"));
        QTRY_VERIFY(procedure.findChildren<QNetworkAccessManager *>().isEmpty());
    }
}

void tst_RVInstallProc::immediateFailures()
{
    const RVPaths paths = installer("/bin/ls");
    const QString good = m_dir->filePath(QStringLiteral("good.deb"));
    QVERIFY(write(good, packageOutline()));
    const QList<RVData> batch{
        entry(QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("missing.deb"))), paths),
        entry(QUrl::fromLocalFile(good), paths)};
    RVInstallProc procedure(batch, QString(), QString(), nullptr, paths);
    Report report(&procedure);
    procedure.start();
    QCOMPARE(report.events, QStringList(QStringLiteral("networkError 203")));
    QVERIFY(report.waitForEnd());
    QCOMPARE(report.events.mid(1),
             QStringList({QStringLiteral("extractFinished"), QStringLiteral("installStarted"),
                          QStringLiteral("finished 0 normal")}));
    QCOMPARE(procedure.readAllStandardOutput(), QByteArray("RVinstall.sh\ngood.deb\n"));
    QTRY_VERIFY(procedure.findChildren<QNetworkAccessManager *>().isEmpty());
}

void tst_RVInstallProc::allFailImmediately()
{
    QList<RVData> batch;
    for (const char *name : {"missing1.deb", "missing2.deb"}) {
        batch.append(entry(QUrl::fromLocalFile(m_dir->filePath(QLatin1String(name))), {}));
    }
    RVInstallProc procedure(batch, QString(), QString());
    Report report(&procedure);
    procedure.start();
    const QString failure = QStringLiteral("networkError 203");
    QCOMPARE(report.events, QStringList({failure, failure, QStringLiteral("finished 1 crash")}));
    QCOMPARE(states(procedure), QStringLiteral("left-out left-out"));
    for (const RVItemResult &item : procedure.result().items) {
        QCOMPARE(item.networkError, 203);
    }
    QTRY_VERIFY(procedure.findChildren<QNetworkAccessManager *>().isEmpty());
    // It has ended.
    procedure.cancel();
    QCOMPARE(report.finals(), 1);
}

void tst_RVInstallProc::specialFilesAreNotOpened()
{
    const QString pipe = m_dir->filePath(QStringLiteral("pipe.deb"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A listing leaves pipes out, but not what leads to one.
    const QString link = m_dir->filePath(QStringLiteral("link.deb"));
    QVERIFY(QFile::link(pipe, link));
    const QString device = m_dir->filePath(QStringLiteral("device.deb"));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), device));
    const QString good = m_dir->filePath(QStringLiteral("good.deb"));
    QVERIFY(write(good, packageOutline()));
    const RVPaths paths = installer("/bin/ls");
    QList<RVData> batch;
    for (const QString &file : {pipe, link, device, good}) {
        batch.append(entry(QUrl::fromLocalFile(file), paths));
    }
    RVInstallProc procedure(batch, QString(), QString(), nullptr, paths);
    Report report(&procedure);
    procedure.start();
    QCOMPARE(report.events.filter(QStringLiteral("networkError 202")).size(), 3);
    QVERIFY(report.waitForEnd());
    QCOMPARE(report.events.size(), 6);
    QCOMPARE(procedure.readAllStandardOutput(), QByteArray("RVinstall.sh\ngood.deb\n"));
}

void tst_RVInstallProc::neverFollowsARedirect()
{
    HttpServer server;
    server.serve(QStringLiteral("/a.deb"), "moved", 302, "Location: /other.deb\r\n");
    server.serve(QStringLiteral("/other.deb"), packageOutline());
    const RVPaths paths = installer("/bin/cat ./*.deb");
    RVInstallProc procedure({entry(server.url(QStringLiteral("/a.deb")), paths)}, QString(),
                            QString(), nullptr, paths);
    Report report(&procedure);
    run(&procedure, &report);
    QCOMPARE(server.requests().size(), 1);
    // What came instead is no package.
    QCOMPARE(report.events, QStringList(QStringLiteral("finished 1 crash")));
    QCOMPARE(states(procedure), QStringLiteral("left-out"));
}

void tst_RVInstallProc::keepsTransfersWithinTheLimit()
{
    constexpr int count = RVLimits::transfersInFlight + 20;
    HttpServer server;
    server.hold();
    const RVPaths paths = installer("set -- ./*.deb; echo $#");
    QList<RVData> batch;
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("/%1.deb").arg(i, 3, 10, QLatin1Char('0'));
        server.serve(path, packageOutline());
        batch.append(entry(server.url(path), paths));
    }
    RVInstallProc procedure(batch, QString(), QString(), nullptr, paths);
    Report report(&procedure);
    procedure.start();
    QTRY_COMPARE(server.waiting(), RVLimits::transfersInFlight);
    // One ends, the next in order begins.
    server.releaseOne();
    QTRY_COMPARE(server.requests().size(), RVLimits::transfersInFlight + 1);
    QVERIFY(server.requests().last().startsWith("GET /100.deb "));
    server.releaseOne();
    QTRY_COMPARE(server.requests().size(), RVLimits::transfersInFlight + 2);
    QVERIFY(server.requests().last().startsWith("GET /101.deb "));
    QVERIFY(!report.ended());
    server.release();
    QVERIFY(report.waitForEnd());
    QCOMPARE(procedure.readAllStandardOutput(), QByteArray::number(count) + '\n');
}

void tst_RVInstallProc::waitingDownloadsAfterFailures()
{
    // The last entries wait for a place, and the one that gets it cannot even be started.
    HttpServer server;
    server.hold();
    const RVPaths paths = installer("set -- ./*.deb; echo $#");
    QList<RVData> batch;
    for (int i = 0; i < RVLimits::transfersInFlight; ++i) {
        const QString path = QStringLiteral("/%1.deb").arg(i);
        server.serve(path, packageOutline());
        batch.append(entry(server.url(path), paths));
    }
    batch.append(entry(QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("missing.deb"))), paths));
    RVInstallProc procedure(batch, QString(), QString(), nullptr, paths);
    Report report(&procedure);
    procedure.start();
    QTRY_COMPARE(server.waiting(), RVLimits::transfersInFlight);
    server.release();
    QVERIFY(report.waitForEnd());
    QCOMPARE(report.events,
             QStringList({QStringLiteral("networkError 203"), QStringLiteral("extractFinished"),
                          QStringLiteral("installStarted"), QStringLiteral("finished 0 normal")}));
    QCOMPARE(procedure.readAllStandardOutput(),
             QByteArray::number(RVLimits::transfersInFlight) + '\n');
}

void tst_RVInstallProc::cancels_data()
{
    QTest::addColumn<int>("downloads");
    QTest::addColumn<int>("pending");

    QTest::newRow("not started") << 0 << 0;
    QTest::newRow("one download") << 1 << 1;
    QTest::newRow("two downloads") << 2 << 2;
    QTest::newRow("more than go at once")
        << RVLimits::transfersInFlight + 3 << RVLimits::transfersInFlight;
}

void tst_RVInstallProc::cancels()
{
    QFETCH(int, downloads);
    QFETCH(int, pending);

    HttpServer server;
    server.hold();
    const RVPaths paths = installer("echo started");
    QList<RVData> batch;
    for (int i = 0; i < downloads; ++i) {
        batch.append(entry(server.url(QStringLiteral("/%1.deb").arg(i)), paths));
    }
    if (batch.isEmpty()) {
        batch.append(entry(server.url(QStringLiteral("/a.deb")), paths));
    }
    RVInstallProc procedure(batch, QString(), QString(), nullptr, paths);
    Report report(&procedure);
    if (downloads > 0) {
        procedure.start();
        QTRY_COMPARE(server.waiting(), pending);
    }
    procedure.cancel();
    QCOMPARE(report.events.last(), QStringLiteral("finished 1 crash"));
    QVERIFY(
        m_log->contains(QStringLiteral("INSTALL FETCH CANCEL, KILLING %1 FETCHES").arg(pending)));
    QTRY_VERIFY(procedure.findChildren<QNetworkAccessManager *>().isEmpty());
    QCOMPARE(report.finals(), 1);
    QVERIFY(!report.events.contains(QStringLiteral("extractFinished")));
    QCOMPARE(server.requests().size(), pending);
    QCOMPARE(procedure.state(), QProcess::NotRunning);
}

void tst_RVInstallProc::cancelDropsWhatIsStillArriving()
{
    HttpServer server;
    server.serveRaw(QStringLiteral("/a.deb"), beginning("part of it", 1000), After::Drip);
    const RVPaths paths = installer("echo started");
    RVInstallProc procedure({entry(server.url(QStringLiteral("/a.deb")), paths, 2000)}, QString(),
                            QString(), nullptr, paths);
    Report report(&procedure);
    procedure.start();
    QTRY_VERIFY(!report.progress.isEmpty());
    const QDir temporary = QDir::current();
    procedure.cancel();
    QTRY_VERIFY(procedure.findChildren<QNetworkAccessManager *>().isEmpty());
    QCOMPARE(report.finals(), 1);
    QVERIFY(temporary.isEmpty());
    QVERIFY(!m_log->raw().contains("Copying"));
}

void tst_RVInstallProc::cancelDropsWhatHasArrived()
{
    // A local file is there at once; only the news of it is still on its way.
    const QString file = m_dir->filePath(QStringLiteral("a.deb"));
    QVERIFY(write(file, packageOutline()));
    RVInstallProc procedure({entry(QUrl::fromLocalFile(file), {})}, QString(), QString());
    Report report(&procedure);
    procedure.start();
    const QDir temporary = QDir::current();
    procedure.cancel();
    QTRY_VERIFY(procedure.findChildren<QNetworkAccessManager *>().isEmpty());
    QCOMPARE(report.finals(), 1);
    QVERIFY(temporary.isEmpty());
    QVERIFY(!m_log->raw().contains("Copying"));
}

void tst_RVInstallProc::cancelLeavesTheInstallerRunning()
{
    HttpServer server;
    server.serve(QStringLiteral("/a.deb"), packageOutline());
    const QString gate = m_dir->filePath(QStringLiteral("gate"));
    QCOMPARE(::mkfifo(QFile::encodeName(gate).constData(), 0600), 0);
    const RVPaths paths =
        installer("echo running; read <" + QFile::encodeName(gate) + "; echo done; exit 4");
    RVInstallProc procedure({entry(server.url(QStringLiteral("/a.deb")), paths)}, QString(),
                            QString(), nullptr, paths);
    Report report(&procedure);
    procedure.start();
    QTRY_VERIFY(procedure.bytesAvailable() > 0);
    procedure.cancel();
    QVERIFY(m_log->contains(QStringLiteral("INSTALL FETCH CANCEL, KILLING 0 FETCHES")));
    QCOMPARE(report.finals(), 0);
    QCOMPARE(procedure.state(), QProcess::Running);
    QVERIFY(write(gate, "\n"));
    QVERIFY(report.waitForEnd());
    QCOMPARE(report.events.last(), QStringLiteral("finished 4 normal"));
    QCOMPARE(report.finals(), 1);
    QCOMPARE(procedure.readAllStandardOutput(), QByteArray("running\ndone\n"));
}

void tst_RVInstallProc::cancelInTheLastMoment()
{
    const QString file = m_dir->filePath(QStringLiteral("a.deb"));
    QVERIFY(write(file, packageOutline()));
    const RVPaths paths = installer("echo started");
    RVInstallProc procedure({entry(QUrl::fromLocalFile(file), paths)}, QString(), QString(),
                            nullptr, paths);
    Report report(&procedure);
    connect(&procedure, &RVInstallProc::extractFinished, &procedure, &RVInstallProc::cancel);
    procedure.start();
    QTRY_COMPARE(report.finals(), 1);
    QCOMPARE(report.events.last(), QStringLiteral("finished 1 crash"));
    QVERIFY(!report.events.contains(QStringLiteral("installStarted")));
    QCOMPARE(procedure.state(), QProcess::NotRunning);
}

void tst_RVInstallProc::cancelTwiceReportsOnce()
{
    HttpServer server;
    server.hold();
    RVInstallProc procedure({entry(server.url(QStringLiteral("/a.deb")), {})}, QString(),
                            QString());
    Report report(&procedure);
    procedure.start();
    procedure.cancel();
    procedure.cancel();
    QCOMPARE(report.finals(), 1);
    QCOMPARE(m_log->count(QStringLiteral("INSTALL FETCH CANCEL, KILLING 1 FETCHES")), 1);
    QCOMPARE(m_log->count(QStringLiteral("INSTALL FETCH CANCEL, KILLING 0 FETCHES")), 1);
}

void tst_RVInstallProc::cancelAfterTheEnd()
{
    HttpServer server;
    server.serve(QStringLiteral("/a.deb"), packageOutline());
    const RVPaths paths = installer("exit 0");
    RVInstallProc procedure({entry(server.url(QStringLiteral("/a.deb")), paths)}, QString(),
                            QString(), nullptr, paths);
    Report report(&procedure);
    run(&procedure, &report);
    procedure.cancel();
    QCOMPARE(report.finals(), 1);
    // It can be used again.
    report.events.clear();
    run(&procedure, &report);
    QCOMPARE(report.events.last(), QStringLiteral("finished 0 normal"));
}

void tst_RVInstallProc::startsAgainAfterCancel()
{
    HttpServer server;
    server.hold();
    server.serve(QStringLiteral("/a.deb"), packageOutline());
    const RVPaths paths = installer("/bin/ls");
    RVInstallProc procedure({entry(server.url(QStringLiteral("/a.deb")), paths)}, QString(),
                            QString(), nullptr, paths);
    Report report(&procedure);
    procedure.start();
    QTRY_COMPARE(server.waiting(), 1);
    procedure.cancel();
    server.release();
    report.events.clear();
    run(&procedure, &report);
    QCOMPARE(report.events,
             QStringList({QStringLiteral("extractFinished"), QStringLiteral("installStarted"),
                          QStringLiteral("finished 0 normal")}));
    QCOMPARE(procedure.readAllStandardOutput(), QByteArray("RVinstall.sh\na.deb\n"));
}

void tst_RVInstallProc::startWhileUnderWay()
{
    HttpServer server;
    server.hold();
    server.serve(QStringLiteral("/a.deb"), packageOutline());
    const RVPaths paths = installer("/bin/ls");
    RVInstallProc procedure({entry(server.url(QStringLiteral("/a.deb")), paths)}, QString(),
                            QString(), nullptr, paths);
    Report report(&procedure);
    connect(&procedure, &RVInstallProc::installStarted, &procedure, &RVInstallProc::start);
    procedure.start();
    procedure.start();
    QTRY_COMPARE(server.waiting(), 1);
    server.releaseOne();
    QVERIFY(report.waitForEnd());
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(report.events,
             QStringList({QStringLiteral("extractFinished"), QStringLiteral("installStarted"),
                          QStringLiteral("finished 0 normal")}));
}

void tst_RVInstallProc::measuresProgress_data()
{
    QTest::addColumn<QList<qint64>>("sizes");
    QTest::addColumn<qint64>("total");

    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    QTest::newRow("announced right") << QList<qint64>{1000} << qint64(1000);
    QTest::newRow("announced too small") << QList<qint64>{10} << qint64(10);
    QTest::newRow("announced too large") << QList<qint64>{5000} << qint64(5000);
    QTest::newRow("not announced") << QList<qint64>{-1} << qint64(0);
    QTest::newRow("announced as nothing") << QList<qint64>{0} << qint64(0);
    // An unknown size is -1, and is added like any other.
    QTest::newRow("one of two announced") << QList<qint64>{-1, 3000} << qint64(2999);
    QTest::newRow("announced below zero") << QList<qint64>{-500, 3000} << qint64(2500);
    QTest::newRow("sum below zero") << QList<qint64>{-500, 400} << qint64(0);
    QTest::newRow("sum beyond all numbers") << QList<qint64>{largest, largest} << largest;
    QTest::newRow("sum below all numbers") << QList<qint64>{-largest, -largest} << qint64(0);
}

void tst_RVInstallProc::measuresProgress()
{
    QFETCH(QList<qint64>, sizes);
    QFETCH(qint64, total);

    HttpServer server;
    const RVPaths paths = installer("exit 0");
    QList<RVData> batch;
    for (int i = 0; i < sizes.size(); ++i) {
        const QString path = QStringLiteral("/%1.deb").arg(i);
        server.serve(path, QByteArray(1000, 'x'));
        batch.append(entry(server.url(path), paths, sizes.at(i)));
    }
    RVInstallProc procedure(batch, QString(), QString(), nullptr, paths);
    Report report(&procedure);
    run(&procedure, &report);
    QCOMPARE(report.progress.isEmpty(), total == 0);
    qint64 before = 0;
    for (const auto &step : std::as_const(report.progress)) {
        QVERIFY(step.first >= before && step.first <= total);
        QCOMPARE(step.second, total);
        before = step.first;
    }
    if (total > 0) {
        QCOMPARE(before, qMin<qint64>(1000 * sizes.size(), total));
    }
}

void tst_RVInstallProc::sumsOverTheBatch()
{
    HttpServer server;
    server.serveRaw(QStringLiteral("/a.deb"), beginning(QByteArray(300, 'a'), 1000), After::Drip);
    server.serve(QStringLiteral("/b.deb"), QByteArray(1000, 'b'));
    const RVPaths paths = installer("exit 0");
    const QList<RVData> batch{entry(server.url(QStringLiteral("/a.deb")), paths, 1000),
                              entry(server.url(QStringLiteral("/b.deb")), paths, 1500)};
    RVInstallProc procedure(batch, QString(), QString(), nullptr, paths);
    Report report(&procedure);
    procedure.start();
    QTRY_VERIFY(!report.progress.isEmpty() && report.progress.last().first >= 1300);
    QVERIFY(report.progress.last().first < 2500);
    QCOMPARE(report.progress.last().second, qint64(2500));
    procedure.cancel();
}

void tst_RVInstallProc::nullDescriptor()
{
    HttpServer server;
    server.serve(QStringLiteral("/a.deb"), packageOutline());
    const RVPaths paths = installer("exit 0");
    RVData lost = entry(server.url(QStringLiteral("/a.deb")), paths, 1000);
    lost.clearDescriptor();
    RVInstallProc procedure({lost}, QString(), QString(), nullptr, paths);
    Report report(&procedure);
    run(&procedure, &report);
    QCOMPARE(report.events.last(), QStringLiteral("finished 0 normal"));
    QVERIFY(report.progress.isEmpty());
}

void tst_RVInstallProc::sameEntryTwice()
{
    HttpServer server;
    server.serve(QStringLiteral("/a.deb"), packageOutline());
    const RVPaths paths = installer("/bin/ls");
    const RVData update = entry(server.url(QStringLiteral("/a.deb")), paths);
    RVInstallProc procedure({update, update}, QString(), QString(), nullptr, paths);
    Report report(&procedure);
    run(&procedure, &report);
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(report.events.last(), QStringLiteral("finished 0 normal"));
}

void tst_RVInstallProc::mixedBatch()
{
    // An image behind a package is neither downloaded nor installed, and above all not thrown over.
    HttpServer server;
    server.serve(QStringLiteral("/a.deb"), packageOutline());
    const RVPaths paths = installer("/bin/ls");
    const QList<RVData> batch{entry(server.url(QStringLiteral("/a.deb")), paths),
                              entry(server.url(QStringLiteral("/image.dd.gz")), paths)};
    RVInstallProc procedure(batch, QString(), QString(), nullptr, paths);
    Report report(&procedure);
    run(&procedure, &report);
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(procedure.readAllStandardOutput(), QByteArray("RVinstall.sh\na.deb\n"));
    QVERIFY(m_log->contains(QStringLiteral("'%1' cannot be installed together with other updates")
                                .arg(server.url(QStringLiteral("/image.dd.gz")).toString())));
}

void tst_RVInstallProc::sameArchiveTwice()
{
    // Two filters of a definition found it, each with a descriptor of its own.
    HttpServer server;
    server.serve(QStringLiteral("/a.deb"), packageOutline());
    const RVPaths paths = installer("/bin/ls");
    const QUrl url = server.url(QStringLiteral("/a.deb"));
    RVInstallProc procedure({entry(url, paths), entry(url, paths)}, QString(), QString(), nullptr,
                            paths);
    Report report(&procedure);
    run(&procedure, &report);
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(procedure.readAllStandardOutput(), QByteArray("RVinstall.sh\na.deb\n"));
    QCOMPARE(procedure.result().items.size(), 2);
}

void tst_RVInstallProc::sameFileName()
{
    HttpServer server;
    server.serve(QStringLiteral("/one/a.deb"), packageOutline("one"));
    server.serve(QStringLiteral("/two/a.deb"), packageOutline("two"));
    const RVPaths paths = installer("/bin/cat ./*.deb");
    RVInstallProc procedure({entry(server.url(QStringLiteral("/one/a.deb")), paths),
                             entry(server.url(QStringLiteral("/two/a.deb")), paths)},
                            QString(), QString(), nullptr, paths);
    Report report(&procedure);
    run(&procedure, &report);
    const QByteArray seen = procedure.readAllStandardOutput();
    QCOMPARE(seen.size(), packageOutline("one").size() * 2);
    QVERIFY(seen.contains("one") && seen.contains("two"));
}

void tst_RVInstallProc::results_data()
{
    QTest::addColumn<QByteArray>("postinst");
    QTest::addColumn<QByteArray>("shell");
    QTest::addColumn<QString>("installedBefore");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("reason");

    const QByteArray real;
    const QByteArray good = "#!/bin/sh\n";
    const QByteArray bad = "#!/bin/sh\nexit 1\n";
    QTest::newRow("new") << good << real << QString() << QStringLiteral("installed") << QString();
    QTest::newRow("newer") << good << real << QStringLiteral("1.0") << QStringLiteral("installed")
                           << QString();
    QTest::newRow("again") << good << real << QStringLiteral("1.1") << QStringLiteral("installed")
                           << QString();
    QTest::newRow("half configured") << bad << real << QString() << QStringLiteral("failed")
                                     << QStringLiteral("It is unpacked, but not configured.");
    QTest::newRow("an installer that does nothing")
        << good << QByteArray("exit 0") << QString() << QStringLiteral("failed")
        << QStringLiteral("The system does not have it.");
    QTest::newRow("an installer that does nothing, over another version")
        << good << QByteArray("exit 0") << QStringLiteral("1.0") << QStringLiteral("failed")
        << QStringLiteral("The system has version 1.0.");
    QTest::newRow("an installer that does nothing, over the same version")
        << good << QByteArray("exit 0") << QStringLiteral("1.1") << QStringLiteral("failed")
        << QStringLiteral("The installer left the installed package as it was.");
    QTest::newRow("an installer that is killed")
        << good << QByteArray("kill -KILL $$") << QString() << QStringLiteral("failed")
        << QStringLiteral("The system does not have it.");
}

void tst_RVInstallProc::results()
{
    QFETCH(QByteArray, postinst);
    QFETCH(QByteArray, shell);
    QFETCH(QString, installedBefore);
    QFETCH(QString, reason);
    const DpkgRoot root;
    const QString name = QStringLiteral("tool");
    if (!installedBefore.isEmpty()) {
        QCOMPARE(root.preinstall({name, installedBefore}), QString());
    }
    RVPaths paths = root.paths();
    if (!shell.isEmpty()) {
        paths.shell = installer(shell).shell;
    }
    const RVData update = entry(
        pool({name, QStringLiteral("1.1"), {}, {{QStringLiteral("postinst"), postinst}}}), paths);
    RVInstallProc procedure({update}, QString(), QString(), nullptr, paths);
    Report report(&procedure);
    run(&procedure, &report);
    QTRY_COMPARE(report.finals(), 1);
    QTEST(states(procedure), "expected");
    const RVItemResult item = procedure.result().items.first();
    QCOMPARE(item.reason.english(), reason);
    QCOMPARE(item.from, installedBefore);
    QCOMPARE(item.to, QStringLiteral("1.1"));
    QCOMPARE(procedure.result().isWhole(), reason.isEmpty());
    // A second run says it again.
    const QString before = states(procedure);
    report.events.clear();
    run(&procedure, &report);
    QTRY_COMPARE(report.finals(), 1);
    QCOMPARE(states(procedure), before);
}

void tst_RVInstallProc::proxy_data()
{
    QTest::addColumn<bool>("isSet");
    QTest::addColumn<int>("port");

    QTest::newRow("set") << true << 1;
    QTest::newRow("port 0") << false << 0;
    QTest::newRow("port unset") << false << -2;
}

void tst_RVInstallProc::proxy()
{
    QFETCH(bool, isSet);
    QFETCH(int, port);

    HttpServer server;
    const QString far = QStringLiteral("http://updates.invalid/a.deb");
    server.serve(far, packageOutline());
    server.serve(QStringLiteral("/a.deb"), packageOutline());
    const RVPaths paths = installer("/bin/cat ./*.deb");
    const QUrl url = isSet ? QUrl(far) : server.url(QStringLiteral("/a.deb"));
    RVInstallProc procedure({entry(url, paths)}, QString(), QString(), nullptr, paths);
    procedure.proxyHost = QStringLiteral("127.0.0.1");
    procedure.proxyPort = isSet ? server.port() : port;
    Report report(&procedure);
    run(&procedure, &report);
    QCOMPARE(procedure.readAllStandardOutput(), packageOutline());
    QVERIFY(server.requests().first().startsWith(isSet ? "GET http://updates.invalid/a.deb "
                                                       : "GET /a.deb "));
}

void tst_RVInstallProc::ftpProxy_data()
{
    QTest::addColumn<QString>("scheme");

    QTest::newRow("ftp") << QStringLiteral("ftp");
    QTest::newRow("ftp in capitals") << QStringLiteral("FTP");
}

void tst_RVInstallProc::ftpProxy()
{
    QFETCH(QString, scheme);

    // A caching proxy of ftp speaks ftp itself and takes the server's name with the user's.
    InlineFtpServer server;
    server.answer("USER", "530 No.\r\n");
    const RVPaths paths = installer("exit 0");
    RVInstallProc procedure(
        {entry(QUrl(QStringLiteral("%1://updates.invalid/a.deb").arg(scheme)), paths)},
        QStringLiteral("user"), QStringLiteral("password"), nullptr, paths);
    procedure.proxyHost = QStringLiteral("127.0.0.1");
    procedure.proxyPort = server.port();
    Report report(&procedure);
    run(&procedure, &report);
    QCOMPARE(server.commands().value(0), QByteArray("USER user@updates.invalid"));
}

void tst_RVInstallProc::noProxyByDefault()
{
    HttpServer server;
    server.serve(QStringLiteral("/a.deb"), packageOutline());
    const RVPaths paths = installer("exit 0");
    RVInstallProc procedure({entry(server.url(QStringLiteral("/a.deb")), paths)}, QString(),
                            QString(), nullptr, paths);
    // A port alone is no proxy.
    procedure.proxyPort = 1;
    Report report(&procedure);
    run(&procedure, &report);
    QCOMPARE(report.events.last(), QStringLiteral("finished 0 normal"));
    QVERIFY(server.requests().first().startsWith("GET /a.deb "));
}

void tst_RVInstallProc::credentials_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("credentialsFor");

    const QString ftp = QStringLiteral("ftp");
    const QString name = QStringLiteral("us%er");
    const QString secret = QStringLiteral("p@ss:w/rd");
    const QString both = name + QLatin1Char(':') + secret;
    QTest::newRow("ftp with both") << ftp << name << secret << both << QString();
    QTest::newRow("ftp in capitals")
        << QStringLiteral("FTP") << name << secret << both << QString();
    QTest::newRow("ftp without password") << ftp << name << QString() << QString() << QString();
    QTest::newRow("ftp without user") << ftp << QString() << secret << QString() << QString();
    QTest::newRow("http") << QStringLiteral("http") << name << secret << QString() << QString();
    QTest::newRow("https") << QStringLiteral("https") << name << secret << QString() << QString();
    QTest::newRow("ftp, for that server")
        << ftp << name << secret << both << QStringLiteral("ftp://127.0.0.1:1/dir/");
    QTest::newRow("ftp, for another port")
        << ftp << name << secret << QString() << QStringLiteral("ftp://127.0.0.1/");
    QTest::newRow("ftp, for another host")
        << ftp << name << secret << QString() << QStringLiteral("ftp://updates.example:1/");
    QTest::newRow("ftp, for a web server")
        << ftp << name << secret << QString() << QStringLiteral("http://127.0.0.1:1/");
}

void tst_RVInstallProc::credentials()
{
    QFETCH(QString, scheme);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, expected);
    QFETCH(QString, credentialsFor);

    // Nobody listens there: the failed reply shows the URL that was asked for.
    const QUrl url(QStringLiteral("%1://127.0.0.1:1/a.deb").arg(scheme));
    const RVPaths paths = installer("exit 0");
    const RVData update = entry(url, paths);
    RVInstallProc procedure({update}, user, password, nullptr, paths);
    procedure.access.server = QUrl(credentialsFor);
    Report report(&procedure);
    QString asked;
    connect(&procedure, &RVInstallProc::networkError, this, [&](const QNetworkReply *reply) {
        asked = reply->request().url().userName(QUrl::FullyDecoded);
        if (!reply->request().url().password().isEmpty()) {
            asked += QLatin1Char(':') + reply->request().url().password(QUrl::FullyDecoded);
        }
    });
    run(&procedure, &report);
    QVERIFY(report.events.contains(QStringLiteral("networkError 1")));
    QCOMPARE(asked, expected);
    QCOMPARE(update.archiveUrl(), url);
    QVERIFY(password.isEmpty() || !m_log->raw().contains(password.toUtf8()));
}

void tst_RVInstallProc::passesQuestionsOut()
{
    HttpServer server;
    server.serve(QStringLiteral("/a.deb"), "who?", 401, "WWW-Authenticate: Basic realm=\"x\"\r\n");
    const RVPaths paths = installer("exit 0");
    RVInstallProc procedure({entry(server.url(QStringLiteral("/a.deb")), paths)},
                            QStringLiteral("user"), QStringLiteral("password"), nullptr, paths);
    Report report(&procedure);
    int asked = 0;
    connect(&procedure, &RVInstallProc::authenticationRequired, this,
            [&](QNetworkReply *reply, QAuthenticator *auth) {
                ++asked;
                QCOMPARE(reply->url(), server.url(QStringLiteral("/a.deb")));
                QCOMPARE(auth->realm(), QStringLiteral("x"));
                if (asked == 1) {
                    server.serve(QStringLiteral("/a.deb"), packageOutline());
                    auth->setUser(QStringLiteral("u"));
                    auth->setPassword(QStringLiteral("p"));
                }
            });
    run(&procedure, &report);
    QCOMPARE(asked, 1);
    QVERIFY(!server.requests().first().contains("Authorization"));
    QVERIFY(server.requests().last().contains("Authorization: Basic dTpw"));
    QCOMPARE(report.events.last(), QStringLiteral("finished 0 normal"));

    // The same of a proxy.
    server.serve(QStringLiteral("http://updates.invalid/a.deb"), "who?", 407,
                 "Proxy-Authenticate: Basic realm=\"y\"\r\n");
    RVInstallProc other({entry(QUrl(QStringLiteral("http://updates.invalid/a.deb")), paths)},
                        QString(), QString(), nullptr, paths);
    other.proxyHost = QStringLiteral("127.0.0.1");
    other.proxyPort = server.port();
    Report otherReport(&other);
    QNetworkProxy asking;
    connect(&other, &RVInstallProc::proxyAuthenticationRequired, this,
            [&](const QNetworkProxy &proxy, QAuthenticator *auth) {
                asking = proxy;
                server.serve(QStringLiteral("http://updates.invalid/a.deb"), packageOutline());
                auth->setUser(QStringLiteral("u"));
                auth->setPassword(QStringLiteral("p"));
            });
    run(&other, &otherReport);
    QCOMPARE(asking.port(), server.port());
    QVERIFY(server.requests().last().contains("Proxy-Authorization: Basic dTpw"));
}

void tst_RVInstallProc::asksAboutCertificates_data()
{
    QTest::addColumn<bool>("accepted");

    QTest::newRow("accepted") << true;
    QTest::newRow("rejected") << false;
}

void tst_RVInstallProc::asksAboutCertificates()
{
    QFETCH(bool, accepted);

    TestAuthority authority;
    const TlsServer server(authority.issueSelfSigned());
    const RVPaths paths = installer("/bin/cat ./*.deb");
    RVInstallProc procedure({entry(server.url(), paths)}, QString(), QString(), nullptr, paths);
    Report report(&procedure);
    int asked = 0;
    connect(&procedure, &RVInstallProc::sslErrors, this,
            [&](QNetworkReply *reply, const QList<QSslError> &errors) {
                ++asked;
                QCOMPARE(reply->url(), server.url());
                QVERIFY(!errors.isEmpty());
                if (accepted) {
                    reply->ignoreSslErrors();
                }
            });
    run(&procedure, &report);
    QCOMPARE(asked, 1);
    QCOMPARE(report.events.contains(QStringLiteral("networkError 6")), !accepted);
    QCOMPARE(accepted ? procedure.readAllStandardOutput() : QByteArray(),
             accepted ? packageOutline() : QByteArray());
    QCOMPARE(procedure.program().isEmpty(), !accepted);
}

void tst_RVInstallProc::directoryOfItsOwn()
{
    HttpServer server;
    server.serve(QStringLiteral("/a.deb"), packageOutline());
    const RVPaths paths = installer("pwd");
    QString temporary;
    {
        RVInstallProc procedure({entry(server.url(QStringLiteral("/a.deb")), paths)}, QString(),
                                QString(), nullptr, paths);
        QCOMPARE(QDir::currentPath(), m_previousDir);
        Report report(&procedure);
        run(&procedure, &report);
        temporary = QDir::currentPath();
        QVERIFY(temporary != m_previousDir);
        QCOMPARE(QString::fromUtf8(procedure.readAllStandardOutput()),
                 temporary + QLatin1Char('\n'));
        struct stat status = {};
        QCOMPARE(::stat(QFile::encodeName(temporary).constData(), &status), 0);
        QCOMPARE(static_cast<unsigned>(status.st_mode & 07777U), 0700U);
    }
    QVERIFY(!QFile::exists(temporary));
    QCOMPARE(QDir::currentPath(), m_previousDir);

    // The directory that it came from is gone meanwhile.
    {
        const QTemporaryDir gone;
        QVERIFY(QDir::setCurrent(gone.path()));
        RVInstallProc procedure({entry(server.url(QStringLiteral("/a.deb")), paths)}, QString(),
                                QString(), nullptr, paths);
        Report report(&procedure);
        run(&procedure, &report);
        QVERIFY(QDir(gone.path()).removeRecursively());
    }
    QCOMPARE(QDir::currentPath(), QDir::rootPath());
    QVERIFY(QDir::setCurrent(m_previousDir));
}

void tst_RVInstallProc::twoProceduresAtOnce()
{
    HttpServer server;
    server.hold();
    const RVPaths paths = installer("/bin/ls");
    server.serve(QStringLiteral("/a.deb"), packageOutline());
    server.serve(QStringLiteral("/b.deb"), packageOutline());
    auto first = std::make_unique<RVInstallProc>(entry(server.url(QStringLiteral("/a.deb")), paths),
                                                 nullptr, paths);
    auto second = std::make_unique<RVInstallProc>(
        entry(server.url(QStringLiteral("/b.deb")), paths), nullptr, paths);
    Report firstReport(first.get());
    Report secondReport(second.get());
    first->start();
    second->start();
    QTRY_COMPARE(server.waiting(), 2);
    server.releaseOne();
    server.releaseOne();
    QTRY_VERIFY(firstReport.ended() && secondReport.ended());
    QCOMPARE(first->readAllStandardOutput(), QByteArray("RVinstall.sh\na.deb\n"));
    QCOMPARE(second->readAllStandardOutput(), QByteArray("RVinstall.sh\nb.deb\n"));
    first.reset();
    second.reset();
    QVERIFY(!QDir::currentPath().isEmpty());
    QVERIFY(QDir::setCurrent(m_previousDir));
}

void tst_RVInstallProc::failsWithoutTemporaryDirectory()
{
    HttpServer server;
    server.serve(QStringLiteral("/a.deb"), packageOutline());
    const RVPaths paths = installer("exit 0");
    RVInstallProc procedure({entry(server.url(QStringLiteral("/a.deb")), paths)}, QString(),
                            QString(), nullptr, paths);
    Report report(&procedure);
    const QByteArray before = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(m_dir->filePath(QStringLiteral("missing"))));
    procedure.start();
    if (before.isNull()) {
        qunsetenv("TMPDIR");
    } else {
        qputenv("TMPDIR", before);
    }
    QCOMPARE(report.events, QStringList(QStringLiteral("finished 1 crash")));
    QVERIFY(
        m_log->lines().last().startsWith(QLatin1String("Could not enter the temporary directory")));
    QCOMPARE(QDir::currentPath(), m_previousDir);
    QVERIFY(server.requests().isEmpty());
    // There is room again.
    report.events.clear();
    run(&procedure, &report);
    QCOMPARE(report.events.last(), QStringLiteral("finished 0 normal"));
}

void tst_RVInstallProc::replyThatGoesAway()
{
    HttpServer server;
    server.hold();
    server.serve(QStringLiteral("/b.deb"), packageOutline());
    const RVPaths paths = installer("/bin/ls");
    const QList<RVData> batch{entry(server.url(QStringLiteral("/a.deb")), paths),
                              entry(server.url(QStringLiteral("/b.deb")), paths)};
    RVInstallProc procedure(batch, QString(), QString(), nullptr, paths);
    Report report(&procedure);
    procedure.start();
    QTRY_COMPARE(server.waiting(), 2);
    delete procedure.findChild<XSpooledReply *>();
    QVERIFY(!report.ended());
    server.releaseOne();
    server.releaseOne();
    QVERIFY(report.waitForEnd());
    QCOMPARE(report.events.last(), QStringLiteral("finished 0 normal"));
}

void tst_RVInstallProc::entriesMayGo()
{
    HttpServer server;
    server.hold();
    server.serve(QStringLiteral("/a.deb"), packageOutline());
    const RVPaths paths = installer("/bin/ls");
    QList<RVData> batch{entry(server.url(QStringLiteral("/a.deb")), paths, 100)};
    RVInstallProc procedure(batch, QString(), QString(), nullptr, paths);
    Report report(&procedure);
    procedure.start();
    batch.clear();
    QTRY_COMPARE(server.waiting(), 1);
    server.releaseOne();
    QVERIFY(report.waitForEnd());
    QCOMPARE(procedure.readAllStandardOutput(), QByteArray("RVinstall.sh\na.deb\n"));
}

void tst_RVInstallProc::destructorWaitsForTheInstaller()
{
    HttpServer server;
    server.serve(QStringLiteral("/a.deb"), packageOutline());
    const QString done = m_dir->filePath(QStringLiteral("done"));
    // It waits for its input to end, then says more than a pipe holds, and only then is done.
    const RVPaths paths = installer("echo running; read; printf 'x%.0s' {1..300000};"
                                    " /bin/ls ./*.deb >"
                                    + QFile::encodeName(done));
    auto procedure = std::make_unique<RVInstallProc>(
        QList<RVData>{entry(server.url(QStringLiteral("/a.deb")), paths)}, QString(), QString(),
        nullptr, paths);
    Report report(procedure.get());
    QEventLoop loop;
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    connect(procedure.get(), &QProcess::started, &loop, &QEventLoop::quit);
    procedure->start();
    loop.exec();
    QCOMPARE(procedure->state(), QProcess::Running);
    procedure.reset();
    QCOMPARE(content(done), QByteArray("./a.deb\n"));
    QCOMPARE(report.finals(), 0);
}

void tst_RVInstallProc::destructorDuringDownloads()
{
    HttpServer server;
    server.serveRaw(QStringLiteral("/a.deb"), beginning("part", 1000), After::Drip);
    const RVPaths paths = installer("exit 0");
    QString temporary;
    {
        RVInstallProc procedure({entry(server.url(QStringLiteral("/a.deb")), paths, 100)},
                                QString(), QString(), nullptr, paths);
        Report report(&procedure);
        procedure.start();
        temporary = QDir::currentPath();
        QTRY_VERIFY(!report.progress.isEmpty());
    }
    QVERIFY(!QFile::exists(temporary));
    QCoreApplication::processEvents();
}

void tst_RVInstallProc::passesEnvironment()
{
    HttpServer server;
    server.serve(QStringLiteral("/a.deb"), packageOutline());
    RVPaths paths = installer("echo \"$RAVEL_TEST|$HOME\"");
    paths.installerEnvironment = QStringList{QStringLiteral("RAVEL_TEST=a=b c")};
    RVInstallProc procedure({entry(server.url(QStringLiteral("/a.deb")), paths)}, QString(),
                            QString(), nullptr, paths);
    Report report(&procedure);
    run(&procedure, &report);
    QCOMPARE(procedure.readAllStandardOutput(), "a=b c|" + qgetenv("HOME") + '\n');
}

void tst_RVInstallProc::environmentIsClean()
{
    const QString start = m_dir->filePath(QStringLiteral("start"));
    QVERIFY(write(start, "echo started by a setting"));
    const QByteArray file = QFile::encodeName(start);
    const QList<QPair<QByteArray, QByteArray>> settings{
        {"BASH_ENV", file},
        {"ENV", file},
        {"SHELLOPTS", "noexec"},
        {"BASHOPTS", "xpg_echo"},
        {"CDPATH", "/"},
        {"IFS", "/"},
        {"BASH_FUNC_echo%%", "() { /bin/echo pwned; }"},
        {"LD_PRELOAD", "/nonexistent.so"},
        {"LD_LIBRARY_PATH", "/nonexistent"},
        {"DPKG_ROOT", "/nonexistent"},
        {"DPKG_FORCE", "all"},
        {"DPKG_ADMINDIR", "/nonexistent"},
        {"LC_ALL", "de_DE.UTF-8"},
        {"LANGUAGE", "de"},
        {"RAVEL_TEST", "x"},
    };
    QHash<QByteArray, QByteArray> before;
    for (const auto &setting : settings) {
        before.insert(setting.first, qgetenv(setting.first.constData()));
        qputenv(setting.first.constData(), setting.second);
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "relative:" + path + ":.");
    const RVPaths paths = installer("exit 0");
    RVInstallProc procedure({entry(QUrl::fromLocalFile(start + QStringLiteral(".deb")), paths)},
                            QString(), QString(), nullptr, paths);
    qputenv("PATH", path);
    for (const auto &setting : settings) {
        const QByteArray old = before.value(setting.first);
        old.isNull() ? qunsetenv(setting.first.constData())
                     : qputenv(setting.first.constData(), old);
    }
    const QStringList names = procedure.processEnvironment().keys();
    for (const auto &setting : settings) {
        QVERIFY2(!names.contains(QString::fromLatin1(setting.first)), setting.first.constData());
    }
    const QProcessEnvironment environment = procedure.processEnvironment();
    QCOMPARE(environment.value(QStringLiteral("LC_MESSAGES")), QStringLiteral("C.UTF-8"));
    QCOMPARE(environment.value(QStringLiteral("DEBIAN_FRONTEND")),
             QStringLiteral("noninteractive"));
    const QStringList folders = environment.value(QStringLiteral("PATH")).split(QLatin1Char(':'));
    for (const char *folder : {"/usr/sbin", "/sbin", "/usr/local/sbin", "/usr/bin"}) {
        QCOMPARE(folders.count(QLatin1String(folder)), 1);
    }
    for (const QString &folder : folders) {
        QVERIFY2(folder.startsWith(QLatin1Char('/')), qPrintable(folder));
    }
}

void tst_RVInstallProc::hasNoTerminalAndNothingToRead()
{
    HttpServer server;
    server.serve(QStringLiteral("/a.deb"), packageOutline());
    // The session's id is the shell's own process.
    const RVPaths paths = installer("read -r line && echo \"read $line\"\n"
                                    "ps -o sid= -p $$ | grep -qw $$ && echo own session\n"
                                    "( : </dev/tty ) 2>/dev/null && echo terminal\n"
                                    "exit 0");
    RVInstallProc procedure({entry(server.url(QStringLiteral("/a.deb")), paths)}, QString(),
                            QString(), nullptr, paths);
    Report report(&procedure);
    run(&procedure, &report);
    QCOMPARE(procedure.readAllStandardOutput(), QByteArray("own session\n"));
}

// The server gives another file for the installation than for the description.
void tst_RVInstallProc::swappedArchive_data()
{
    QTest::addColumn<bool>("isAlone");
    QTest::newRow("alone") << true;
    QTest::newRow("beside another") << false;
}

void tst_RVInstallProc::swappedArchive()
{
    QFETCH(bool, isAlone);
    HttpServer server;
    const auto publish = [&](const QString &file, const QString &name, const QString &version) {
        const QString package = m_dir->filePath(QStringLiteral("package.deb"));
        QFile::remove(package);
        const QString problem = DpkgRoot::build({name, version}, package);
        QFile built(package);
        built.open(QIODevice::ReadOnly);
        const QByteArray bytes = built.readAll();
        server.serve(QLatin1Char('/') + file, bytes);
        return problem.isEmpty() ? bytes : QByteArray();
    };
    const RVPaths paths = installer("/bin/ls");
    const auto described = [&](const QString &file, QByteArray bytes) {
        RVData entry(server.url(QLatin1Char('/') + file), QUrl(), nullptr, paths);
        QBuffer buffer(&bytes);
        entry.descriptor()->read(&buffer);
        return entry;
    };
    const QString swapped = QStringLiteral("swapped.deb");
    const QString good = QStringLiteral("good.deb");
    QList<RVData> batch{
        described(swapped, publish(swapped, QStringLiteral("tool"), QStringLiteral("1.0")))};
    if (!isAlone) {
        batch.append(described(good, publish(good, QStringLiteral("good"), QStringLiteral("1.0"))));
    }
    QVERIFY(!publish(swapped, QStringLiteral("evil"), QStringLiteral("1.0")).isEmpty());

    RVInstallProc procedure(batch, QString(), QString(), nullptr, paths);
    QSignalSpy refused(&procedure, &RVInstallProc::archiveRefused);
    Report report(&procedure);
    run(&procedure, &report);
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused.first().at(0).toUrl(), batch.first().archiveUrl());
    const QString reason = refused.first().at(1).value<RVSentence>().english();
    QVERIFY2(reason.contains(QStringLiteral("'evil'")) && reason.contains(QStringLiteral("'tool'")),
             qPrintable(reason));
    QCOMPARE(procedure.result().items.first().state, RVItemResult::State::LeftOut);
    if (isAlone) {
        // Nothing was started.
        QCOMPARE(report.events.last(), QStringLiteral("finished 1 crash"));
        QVERIFY(procedure.program().isEmpty());
    } else {
        QCOMPARE(procedure.readAllStandardOutput(), QByteArray("RVinstall.sh\ngood.deb\n"));
        QCOMPARE(procedure.exitCode(), 0);
    }
}

void tst_RVInstallProc::namesOfTheMetaObject()
{
    const QMetaObject &meta = RVInstallProc::staticMetaObject;
    for (const char *name : {"extractFinished()", "networkError(const QNetworkReply*)",
                             "authenticationRequired(QNetworkReply*,QAuthenticator*)",
                             "proxyAuthenticationRequired(QNetworkProxy,QAuthenticator*)",
                             "sslErrors(QNetworkReply*,QList<QSslError>)", "installStarted()",
                             "downloadProgress(qint64,qint64)"}) {
        QVERIFY2(meta.indexOfSignal(name) >= 0, name);
    }
    for (const char *name :
         {"start()", "cancel()", "incExtractFinished()", "startInstallation()",
          "deleteSenderLater(QNetworkReply*)", "relayNetworkError(QNetworkReply::NetworkError)",
          "relayAuthenticationRequired(QNetworkReply*,QAuthenticator*)",
          "relayProxyAuthenticationRequired(QNetworkProxy,QAuthenticator*)",
          "relaySslErrors(QNetworkReply*,QList<QSslError>)", "replyDestroyed(QObject*)",
          "relayInstallStarted()", "progress(qint64,qint64)"}) {
        QVERIFY2(meta.indexOfSlot(name) >= 0, name);
    }
}

QTEST_GUILESS_MAIN(tst_RVInstallProc)
#include "tst_RVInstallProc.moc"
