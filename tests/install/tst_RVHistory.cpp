// SPDX-FileCopyrightText: 2026 Ravel developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/OSInfo.h"
#include "install/RVBatch.h"
#include "install/RVHistory.h"
#include "install/RVRunLock.h"
#include "tests/support/FakeRoot.h"
#include "tests/support/InChild.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/Privileges.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <csignal>
#include <grp.h>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

constexpr qint64 largest = 4000;

RVData update(const QString &url, const QString &name)
{
    RVData data(QUrl(url), QUrl(QStringLiteral("file:///updates/x.xml")));
    QByteArray xml = "<update_data><name>" + name.toHtmlEscaped().toUtf8()
        + "</name><version>2</version></update_data>";
    QBuffer buffer(&xml);
    data.descriptor()->read(&buffer);
    return data;
}

RVBatch batchOf(const QStringList &names,
                const QString &place = QStringLiteral("http://host/updates/"))
{
    QList<RVData> entries;
    for (const QString &name : names) {
        entries.append(
            update(place + QString::number(entries.size()) + QStringLiteral(".deb"), name));
    }
    return RVBatch::of(entries, nullptr);
}

RVHistory::Run runOf(const QStringList &names)
{
    return RVHistory::runOf(batchOf(names), RVHistory::Face::CommandLine,
                            QStringLiteral("package_uri"));
}

RVResult resultOf(const RVBatch &batch, RVItemResult::State state)
{
    RVResult result;
    for (const RVBatch::Item &item : batch.items) {
        RVItemResult entry{item.entry, item.name, item.installed, item.version, state, {}};
        if (!entry.isDone()) {
            entry.reason = RVSentence("%1 is broken.", {item.name});
        }
        result.items.append(entry);
    }
    result.isInstallerStarted = true;
    return result;
}

QByteArray begin(const QByteArray &id, const QByteArray &name = "a",
                 const QByteArray &time = "2026-05-01T10:00:00Z")
{
    return R"({"event":"begin","run":")" + id + R"(","time":")" + time
        + R"(","by":{"user":"root"},"items":[{"name":")" + name + "\"}]}\n";
}

QByteArray end(const QByteArray &id)
{
    return R"({"event":"end","run":")" + id
        + R"(","time":"2026-05-01T11:00:00Z","items":[{"name":"a","state":"installed"}]})" + "\n";
}

const QStringList oneName{QStringLiteral("tool")};

} // namespace

class tst_RVHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void aRun();
    void readingMakesNothing();
    void modes();
    void passwords_data();
    void passwords();
    void foreignTexts();
    void isWrittenBeforeTheInstaller();
    void killedRuns();
    void judgedByTheSystem();
    void killedInsideALine();
    void runsThatAreStillAtWork();
    void rotation();
    void manyUpdates();
    void damaged_data();
    void damaged();
    void foreignFiles_data();
    void foreignFiles();
    void notWritable();
    void fullDisk();
    void sameTime();
    void ordinaryUser();
    void readsRootsHistory();

private:
    RVHistory history() const { return RVHistory(m_root->paths()); }
    QString folder() const { return m_root->paths().stateFolder(); }
    QString file() const { return folder() + QStringLiteral("/history.jsonl"); }
    QString olderFile() const { return folder() + QStringLiteral("/history.1.jsonl"); }
    QByteArray content() const
    {
        QFile in(file());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    void setContent(const QByteArray &content)
    {
        QVERIFY(QDir().mkpath(folder()));
        QFile out(file());
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(content), qint64(content.size()));
        out.close();
        QVERIFY(out.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    }

    std::unique_ptr<FakeRoot> m_root;
};

void tst_RVHistory::initTestCase()
{
    QVERIFY(obeyFilePermissions());
}

void tst_RVHistory::init()
{
    m_root = std::make_unique<FakeRoot>();
}

void tst_RVHistory::aRun()
{
    const RVBatch batch = batchOf({QStringLiteral("tool"), QStringLiteral("other")});
    RVHistory::Run run =
        RVHistory::runOf(batch, RVHistory::Face::Window, QStringLiteral("package_uri"));
    RVHistory history(m_root->paths());
    QVERIFY(history.isEmpty());
    QVERIFY2(history.begin(&run), qPrintable(history.reason()));
    QVERIFY(!history.isEmpty());
    QVERIFY(history.read().runs.constFirst().isOpen());

    RVResult result = resultOf(batch, RVItemResult::State::Installed);
    result.items[1].state = RVItemResult::State::Failed;
    result.items[1].reason =
        RVSentence("%1 needs %2.", {QStringLiteral("other"), QStringLiteral("nothing")});
    result.exitCode = 1;
    run.setResult(result);
    run.output = QStringLiteral("/run/ravel/output");
    QVERIFY(history.end(&run));

    const RVHistory::Reading reading = history.read();
    QCOMPARE(reading.damaged, 0);
    QCOMPARE(reading.runs.size(), 1);
    const RVHistory::Run &read = reading.runs.constFirst();
    QVERIFY(!read.isOpen());
    QVERIFY(read.begun.isValid() && read.begun <= read.ended);
    QCOMPARE(read.user.isEmpty(), false);
    QCOMPARE(read.face, QStringLiteral("window"));
    QCOMPARE(read.section, QStringLiteral("package_uri"));
    QCOMPARE(read.exitCode, std::optional<int>(1));
    QCOMPARE(read.isRestartNeeded, false);
    QCOMPARE(read.isFoundLater, false);
    QCOMPARE(read.output, QStringLiteral("/run/ravel/output"));
    QCOMPARE(read.items.size(), 2);
    QCOMPARE(read.items.at(0).name, QStringLiteral("tool"));
    QCOMPARE(read.items.at(0).to, QStringLiteral("2"));
    QCOMPARE(read.items.at(0).source, QStringLiteral("http://host/updates/0.deb"));
    QCOMPARE(read.items.at(0).state, QStringLiteral("installed"));
    QCOMPARE(read.items.at(1).state, QStringLiteral("failed"));
    QCOMPARE(read.items.at(1).reason, QStringLiteral("other needs nothing."));
    // Each line is one document.
    for (const QByteArray &line : content().split('\n')) {
        QVERIFY(line.isEmpty() || QJsonDocument::fromJson(line).isObject());
    }
    QCOMPARE(content().count('\n'), 2);
}

void tst_RVHistory::readingMakesNothing()
{
    QVERIFY(history().isEmpty());
    QVERIFY(history().read().runs.isEmpty());
    QCOMPARE(history().closeOpen([](RVHistory::Run *) {}), 0);
    QVERIFY(!QFileInfo::exists(folder()));
}

void tst_RVHistory::modes()
{
    RVHistory::Run run = runOf(oneName);
    const mode_t mask = ::umask(0);
    const bool isBegun = history().begin(&run);
    ::umask(mask);
    QVERIFY(isBegun);
    struct stat status = {};
    QCOMPARE(::stat(QFile::encodeName(file()).constData(), &status), 0);
    const group *adm = ::getgrnam("adm");
    if (::geteuid() == 0 && adm) {
        QCOMPARE(status.st_mode & 07777U, 0640U);
        QCOMPARE(status.st_gid, adm->gr_gid);
        // Which they could not reach otherwise.
        QCOMPARE(::stat(QFile::encodeName(folder()).constData(), &status), 0);
        QCOMPARE(status.st_mode & 07777U, 0750U);
        QCOMPARE(status.st_gid, adm->gr_gid);
    } else {
        QCOMPARE(status.st_mode & 07777U, 0600U);
    }
}

void tst_RVHistory::passwords_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("a login") << QStringLiteral("http://alice:s3cret@host/");
    QTest::newRow("a login with escapes") << QStringLiteral("ftp://al%40ice:s3cret%2F@host/");
    QTest::newRow("no user") << QStringLiteral("http://:s3cret@host/");
}

void tst_RVHistory::passwords()
{
    QFETCH(QString, place);
    const RVBatch batch = batchOf(oneName, place);
    RVHistory::Run run = RVHistory::runOf(batch, RVHistory::Face::Window, place);
    RVResult result = resultOf(batch, RVItemResult::State::Failed);
    result.items[0].reason = RVSentence("Cannot read '%1'.", {place + QStringLiteral("0.deb")});
    run.output = place;
    run.setResult(result);
    RVHistory history(m_root->paths());
    QVERIFY(history.begin(&run) && history.end(&run));
    QVERIFY2(!content().contains("s3cret") && !content().contains("alice"), content().constData());
    QVERIFY(content().contains("://host/0.deb"));
}

void tst_RVHistory::foreignTexts()
{
    const QString name =
        QStringLiteral("a\n{\"event\":\"begin\"}\u202e\x1b[31m") + QString(5000, QLatin1Char('x'));
    RVBatch batch = batchOf(oneName);
    batch.items[0].name = name;
    RVHistory::Run run = RVHistory::runOf(batch, RVHistory::Face::Window, name);
    RVHistory history(m_root->paths());
    QVERIFY(history.begin(&run));
    RVResult result;
    result.items.append({batch.items.at(0).entry,
                         name,
                         {},
                         batch.items.at(0).version,
                         RVItemResult::State::Installed,
                         {}});
    run.setResult(result);
    QVERIFY(history.end(&run));

    QCOMPARE(content().count('\n'), 2);
    const RVHistory::Reading reading = history.read();
    QCOMPARE(reading.damaged, 0);
    QCOMPARE(reading.runs.size(), 1);
    const QString read = reading.runs.at(0).items.at(0).name;
    QCOMPARE(read.size(), 500);
    QVERIFY(read.startsWith(QLatin1String("a?{\"event\":\"begin\"}??[31mxxx")));
    // It is the same one for the end, too.
    QCOMPARE(reading.runs.at(0).items.at(0).state, QStringLiteral("installed"));
}

void tst_RVHistory::isWrittenBeforeTheInstaller()
{
    RVHistory::Run run = runOf(oneName);
    RVHistory history(m_root->paths());
    QVERIFY(history.begin(&run));
    QCOMPARE(content().count('\n'), 1);
    const QJsonObject line = QJsonDocument::fromJson(content()).object();
    QCOMPARE(line.value(QStringLiteral("run")).toString(), run.id);
    QCOMPARE(line.value(QStringLiteral("items")).toArray().size(), 1);
}

void tst_RVHistory::killedRuns()
{
    const QString problem = inChild([this]() -> QString {
        const pid_t child = ::fork();
        if (child == 0) {
            RVHistory::Run run = runOf(oneName);
            RVHistory(m_root->paths()).begin(&run);
            ::kill(::getpid(), SIGKILL);
        }
        ::waitpid(child, nullptr, 0);
        return {};
    });
    QCOMPARE(problem, QString());
    QVERIFY(history().read().runs.constFirst().isOpen());

    const auto judge = [](RVHistory::Run *run) {
        run->items[0].state = QStringLiteral("installed");
        run->isRestartNeeded = true;
    };
    QCOMPARE(history().closeOpen(judge), 1);
    QCOMPARE(history().closeOpen(judge), 0);
    const RVHistory::Reading reading = history().read();
    QCOMPARE(reading.runs.size(), 1);
    const RVHistory::Run &run = reading.runs.constFirst();
    QVERIFY(!run.isOpen());
    QVERIFY(run.isFoundLater);
    QVERIFY(run.isRestartNeeded);
    QVERIFY(!run.exitCode);
    QCOMPARE(run.items.at(0).state, QStringLiteral("installed"));
}

void tst_RVHistory::judgedByTheSystem()
{
    QVERIFY(QDir().mkpath(QFileInfo(m_root->paths().packageStatus).path()));
    QFile status(m_root->paths().packageStatus);
    QVERIFY(status.open(QIODevice::WriteOnly));
    status.write("Package: tool\nStatus: install ok installed\nArchitecture: all\nVersion: 2\n\n"
                 "Package: half\nStatus: install ok half-configured\nArchitecture: all\n"
                 "Version: 2\n\n"
                 "Package: old\nStatus: install ok installed\nArchitecture: all\nVersion: 1\n\n");
    status.close();
    const OSInfo system(nullptr, m_root->paths());
    RVHistory::Run run =
        runOf({QStringLiteral("tool"), QStringLiteral("half"), QStringLiteral("old")});
    QCOMPARE(run.kind, QStringLiteral("packages"));
    RVHistory::judgeBy (&system)(&run);
    QCOMPARE(run.items.at(0).state, QStringLiteral("installed"));
    QVERIFY(run.items.at(0).reason.isEmpty());
    QCOMPARE(run.items.at(1).state, QStringLiteral("failed"));
    QCOMPARE(run.items.at(2).state, QStringLiteral("failed"));
    QVERIFY(!run.items.at(2).reason.isEmpty());

    run.kind = QStringLiteral("image");
    run.items[0].to = system.baseOSName().toString();
    RVHistory::judgeBy (&system)(&run);
    QCOMPARE(run.items.at(0).state, QStringLiteral("installed"));
    QCOMPARE(run.items.at(1).state, QStringLiteral("not-confirmable"));
}

void tst_RVHistory::killedInsideALine()
{
    setContent(begin("1") + end("1") + begin("2").chopped(20));
    RVHistory::Run run = runOf(oneName);
    QVERIFY(history().begin(&run));
    const RVHistory::Reading reading = history().read();
    QCOMPARE(reading.damaged, 1);
    QCOMPARE(reading.runs.size(), 2);
    QCOMPARE(reading.runs.at(1).id, run.id);
}

void tst_RVHistory::runsThatAreStillAtWork()
{
    const auto judge = [](RVHistory::Run *) {
        QFAIL("judged");
    };
    // Our own.
    RVHistory::Run run = runOf(oneName);
    QVERIFY(history().begin(&run));
    QCOMPARE(history().closeOpen(judge), 0);
    // One whose installer outlived its program.
    setContent(begin("1"));
    RVRunLock lock(m_root->paths());
    QCOMPARE(lock.take(), RVRunLock::State::Held);
    QCOMPARE(history().closeOpen(judge), 0);
    lock.release();
    QCOMPARE(history().closeOpen([](RVHistory::Run *) {}), 1);
}

void tst_RVHistory::rotation()
{
    QStringList ids;
    for (int i = 0; i < 60; ++i) {
        RVHistory::Run run = runOf(oneName);
        RVHistory history(m_root->paths(), largest);
        QVERIFY(history.begin(&run) && history.end(&run));
        ids.append(run.id);
        QVERIFY(QFileInfo(file()).size() <= largest);
        QVERIFY(QFileInfo(olderFile()).size() <= largest);
    }
    QVERIFY(QFileInfo::exists(olderFile()));
    QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden).size(), 3);
    const RVHistory::Reading reading = RVHistory(m_root->paths(), largest).read();
    QCOMPARE(reading.damaged, 0);
    QVERIFY(reading.runs.size() > 6);
    // The newest, each whole, in their order.
    for (int i = 0; i < reading.runs.size(); ++i) {
        QCOMPARE(reading.runs.at(i).id, ids.at(ids.size() - reading.runs.size() + i));
        QVERIFY(!reading.runs.at(i).isOpen());
    }
}

void tst_RVHistory::manyUpdates()
{
    QStringList names;
    for (int i = 0; i < 5000; ++i) {
        names.append(QStringLiteral("package-%1-").arg(i) + QString(300, QLatin1Char('y')));
    }
    const RVBatch batch = batchOf(names);
    RVHistory::Run run = RVHistory::runOf(batch, RVHistory::Face::Window, {});
    RVHistory history(m_root->paths());
    QVERIFY(history.begin(&run));
    run.setResult(resultOf(batch, RVItemResult::State::Installed));
    QVERIFY(history.end(&run));
    for (const QByteArray &line : content().split('\n')) {
        QVERIFY(line.size() < RVHistory::longestLine);
    }
    const RVHistory::Reading reading = history.read();
    QCOMPARE(reading.damaged, 0);
    const RVHistory::Run &read = reading.runs.constFirst();
    QVERIFY(read.items.size() > 1000);
    QCOMPARE(read.items.size() + read.more, names.size());
    QCOMPARE(read.items.constLast().state, QStringLiteral("installed"));
}

void tst_RVHistory::damaged_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("damaged");
    const QByteArray good = begin("1") + end("1");
    QTest::newRow("whole") << good << 1 << 0;
    QTest::newRow("nonsense between") << begin("1") + "nonsense\n" + end("1") << 1 << 1;
    QTest::newRow("an empty line") << "\n" + good << 1 << 1;
    QTest::newRow("zero bytes") << QByteArray(1000, 0) + "\n" + good << 1 << 1;
    QTest::newRow("cut") << good + begin("2").chopped(1) << 1 << 1;
    QTest::newRow("cut at its start") << begin("0").mid(20) + good << 1 << 1;
    QTest::newRow("an over-long line")
        << begin("2", QByteArray(3 * RVHistory::longestLine, 'x')) + good << 1 << 1;
    QTest::newRow("deeply nested") << QByteArray(500000, '[') + "\n" + good << 1 << 1;
    QTest::newRow("an unknown event") << R"({"event":"x","run":"1"})"
                                         "\n"
            + good << 1 << 1;
    QTest::newRow("a number for a text") << R"({"event":"begin","run":7})"
                                            "\n"
            + good << 1 << 1;
    QTest::newRow("no time") << begin("2", "a", "yesterday") + good << 1 << 1;
    QTest::newRow("the same run twice") << good + begin("1") << 1 << 1;
    QTest::newRow("ended twice") << good + end("1") << 1 << 1;
    QTest::newRow("an end without its beginning") << end("0") + good << 1 << 0;
    QTest::newRow("longer than it may be")
        << begin("0") + QByteArray(static_cast<int>(RVHistory::defaultLargest), '\n') + good << 1
        << -1;
}

void tst_RVHistory::damaged()
{
    QFETCH(QByteArray, content);
    QFETCH(int, runs);
    QFETCH(int, damaged);
    setContent(content);
    const RVHistory::Reading reading = history().read();
    QCOMPARE(reading.runs.size(), runs);
    if (damaged >= 0) {
        QCOMPARE(reading.damaged, damaged);
    }
    QCOMPARE(reading.runs.at(0).id, QStringLiteral("1"));
    QVERIFY(!reading.runs.at(0).isOpen());
    QCOMPARE(reading.runs.at(0).items.at(0).state, QStringLiteral("installed"));
}

void tst_RVHistory::foreignFiles_data()
{
    QTest::addColumn<QString>("what");
    for (const char *what : {"a link", "a second name", "a pipe", "a folder", "others may write"}) {
        QTest::newRow(what) << QString::fromLatin1(what);
    }
}

void tst_RVHistory::foreignFiles()
{
    QFETCH(QString, what);
    QVERIFY(QDir().mkpath(folder()));
    const QString other = m_root->path() + QStringLiteral("/other");
    setContent(begin("1"));
    QVERIFY(QFile::rename(file(), other));
    const QByteArray name = QFile::encodeName(file());
    if (what == QLatin1String("a link")) {
        QVERIFY(QFile::link(other, file()));
    } else if (what == QLatin1String("a second name")) {
        QCOMPARE(::link(QFile::encodeName(other).constData(), name.constData()), 0);
    } else if (what == QLatin1String("a pipe")) {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (what == QLatin1String("a folder")) {
        QVERIFY(QDir().mkpath(file()));
    } else {
        QVERIFY(QFile::rename(other, file()));
        QCOMPARE(::chmod(name.constData(), 0666), 0);
    }
    QVERIFY(history().read().runs.isEmpty());
    QVERIFY(history().isEmpty());
    if (what == QLatin1String("others may write")) {
        return;
    }
    RVHistory::Run run = runOf(oneName);
    RVHistory history(m_root->paths());
    QVERIFY(!history.begin(&run));
    QVERIFY(history.reason().contains(folder()));
    QFile untouched(other);
    QVERIFY(untouched.open(QIODevice::ReadOnly));
    QCOMPARE(untouched.readAll(), begin("1"));
}

void tst_RVHistory::notWritable()
{
    QVERIFY(QDir().mkpath(folder()));
    QCOMPARE(::chmod(QFile::encodeName(folder()).constData(), 0777), 0);
    RVHistory::Run run = runOf(oneName);
    RVHistory history(m_root->paths());
    QVERIFY(!history.begin(&run));
    QVERIFY(!history.reason().isEmpty());
    QVERIFY(!history.end(&run));
    QVERIFY(!QFileInfo::exists(file()));
}

void tst_RVHistory::fullDisk()
{
    QVERIFY(QDir().mkpath(folder()));
    QString result;
    const bool isMounted = withSmallDisk(
        folder(), "16k",
        [this]() -> QString {
            ::chmod(QFile::encodeName(folder()).constData(), 0700);
            RVHistory history(m_root->paths());
            int begun = 0;
            RVHistory::Run run = runOf(oneName);
            while (begun < 1000 && history.begin(&run)) {
                ++begun;
            }
            const RVHistory::Reading reading = history.read();
            if (begun == 0 || begun == 1000 || reading.runs.size() != begun || reading.damaged != 0
                || history.reason().isEmpty()) {
                return QStringLiteral("%1 begun, %2 read, %3 damaged, '%4'")
                    .arg(begun)
                    .arg(reading.runs.size())
                    .arg(reading.damaged)
                    .arg(history.reason());
            }
            return {};
        },
        &result);
    if (!isMounted) {
        QSKIP("no private mounts here");
    }
    QCOMPARE(result, QString());
}

void tst_RVHistory::sameTime()
{
    constexpr int programs = 4;
    constexpr int each = 25;
    const QString problem = inChild([this]() -> QString {
        for (int i = 0; i < programs; ++i) {
            if (::fork() == 0) {
                for (int k = 0; k < each; ++k) {
                    RVHistory::Run run = runOf(oneName);
                    RVHistory history(m_root->paths());
                    if (!history.begin(&run) || !history.end(&run)) {
                        ::_exit(1);
                    }
                }
                ::_exit(0);
            }
        }
        bool isWhole = true;
        for (int i = 0; i < programs; ++i) {
            int status = 1;
            isWhole = ::wait(&status) > 0 && status == 0 && isWhole;
        }
        return isWhole ? QString() : QStringLiteral("a program could not write");
    });
    QCOMPARE(problem, QString());
    const RVHistory::Reading reading = history().read();
    QCOMPARE(reading.damaged, 0);
    QCOMPARE(reading.runs.size(), programs * each);
    for (const RVHistory::Run &run : reading.runs) {
        QVERIFY(!run.isOpen());
    }
}

void tst_RVHistory::ordinaryUser()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QCOMPARE(::chmod(QFile::encodeName(home.path()).constData(), 0777), 0);
    const QString problem = OrdinaryUser::run(home.path(), [&home]() -> QString {
        qputenv("XDG_STATE_HOME", QFile::encodeName(home.path()));
        RVHistory::Run run = runOf(oneName);
        RVHistory history({});
        if (!history.begin(&run)) {
            return history.reason();
        }
        struct stat status = {};
        const QString file = home.path() + QStringLiteral("/ravel/history.jsonl");
        if (::stat(QFile::encodeName(file).constData(), &status) != 0
            || (status.st_mode & 07777U) != 0600) {
            return QStringLiteral("wrong mode");
        }
        const bool isFound = !history.isEmpty();
        return QDir(home.path() + QStringLiteral("/ravel")).removeRecursively() && isFound
            ? QString()
            : QStringLiteral("not found again");
    });
    QCOMPARE(problem, QString());
}

void tst_RVHistory::readsRootsHistory()
{
    if (::geteuid() != 0) {
        QSKIP("only root writes it");
    }
    RVHistory::Run run = runOf(oneName);
    QVERIFY(history().begin(&run));
    for (const QString &path : {m_root->path(), folder(), file()}) {
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), path == file() ? 0644 : 0755), 0);
    }
    const QString problem = OrdinaryUser::run(QStringLiteral("/"), [this]() -> QString {
        return QString::number(history().read().runs.size())
            + (history().isEmpty() ? QStringLiteral(" empty") : QString());
    });
    QCOMPARE(problem, QStringLiteral("1"));
}

QTEST_GUILESS_MAIN(tst_RVHistory)
#include "tst_RVHistory.moc"
