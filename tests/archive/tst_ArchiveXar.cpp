// SPDX-FileCopyrightText: 2026 Ravel developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "archive/ArchiveXar.h"
#include "tests/support/CpuCost.h"
#include "tests/support/FakeRoot.h"
#include "tests/support/LogFile.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/WarningGuard.h"
#include "tests/support/XarWriter.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <csignal>
#include <dirent.h>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

QUrl archiveUrl()
{
    return QUrl(QStringLiteral("http://host/dir/sp.xar"));
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

QByteArray sample(const QString &name)
{
    return contents(QStringLiteral(RAVEL_TEST_DATA "/xar/") + name);
}

/// What lies below a directory: "path type mode size" lines, sorted.
QStringList listing(const QString &directory)
{
    QStringList result;
    QDirIterator it(directory,
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        struct stat status = {};
        const QString path = it.next();
        ::lstat(QFile::encodeName(path).constData(), &status);
        result.append(QStringLiteral("%1 %2 %3 %4")
                          .arg(QDir(directory).relativeFilePath(path))
                          .arg(status.st_mode & S_IFMT, 0, 8)
                          .arg(status.st_mode & 07777U, 0, 8)
                          .arg(S_ISREG(status.st_mode) ? status.st_size : 0));
    }
    result.sort();
    return result;
}

int mode(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0
        ? static_cast<int>(status.st_mode & 07777U)
        : -1;
}

bool extract(const QByteArray &archive)
{
    QBuffer buffer;
    buffer.setData(archive);
    return ArchiveXar(archiveUrl()).extract(&buffer);
}

QByteArray packed(const QString &program, const QByteArray &bytes)
{
    QProcess process;
    process.start(program, {QStringLiteral("-c")});
    process.write(bytes);
    process.closeWriteChannel();
    if (!process.waitForFinished(20000) || process.exitCode() != 0) {
        qFatal("%s: %s", qPrintable(program), process.readAllStandardError().constData());
    }
    return process.readAllStandardOutput();
}

} // namespace

class tst_ArchiveXar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void handlesUrlsBySuffix_data();
    void handlesUrlsBySuffix();
    void isExtracted();
    void unpacksSamples_data();
    void unpacksSamples();
    void unpacksEncodings_data();
    void unpacksEncodings();
    void unpacksArchiveOfAnotherArchiver();
    void modes_data();
    void modes();
    void ownerIsNotTakenOver();
    void namesOfAllScripts_data();
    void namesOfAllScripts();
    void linksAreUnpacked();
    void secondArchiveAddsToTheDirectory();
    void failsQuietly_data();
    void failsQuietly();
    void failsOutOfBounds_data();
    void failsOutOfBounds();
    void hostile_data();
    void hostile();
    void oddButHarmless_data();
    void oddButHarmless();
    void failureLeavesOtherFiles();
    void failureRemovesReadOnlyDirectories();
    void diskFull();
    void mutations_data();
    void mutations();
    void install_data();
    void install();
    void installTakesTheFirstListed();
    void installWithoutProgram();
    void installRunsTheInstaller();

private:
    QString work(const QString &name = {}) const
    {
        return m_dir->filePath(QStringLiteral("work/") + name);
    }
    QString outside(const QString &name = {}) const
    {
        return m_dir->filePath(QStringLiteral("outside/") + name);
    }

    std::unique_ptr<LogFile> m_log;
    std::unique_ptr<WarningGuard> m_warnings;
    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_outside;
};

void tst_ArchiveXar::init()
{
    m_log = std::make_unique<LogFile>();
    m_warnings = std::make_unique<WarningGuard>();
    // In memory where there is room: thousands of directories come and go.
    const QStorageInfo memory(QStringLiteral("/dev/shm"));
    m_dir = memory.bytesAvailable() > 256 * 1024 * 1024 && QFileInfo(memory.rootPath()).isWritable()
        ? std::make_unique<QTemporaryDir>(memory.rootPath() + QStringLiteral("/tst_ArchiveXar"))
        : std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    FakeRoot::write(outside(QStringLiteral("victim")), "untouched");
    QVERIFY(QDir().mkpath(outside(QStringLiteral("empty"))));
    m_outside = listing(outside());
    QVERIFY(QDir().mkpath(work()));
    QVERIFY(QDir::setCurrent(work()));
}

void tst_ArchiveXar::cleanup()
{
    QDir::setCurrent(QStringLiteral("/"));
    QCOMPARE(listing(outside()), m_outside);
    QCOMPARE(contents(outside(QStringLiteral("victim"))), QByteArray("untouched"));
    // Nothing beside the two directories either.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("outside"), QStringLiteral("work")}));
    m_warnings.reset();
    m_log.reset();
    m_dir.reset();
}

void tst_ArchiveXar::handlesUrlsBySuffix_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("handled");
    QTest::newRow("archive") << "http://h/a.xar" << true;
    QTest::newRow("capital letters") << "http://h/update.XAR" << true;
    QTest::newRow("query does not count") << "http://h/name.xar?x=.deb" << true;
    QTest::newRow("suffix in the query only") << "http://h/a?x=.xar" << false;
    QTest::newRow("another suffix behind") << "http://h/a.xar.gz" << false;
    QTest::newRow("no suffix") << "http://h/xar" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_ArchiveXar::handlesUrlsBySuffix()
{
    QFETCH(QString, url);
    QTEST(ArchiveXar(QUrl(url)).urlIsHandled(), "handled");
}

void tst_ArchiveXar::isExtracted()
{
    ArchiveXar archive(archiveUrl());
    QVERIFY(archive.useExtract());
    QCOMPARE(archive.url(), archiveUrl());
    archive.setProxy(QStringLiteral("px"), 1);
}

void tst_ArchiveXar::unpacksSamples_data()
{
    QTest::addColumn<QStringList>("files");
    const QStringList tree{
        QStringLiteral("sp-1.0 40000 755 0"),
        QStringLiteral("sp-1.0/files 40000 755 0"),
        QStringLiteral("sp-1.0/files/big.txt 100000 644 50000"),
        QStringLiteral("sp-1.0/files/etc 40000 755 0"),
        QStringLiteral("sp-1.0/files/etc/demo.conf 100000 644 10"),
    };
    QTest::newRow("service-pack.xar") << tree;
    QTest::newRow("stored.xar") << tree;
    QTest::newRow("no-directory.xar") << QStringList(QStringLiteral("loose.txt 100000 644 2"));
    QTest::newRow("two-directories.xar")
        << QStringList{QStringLiteral("alpha 40000 755 0"), QStringLiteral("alpha/f 100000 644 2"),
                       QStringLiteral("zeta 40000 755 0"), QStringLiteral("zeta/f 100000 644 2")};
}

void tst_ArchiveXar::unpacksSamples()
{
    QVERIFY(extract(sample(QString::fromLatin1(QTest::currentDataTag()))));
    QFETCH(QStringList, files);
    const QStringList found = listing(work());
    for (const QString &file : files) {
        QVERIFY2(found.contains(file), qPrintable(found.join(QLatin1Char('\n'))));
    }
    QCOMPARE(m_log->lines(), QStringList());
}

void tst_ArchiveXar::unpacksEncodings_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QString>("program");
    QTest::newRow("stored") << QByteArray("application/octet-stream") << QString();
    QTest::newRow("gzip") << QByteArray("application/x-gzip") << QStringLiteral("zlib");
    QTest::newRow("bzip2") << QByteArray("application/x-bzip2") << QStringLiteral("bzip2");
    QTest::newRow("xz") << QByteArray("application/x-xz") << QStringLiteral("xz");
    QTest::newRow("lzma") << QByteArray("application/x-lzma") << QStringLiteral("lzma");
}

void tst_ArchiveXar::unpacksEncodings()
{
    QFETCH(QByteArray, encoding);
    QFETCH(QString, program);
    XarWriter::Member member;
    member.names = {"file"};
    member.content = QByteArray("some text ").repeated(50000);
    member.encoding = encoding;
    if (program == QLatin1String("zlib")) {
        member.packed = qCompress(member.content).mid(4);
    } else if (!program.isEmpty()) {
        member.packed = packed(program, member.content);
    }
    XarWriter writer;
    writer.add(member);
    QVERIFY(extract(writer.archive()));
    QCOMPARE(contents(work(QStringLiteral("file"))), member.content);

    member.isDamaged = true;
    XarWriter damaged;
    damaged.add(member);
    QVERIFY(!extract(damaged.archive()));
    QVERIFY(!QFile::exists(work(QStringLiteral("file"))));
}

void tst_ArchiveXar::unpacksArchiveOfAnotherArchiver()
{
    QTemporaryDir tree;
    FakeRoot::write(tree.filePath(QStringLiteral("sp-2.0/files/readme")), "text");
    FakeRoot::write(tree.filePath(QStringLiteral("sp-2.0/run")), QByteArray(100000, 'x'));
    QFile::setPermissions(tree.filePath(QStringLiteral("sp-2.0/run")), QFile::Permissions(0x7755));
    QCOMPARE(::link(QFile::encodeName(tree.filePath(QStringLiteral("sp-2.0/run"))).constData(),
                    QFile::encodeName(tree.filePath(QStringLiteral("sp-2.0/run2"))).constData()),
             0);
    QVERIFY(QFile::link(QStringLiteral("run"), tree.filePath(QStringLiteral("sp-2.0/link"))));
    for (const char *compression : {"none", "gzip", "bzip2", "lzma", "xz"}) {
        const QString name = tree.filePath(QStringLiteral("a.xar"));
        QCOMPARE(QProcess::execute(QStringLiteral("bsdtar"),
                                   {QStringLiteral("--format=xar"), QStringLiteral("--options"),
                                    QStringLiteral("compression=") + QLatin1String(compression),
                                    QStringLiteral("-cf"), name, QStringLiteral("-C"), tree.path(),
                                    QStringLiteral("sp-2.0")}),
                 0);
        QFile file(name);
        QVERIFY(ArchiveXar(archiveUrl()).extract(&file));
        QCOMPARE(listing(work(QStringLiteral("sp-2.0"))),
                 listing(tree.filePath(QStringLiteral("sp-2.0"))));
        QCOMPARE(contents(work(QStringLiteral("sp-2.0/files/readme"))), QByteArray("text"));
        QVERIFY(QDir(work(QStringLiteral("sp-2.0"))).removeRecursively());
    }
}

void tst_ArchiveXar::modes_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("unpacked");
    QTest::newRow("plain") << QByteArray("0640") << 0640;
    QTest::newRow("program") << QByteArray("0755") << 0755;
    QTest::newRow("for everybody") << QByteArray("0666") << 0666;
    QTest::newRow("set user id") << QByteArray("04755") << 0755;
    QTest::newRow("set group id") << QByteArray("02755") << 0755;
    QTest::newRow("both") << QByteArray("06777") << 0777;
}

void tst_ArchiveXar::modes()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, unpacked);
    XarWriter::Member member;
    member.names = {"file"};
    member.content = "x";
    member.mode = stored;
    XarWriter writer;
    writer.add(member);
    writer.openDirectory("dir", stored);
    writer.closeDirectory();
    QVERIFY(extract(writer.archive()));
    QCOMPARE(mode(work(QStringLiteral("file"))), unpacked);
    QCOMPARE(mode(work(QStringLiteral("dir"))), unpacked);
}

void tst_ArchiveXar::ownerIsNotTakenOver()
{
    XarWriter::Member member;
    member.names = {"file"};
    member.content = "x";
    member.extra = "<uid>12345</uid><gid>12345</gid><user>nobody</user><group>nogroup</group>";
    XarWriter writer;
    writer.add(member);
    QVERIFY(extract(writer.archive()));
    const QFileInfo info(work(QStringLiteral("file")));
    QCOMPARE(info.ownerId(), ::geteuid());
}

void tst_ArchiveXar::namesOfAllScripts_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("locale C") << QByteArray("C");
    QTest::newRow("locale C.UTF-8") << QByteArray("C.UTF-8");
}

void tst_ArchiveXar::namesOfAllScripts()
{
    QFETCH(QByteArray, locale);
    const QByteArray before = ::setlocale(LC_CTYPE, nullptr);
    QVERIFY(::setlocale(LC_CTYPE, locale.constData()));
    const QByteArray name = "\xc3\xa4 \xe6\x97\xa5\xe6\x9c\xac";
    XarWriter writer;
    writer.addFile(name, "x");
    writer.addFile("a&amp;b c:d*%1", "y");
    const bool extracted = extract(writer.archive());
    ::setlocale(LC_CTYPE, before.constData());
    QVERIFY(extracted);
    struct stat status = {};
    QCOMPARE(::stat(name.constData(), &status), 0);
    QCOMPARE(contents(work(QStringLiteral("a&b c:d*%1"))), QByteArray("y"));
}

void tst_ArchiveXar::linksAreUnpacked()
{
    XarWriter writer;
    writer.addFile("file", "content");
    writer.addLink("link", "file");
    writer.addLink("out", "/etc/passwd");
    writer.addRaw("<file id=\"77\"><type link=\"original\">hardlink</type><name>hard</name></file>"
                  "<file id=\"78\"><type link=\"77\">hardlink</type><name>other</name></file>");
    QVERIFY(extract(writer.archive()));
    QCOMPARE(QFile::symLinkTarget(work(QStringLiteral("link"))), work(QStringLiteral("file")));
    QVERIFY(QFileInfo(work(QStringLiteral("out"))).isSymLink());
    struct stat status = {};
    QCOMPARE(::stat("hard", &status), 0);
    QCOMPARE(static_cast<int>(status.st_nlink), 2);
}

void tst_ArchiveXar::secondArchiveAddsToTheDirectory()
{
    XarWriter first;
    first.openDirectory("sp");
    first.addFile("a", "1");
    first.addFile("both", "1");
    first.closeDirectory();
    XarWriter second;
    second.openDirectory("sp");
    second.addFile("b", "2");
    second.addFile("both", "2");
    second.closeDirectory();
    QVERIFY(extract(first.archive()));
    QVERIFY(extract(second.archive()));
    QCOMPARE(contents(work(QStringLiteral("sp/a"))), QByteArray("1"));
    QCOMPARE(contents(work(QStringLiteral("sp/b"))), QByteArray("2"));
    QCOMPARE(contents(work(QStringLiteral("sp/both"))), QByteArray("2"));
}

void tst_ArchiveXar::failsQuietly_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("no archive") << QByteArray("this is not an archive");
    const QByteArray good = sample(QStringLiteral("stored.xar"));
    for (int i = 0; i < 10; ++i) {
        const int length = good.size() * i / 10 + 5;
        QTest::newRow(qPrintable(QStringLiteral("cut after %1 bytes").arg(length)))
            << good.left(length);
    }
    QTest::newRow("cut by one byte") << good.chopped(1);
    QTest::newRow("another byte in the table") << QByteArray(good).replace(500, 1, "\xff");
    QTest::newRow("another byte in a member") << QByteArray(good).replace(20000, 1, "\xff");
}

void tst_ArchiveXar::failsQuietly()
{
    QFETCH(QByteArray, archive);
    QVERIFY(!extract(archive));
    QCOMPARE(listing(work()), QStringList());
    QCOMPARE(m_log->lines(), QStringList());

    QFile missing(QStringLiteral("/nonexistent/a.xar"));
    QVERIFY(!ArchiveXar(archiveUrl()).extract(&missing));
}

void tst_ArchiveXar::failsOutOfBounds_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QString>("line");
    XarWriter many;
    for (int i = 0; i < 20001; ++i) {
        many.addFile(QByteArray::number(i), {});
    }
    QTest::newRow("20,001 members")
        << many.archive() << "The xar archive holds 20001 members, more than 20000";
    const auto announce = [](qint64 size, int count) {
        XarWriter writer;
        for (int i = 0; i < count; ++i) {
            XarWriter::Member member;
            member.names = {QByteArray::number(i)};
            member.content = "x";
            member.size = size;
            writer.add(member);
        }
        return writer.archive();
    };
    constexpr qint64 tebibyte = 1024LL * 1024 * 1024 * 1024;
    QTest::newRow("one member larger than the disk")
        << announce(1024 * tebibyte, 1) << "The xar archive needs 1125899906842624 bytes, of ";
    QTest::newRow("all members larger than the disk")
        << announce(tebibyte, 1000) << "The xar archive needs 1099511627776000 bytes, of ";
    QTest::newRow("sum beyond all numbers")
        << announce(0x7fffffffffffffff, 3)
        << "The xar archive needs 9223372036854775807 bytes, of ";
}

void tst_ArchiveXar::failsOutOfBounds()
{
    QFETCH(QByteArray, archive);
    QFETCH(QString, line);
    const double cost = CpuCost::of([&archive] {
        QVERIFY(!extract(archive));
    });
    QVERIFY2(cost < 200, qPrintable(QString::number(cost)));
    QCOMPARE(listing(work()), QStringList());
    const QStringList lines = m_log->lines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(line), qPrintable(lines.first()));
}

void tst_ArchiveXar::hostile_data()
{
    QTest::addColumn<QByteArray>("archive");
    const auto with = [](const std::function<void(XarWriter *)> &add) {
        // A good member before and after: the walk goes on, and both are removed.
        XarWriter writer;
        writer.openDirectory("good");
        writer.addFile("before", "x");
        writer.closeDirectory();
        add(&writer);
        writer.addFile("after", "x");
        return writer.archive();
    };
    const auto special = [](const char *type, const QByteArray &extra = {}) {
        XarWriter::Member member;
        member.names = {"special"};
        member.type = type;
        member.extra = extra;
        return member;
    };
    const auto content = [](const QList<QByteArray> &names) {
        XarWriter::Member member;
        member.names = names;
        member.content = "pwned";
        return member;
    };

    QTest::newRow("file named up") << with([](XarWriter *w) {
        w->addFile("../outside/victim", "pwned");
    });
    QTest::newRow("file named ..") << with([](XarWriter *w) {
        w->addFile("..", "pwned");
    });
    QTest::newRow("file named .") << with([](XarWriter *w) {
        w->addFile(".", "pwned");
    });
    QTest::newRow("directory named ..") << with([](XarWriter *w) {
        w->openDirectory("..");
        w->openDirectory("outside");
        w->addFile("victim", "pwned");
        w->closeDirectory();
        w->closeDirectory();
    });
    QTest::newRow("directory named . and closed") << with([](XarWriter *w) {
        w->openDirectory(".", "0000");
        w->closeDirectory();
    });
    QTest::newRow("up in the middle") << with([](XarWriter *w) {
        w->addFile("a/../../outside/victim", "pwned");
    });
    QTest::newRow("absolute file") << with([](XarWriter *w) {
        w->addFile("/tmp/ravel_pwned", "pwned");
    });
    QTest::newRow("absolute directory") << with([](XarWriter *w) {
        w->openDirectory("/tmp");
        w->addFile("ravel_pwned", "pwned");
        w->closeDirectory();
    });
    QTest::newRow("link as parent") << with([](XarWriter *w) {
        w->addLink("link", "../outside");
        w->addFile("link/victim", "pwned");
    });
    QTest::newRow("link as parent, nested") << with([](XarWriter *w) {
        w->addRaw("<file><type>symlink</type><link type=\"directory\">../outside</link>"
                  "<name>link</name>");
        w->addFile("victim", "pwned");
        w->closeDirectory();
    });
    QTest::newRow("link to the root as parent") << with([](XarWriter *w) {
        w->addLink("link", "/tmp");
        w->addFile("link/ravel_pwned", "pwned");
    });
    QTest::newRow("chain of links") << with([](XarWriter *w) {
        w->addLink("a", "..");
        w->addLink("b", "a/outside");
        w->addFile("b/victim", "pwned");
    });
    QTest::newRow("directory that becomes a link") << with([](XarWriter *w) {
        w->openDirectory("d");
        w->closeDirectory();
        w->addLink("d", "../outside");
        w->addFile("d/victim", "pwned");
        w->openDirectory("d/empty", "0000");
        w->closeDirectory();
    });
    QTest::newRow("link that becomes a file") << with([](XarWriter *w) {
        w->addLink("f", "../outside/victim");
        w->addFile("f", "pwned");
        w->addFile("..", "end");
    });
    QTest::newRow("file as parent") << with([](XarWriter *w) {
        w->addFile("f", "x");
        w->addFile("f/x", "pwned");
    });
    QTest::newRow("hard link to a member outside") << with([](XarWriter *w) {
        w->addRaw("<file id=\"900\"><type "
                  "link=\"original\">hardlink</type><name>../outside/victim</name></file>"
                  "<file id=\"901\"><type link=\"900\">hardlink</type><name>hard</name></file>");
    });
    QTest::newRow("hard link through a link") << with([](XarWriter *w) {
        w->addLink("l", "../outside");
        w->addRaw(
            "<file id=\"900\"><type link=\"original\">hardlink</type><name>l/victim</name></file>"
            "<file id=\"901\"><type link=\"900\">hardlink</type><name>hard</name></file>");
        w->addFile("hard", "pwned");
    });
    QTest::newRow("character device") << with([&](XarWriter *w) {
        w->add(special("character special", "<device><major>1</major><minor>3</minor></device>"));
    });
    QTest::newRow("block device") << with([&](XarWriter *w) {
        w->add(special("block special", "<device><major>1</major><minor>0</minor></device>"));
    });
    QTest::newRow("pipe") << with([&](XarWriter *w) {
        w->add(special("fifo"));
    });
    QTest::newRow("socket") << with([&](XarWriter *w) {
        w->add(special("socket"));
    });
    QTest::newRow("no name") << with([&](XarWriter *w) {
        w->add(content({}));
    });
    QTest::newRow("empty name") << with([&](XarWriter *w) {
        w->add(content({""}));
    });
    QTest::newRow("two names, one of them up") << with([&](XarWriter *w) {
        w->add(content({"a", "../outside/victim"}));
    });
    QTest::newRow("wrong checksum") << with([&](XarWriter *w) {
        XarWriter::Member member = content({"file"});
        member.isDamaged = true;
        w->add(member);
    });
    QTest::newRow("damaged encoding") << with([&](XarWriter *w) {
        XarWriter::Member member = content({"file"});
        member.encoding = "application/x-gzip";
        w->add(member);
    });
    QTest::newRow("contents beyond the end") << with([&](XarWriter *w) {
        w->addRaw("<file><data><length>100000</length><offset>5000000</offset><size>100000</size>"
                  "<encoding style=\"application/octet-stream\"/></data><type>file</type>"
                  "<name>file</name></file>");
    });
    QTest::newRow("larger than announced") << with([&](XarWriter *w) {
        XarWriter::Member member = content({"file"});
        member.size = 2;
        w->add(member);
    });
    // 1 GiB in 1 MB: as many packed mebibytes one after the other.
    QTest::newRow("1 GiB announced as 1,000 bytes") << with([&](XarWriter *w) {
        XarWriter::Member member = content({"file"});
        member.encoding = "application/x-bzip2";
        member.packed =
            packed(QStringLiteral("bzip2"), QByteArray(1024 * 1024, '\0')).repeated(1024);
        member.size = 1000;
        w->add(member);
    });
    QTest::newRow("64 MiB announced as nothing") << with([&](XarWriter *w) {
        XarWriter::Member member = content({"file"});
        member.encoding = "application/x-gzip";
        member.packed = qCompress(QByteArray(64 * 1024 * 1024, '\0')).mid(4);
        member.size = 0;
        w->add(member);
    });
}

void tst_ArchiveXar::hostile()
{
    QFETCH(QByteArray, archive);
    const double cost = CpuCost::of([&archive] {
        QVERIFY(!extract(archive));
    });
    QVERIFY2(cost < 200, qPrintable(QString::number(cost)));
    QCOMPARE(listing(work()), QStringList());
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/ravel_pwned")));
    QVERIFY((mode(work()) & 0700) == 0700);
    // What lies outside is looked at after each test.
}

void tst_ArchiveXar::oddButHarmless_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QByteArray>("unpacked");
    const auto with = [](const XarWriter::Member &member) {
        XarWriter writer;
        writer.add(member);
        return writer.archive();
    };
    XarWriter::Member member;
    member.names = {"file"};
    member.type = "whiteout";
    QTest::newRow("unknown type") << with(member) << QByteArray();
    member.type = "file";
    member.content = "as it is";
    member.encoding = "application/x-unknown";
    QTest::newRow("unknown encoding") << with(member) << QByteArray("as it is");
    XarWriter link;
    link.addRaw("<file><type link=\"4711\">hardlink</type><name>file</name></file>");
    QTest::newRow("hard link to nothing") << link.archive() << QByteArray();
}

void tst_ArchiveXar::oddButHarmless()
{
    QFETCH(QByteArray, archive);
    QVERIFY(extract(archive));
    QTEST(contents(work(QStringLiteral("file"))), "unpacked");
    QCOMPARE(listing(work()).size(), 1);
}

void tst_ArchiveXar::failureLeavesOtherFiles()
{
    FakeRoot::write(work(QStringLiteral("sp/other")), "x");
    FakeRoot::write(work(QStringLiteral("loose")), "x");
    // Another mode than the archive gives it.
    QCOMPARE(::chmod(QFile::encodeName(work(QStringLiteral("sp"))).constData(), 0710), 0);
    const QStringList before = listing(work());
    XarWriter writer;
    writer.openDirectory("sp");
    writer.openDirectory("deep");
    writer.addFile("file", "x");
    writer.closeDirectory();
    writer.closeDirectory();
    writer.addFile("a/b/c", "x");
    writer.addFile("..", "x");
    QVERIFY(!extract(writer.archive()));
    QCOMPARE(listing(work()), before);
}

void tst_ArchiveXar::failureRemovesReadOnlyDirectories()
{
    XarWriter writer;
    writer.openDirectory("closed", "0555");
    writer.addFile("file", "x");
    writer.openDirectory("inner", "0000");
    writer.addFile("file", "x");
    writer.closeDirectory();
    writer.closeDirectory();
    writer.addFile("..", "x");
    const QByteArray archive = writer.archive();
    QVERIFY(QFile::setPermissions(work(), QFile::Permissions(0x7777)));
    QCOMPARE(OrdinaryUser::run(work(),
                               [&archive] {
                                   return extract(archive) ? QStringLiteral("extracted")
                                                           : QString();
                               }),
             QString());
    QCOMPARE(listing(work()), QStringList());
}

void tst_ArchiveXar::diskFull()
{
    XarWriter writer;
    writer.openDirectory("sp");
    writer.addFile("small", "x");
    writer.addFile("large", QByteArray(1024 * 1024, 'x'));
    writer.closeDirectory();
    const QString source = outside(QStringLiteral("a.xar"));
    FakeRoot::write(source, writer.archive());
    // A limit on the size of files stands for the full disk: a write falls short all the same.
    struct rlimit before = {};
    getrlimit(RLIMIT_FSIZE, &before);
    const struct rlimit small = {100 * 1024, before.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    QFile file(source);
    const bool extracted = ArchiveXar(archiveUrl()).extract(&file);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
    QFile::remove(source);
    QVERIFY(!extracted);
    QCOMPARE(listing(work()), QStringList());
}

void tst_ArchiveXar::mutations_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"service-pack.xar", "stored.xar", "two-directories.xar"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void tst_ArchiveXar::mutations()
{
    QFETCH(QString, name);
    // With the checksum off, the damage reaches the members.
    const QByteArray good = sample(name).replace(24, 4, QByteArray(4, '\0'));
    QRandomGenerator random(20260104);
    for (int i = 0; i < 1000; ++i) {
        QByteArray mutant = good;
        for (int change = random.bounded(1, 4); change > 0; --change) {
            mutant[random.bounded(mutant.size())] = static_cast<char>(random.bounded(256));
        }
        if (!extract(mutant)) {
            QCOMPARE(listing(work()), QStringList());
        }
        const QFileInfoList left = QDir(work()).entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo &entry : left) {
            QVERIFY(entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                        : QFile::remove(entry.filePath()));
        }
    }
}

void tst_ArchiveXar::install_data()
{
    QTest::addColumn<QStringList>("directories");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("argument");
    QTest::newRow("one directory") << QStringList(QStringLiteral("sp-1.0"))
                                   << QStringList(QStringLiteral("a")) << "--extrdir=sp-1.0";
    QTest::newRow("no directory") << QStringList() << QStringList(QStringLiteral("loose.txt"))
                                  << "--extrdir=";
    QTest::newRow("nothing") << QStringList() << QStringList() << "--extrdir=";
    QTest::newRow("name with blanks and more")
        << QStringList(QStringLiteral("a b%1")) << QStringList() << "--extrdir=a b%1";
    QTest::newRow("hidden directory")
        << QStringList(QStringLiteral(".hidden")) << QStringList() << "--extrdir=";
}

void tst_ArchiveXar::install()
{
    QFETCH(QStringList, directories);
    QFETCH(QStringList, files);
    for (const QString &directory : directories) {
        QVERIFY(QDir().mkpath(work(directory)));
    }
    for (const QString &file : files) {
        FakeRoot::write(work(file), "x");
    }
    QVERIFY(QFile::link(outside(), work(QStringLiteral("0-link"))));
    RVPaths paths;
    paths.xarInstaller = QStringLiteral("/bin/true");
    ArchiveXar archive(QUrl(QStringLiteral("http://u:secret@host/dir/sp.xar")), nullptr, paths);
    QSignalSpy started(&archive, &ArchiveBaseClass::installStarted);
    QProcess process;
    archive.install(&process);
    QCOMPARE(started.count(), 1);
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.program(), QStringLiteral("/bin/true"));
    QFETCH(QString, argument);
    QCOMPARE(process.arguments(), QStringList(argument));
    QCOMPARE(m_log->lines(),
             QStringList(QStringLiteral("Installing xar archive http://u@host/dir/sp.xar")));
}

void tst_ArchiveXar::installTakesTheFirstListed()
{
    for (const char *name : {"zeta", "alpha", "mid", "Beta", "001", "~"}) {
        QVERIFY(QDir().mkpath(work(QLatin1String(name))));
    }
    QString first;
    DIR *directory = ::opendir(".");
    while (const dirent *entry = ::readdir(directory)) {
        if (entry->d_name[0] != '.') {
            first = QString::fromLatin1(entry->d_name);
            break;
        }
    }
    ::closedir(directory);
    RVPaths paths;
    paths.xarInstaller = QStringLiteral("/bin/true");
    ArchiveXar archive(archiveUrl(), nullptr, paths);
    QProcess process;
    archive.install(&process);
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.arguments(), QStringList(QStringLiteral("--extrdir=") + first));
}

void tst_ArchiveXar::installWithoutProgram()
{
    QCOMPARE(RVPaths().xarInstaller, QStringLiteral("/usr/sbin/xarinstall"));
    qRegisterMetaType<QProcess::ProcessError>();
    const FakeRoot root;
    ArchiveXar archive(archiveUrl(), nullptr, root.paths());
    QProcess process;
    QSignalSpy error(&process, &QProcess::errorOccurred);
    archive.install(&process);
    QVERIFY(error.count() == 1 || error.wait(5000));
    QCOMPARE(error.first().first().value<QProcess::ProcessError>(), QProcess::FailedToStart);
}

void tst_ArchiveXar::installRunsTheInstaller()
{
    const FakeRoot root;
    FakeRoot::write(root.paths().xarInstaller,
                    "#!/bin/sh\necho \"$# $1\"; ls \"${1#--extrdir=}\"\n");
    QFile::setPermissions(root.paths().xarInstaller, QFile::Permissions(0x7755));
    ArchiveXar archive(archiveUrl(), nullptr, root.paths());
    QBuffer buffer;
    buffer.setData(sample(QStringLiteral("service-pack.xar")));
    QVERIFY(archive.extract(&buffer));
    QProcess process;
    archive.install(&process);
    QVERIFY(process.waitForFinished(10000));
    QVERIFY(process.readAllStandardOutput().startsWith("1 --extrdir=sp-1.0\nfiles\n"));
    QCOMPARE(process.exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_ArchiveXar)
#include "tst_ArchiveXar.moc"
