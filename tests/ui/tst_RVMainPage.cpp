// SPDX-FileCopyrightText: 2026 Ravel developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/RVLogger.h"
#include "repository/RVRepository.h"
#include "tests/support/DpkgRoot.h"
#include "tests/support/LogFile.h"
#include "tests/support/WarningGuard.h"
#include "tests/ui/Spoken.h"
#include "tests/ui/UpdateWorld.h"
#include "ui/CertDialog.h"
#include "ui/RVControlFrame.h"
#include "ui/RVErrorDialog.h"
#include "ui/RVMainPage.h"
#include "ui/RVSection.h"

#include <plume/Accordion.h>
#include <plume/AccordionItem.h>
#include <plume/PlumeMainWindow.h>
#include <plume/TitlePage.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>

namespace
{

// Self-signed, for updates.example.
const char certificatePem[] = "-----BEGIN CERTIFICATE-----\n"
                              "MIIBijCCATGgAwIBAgIUXjQVAyPpsFm18//ZIelrUUAZL1gwCgYIKoZIzj0EAwIw\n"
                              "GjEYMBYGA1UEAwwPdXBkYXRlcy5leGFtcGxlMCAXDTI2MTEyMDIyMjY0N1oYDzIx\n"
                              "MjYxMDI3MjIyNjQ3WjAaMRgwFgYDVQQDDA91cGRhdGVzLmV4YW1wbGUwWTATBgcq\n"
                              "hkjOPQIBBggqhkjOPQMBBwNCAAQ0Ylepw+YtJfosE0VigdR/lDP6AoGBD4j4Zfkt\n"
                              "JHeu9fQ9EwLF6XrJ8E5nsHGn8yCM8BwZbnJ14ZHpMTkbkHSgo1MwUTAdBgNVHQ4E\n"
                              "FgQUp7mUee5uE47SFMgHxHcKq1TxOM0wHwYDVR0jBBgwFoAUp7mUee5uE47SFMgH\n"
                              "xHcKq1TxOM0wDwYDVR0TAQH/BAUwAwEB/zAKBggqhkjOPQQDAgNHADBEAiAbUleX\n"
                              "QIjaNhgUZP84gZMMFKhSHbkCD47vxDYkkEjP6QIgJfBhPL2nR0TGOUTycUVd7BhE\n"
                              "qfZ80EFKRT7aSByWanc=\n"
                              "-----END CERTIFICATE-----\n";

QSslCertificate certificate()
{
    return QSslCertificate(QByteArray(certificatePem));
}

QSslError selfSigned()
{
    return QSslError(QSslError::SelfSignedCertificate, certificate());
}

class FakeReply : public QNetworkReply
{
public:
    explicit FakeReply(NetworkError code = NoError,
                       const QUrl &url = QUrl(QStringLiteral("https://updates.example/a")))
    {
        setError(code, QStringLiteral("failed"));
        setUrl(url);
    }
    void abort() override { }
    void ignoreSslErrors() override { ++ignored; }

    int ignored = 0;

protected:
    qint64 readData(char *, qint64) override { return -1; }
};

template<class Dialog>
QList<Dialog *> dialogs()
{
    QList<Dialog *> result;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<Dialog *>(widget)) {
            result.append(dialog);
        }
    }
    return result;
}

// Runs as soon as a certificate dialog is open, with that dialog.
QPointer<QTimer> whenAsked(const std::function<void(CertDialog *)> &act)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        const QList<CertDialog *> open = dialogs<CertDialog>();
        if (!open.isEmpty() && open.first()->isVisible()) {
            timer->deleteLater();
            timer->stop();
            act(open.first());
        }
    });
    timer->start(1);
    return timer;
}

struct Definition {
    QString key;
    QString title;
    QUrl url;
    QString selector;
    QString icon = QStringLiteral("PackageRepository");
    QString more = QString();
};

// Stands in for a catalogue: one translation for each source text of the page.
class Catalogue : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QLatin1String(context) == QLatin1String("RVMainPage")
            ? texts.value(QLatin1String(source))
            : QString();
    }
    bool isEmpty() const override { return false; }

    QHash<QString, QString> texts;
};

} // namespace

class tst_RVMainPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void answersTheHost();
    void headingsShowWhatTheirTitlesMean();
    void setsTheLogUp();
    void throws_data();
    void throws();
    void leavesTheHostAloneWhenItCannotWork();
    void makesASectionForEachDefinition();
    void hidesSectionsWithoutLocation();
    void logsUnknownIcons();
    void retrievesLocalRepositoriesAtOnce();
    void compilesItsPatterns();
    void prefersTheStoredLocation();
    void reportsNetworkErrors_data();
    void reportsNetworkErrors();
    void reportsAFailureOnce();
    void reportsAMissingRepository();
    void asksAboutCertificates_data();
    void asksAboutCertificates();
    void remembersAnAcceptedCertificate();
    void asksAgainWithoutFingerprint();
    void asksOnceForDownloadsSideBySide();
    void survivesItsEndWhileAsking();
    void survivesTheReplysEndWhileAsking();
    void sharesCredentials();
    void asksAgainForOtherErrors_data();
    void asksAgainForOtherErrors();
    void showsOneDialogAtATime_data();
    void showsOneDialogAtATime();
    void changesProxies_data();
    void changesProxies();
    void refreshesOnlyForAnotherProxy();
    void changesALocation();
    void takesTheProxyOfTheNewScheme();
    void emptiesALocation();
    void showsASectionThatGetsALocation();
    void forgetsCredentialsWithTheLocation();
    void ignoresForeignIndices();
    void tellsTheHelpOfTheOpenSection();
    void tellsWhereRepositoriesAre();
    void changesLanguage();
    void readsTheSystemBeforeTheTables();
    void installsWithTheRealDpkg_data();
    void installsWithTheRealDpkg();
    void addsItsPagesToTheHost();
    void translatesTheTitlePage();
    void closesTheLog();
    void looksGood_data();
    void looksGood();

private:
    void define(const QString &file, const QList<Definition> &definitions) const;
    void define(const QList<Definition> &definitions) const
    {
        define(QStringLiteral("a.xml"), definitions);
    }
    Definition local(const QString &title, const QString &selector = {}) const
    {
        return {title.toLower(), title, m_world->url(), selector};
    }
    static Definition remote(const QString &title, const QString &url)
    {
        return {title.toLower(), title, QUrl(url), {}};
    }
    void write(const QString &name, const QByteArray &content) const;
    std::unique_ptr<RVMainPage> page() const
    {
        return std::make_unique<RVMainPage>(nullptr, nullptr, Qt::WindowFlags(), m_paths);
    }
    static QList<RVControlFrame *> frames(const QWidget &page)
    {
        return page.findChildren<RVControlFrame *>();
    }
    static QList<AccordionItem *> items(const QWidget &page)
    {
        return page.findChild<Accordion *>()->items();
    }
    int refreshes(const QString &url) const
    {
        return m_log->count(QStringLiteral("Refreshing repository('%1')").arg(url));
    }
    static SelectionTable *table(const RVControlFrame *frame)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return frame->findChild<SelectionTable *>();
    }

    std::unique_ptr<WarningGuard> m_guard;
    std::unique_ptr<LogFile> m_log;
    std::unique_ptr<UpdateWorld> m_world;
    RVPaths m_paths;
};

void tst_RVMainPage::initTestCase()
{
    qRegisterMetaType<QNetworkReply::NetworkError>();
}

void tst_RVMainPage::init()
{
    m_guard = std::make_unique<WarningGuard>();
    m_log = std::make_unique<LogFile>();
    m_world = std::make_unique<UpdateWorld>();
    QSettings(QStringLiteral("Corvane"), QStringLiteral("Ravel")).clear();
    QDir(m_world->file(QString())).mkpath(QStringLiteral("root/var/lib/dpkg"));
    QDir(m_world->file(QString())).mkpath(QStringLiteral("root/etc/cvtc-ravel/repositories"));
    m_paths = RVPaths::under(m_world->file(QStringLiteral("root")));
    m_paths.shell = m_world->paths().shell;
    m_paths.rootLog = m_paths.userLog = m_log->path();
    write(QStringLiteral("etc/imageid"), "6.1.0\n");
    write(QStringLiteral("var/lib/dpkg/status"), "");
}

void tst_RVMainPage::cleanup()
{
    qDeleteAll(dialogs<QDialog>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_world.reset();
    m_log.reset();
    m_guard.reset();
}

void tst_RVMainPage::write(const QString &name, const QByteArray &content) const
{
    QFile file(m_world->file(QStringLiteral("root/")) + name);
    QVERIFY2(file.open(QIODevice::WriteOnly) && file.write(content) == content.size(),
             qPrintable(name));
}

void tst_RVMainPage::define(const QString &file, const QList<Definition> &definitions) const
{
    QString xml = QStringLiteral("<repository_list>");
    for (const Definition &definition : definitions) {
        xml += QStringLiteral("<repository><title>%1</title><title xml:lang=\"de\">%1 (de)</title>"
                              "<description>About %1</description>"
                              "<uri_description>Location of %1</uri_description>"
                              "<settings_key>%2</settings_key><default_uri>%3</default_uri>"
                              "<selector_type>%4</selector_type><icon>%5</icon>"
                              "<filter_pattern><archive_pattern>\\.deb$</archive_pattern>"
                              "<descriptor_pattern>\\.xml$</descriptor_pattern></filter_pattern>"
                              "%6</repository>")
                   .arg(definition.title, definition.key,
                        QString::fromLatin1(definition.url.toEncoded()), definition.selector,
                        definition.icon, definition.more);
    }
    xml += QStringLiteral("</repository_list>");
    write(QStringLiteral("etc/cvtc-ravel/repositories/") + file, xml.toUtf8());
}

void tst_RVMainPage::headingsShowWhatTheirTitlesMean()
{
    define({local(QStringLiteral("Tools &amp; more"))});
    const auto page = this->page();
    QCOMPARE(frames(*page).first()->title(), QStringLiteral("Tools & more"));
    page->retranslateUi();
    QCOMPARE(frames(*page).first()->title(), QStringLiteral("Tools & more"));
}

void tst_RVMainPage::answersTheHost()
{
    define({local(QStringLiteral("Packages"))});
    const auto page = this->page();
    QCOMPARE(page->title(), QStringLiteral("Updates"));
    QCOMPARE(page->description(),
             QStringLiteral(
                 "Ravel allows you to install the latest updates to your Thin Client software"));
    QCOMPARE(page->helpText(),
             QStringLiteral(
                 "<p><b>Ravel</b> enables the installation of:<ol>  <li>Full software "
                 "images</li>  <li>Bundled software service packs</li>  <li>Individual package "
                 "updates</li></ol></p><p>To customize Ravel, repository locations can be set to "
                 "look for data in CV's standard update sites, company or site-specific "
                 "repositories, or even local storage.</p>"));
    QCOMPARE(QLatin1String(RVMainPage::TITLE_PAGE_TITLE), QLatin1String("Ravel"));
}

void tst_RVMainPage::setsTheLogUp()
{
    define({local(QStringLiteral("Packages"))});
    RVLogger::m_level = 7;
    RVLogger::setPaths({});
    const auto page = this->page();
    QCOMPARE(RVLogger::m_level, 6);
    QVERIFY(m_log->contains(QStringLiteral("Base OS: 6.1.0")));
    QVERIFY(m_log->contains(QStringLiteral("Setting up repository('Location of Packages')")));
}

void tst_RVMainPage::throws_data()
{
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<int>("exception");
    QTest::newRow("no definition directory") << QStringLiteral("directory") << 1;
    QTest::newRow("a malformed definition") << QStringLiteral("malformed") << 2;
    QTest::newRow("another document") << QStringLiteral("other") << 2;
    QTest::newRow("no definition") << QStringLiteral("none") << 3;
    QTest::newRow("no image identification") << QStringLiteral("imageid") << 4;
}

void tst_RVMainPage::throws()
{
    QFETCH(QString, trouble);
    QFETCH(int, exception);
    m_guard->allow(QStringLiteral("."));
    define({local(QStringLiteral("Packages"))});
    if (trouble == QLatin1String("directory")) {
        QVERIFY(QDir(m_paths.definitionDir).removeRecursively());
    } else if (trouble == QLatin1String("malformed")) {
        write(QStringLiteral("etc/cvtc-ravel/repositories/b.xml"), "<repository_list>");
    } else if (trouble == QLatin1String("other")) {
        write(QStringLiteral("etc/cvtc-ravel/repositories/b.xml"), "<update_data/>");
    } else if (trouble == QLatin1String("none")) {
        define({});
    } else {
        QVERIFY(QFile::remove(m_paths.imageId));
    }
    int thrown = 0;
    try {
        page();
    } catch (RVMainPage::ExceptionType type) {
        thrown = type;
    }
    QCOMPARE(thrown, exception);
    const bool systemTrouble =
        m_guard->messages().contains(QStringLiteral("OSInfo exception caught"));
    QCOMPARE(systemTrouble, exception == 4);
}

void tst_RVMainPage::leavesTheHostAloneWhenItCannotWork()
{
    PlumeMainWindow window;
    define({});
    bool thrown = false;
    try {
        RVSection(&window, nullptr, m_paths);
    } catch (RVMainPage::ExceptionType type) {
        thrown = type == RVMainPage::NoRepositories;
    }
    QVERIFY(thrown);
    QVERIFY(window.pages().isEmpty());
    QVERIFY(window.findChildren<WizardPage *>().isEmpty());
}

void tst_RVMainPage::makesASectionForEachDefinition()
{
    define(QStringLiteral("b.xml"), {local(QStringLiteral("Packages"))});
    define(QStringLiteral("A.xml"),
           {local(QStringLiteral("Images"), QStringLiteral("pickone")),
            local(QStringLiteral("Packs"), QStringLiteral("Any"))});
    m_world->add(QStringLiteral("1"), QStringLiteral("alpha"), QStringLiteral("1"));
    m_world->add(QStringLiteral("2"), QStringLiteral("beta"), QStringLiteral("2"));
    const auto page = this->page();
    const auto frames = this->frames(*page);
    QCOMPARE(frames.size(), 3);
    QCOMPARE(items(*page).size(), 3);
    const QStringList titles{QStringLiteral("Images"), QStringLiteral("Packs"),
                             QStringLiteral("Packages")};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(frames.at(i)->title(), titles.at(i));
        QCOMPARE(frames.at(i)->helpText(), QStringLiteral("About ") + titles.at(i));
        QVERIFY(!frames.at(i)->icon().isNull());
        QCOMPARE(items(*page).at(i)->frame(), frames.at(i));
        QTRY_COMPARE(frames.at(i)->currentPage(), RVControlFrame::SelectionPage);
        // The one to pick from shows the newest first, the others go by name.
        QCOMPARE(table(frames.at(i))->tableType(),
                 i == 0 ? SelectionTable::RadioButtons : SelectionTable::CheckBoxes);
        QCOMPARE(table(frames.at(i))->item(0, SelectionTable::OfferedColumn)->text(),
                 i == 0 ? QStringLiteral("2") : QStringLiteral("1"));
    }
}

void tst_RVMainPage::hidesSectionsWithoutLocation()
{
    define(
        {{QStringLiteral("one"), QStringLiteral("One"), QUrl(), {}}, local(QStringLiteral("Two"))});
    const auto page = this->page();
    QVERIFY(items(*page).at(0)->isHidden());
    QVERIFY(!items(*page).at(1)->isHidden());
    QVERIFY(items(*page).at(1)->isExpanded());
}

void tst_RVMainPage::logsUnknownIcons()
{
    Definition definition = local(QStringLiteral("Packages"));
    definition.icon = QStringLiteral("Nothing");
    define({definition});
    const auto page = this->page();
    QVERIFY(frames(*page).first()->icon().isNull());
    QCOMPARE(m_log->count(QStringLiteral("No match for std icon name Nothing")), 1);
}

void tst_RVMainPage::retrievesLocalRepositoriesAtOnce()
{
    Definition relative = local(QStringLiteral("Relative"));
    relative.url = QUrl(m_world->repository());
    define({local(QStringLiteral("Local")), relative,
            remote(QStringLiteral("Remote"), QStringLiteral("http://127.0.0.1:9/"))});
    m_world->add(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("1"));
    const auto page = this->page();
    QCOMPARE(m_log->lines().filter(QStringLiteral("Refreshing repository(")).size(), 2);
    QCOMPARE(refreshes(QStringLiteral("http://127.0.0.1:9/")), 0);
    QCOMPARE(frames(*page).at(2)->currentPage(), RVControlFrame::SelectionPage);
    QTRY_COMPARE(table(frames(*page).at(0))->rowCount(), 1);
}

void tst_RVMainPage::compilesItsPatterns()
{
    Definition definition = local(QStringLiteral("Packages"));
    definition.more = QStringLiteral("<filter_pattern><archive_pattern>\\.DEB$</archive_pattern>"
                                     "<descriptor_pattern>\\.xml$</descriptor_pattern>"
                                     "</filter_pattern>");
    define({definition});
    m_world->add(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("1"));
    m_world->add(QStringLiteral("b"), QStringLiteral("b"), QStringLiteral("1"));
    m_world->add(QStringLiteral("c"), QStringLiteral("c"), QStringLiteral("1"));
    const QDir dir(m_world->repository());
    QVERIFY(QFile::rename(dir.filePath(QStringLiteral("b.deb")),
                          dir.filePath(QStringLiteral("b.DEB"))));
    QVERIFY(QFile::rename(dir.filePath(QStringLiteral("c.deb")),
                          dir.filePath(QStringLiteral("c.Deb"))));
    const auto page = this->page();
    QTRY_COMPARE(table(frames(*page).first())->rowCount(), 2);
}

void tst_RVMainPage::prefersTheStoredLocation()
{
    QSettings settings(QStringLiteral("Corvane"), QStringLiteral("Ravel"));
    settings.setValue(QStringLiteral("packages"), QStringLiteral("http://stored.example/"));
    settings.sync();
    define({local(QStringLiteral("Packages"))});
    const auto page = this->page();
    QCOMPARE(frames(*page).first()->repository()->url(),
             QUrl(QStringLiteral("http://stored.example/")));
}

void tst_RVMainPage::reportsNetworkErrors_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("logged");
    QTest::addColumn<bool>("reported");
    QTest::newRow("not found") << 203 << 203 << true;
    QTest::newRow("refused") << 1 << 1 << true;
    QTest::newRow("a code that Qt 4 did not have") << 206 << 299 << true;
    QTest::newRow("cancelled") << 5 << 5 << false;
}

void tst_RVMainPage::reportsNetworkErrors()
{
    QFETCH(int, code);
    QFETCH(int, logged);
    QFETCH(bool, reported);
    define({local(QStringLiteral("Packages"))});
    const auto page = this->page();
    const FakeReply reply(static_cast<QNetworkReply::NetworkError>(code),
                          QUrl(QStringLiteral("http://user:secret@host/a")));
    m_log->clear();
    page->networkError(&reply);
    const auto *dialog = page->findChild<RVErrorDialog *>();
    QVERIFY(dialog);
    QCOMPARE(dialog->minimumWidth(), 600);
    QCOMPARE(dialog->isVisible(), reported);
    const QString line = QStringLiteral("Network Error '%1' for 'http://user@host/a'").arg(logged);
    QCOMPARE(m_log->count(line), reported ? 1 : 0);
    QCOMPARE(m_log->lines().isEmpty(), !reported);
}

void tst_RVMainPage::reportsAFailureOnce()
{
    define({local(QStringLiteral("Packages"))});
    const auto page = this->page();
    auto reply = std::make_unique<FakeReply>(QNetworkReply::ContentNotFoundError);
    const QString line = QStringLiteral("Network Error '203' for 'https://updates.example/a'");
    page->networkError(reply.get());
    page->networkError(reply.get());
    QCOMPARE(m_log->count(line), 1);
    reply.reset();
    const FakeReply other(QNetworkReply::ContentNotFoundError);
    page->networkError(&other);
    QCOMPARE(m_log->count(line), 2);
}

void tst_RVMainPage::reportsAMissingRepository()
{
    Definition missing = local(QStringLiteral("Packages"));
    missing.url = QUrl::fromLocalFile(m_world->file(QStringLiteral("missing")));
    define({missing});
    const auto page = this->page();
    QTRY_COMPARE(frames(*page).first()->currentPage(), RVControlFrame::ErrorPage);
    QCoreApplication::processEvents();
    QCOMPARE(m_log->lines().filter(QStringLiteral("Network Error '203'")).size(), 1);
}

void tst_RVMainPage::asksAboutCertificates_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("rejected") << false;
}

void tst_RVMainPage::asksAboutCertificates()
{
    QFETCH(bool, accept);
    define({local(QStringLiteral("Packages"))});
    const auto page = this->page();
    FakeReply reply;
    int asked = 0;
    const auto answer = [&asked, accept](CertDialog *dialog) {
        ++asked;
        QVERIFY(dialog->isModal());
        dialog->done(accept ? QDialog::Accepted : QDialog::Rejected);
    };
    whenAsked(answer);
    page->sslErrors(&reply, {selfSigned()});
    QCOMPARE(asked, 1);
    QCOMPARE(reply.ignored, accept ? 1 : 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dialogs<CertDialog>().isEmpty());
}

void tst_RVMainPage::remembersAnAcceptedCertificate()
{
    define({local(QStringLiteral("Packages"))});
    auto page = this->page();
    FakeReply reply;
    whenAsked([](CertDialog *dialog) {
        dialog->reject();
    });
    page->sslErrors(&reply, {selfSigned()});
    QCOMPARE(reply.ignored, 0);
    // A rejection holds for what is under way,
    page->sslErrors(&reply, {selfSigned()});
    QCOMPARE(reply.ignored, 0);
    // and for no new attempt.
    frames(*page).first()->enterRetrievalState();
    whenAsked([](CertDialog *dialog) {
        dialog->accept();
    });
    page->sslErrors(&reply, {selfSigned()});
    QCOMPARE(reply.ignored, 1);
    FakeReply second;
    page->sslErrors(&second, {selfSigned()});
    QCOMPARE(second.ignored, 1);
    QVERIFY(dialogs<CertDialog>().isEmpty() || !dialogs<CertDialog>().first()->isVisible());

    page = this->page();
    bool asked = false;
    whenAsked([&asked](CertDialog *dialog) {
        asked = true;
        dialog->reject();
    });
    page->sslErrors(&second, {selfSigned()});
    QVERIFY(asked);
}

void tst_RVMainPage::asksAgainWithoutFingerprint()
{
    define({local(QStringLiteral("Packages"))});
    const auto page = this->page();
    int asked = 0;
    for (int i = 1; i <= 2; ++i) {
        FakeReply reply;
        whenAsked([&asked](CertDialog *dialog) {
            ++asked;
            dialog->accept();
        });
        page->sslErrors(&reply, {QSslError(QSslError::NoPeerCertificate)});
        QCOMPARE(asked, i);
        QCOMPARE(reply.ignored, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void tst_RVMainPage::asksAgainForOtherErrors_data()
{
    QTest::addColumn<QList<int>>("errors");
    QTest::addColumn<bool>("asks");
    QTest::newRow("the same") << QList<int>{9, 22} << false;
    QTest::newRow("in another order") << QList<int>{22, 9} << false;
    QTest::newRow("one of them twice") << QList<int>{9, 22, 9} << false;
    QTest::newRow("one more") << QList<int>{9, 22, 6} << true;
    QTest::newRow("one less") << QList<int>{9} << true;
    QTest::newRow("another one") << QList<int>{9, 6} << true;
}

void tst_RVMainPage::asksAgainForOtherErrors()
{
    QFETCH(QList<int>, errors);
    QFETCH(bool, asks);
    define({local(QStringLiteral("Packages"))});
    const auto page = this->page();
    const auto ask = [&page](const QList<int> &codes) {
        QList<QSslError> list;
        for (const int code : codes) {
            list.append(QSslError(static_cast<QSslError::SslError>(code), certificate()));
        }
        bool asked = false;
        FakeReply reply;
        const auto timer = whenAsked([&asked](CertDialog *dialog) {
            asked = true;
            dialog->accept();
        });
        page->sslErrors(&reply, list);
        delete timer;
        return asked && reply.ignored == 1;
    };
    FakeReply first;
    whenAsked([](CertDialog *dialog) {
        dialog->accept();
    });
    page->sslErrors(&first, {selfSigned(), QSslError(QSslError::HostNameMismatch, certificate())});
    QCOMPARE(first.ignored, 1);
    QCOMPARE(ask(errors), asks);
    // What has been accepted is not asked again.
    QVERIFY(!ask(errors));
}

// Each asks about something else, while the first dialog is open.
void tst_RVMainPage::showsOneDialogAtATime_data()
{
    QTest::addColumn<QList<bool>>("answers");
    QTest::newRow("all accepted") << QList<bool>{true, true, true};
    QTest::newRow("all rejected") << QList<bool>{false, false, false};
    QTest::newRow("the first one accepted") << QList<bool>{true, false, false};
    QTest::newRow("the last one accepted") << QList<bool>{false, false, true};
}

void tst_RVMainPage::showsOneDialogAtATime()
{
    QFETCH(QList<bool>, answers);
    define({local(QStringLiteral("Packages"))});
    const auto page = this->page();
    const QList<QSslError> questions[] = {{selfSigned()},
                                          {QSslError(QSslError::CertificateExpired, certificate())},
                                          {QSslError(QSslError::HostNameMismatch, certificate())}};
    FakeReply replies[3];
    FakeReply again[3];
    QStringList seen;
    int mostDialogs = 0;
    QTimer user;
    connect(&user, &QTimer::timeout, &user, [&] {
        QList<CertDialog *> open;
        for (CertDialog *dialog : dialogs<CertDialog>()) {
            if (dialog->isVisible()) {
                open.append(dialog);
            }
        }
        mostDialogs = qMax(mostDialogs, open.size());
        if (open.isEmpty()) {
            return;
        }
        const QString text = open.first()->findChild<QTextEdit *>()->toPlainText();
        seen.append(text.section(QLatin1Char('\n'), 0, 0));
        const char *const starts[] = {"The certificate is self", "The certificate has",
                                      "The host name"};
        for (int i = 0; i < 3; ++i) {
            if (seen.last().startsWith(QLatin1String(starts[i]))) {
                open.first()->done(answers.at(i) ? QDialog::Accepted : QDialog::Rejected);
            }
        }
    });
    QTimer::singleShot(0, &user, [&] {
        // All of them wait by now, each inside the one before.
        QTimer::singleShot(0, &user, [&] {
            QTimer::singleShot(0, &user, [&] {
                QTimer::singleShot(0, &user, [&] {
                    user.start(1);
                    page->sslErrors(&again[2], questions[2]);
                });
                page->sslErrors(&again[0], questions[0]);
            });
            page->sslErrors(&replies[2], questions[2]);
        });
        page->sslErrors(&replies[1], questions[1]);
    });
    page->sslErrors(&replies[0], questions[0]);
    QCOMPARE(mostDialogs, 1);
    QCOMPARE(seen.size(), 3);
    QCOMPARE(QSet<QString>(seen.cbegin(), seen.cend()).size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(replies[i].ignored, answers.at(i) ? 1 : 0);
    }
    QCOMPARE(again[0].ignored, answers.at(0) ? 1 : 0);
    QCOMPARE(again[2].ignored, answers.at(2) ? 1 : 0);
}

void tst_RVMainPage::asksOnceForDownloadsSideBySide()
{
    define({local(QStringLiteral("Packages"))});
    const auto page = this->page();
    FakeReply first;
    FakeReply second;
    int asked = 0;
    whenAsked([&](CertDialog *dialog) {
        ++asked;
        QTimer::singleShot(0, dialog, [&asked, dialog] {
            asked += static_cast<int>(dialogs<CertDialog>().size()) - 1;
            dialog->accept();
        });
        page->sslErrors(&second, {selfSigned()});
    });
    page->sslErrors(&first, {selfSigned()});
    QCOMPARE(asked, 1);
    QCOMPARE(first.ignored, 1);
    QCOMPARE(second.ignored, 1);
}

void tst_RVMainPage::survivesItsEndWhileAsking()
{
    define({local(QStringLiteral("Packages"))});
    auto page = this->page();
    FakeReply reply;
    FakeReply waiting;
    whenAsked([&](CertDialog *) {
        QTimer::singleShot(0, qApp, [&page] {
            page.reset();
        });
        page->sslErrors(&waiting, {selfSigned()});
    });
    page->sslErrors(&reply, {selfSigned()});
    QVERIFY(!page);
    QCOMPARE(reply.ignored, 0);
    QCOMPARE(waiting.ignored, 0);
    QVERIFY(dialogs<CertDialog>().isEmpty());
}

void tst_RVMainPage::survivesTheReplysEndWhileAsking()
{
    define({local(QStringLiteral("Packages"))});
    const auto page = this->page();
    auto reply = std::make_unique<FakeReply>();
    whenAsked([&reply](CertDialog *dialog) {
        reply.reset();
        dialog->accept();
    });
    page->sslErrors(reply.get(), {selfSigned()});
    FakeReply next;
    page->sslErrors(&next, {selfSigned()});
    QCOMPARE(next.ignored, 1);
}

void tst_RVMainPage::sharesCredentials()
{
    define({remote(QStringLiteral("One"), QStringLiteral("http://same.example/1/")),
            remote(QStringLiteral("Two"), QStringLiteral("http://same.example/2/")),
            remote(QStringLiteral("Three"), QStringLiteral("http://same.example/3/")),
            remote(QStringLiteral("Four"), QStringLiteral("http://other.example/4/")),
            remote(QStringLiteral("Five"), QStringLiteral("ftp://same.example/5/")),
            remote(QStringLiteral("Six"), QStringLiteral("https://same.example/6/")),
            remote(QStringLiteral("Seven"), QStringLiteral("http://same.example:8080/7/"))});
    const auto page = this->page();
    const auto frames = this->frames(*page);
    frames.at(2)->repository()->setAuthenticationCredentials(QStringLiteral("own"), QString());
    QSignalSpy second(frames.at(1), &RVControlFrame::authenticationCredentials);
    frames.at(0)->setCredentials(QStringLiteral("user"), QStringLiteral("secret"));
    frames.at(0)->emitAuthentication();
    QCOMPARE(frames.at(0)->repository()->user(), QStringLiteral("user"));
    QCOMPARE(second.size(), 1);
    QCOMPARE(frames.at(1)->repository()->user(), QStringLiteral("user"));
    QCOMPARE(frames.at(1)->repository()->password(), QStringLiteral("secret"));
    const auto edits = frames.at(1)->findChildren<QLineEdit *>();
    QCOMPARE(edits.at(0)->text(), QStringLiteral("user"));
    QCOMPARE(edits.at(1)->text(), QStringLiteral("secret"));
    QCOMPARE(frames.at(2)->repository()->user(), QStringLiteral("own"));
    // Another host, scheme or port: another server, or one that hears the password in clear.
    for (int i = 3; i < frames.size(); ++i) {
        QCOMPARE(frames.at(i)->repository()->user(), QString());
        QCOMPARE(refreshes(frames.at(i)->repository()->url().toString()), 0);
    }
    QCOMPARE(refreshes(QStringLiteral("http://same.example/1/")), 0);
    QCOMPARE(refreshes(QStringLiteral("http://same.example/2/")), 1);
    QCOMPARE(refreshes(QStringLiteral("http://same.example/3/")), 0);

    // The section that was given them shares what its own user types later.
    frames.at(2)->repository()->setAuthenticationCredentials({}, {});
    frames.at(1)->emitAuthentication();
    QCOMPARE(frames.at(2)->repository()->user(), QStringLiteral("user"));
    // Called by anything else it does nothing.
    page->shareCredentials(QStringLiteral("x"), QStringLiteral("y"));
    QCOMPARE(frames.at(3)->repository()->user(), QString());
}

void tst_RVMainPage::changesProxies_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("httpRefreshes");
    QTest::addColumn<int>("ftpRefreshes");
    const QString proxy = QStringLiteral("proxy.example");
    QTest::newRow("for http") << QStringLiteral("http") << proxy << 3128 << 1 << 0;
    QTest::newRow("for HTTP in capitals") << QStringLiteral("HTTP") << proxy << 3128 << 1 << 0;
    QTest::newRow("for FTP") << QStringLiteral("FTP") << proxy << 21 << 0 << 1;
    QTest::newRow("for HTTPS") << QStringLiteral("HTTPS") << proxy << 3128 << 0 << 0;
    QTest::newRow("none where there was none")
        << QStringLiteral("HTTP") << QString() << -1 << 0 << 0;
}

void tst_RVMainPage::changesProxies()
{
    QFETCH(QString, scheme);
    QFETCH(QString, host);
    QFETCH(int, port);
    define({remote(QStringLiteral("One"), QStringLiteral("http://a.example/")),
            remote(QStringLiteral("Two"), QStringLiteral("ftp://a.example/")),
            {QStringLiteral("three"), QStringLiteral("Three"), QUrl(), {}}});
    const auto page = this->page();
    page->proxyChanged(scheme, host, port);
    QVERIFY(m_log->contains(QStringLiteral("Proxy for %1 is %2:%3").arg(scheme, host).arg(port)));
    QTEST(refreshes(QStringLiteral("http://a.example/")), "httpRefreshes");
    QTEST(refreshes(QStringLiteral("ftp://a.example/")), "ftpRefreshes");
    for (const RVControlFrame *frame : frames(*page)) {
        const bool meant =
            !host.isEmpty() && frame->repository()->url().scheme() == scheme.toLower();
        QCOMPARE(frame->repository()->proxyHost(), meant ? host : QString());
    }
}

void tst_RVMainPage::refreshesOnlyForAnotherProxy()
{
    define({remote(QStringLiteral("One"), QStringLiteral("http://a.example/"))});
    const auto page = this->page();
    const auto count = [this] {
        return refreshes(QStringLiteral("http://a.example/"));
    };
    const QString http = QStringLiteral("HTTP");
    page->proxyChanged(http, QStringLiteral("proxy.example"), 3128);
    QCOMPARE(count(), 1);
    page->proxyChanged(http, QStringLiteral("proxy.example"), 3128);
    QCOMPARE(count(), 1);
    page->proxyChanged(http, QStringLiteral("proxy.example"), 8080);
    QCOMPARE(count(), 2);
    page->proxyChanged(http, QStringLiteral("other.example"), 8080);
    QCOMPARE(count(), 3);
    page->proxyChanged(http, QString(), -1);
    QCOMPARE(count(), 4);
    QCOMPARE(frames(*page).first()->repository()->proxyHost(), QString());
}

void tst_RVMainPage::changesALocation()
{
    define({local(QStringLiteral("Packages"))});
    m_world->add(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("1"));
    const auto page = this->page();
    RVControlFrame *frame = frames(*page).first();
    QTRY_COMPARE(table(frame)->rowCount(), 1);
    QVERIFY(QDir(m_world->repository()).mkdir(QStringLiteral("empty")));
    const QUrl url = QUrl::fromLocalFile(m_world->repository() + QStringLiteral("/empty"));
    page->repositoryURIChanged(0, url);
    QCOMPARE(frame->repository()->url(), url);
    // What the old location offered is gone before the new one has answered.
    QCOMPARE(table(frame)->rowCount(), 0);
    QVERIFY(!items(*page).first()->isHidden());
    QCOMPARE(refreshes(url.toString()), 1);
    QTRY_COMPARE(frame->currentPage(), RVControlFrame::SelectionPage);
    QCOMPARE(QSettings(QStringLiteral("Corvane"), QStringLiteral("Ravel"))
                 .value(QStringLiteral("packages"))
                 .toString(),
             url.toString());
}

void tst_RVMainPage::takesTheProxyOfTheNewScheme()
{
    define({remote(QStringLiteral("One"), QStringLiteral("http://a.example/"))});
    const auto page = this->page();
    const RVRepository *repository = frames(*page).first()->repository();
    page->proxyChanged(QStringLiteral("HTTP"), QStringLiteral("web.example"), 3128);
    page->proxyChanged(QStringLiteral("FTP"), QStringLiteral("files.example"), 21);
    page->repositoryURIChanged(0, QUrl(QStringLiteral("FTP://b.example/")));
    QCOMPARE(repository->proxyHost(), QStringLiteral("files.example"));
    QCOMPARE(repository->proxyPort(), 21);
    page->repositoryURIChanged(0, QUrl(QStringLiteral("https://b.example/")));
    QCOMPARE(repository->proxyHost(), QString());
    QCOMPARE(repository->proxyPort(), 0);
    page->repositoryURIChanged(0, QUrl(QStringLiteral("http://b.example/")));
    QCOMPARE(repository->proxyHost(), QStringLiteral("web.example"));
}

void tst_RVMainPage::emptiesALocation()
{
    define({local(QStringLiteral("One")), local(QStringLiteral("Two"))});
    const auto page = this->page();
    page->repositoryURIChanged(0, QUrl());
    QVERIFY(items(*page).at(0)->isHidden());
    QVERIFY(!items(*page).at(1)->isHidden());
    QVERIFY(frames(*page).at(0)->repository()->url().isEmpty());
    QCOMPARE(table(frames(*page).at(0))->rowCount(), 0);
    page->proxyChanged(QString(), QStringLiteral("proxy.example"), 1);
    QCOMPARE(refreshes(QString()), 0);
}

void tst_RVMainPage::showsASectionThatGetsALocation()
{
    define({{QStringLiteral("one"), QStringLiteral("One"), QUrl(), {}}});
    m_world->add(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("1"));
    const auto page = this->page();
    QVERIFY(items(*page).first()->isHidden());
    page->repositoryURIChanged(0, m_world->url());
    QVERIFY(!items(*page).first()->isHidden());
    QTRY_COMPARE(table(frames(*page).first())->rowCount(), 1);
}

void tst_RVMainPage::forgetsCredentialsWithTheLocation()
{
    define({remote(QStringLiteral("One"), QStringLiteral("http://a.example/"))});
    const auto page = this->page();
    RVControlFrame *frame = frames(*page).first();
    frame->setCredentials(QStringLiteral("user"), QStringLiteral("secret"));
    frame->emitAuthentication();
    page->repositoryURIChanged(0, QUrl(QStringLiteral("http://b.example/")));
    QCOMPARE(frame->repository()->user(), QString());
    QCOMPARE(frame->repository()->password(), QString());
    for (const QLineEdit *edit : frame->findChildren<QLineEdit *>()) {
        QCOMPARE(edit->text(), QString());
    }
}

void tst_RVMainPage::ignoresForeignIndices()
{
    define({local(QStringLiteral("One"))});
    const auto page = this->page();
    page->repositoryURIChanged(-1, QUrl());
    page->repositoryURIChanged(1, QUrl());
    QVERIFY(!items(*page).first()->isHidden());
}

void tst_RVMainPage::tellsTheHelpOfTheOpenSection()
{
    define({local(QStringLiteral("One")), local(QStringLiteral("Two"))});
    const auto page = this->page();
    QSignalSpy help(page.get(), &RVMainPage::helpChanged);
    Q_EMIT items(*page).at(1)->selected(items(*page).at(1));
    QCOMPARE(help.size(), 1);
    QCOMPARE(help.first().first().toString(), QStringLiteral("About Two"));
    page->setAccordionItemHelp(nullptr);
    QCOMPARE(help.size(), 1);
    page->retranslateUi();
    QCOMPARE(help.size(), 2);
    QCOMPARE(help.last().first().toString(), QStringLiteral("About Two"));
}

void tst_RVMainPage::tellsWhereRepositoriesAre()
{
    define({local(QStringLiteral("One")),
            remote(QStringLiteral("Two"), QStringLiteral("http://a.example/"))});
    const auto page = this->page();
    const auto stats = page->repositoryStats();
    QCOMPARE(stats.size(), 2);
    QCOMPARE(stats.at(0)->label.value({}), QStringLiteral("Location of One"));
    QCOMPARE(stats.at(0)->url, m_world->url());
    QCOMPARE(stats.at(1)->url, QUrl(QStringLiteral("http://a.example/")));
    page->repositoryURIChanged(1, QUrl(QStringLiteral("http://b.example/")));
    QCOMPARE(page->repositoryStats(), stats);
    QCOMPARE(stats.at(1)->url, QUrl(QStringLiteral("http://b.example/")));
    QCOMPARE(stats.at(1)->defaultUrl, QUrl(QStringLiteral("http://a.example/")));
}

void tst_RVMainPage::changesLanguage()
{
    define({local(QStringLiteral("One"))});
    const auto page = this->page();
    QSignalSpy done(page.get(), &RVMainPage::retranslateDone);
    QSignalSpy heading(frames(*page).first(), &ControlFrame::headingChanged);
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German));
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(page.get(), &event);
    QLocale::setDefault(before);
    QCOMPARE(done.size(), 1);
    QCOMPARE(heading.size(), 1);
    QCOMPARE(frames(*page).first()->title(), QStringLiteral("One (de)"));
}

void tst_RVMainPage::readsTheSystemBeforeTheTables()
{
    define({local(QStringLiteral("One")), local(QStringLiteral("Two"))});
    m_world->add(QStringLiteral("tool"), QStringLiteral("tool"), QStringLiteral("2.0"));
    m_world->setInstaller(
        "printf 'Package: tool\\nStatus: install ok installed\\nArchitecture: all\\n"
        "Maintainer: x\\nDescription: x\\nVersion: 2.0\\n' >"
        + QFile::encodeName(m_paths.packageStatus));
    const auto page = this->page();
    const auto frames = this->frames(*page);
    const auto installed = [](const RVControlFrame *frame) {
        return table(frame)->item(0, SelectionTable::InstalledColumn)->text();
    };
    for (const RVControlFrame *frame : frames) {
        QTRY_COMPARE(table(frame)->rowCount(), 1);
        QCOMPARE(installed(frame), QStringLiteral("none"));
    }
    QSignalSpy modified(page.get(), &WizardPage::modified);
    table(frames.first())->install();
    QTRY_COMPARE(modified.size(), 1);
    for (const RVControlFrame *frame : frames) {
        QCOMPARE(table(frame)->rowCount(), 1);
        QCOMPARE(installed(frame), QStringLiteral("2.0"));
        QCOMPARE(table(frame)->item(0, SelectionTable::ChoiceColumn)->checkState(), Qt::Unchecked);
    }
}

void tst_RVMainPage::installsWithTheRealDpkg_data()
{
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("logged");
    QTest::newRow("a newer package")
        << QByteArray() << QStringLiteral("2.0") << static_cast<int>(Qt::Unchecked) << QString();
    QTest::newRow("one that conflicts")
        << QByteArray("Conflicts: keeper\n") << QStringLiteral("1.0")
        << static_cast<int>(Qt::Checked) << QStringLiteral("tool conflicts with keeper");
}

void tst_RVMainPage::installsWithTheRealDpkg()
{
    QFETCH(QByteArray, fields);
    QFETCH(QString, installed);
    QFETCH(QString, logged);
    const DpkgRoot root;
    QVERIFY(root.isValid());
    for (const char *name : {"tool", "keeper"}) {
        QCOMPARE(root.preinstall({QLatin1String(name), QStringLiteral("1.0")}), QString());
    }
    define({local(QStringLiteral("Packages"))});
    m_world->add(QStringLiteral("tool"), QStringLiteral("tool"), QStringLiteral("2.0"));
    const QString archive = m_world->repository() + QStringLiteral("/tool.deb");
    QVERIFY(QFile::remove(archive));
    QCOMPARE(DpkgRoot::build({QStringLiteral("tool"), QStringLiteral("2.0"), fields}, archive),
             QString());
    RVPaths paths = root.paths();
    paths.definitionDir = m_paths.definitionDir;
    paths.imageId = m_paths.imageId;
    paths.rootLog = paths.userLog = m_log->path();
    const RVMainPage page(nullptr, nullptr, Qt::WindowFlags(), paths);
    const RVControlFrame *frame = frames(page).first();
    QTRY_COMPARE(table(frame)->rowCount(), 1);
    const auto text = [frame] {
        return table(frame)->item(0, SelectionTable::InstalledColumn)->text();
    };
    const auto state = [frame] {
        return static_cast<int>(table(frame)->item(0, SelectionTable::ChoiceColumn)->checkState());
    };
    QCOMPARE(text(), QStringLiteral("1.0"));
    QCOMPARE(state(), static_cast<int>(Qt::Checked));

    QSignalSpy modified(&page, &WizardPage::modified);
    table(frame)->install();
    QTRY_COMPARE_WITH_TIMEOUT(modified.size(), 1, 30000);
    QCOMPARE(root.installedVersion(QStringLiteral("tool")), installed);
    QTEST(text(), "installed");
    QTEST(state(), "state");
    const QStringList log = m_log->lines();
    QVERIFY2(log.join(QLatin1Char('\n')).contains(logged), qPrintable(log.join(QLatin1Char('\n'))));
    QCOMPARE(log.contains(QStringLiteral("Failed installation details:")), !logged.isEmpty());
}

void tst_RVMainPage::addsItsPagesToTheHost()
{
    define({local(QStringLiteral("One"))});
    PlumeMainWindow window;
    const RVSection section(&window, nullptr, m_paths);
    QCOMPARE(window.pages().size(), 3);
    const auto *title = qobject_cast<TitlePage *>(window.pages().at(0));
    QVERIFY(title);
    QCOMPARE(title->title(), QStringLiteral("Ravel"));
    const auto *page = qobject_cast<RVMainPage *>(window.pages().at(1));
    QVERIFY(page);
    QCOMPARE(title->description(), page->description());
    QCOMPARE(title->helpText(), page->helpText());
    QVERIFY(window.isAncestorOf(page));
}

void tst_RVMainPage::translatesTheTitlePage()
{
    define({local(QStringLiteral("One"))});
    PlumeMainWindow window;
    const RVSection section(&window, nullptr, m_paths);
    Catalogue catalogue;
    catalogue.texts = {
        {QLatin1String(RVMainPage::TITLE_PAGE_TITLE), QStringLiteral("Titel")},
        {QLatin1String(RVMainPage::PAGE_TITLE), QStringLiteral("Aktualisierungen")},
        {QLatin1String(RVMainPage::PAGE_DESC), QStringLiteral("Beschreibung")},
        {QLatin1String(RVMainPage::PAGE_HELP), QStringLiteral("Hilfe")},
    };
    QCoreApplication::installTranslator(&catalogue);
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window.pages().at(1), &event);
    QCOMPARE(window.pages().at(0)->title(), QStringLiteral("Titel"));
    QCOMPARE(window.pages().at(0)->description(), QStringLiteral("Beschreibung"));
    QCOMPARE(window.pages().at(0)->helpText(), QStringLiteral("Hilfe"));
    QCOMPARE(window.pages().at(1)->title(), QStringLiteral("Aktualisierungen"));
    QCoreApplication::removeTranslator(&catalogue);
}

void tst_RVMainPage::closesTheLog()
{
    define({local(QStringLiteral("One"))});
    m_world->add(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("1"));
    auto page = this->page();
    QVERIFY(RVLogger::m_stream);
    page.reset();
    QVERIFY(!RVLogger::m_stream);
}

void tst_RVMainPage::looksGood_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void tst_RVMainPage::looksGood()
{
    QFETCH(bool, dark);
    Definition images = local(QStringLiteral("Images"), QStringLiteral("PickOne"));
    images.icon = QStringLiteral("ImageRepository");
    Definition packs = local(QStringLiteral("Service Packs"));
    packs.icon = QStringLiteral("SPRepository");
    define({images, packs, local(QStringLiteral("Packages"))});
    m_world->add(QStringLiteral("a"), QStringLiteral("print-service"), QStringLiteral("2.2-1"),
                 QStringLiteral("Printing for thin clients"));
    m_world->add(QStringLiteral("b"), QStringLiteral("audio-bridge"), QStringLiteral("0.9"),
                 QStringLiteral("Sound over the network"));
    const auto page = this->page();
    if (dark) {
        QPalette palette(QColor(0x31, 0x36, 0x3b));
        palette.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
        palette.setColor(QPalette::AlternateBase, QColor(0x2a, 0x2e, 0x32));
        page->setPalette(palette);
    }
    page->resize(720, 520);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    const QDir shots(QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots"));
    QVERIFY(shots.mkpath(QStringLiteral(".")));
    for (int i = 0; i < 3; i += 2) {
        items(*page).at(i)->setExpanded(true);
        QTRY_COMPARE(table(frames(*page).at(i))->rowCount(), 2);
        QCoreApplication::processEvents();
        QCOMPARE(unspoken(*page), QString());
        QVERIFY(page->grab().save(shots.filePath(
            QStringLiteral("page-%1-%2.png").arg(QLatin1String(QTest::currentDataTag())).arg(i))));
    }
}

QTEST_MAIN(tst_RVMainPage)
#include "tst_RVMainPage.moc"
