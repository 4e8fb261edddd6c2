// SPDX-FileCopyrightText: 2026 Ravel developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/RVLogger.h"
#include "repository/RVRepository.h"
#include "tests/support/HttpServer.h"
#include "tests/support/LogFile.h"
#include "tests/support/WarningGuard.h"
#include "tests/ui/UpdateWorld.h"
#include "ui/RVAdvPage.h"
#include "ui/RVControlFrame.h"
#include "ui/RVErrorDialog.h"
#include "ui/RVMainPage.h"
#include "ui/RVProxies.h"
#include "ui/RVProxyTable.h"
#include "ui/RVSection.h"
#include "ui/RepURLFrame.h"

#include <plume/Accordion.h>
#include <plume/AccordionItem.h>
#include <plume/PlumeMainWindow.h>
#include <plume/TitlePage.h>

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class tst_RVSection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void addsThreePages();
    void showsWhereRepositoriesAre();
    void aSectionFollowsItsLocation();
    void anEmptyLocationHidesTheSection();
    void aNewLocationShowsTheSectionAndRetrievesIt();
    void okWithoutAChangeRefreshesNothing();
    void aRefusedLocationChangesNothing();
    void theDefaultIsFollowedAgain();
    void storesLocationsPrivately();
    void startsWithoutTheNetwork_data();
    void startsWithoutTheNetwork();
    void proxiesAreKnownBeforeARefresh();
    void aProxyRestartsItsSectionsOnce();
    void theHostHearsOfChanges();
    void closesTheLogLast_data();
    void closesTheLogLast();

private:
    void define(const QStringList &urls) const;
    void open();
    RVMainPage *mainPage() const { return m_window->findChild<RVMainPage *>(); }
    RVAdvPage *options() const { return m_window->findChild<RVAdvPage *>(); }
    RepURLFrame *locations() const { return m_window->findChild<RepURLFrame *>(); }
    RVProxies *proxies() const { return m_window->findChild<RVProxies *>(); }
    QLineEdit *field(int row) const
    {
        return locations()->findChildren<QLineEdit *>(QStringLiteral("location")).at(row);
    }
    AccordionItem *item(int row) const
    {
        return mainPage()->findChild<Accordion *>()->items().at(row);
    }
    RVControlFrame *frame(int row) const
    {
        return qobject_cast<RVControlFrame *>(item(row)->frame());
    }
    int rows(int section) const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return frame(section)->findChild<SelectionTable *>()->rowCount();
    }
    int refreshes(const QString &url = {}) const
    {
        const QString line = QStringLiteral("Refreshing repository('") + url;
        return static_cast<int>(m_log->lines().filter(line).size());
    }
    void setProxy(int row, const QString &host, const QString &port) const
    {
        auto *table = proxies()->findChild<RVProxyTable *>();
        table->item(row, RVProxyTable::ServerColumn)->setText(host);
        table->item(row, RVProxyTable::PortColumn)->setText(port);
        proxies()->findChild<QRadioButton *>(QStringLiteral("manualProxies"))->setChecked(true);
    }
    QSettings *settings() const { return m_settings.get(); }

    std::unique_ptr<WarningGuard> m_guard;
    std::unique_ptr<LogFile> m_log;
    std::unique_ptr<UpdateWorld> m_world;
    std::unique_ptr<QSettings> m_settings;
    RVPaths m_paths;
    std::unique_ptr<PlumeMainWindow> m_window;
    std::unique_ptr<RVSection> m_section;
};

void tst_RVSection::init()
{
    qRegisterMetaType<QNetworkReply::NetworkError>();
    m_guard = std::make_unique<WarningGuard>();
    m_log = std::make_unique<LogFile>();
    m_world = std::make_unique<UpdateWorld>();
    m_settings = std::make_unique<QSettings>(QStringLiteral("Corvane"), QStringLiteral("Ravel"));
    m_settings->clear();
    m_settings->sync();
    const QDir root(m_world->file(QStringLiteral("root")));
    QVERIFY(root.mkpath(QStringLiteral("var/lib/dpkg")));
    QVERIFY(root.mkpath(QStringLiteral("etc/cvtc-ravel/repositories")));
    m_paths = RVPaths::under(root.path());
    m_paths.rootLog = m_paths.userLog = m_log->path();
    const std::pair<QString, QByteArray> files[] = {
        {m_paths.imageId, "6.1.0\n"},
        {m_paths.packageStatus, ""},
    };
    for (const auto &[name, content] : files) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }
    m_world->add(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("1"));
}

void tst_RVSection::cleanup()
{
    m_section.reset();
    m_window.reset();
    m_settings.reset();
    m_world.reset();
    m_log.reset();
    m_guard.reset();
}

void tst_RVSection::define(const QStringList &urls) const
{
    QString xml = QStringLiteral("<repository_list>");
    for (int i = 0; i < urls.size(); ++i) {
        xml += QStringLiteral("<repository><title>Section %1</title>"
                              "<uri_description>Location %1</uri_description>"
                              "<settings_key>key%1</settings_key><default_uri>%2</default_uri>"
                              "<filter_pattern><archive_pattern>\\.deb$</archive_pattern>"
                              "<descriptor_pattern>\\.xml$</descriptor_pattern></filter_pattern>"
                              "</repository>")
                   .arg(QString::number(i), urls.at(i).toHtmlEscaped());
    }
    xml += QStringLiteral("</repository_list>");
    QFile file(m_paths.definitionDir + QStringLiteral("/a.xml"));
    const QByteArray content = xml.toUtf8();
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
}

void tst_RVSection::open()
{
    m_section.reset();
    m_window = std::make_unique<PlumeMainWindow>();
    m_section = std::make_unique<RVSection>(m_window.get(), nullptr, m_paths);
}

void tst_RVSection::addsThreePages()
{
    define({m_world->url().toString()});
    open();
    QCOMPARE(m_window->pages().size(), 3);
    QVERIFY(qobject_cast<TitlePage *>(m_window->pages().at(0)));
    QCOMPARE(m_window->pages().at(1), mainPage());
    QCOMPARE(m_window->pages().at(2), options());
}

void tst_RVSection::showsWhereRepositoriesAre()
{
    define({m_world->url().toString(), QString()});
    settings()->setValue(QStringLiteral("key1"), QStringLiteral("http://u:secret@h.example/"));
    open();
    QCOMPARE(field(0)->text(), m_world->url().toString());
    QCOMPARE(field(0)->accessibleName(), QStringLiteral("Location 0"));
    QCOMPARE(field(1)->text(), QStringLiteral("http://u:secret@h.example/"));
    QVERIFY(!m_log->raw().contains("secret"));
}

void tst_RVSection::aSectionFollowsItsLocation()
{
    define({m_world->url().toString()});
    open();
    QTRY_COMPARE(rows(0), 1);
    const QString other = m_world->file(QStringLiteral("other place"));
    QVERIFY(QDir().mkdir(other));
    for (const char *name : {"b.deb", "b.xml"}) {
        QVERIFY(
            QFile::copy(m_world->repository() + QStringLiteral("/a") + QLatin1String(name).mid(1),
                        other + QLatin1Char('/') + QLatin1String(name)));
    }
    QVERIFY(QFile::copy(m_world->repository() + QStringLiteral("/a.deb"),
                        other + QStringLiteral("/c.deb")));
    QVERIFY(QFile::copy(m_world->repository() + QStringLiteral("/a.xml"),
                        other + QStringLiteral("/c.xml")));
    field(0)->setText(QUrl::fromLocalFile(other).toString());
    locations()->okButtonPressed();
    QTRY_COMPARE(rows(0), 2);
    QCOMPARE(settings()->value(QStringLiteral("key0")).toString(),
             QUrl::fromLocalFile(other).toString());
    // At the next start, too.
    open();
    QTRY_COMPARE(rows(0), 2);
    QCOMPARE(field(0)->text(), QUrl::fromLocalFile(other).toString());
}

void tst_RVSection::anEmptyLocationHidesTheSection()
{
    define({m_world->url().toString(), m_world->url().toString()});
    open();
    field(0)->clear();
    locations()->okButtonPressed();
    QVERIFY(item(0)->isHidden());
    QVERIFY(!item(1)->isHidden());
    open();
    QVERIFY(item(0)->isHidden());
    QCOMPARE(field(0)->text(), QString());
}

void tst_RVSection::aNewLocationShowsTheSectionAndRetrievesIt()
{
    define({QString()});
    open();
    QVERIFY(item(0)->isHidden());
    field(0)->setText(m_world->url().toString());
    locations()->okButtonPressed();
    QVERIFY(!item(0)->isHidden());
    QTRY_COMPARE(rows(0), 1);
    QCOMPARE(refreshes(m_world->url().toString()), 1);
}

void tst_RVSection::okWithoutAChangeRefreshesNothing()
{
    define({m_world->url().toString()});
    open();
    QTRY_COMPARE(rows(0), 1);
    const int before = refreshes();
    locations()->okButtonPressed();
    proxies()->okButtonPressed();
    QCOMPARE(refreshes(), before);
    QVERIFY(!settings()->contains(QStringLiteral("key0")));
}

void tst_RVSection::aRefusedLocationChangesNothing()
{
    define({m_world->url().toString()});
    open();
    QTRY_COMPARE(rows(0), 1);
    field(0)->setText(QStringLiteral("gopher://h/"));
    locations()->okButtonPressed();
    QCOMPARE(rows(0), 1);
    QCOMPARE(frame(0)->repository()->url(), m_world->url());
    QVERIFY(!settings()->contains(QStringLiteral("key0")));
}

void tst_RVSection::theDefaultIsFollowedAgain()
{
    define({m_world->url().toString()});
    settings()->setValue(QStringLiteral("key0"), QStringLiteral("file:///nowhere"));
    open();
    locations()->restoreDefaults();
    QCOMPARE(field(0)->text(), m_world->url().toString());
    locations()->okButtonPressed();
    QTRY_COMPARE(rows(0), 1);
    QVERIFY(!settings()->contains(QStringLiteral("key0")));
}

void tst_RVSection::storesLocationsPrivately()
{
    define({QString()});
    open();
    const QString file = settings()->fileName();
    QFile::remove(file);
    field(0)->setText(QStringLiteral("file:///x"));
    locations()->okButtonPressed();
    settings()->sync();
    const QFile::Permissions mode = QFile::permissions(file);
    QVERIFY(mode.testFlag(QFile::ReadOwner) && mode.testFlag(QFile::WriteOwner));
    QVERIFY(
        !(mode & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)));
}

void tst_RVSection::startsWithoutTheNetwork_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("nothing stored") << -1;
    QTest::newRow("no proxies stored") << 0;
    QTest::newRow("a reserved style stored") << 1;
}

void tst_RVSection::startsWithoutTheNetwork()
{
    QFETCH(int, style);
    if (style >= 0) {
        settings()->setValue(QStringLiteral("ProxySettings/style"), style);
        settings()->setValue(QStringLiteral("ProxySettings/server_HTTP"), QStringLiteral("p"));
        settings()->setValue(QStringLiteral("ProxySettings/port_HTTP"), 1);
    }
    define({QStringLiteral("http://127.0.0.1:1/"), QStringLiteral("ftp://127.0.0.1:1/")});
    open();
    QCOMPARE(refreshes(), 0);
    for (const char *type : {"HTTP", "HTTPS", "FTP"}) {
        QVERIFY(m_log->contains(QStringLiteral("Proxy for %1 is :-1").arg(QLatin1String(type))));
    }
}

void tst_RVSection::proxiesAreKnownBeforeARefresh()
{
    settings()->setValue(QStringLiteral("ProxySettings/style"), 2);
    settings()->setValue(QStringLiteral("ProxySettings/server_HTTP"), QStringLiteral("127.0.0.1"));
    settings()->setValue(QStringLiteral("ProxySettings/port_HTTP"), 9);
    define({QStringLiteral("http://updates.example/"), QStringLiteral("https://updates.example/"),
            m_world->url().toString()});
    open();
    const QStringList lines = m_log->lines();
    const int known = lines.indexOf(QStringLiteral("Proxy for HTTP is 127.0.0.1:9"));
    const int refreshed =
        lines.indexOf(QStringLiteral("Refreshing repository('http://updates.example/')"));
    QVERIFY(known >= 0);
    QVERIFY(refreshed > known);
    QCOMPARE(lines.value(refreshed + 1), QStringLiteral("  Using proxy 127.0.0.1:9"));
    QCOMPARE(refreshes(QStringLiteral("http://updates.example/")), 1);
    // No proxy is theirs.
    QCOMPARE(refreshes(QStringLiteral("https:")), 0);
    QCOMPARE(refreshes(QStringLiteral("file:")), 1);
    QCOMPARE(frame(0)->repository()->proxyHost(), QStringLiteral("127.0.0.1"));
    QCOMPARE(frame(1)->repository()->proxyHost(), QString());
}

void tst_RVSection::aProxyRestartsItsSectionsOnce()
{
    define({QStringLiteral("http://updates.example/"), m_world->url().toString()});
    open();
    const QString http = QStringLiteral("http://updates.example/");
    QCOMPARE(refreshes(http), 0);
    setProxy(0, QStringLiteral("127.0.0.1"), QStringLiteral("9"));
    proxies()->okButtonPressed();
    QCOMPARE(refreshes(http), 1);
    proxies()->okButtonPressed();
    QCOMPARE(refreshes(http), 1);
    setProxy(0, QStringLiteral("127.0.0.1"), QStringLiteral("abc"));
    proxies()->okButtonPressed();
    QCOMPARE(refreshes(http), 1);
    setProxy(0, QStringLiteral("127.0.0.1"), QStringLiteral("10"));
    proxies()->okButtonPressed();
    QCOMPARE(refreshes(http), 2);
    QCOMPARE(frame(0)->repository()->proxyPort(), 10);
    QCOMPARE(refreshes(QStringLiteral("file:")), 1);
    // A location of another scheme takes what is known for that one.
    proxies()->findChild<QCheckBox *>(QStringLiteral("useSameForAll"))->setChecked(true);
    proxies()->okButtonPressed();
    field(1)->setText(QStringLiteral("ftp://updates.example/"));
    locations()->okButtonPressed();
    QCOMPARE(frame(1)->repository()->proxyPort(), 10);
}

void tst_RVSection::theHostHearsOfChanges()
{
    define({m_world->url().toString()});
    open();
    QSignalSpy modified(options(), &WizardPage::modified);
    locations()->okButtonPressed();
    proxies()->okButtonPressed();
    QCOMPARE(modified.size(), 2);
}

void tst_RVSection::closesTheLogLast_data()
{
    QTest::addColumn<bool>("sectionFirst");
    QTest::newRow("the section ends first") << true;
    QTest::newRow("the window ends first") << false;
}

void tst_RVSection::closesTheLogLast()
{
    QFETCH(bool, sectionFirst);
    define({m_world->url().toString(), QStringLiteral("http://127.0.0.1:1/")});
    open();
    setProxy(0, QStringLiteral("127.0.0.1"), QStringLiteral("9"));
    proxies()->okButtonPressed();
    QVERIFY(RVLogger::m_stream);
    if (sectionFirst) {
        m_section.reset();
    }
    m_window.reset();
    QVERIFY(!RVLogger::m_stream);
    m_section.reset();
    QVERIFY(!RVLogger::m_stream);
}

QTEST_MAIN(tst_RVSection)
#include "tst_RVSection.moc"
