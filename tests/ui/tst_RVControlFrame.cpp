// SPDX-FileCopyrightText: 2026 Ravel developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "install/RVInstallProc.h"
#include "repository/RVRepository.h"
#include "tests/support/HttpServer.h"
#include "tests/support/LogFile.h"
#include "tests/support/WarningGuard.h"
#include "tests/ui/Spoken.h"
#include "tests/ui/UpdateWorld.h"
#include "ui/BusyDialog.h"
#include "ui/ItemDetailsDialog.h"
#include "ui/RVControlFrame.h"

#include <QApplication>
#include <QAuthenticator>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <sys/stat.h>

namespace
{

using Frame = RVControlFrame;

// A reply that has failed, for signals that carry one.
class FailedReply : public QNetworkReply
{
public:
    explicit FailedReply(NetworkError code,
                         const QUrl &url = QUrl(QStringLiteral("http://updates.example/dir")))
    {
        setError(code, QStringLiteral("failed"));
        setUrl(url);
    }
    void abort() override { }

protected:
    qint64 readData(char *, qint64) override { return -1; }
};

QList<QWidget *> topLevels(const char *className)
{
    QList<QWidget *> result;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits(className)) {
            result.append(widget);
        }
    }
    return result;
}

} // namespace

class tst_RVControlFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void answersItsAccordion();
    void startsOnTheSelectionPage();
    void buildsItsPages();
    void namesItsTexts();
    void hidesPasswordsAndMarkupOfTheLocation();
    void followsALocationChange();
    void retrievesALocalRepository();
    void offersOnlyWhatFits_data();
    void offersOnlyWhatFits();
    void filtersInstalledServicePacks();
    void showsThatThereAreNone();
    void hidesAllAndNoneForRadioTables();
    void walksItsStates_data();
    void walksItsStates();
    void showsTheErrorPageForAMissingDirectory();
    void leavesTheRetrievalPage_data();
    void leavesTheRetrievalPage();
    void keepsAnOpenQuestion();
    void namesWhoAsks_data();
    void namesWhoAsks();
    void keepsAnswersApart();
    void showsUpdatesInSpiteOfOneMissingDescriptor();
    void staysWhereTheUserCancelled();
    void sendsCredentialsBeforeTheRetrieval();
    void clicksOkOnReturn();
    void cancelsTheQuestion();
    void retriesFromTheErrorPage();
    void refreshesByButton();
    void connectsItsButtonsToTheNewTable();
    void handsCredentialsAndProxyToNewTables();
    void relaysTheTablesSignals();
    void installsAndReports();
    void keepsABusyTableAlive();
    void rebuildsForAChangedSystem();
    void leavesThePageForAChangedSystem();
    void resetsItsTable();
    void movesFocusWithThePages();
    void leavesForeignFocusAlone();
    void focusesTheTableAfterItsDialogs();
    void walksFromControlToControl();
    void isLabelled();
    void speaksOnEveryPage();
    void changesLanguage();
    void listsManyDescriptors();
    void survivesItsRepositorysEnd();
    void looksGood_data();
    void looksGood();

private:
    std::unique_ptr<Frame>
    frame(SelectionTable::SelectionTableType type = SelectionTable::CheckBoxes,
          bool filterSps = false);
    static SelectionTable *table(const Frame &frame);
    static QPushButton *button(const Frame &frame, const char *text);
    static QLabel *label(const Frame &frame, const QString &part);
    static QStringList names(const Frame &frame);
    void retrieve(Frame *frame);

    std::unique_ptr<WarningGuard> m_guard;
    std::unique_ptr<LogFile> m_log;
    std::unique_ptr<UpdateWorld> m_world;
    std::unique_ptr<FakeSystem> m_system;
    std::unique_ptr<RVRepository> m_repository;
};

void tst_RVControlFrame::initTestCase()
{
    qRegisterMetaType<const QNetworkReply *>("const QNetworkReply*");
    qRegisterMetaType<QAuthenticator *>("QAuthenticator*");
    qRegisterMetaType<QNetworkReply::NetworkError>();
}

void tst_RVControlFrame::init()
{
    m_guard = std::make_unique<WarningGuard>();
    m_log = std::make_unique<LogFile>();
    m_world = std::make_unique<UpdateWorld>();
    m_system = std::make_unique<FakeSystem>();
    QSettings(QStringLiteral("Corvane"), QStringLiteral("Ravel")).clear();
    m_repository = std::make_unique<RVRepository>(
        QStringLiteral("Corvane"), QStringLiteral("Ravel"), QStringLiteral("key"), m_world->url(),
        QStringLiteral("Packages"), SortByName, nullptr, m_world->paths());
    m_repository->addFilter(QRegExp(QStringLiteral("\\.deb$")), QRegExp(QStringLiteral("\\.xml$")));
}

void tst_RVControlFrame::cleanup()
{
    qDeleteAll(topLevels("QDialog"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_repository.reset();
    m_system.reset();
    m_world.reset();
    m_log.reset();
    m_guard.reset();
}

std::unique_ptr<RVControlFrame> tst_RVControlFrame::frame(SelectionTable::SelectionTableType type,
                                                          bool filterSps)
{
    return std::make_unique<Frame>(m_repository.get(), m_system.get(), type,
                                   QStringLiteral("Packages"), QStringLiteral("Help"), QIcon(),
                                   filterSps, nullptr, m_world->paths());
}

SelectionTable *tst_RVControlFrame::table(const Frame &frame)
{
    // Replaced tables are hidden and go with the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto tables = frame.findChildren<SelectionTable *>();
    return tables.size() == 1 ? tables.first() : nullptr;
}

QPushButton *tst_RVControlFrame::button(const Frame &frame, const char *text)
{
    for (QPushButton *candidate : frame.findChildren<QPushButton *>()) {
        if (candidate->text() == QLatin1String(text)) {
            return candidate;
        }
    }
    return nullptr;
}

QLabel *tst_RVControlFrame::label(const Frame &frame, const QString &part)
{
    for (QLabel *candidate : frame.findChildren<QLabel *>()) {
        if (candidate->text().contains(part)) {
            return candidate;
        }
    }
    return nullptr;
}

QStringList tst_RVControlFrame::names(const Frame &frame)
{
    QStringList result;
    const SelectionTable *current = table(frame);
    for (int row = 0; row < current->rowCount(); ++row) {
        result.append(current->item(row, SelectionTable::UpdateColumn)
                          ->data(Qt::AccessibleTextRole)
                          .toString());
    }
    return result;
}

void tst_RVControlFrame::retrieve(Frame *frame)
{
    frame->enterRetrievalState();
    QTRY_COMPARE(frame->currentPage(), Frame::SelectionPage);
}

void tst_RVControlFrame::answersItsAccordion()
{
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    Frame frame(m_repository.get(), m_system.get(), SelectionTable::CheckBoxes,
                QStringLiteral("Title"), QStringLiteral("Help"), QIcon(pixmap), false);
    QCOMPARE(frame.title(), QStringLiteral("Title"));
    QCOMPARE(frame.helpText(), QStringLiteral("Help"));
    QVERIFY(!frame.icon().isNull());
    QSignalSpy changed(&frame, &ControlFrame::headingChanged);
    frame.setHeading(QStringLiteral("Titel"), QStringLiteral("Hilfe"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(frame.title(), QStringLiteral("Titel"));
    QCOMPARE(frame.helpText(), QStringLiteral("Hilfe"));
}

void tst_RVControlFrame::startsOnTheSelectionPage()
{
    const auto frame = this->frame();
    QCOMPARE(frame->currentPage(), Frame::SelectionPage);
    QVERIFY(table(*frame));
    QCOMPARE(table(*frame)->rowCount(), 0);
    // Nothing is known yet, so nothing is said about updates.
    QVERIFY(!label(*frame, QStringLiteral("No updates"))->isVisibleTo(frame.get()));
    QVERIFY(!button(*frame, "&Install")->isEnabled());
    QVERIFY(button(*frame, "&Refresh")->isEnabled());
    QVERIFY(!m_log->lines().join(QString()).contains(QLatin1String("Refreshing")));
}

void tst_RVControlFrame::buildsItsPages()
{
    const auto frame = this->frame();
    const auto *stack = frame->findChild<QStackedLayout *>();
    QVERIFY(stack);
    QCOMPARE(stack->count(), 4);
    for (const char *text : {"&Install", "&Details", "&Refresh", "&All", "&None"}) {
        const QPushButton *found = button(*frame, text);
        QVERIFY2(found, text);
        QCOMPARE(found->objectName(), QStringLiteral("RVActionButton"));
        QVERIFY(!found->icon().isNull());
        QVERIFY(stack->widget(0)->isAncestorOf(found));
    }
    const auto *bar = stack->widget(1)->findChild<QProgressBar *>();
    QVERIFY(bar);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 0);
    QVERIFY(stack->widget(1)->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel));
    const auto edits = stack->widget(2)->findChildren<QLineEdit *>();
    QCOMPARE(edits.size(), 2);
    QCOMPARE(edits.at(0)->echoMode(), QLineEdit::Normal);
    QCOMPARE(edits.at(1)->echoMode(), QLineEdit::Password);
    QVERIFY(stack->widget(2)->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok));
    QVERIFY(stack->widget(3)->isAncestorOf(button(*frame, "&Retry")));
    QCOMPARE(button(*frame, "&Retry")->objectName(), QStringLiteral("RVActionButton"));
}

void tst_RVControlFrame::namesItsTexts()
{
    const auto frame = this->frame();
    const QString uri = m_repository->url().toDisplayString();
    for (const QString &text :
         {QStringLiteral("<i>No updates of this type are available.</i>"),
          QStringLiteral("Retrieving data from repository<br /> <i>%1</i>").arg(uri),
          QStringLiteral("Authentication is required to access <br /><i>%1</i>").arg(uri),
          QStringLiteral("Could not retrieve data from repository<br /> <i>%1</i>").arg(uri),
          QStringLiteral("User Name: "), QStringLiteral("Password: ")}) {
        const QLabel *found = label(*frame, text);
        QVERIFY2(found && found->text() == text, qPrintable(text));
    }
    QVERIFY(label(*frame, QStringLiteral("Authentication"))->wordWrap());
}

void tst_RVControlFrame::hidesPasswordsAndMarkupOfTheLocation()
{
    m_repository->setUrl(QUrl(QStringLiteral("ftp://user:secret@host/a<b>&c/")));
    const auto frame = this->frame();
    for (const char *start : {"Retrieving", "Authentication", "Could not"}) {
        const QString text = label(*frame, QLatin1String(start))->text();
        QVERIFY2(!text.contains(QLatin1String("secret")), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("<b>")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("user@host")), qPrintable(text));
    }
    m_repository->setUrl(QUrl(QStringLiteral("http://host/") + QString(100000, QLatin1Char('x'))));
    frame->enterErrorState();
    QVERIFY(label(*frame, QStringLiteral("Could not"))->text().size() < 500);
}

void tst_RVControlFrame::followsALocationChange()
{
    const auto frame = this->frame();
    m_repository->setUrl(QUrl(QStringLiteral("http://other.example/")));
    frame->enterErrorState();
    QVERIFY(label(*frame, QStringLiteral("Could not"))
                ->text()
                .contains(QLatin1String("http://other.example/")));
}

void tst_RVControlFrame::retrievesALocalRepository()
{
    m_world->add(QStringLiteral("b"), QStringLiteral("beta"), QStringLiteral("1"));
    m_world->add(QStringLiteral("a"), QStringLiteral("alpha"), QStringLiteral("1"));
    const auto frame = this->frame();
    retrieve(frame.get());
    QCOMPARE(names(*frame), (QStringList{QStringLiteral("alpha"), QStringLiteral("beta")}));
    QVERIFY(table(*frame)->isVisibleTo(frame.get()));
    QVERIFY(!label(*frame, QStringLiteral("No updates"))->isVisibleTo(frame.get()));
    for (const char *text : {"&Install", "&Details", "&Refresh", "&All", "&None"}) {
        QVERIFY2(button(*frame, text)->isEnabled(), text);
        QVERIFY2(button(*frame, text)->isVisibleTo(frame.get()), text);
    }
}

void tst_RVControlFrame::offersOnlyWhatFits_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("offered");
    const QString model = QStringLiteral("<thin_client>X90</thin_client>");
    QTest::newRow("for every system") << QString() << true;
    QTest::newRow("for this model and every architecture") << model << true;
    QTest::newRow("for another model") << QStringLiteral("<thin_client>X10</thin_client>") << false;
    QTest::newRow("for this architecture")
        << model + QStringLiteral("<architecture>armel</architecture>") << true;
    QTest::newRow("for another architecture")
        << model + QStringLiteral("<architecture>i386</architecture>") << false;
    QTest::newRow("for releases that match")
        << model + QStringLiteral("<base_releases>6\\.1.*</base_releases>") << true;
    QTest::newRow("for another release")
        << model + QStringLiteral("<base_releases>6\\.2.*</base_releases>") << false;
    QTest::newRow("ALL in capitals is no wildcard")
        << model + QStringLiteral("<base_releases>ALL</base_releases>") << false;
}

void tst_RVControlFrame::offersOnlyWhatFits()
{
    QFETCH(QString, xml);
    m_world->add(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("1"), {}, xml);
    const auto frame = this->frame();
    retrieve(frame.get());
    QTEST(!names(*frame).isEmpty(), "offered");
}

void tst_RVControlFrame::filtersInstalledServicePacks()
{
    m_system->servicePacks = {VersionString(QStringLiteral("SP1"))};
    m_world->add(QStringLiteral("1"), QStringLiteral("SP1"), QStringLiteral("1"));
    m_world->add(QStringLiteral("2"), QStringLiteral("SP2"), QStringLiteral("1"));
    const auto filtering = frame(SelectionTable::CheckBoxes, true);
    const auto other = frame(SelectionTable::CheckBoxes, false);
    retrieve(filtering.get());
    QCOMPARE(names(*filtering), QStringList{QStringLiteral("SP2")});
    QCOMPARE(names(*other), (QStringList{QStringLiteral("SP1"), QStringLiteral("SP2")}));
}

void tst_RVControlFrame::showsThatThereAreNone()
{
    const auto frame = this->frame();
    QSignalSpy done(m_repository.get(), &RVRepository::refreshDone);
    frame->enterRetrievalState();
    QTRY_COMPARE(done.size(), 2);
    QCOMPARE(frame->currentPage(), Frame::SelectionPage);
    QVERIFY(label(*frame, QStringLiteral("No updates"))->isVisibleTo(frame.get()));
    QVERIFY(!table(*frame)->isVisibleTo(frame.get()));
    for (const char *text : {"&Install", "&Details", "&All", "&None"}) {
        QVERIFY2(!button(*frame, text)->isEnabled(), text);
    }
    QVERIFY(button(*frame, "&Refresh")->isEnabled());

    m_world->add(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("1"));
    retrieve(frame.get());
    QVERIFY(!label(*frame, QStringLiteral("No updates"))->isVisibleTo(frame.get()));
    QVERIFY(table(*frame)->isVisibleTo(frame.get()));
    QVERIFY(button(*frame, "&Install")->isEnabled());
}

void tst_RVControlFrame::hidesAllAndNoneForRadioTables()
{
    m_world->add(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("1"));
    const auto frame = this->frame(SelectionTable::RadioButtons);
    for (int i = 0; i < 2; ++i) {
        retrieve(frame.get());
        QCOMPARE(table(*frame)->tableType(), SelectionTable::RadioButtons);
        QVERIFY(!button(*frame, "&All")->isVisibleTo(frame.get()));
        QVERIFY(!button(*frame, "&None")->isVisibleTo(frame.get()));
        QVERIFY(button(*frame, "&Install")->isVisibleTo(frame.get()));
    }
}

void tst_RVControlFrame::walksItsStates_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("to");

    const char *const pages[] = {"selection", "retrieval", "authentication", "error"};
    const auto row = [&pages](int from, const char *event, int to) {
        QTest::newRow(qPrintable(
            QStringLiteral("%1: %2").arg(QLatin1String(pages[from]), QLatin1String(event))))
            << from << QString::fromLatin1(event) << to;
    };
    for (int from = Frame::SelectionPage; from <= Frame::ErrorPage; ++from) {
        row(from, "retrieval", Frame::RetrievalPage);
        row(from, "network error",
            from == Frame::AuthenticationPage ? from : int(Frame::ErrorPage));
        row(from, "cancelRetrieval", Frame::SelectionPage);
        row(from, "authentication", Frame::AuthenticationPage);
        row(from, "changed system", from);
    }
    row(Frame::SelectionPage, "refresh done", Frame::SelectionPage);
    row(Frame::RetrievalPage, "refresh done", Frame::SelectionPage);
    row(Frame::RetrievalPage, "refresh done with an error", Frame::SelectionPage);
    row(Frame::RetrievalPage, "cancel", Frame::ErrorPage);
    row(Frame::AuthenticationPage, "refresh done", Frame::AuthenticationPage);
    row(Frame::AuthenticationPage, "refusal", Frame::AuthenticationPage);
    row(Frame::AuthenticationPage, "ok", Frame::RetrievalPage);
    row(Frame::ErrorPage, "refresh done", Frame::SelectionPage);
    row(Frame::ErrorPage, "refresh done with an error", Frame::ErrorPage);
    row(Frame::ErrorPage, "retry", Frame::RetrievalPage);
    row(Frame::SelectionPage, "refresh button", Frame::RetrievalPage);
}

void tst_RVControlFrame::walksItsStates()
{
    QFETCH(int, from);
    QFETCH(QString, event);
    // Its descriptor arrives with the event loop, and so later than the test looks.
    m_world->add(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("1"));
    const auto frame = this->frame();
    QAuthenticator auth;
    FailedReply notFound(QNetworkReply::ContentNotFoundError);
    FailedReply refused(QNetworkReply::AuthenticationRequiredError);
    switch (from) {
    case Frame::RetrievalPage:
        frame->enterRetrievalState();
        break;
    case Frame::AuthenticationPage:
        frame->enterAuthenticationState(nullptr, &auth);
        break;
    case Frame::ErrorPage:
        frame->enterErrorState();
        break;
    default:
        break;
    }
    QCOMPARE(static_cast<int>(frame->currentPage()), from);
    const auto *stack = frame->findChild<QStackedLayout *>();
    const auto box = [stack](int page) {
        return stack->widget(page)->findChild<QDialogButtonBox *>();
    };
    if (event == QLatin1String("retrieval")) {
        frame->enterRetrievalState();
    } else if (event == QLatin1String("network error")) {
        Q_EMIT m_repository->networkError(&notFound);
    } else if (event == QLatin1String("refusal")) {
        Q_EMIT m_repository->networkError(&refused);
    } else if (event == QLatin1String("cancelRetrieval")) {
        frame->cancelRetrieval();
    } else if (event == QLatin1String("authentication")) {
        Q_EMIT m_repository->authenticationRequired(nullptr, &auth);
    } else if (event == QLatin1String("changed system")) {
        frame->refreshTableData();
    } else if (event == QLatin1String("refresh done")) {
        Q_EMIT m_repository->refreshDone(QNetworkReply::NoError);
    } else if (event == QLatin1String("refresh done with an error")) {
        Q_EMIT m_repository->refreshDone(QNetworkReply::ContentNotFoundError);
    } else if (event == QLatin1String("cancel")) {
        box(Frame::RetrievalPage)->button(QDialogButtonBox::Cancel)->click();
    } else if (event == QLatin1String("ok")) {
        box(Frame::AuthenticationPage)->button(QDialogButtonBox::Ok)->click();
    } else if (event == QLatin1String("retry")) {
        button(*frame, "&Retry")->click();
    } else if (event == QLatin1String("refresh button")) {
        button(*frame, "&Refresh")->click();
    } else {
        QFAIL("no such event");
    }
    QTEST(static_cast<int>(frame->currentPage()), "to");
}

void tst_RVControlFrame::showsTheErrorPageForAMissingDirectory()
{
    m_repository->setUrl(QUrl::fromLocalFile(m_world->file(QStringLiteral("missing"))));
    const auto frame = this->frame();
    QSignalSpy errors(m_repository.get(), &RVRepository::networkError);
    frame->enterRetrievalState();
    QTRY_COMPARE(frame->currentPage(), Frame::ErrorPage);
    QVERIFY(!errors.isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(frame->currentPage(), Frame::ErrorPage);
}

void tst_RVControlFrame::leavesTheRetrievalPage_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("byPage");
    QTest::newRow("a link to a pipe") << QStringLiteral("pipe") << false;
    QTest::newRow("a link to a device") << QStringLiteral("/dev/zero") << false;
    QTest::newRow("a link to an endless file of proc") << QStringLiteral("/proc/kmsg") << false;
    QTest::newRow("a page that names a device") << QStringLiteral("/dev/zero") << true;
    QTest::newRow("a page that names a file of proc, with a NUL behind it")
        << QStringLiteral("/proc/kmsg%00.xml") << true;
}

// The only descriptor is a file that is never opened.
void tst_RVControlFrame::leavesTheRetrievalPage()
{
    QFETCH(QString, target);
    QFETCH(bool, byPage);
    const QString pipe = m_world->file(QStringLiteral("pipe"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    HttpServer server;
    if (byPage) {
        for (const char *warning : {"Found no backend", "Repositories filters", "  '", "  but"}) {
            m_guard->allow(QLatin1String(warning));
        }
        server.serve(QStringLiteral("/"), "<a href='file://" + target.toUtf8() + "#.deb'>a</a>");
        m_repository->setUrl(server.url(QStringLiteral("/")));
    } else {
        const QString link = m_world->repository() + QStringLiteral("/a.deb");
        QVERIFY(QFile::link(QDir(m_world->file(QString())).filePath(target), link));
    }
    m_repository->addFilter(QRegExp(QStringLiteral("\\.deb$")), QRegExp(QStringLiteral("\\.deb$")));
    const QSignalSpy ended(m_repository.get(), &RVRepository::refreshEnded);
    const auto frame = this->frame();
    frame->enterRetrievalState();
    QTRY_COMPARE(ended.size(), 1);
    QVERIFY(frame->currentPage() != Frame::RetrievalPage);
    QVERIFY(!m_repository->isRefreshing());
}

void tst_RVControlFrame::keepsAnOpenQuestion()
{
    const auto frame = this->frame();
    QAuthenticator auth;
    auth.setUser(QStringLiteral("old"));
    auth.setPassword(QStringLiteral("old"));
    FailedReply refused(QNetworkReply::AuthenticationRequiredError);
    Q_EMIT m_repository->authenticationRequired(nullptr, &auth);
    QCOMPARE(auth.user(), QString());
    QCOMPARE(auth.password(), QString());
    Q_EMIT m_repository->networkError(&refused);
    Q_EMIT m_repository->refreshDone(QNetworkReply::NoError);
    QCOMPARE(frame->currentPage(), Frame::AuthenticationPage);
    // Without a question the same refusal is an error.
    frame->cancelRetrieval();
    Q_EMIT m_repository->networkError(&refused);
    QCOMPARE(frame->currentPage(), Frame::ErrorPage);
}

void tst_RVControlFrame::namesWhoAsks_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("proxy");
    QTest::addColumn<QString>("expected");
    const QString access = QStringLiteral("Authentication is required to access <br /><i>%1</i>");
    const QString use = QStringLiteral("Authentication is required to use the proxy "
                                       "<br /><i>%1</i>");
    QTest::newRow("the repository") << QStringLiteral("https://updates.example/dir/") << QString()
                                    << access.arg(QStringLiteral("https://updates.example/dir/"));
    QTest::newRow("one of its files")
        << QStringLiteral("https://updates.example/dir/a.xml") << QString()
        << access.arg(QStringLiteral("https://updates.example/dir/"));
    QTest::newRow("another server")
        << QStringLiteral("https://me:secret@other.example/dir/a.xml") << QString()
        << access.arg(QStringLiteral("https://other.example:443"));
    QTest::newRow("another port") << QStringLiteral("https://updates.example:444/") << QString()
                                  << access.arg(QStringLiteral("https://updates.example:444"));
    QTest::newRow("a proxy") << QString() << QStringLiteral("proxy.example")
                             << use.arg(QStringLiteral("proxy.example:3128"));
    QTest::newRow("a proxy with markup")
        << QString() << QStringLiteral("<b>&") << use.arg(QStringLiteral("&lt;b&gt;&amp;:3128"));
}

void tst_RVControlFrame::namesWhoAsks()
{
    QFETCH(QString, server);
    QFETCH(QString, proxy);
    m_repository->setUrl(QUrl(QStringLiteral("https://updates.example/dir/")));
    const auto frame = this->frame();
    QAuthenticator auth;
    auth.setUser(QStringLiteral("old"));
    if (proxy.isEmpty()) {
        FailedReply asking(QNetworkReply::NoError, QUrl(server));
        Q_EMIT m_repository->authenticationRequired(&asking, &auth);
    } else {
        Q_EMIT m_repository->proxyAuthenticationRequired(
            QNetworkProxy(QNetworkProxy::HttpProxy, proxy, 3128), &auth);
    }
    QCOMPARE(frame->currentPage(), Frame::AuthenticationPage);
    QTEST(label(*frame, QStringLiteral("Authentication"))->text(), "expected");
    QCOMPARE(auth.user(), QString());
}

// Who asks, one after the other, and where each of the answers goes.
void tst_RVControlFrame::keepsAnswersApart()
{
    m_repository->setUrl(QUrl(QStringLiteral("http://updates.example/")));
    const auto frame = this->frame();
    const auto edits = frame->findChildren<QLineEdit *>();
    QSignalSpy own(frame.get(), &Frame::authenticationCredentials);
    QSignalSpy kept(frame.get(), &Frame::loginKept);
    QAuthenticator auth;
    FailedReply repository(QNetworkReply::NoError, m_repository->url());
    FailedReply other(QNetworkReply::NoError, QUrl(QStringLiteral("http://other.example/a")));
    const QNetworkProxy proxy(QNetworkProxy::HttpProxy, QStringLiteral("proxy.example"), 3128);
    const QString proxyPlace = QStringLiteral("proxy.example:3128");
    const QString otherPlace = QStringLiteral("http://other.example:80");
    const auto answer = [&](const char *user, const char *password) {
        QCOMPARE(frame->currentPage(), Frame::AuthenticationPage);
        // Nothing of what was typed for another place.
        QCOMPARE(edits.at(0)->text() + edits.at(1)->text(), QString());
        edits.at(0)->setText(QLatin1String(user));
        edits.at(1)->setText(QLatin1String(password));
        frame->findChild<QStackedLayout *>()
            ->widget(Frame::AuthenticationPage)
            ->findChild<QDialogButtonBox *>()
            ->button(QDialogButtonBox::Ok)
            ->click();
        QVERIFY(frame->currentPage() != Frame::AuthenticationPage);
    };

    Q_EMIT m_repository->proxyAuthenticationRequired(proxy, &auth);
    QVERIFY(frame->isAskingFor(proxyPlace));
    // The one that asks while the question is open has its turn with the retry.
    Q_EMIT m_repository->authenticationRequired(&repository, &auth);
    QVERIFY(frame->isAskingFor(proxyPlace));
    answer("p", "proxy word");
    QVERIFY(!frame->isAskingFor(proxyPlace));
    QCOMPARE(own.size(), 0);
    QCOMPARE(kept.takeFirst().at(0).toString(), proxyPlace);
    QCOMPARE(m_repository->user(), QString());

    Q_EMIT m_repository->authenticationRequired(&repository, &auth);
    answer("r", "own word");
    QCOMPARE(own.size(), 1);
    QCOMPARE(kept.size(), 0);

    Q_EMIT m_repository->authenticationRequired(&other, &auth);
    QVERIFY(frame->isAskingFor(otherPlace));
    answer("o", "other word");
    QCOMPARE(own.size(), 1);
    QCOMPARE(kept.size(), 1);

    const RVKeyring &keyring = *m_repository->keyring();
    QCOMPARE(keyring.login(proxyPlace).user, QStringLiteral("p"));
    QCOMPARE(keyring.login(proxyPlace).password, QStringLiteral("proxy word"));
    QCOMPARE(keyring.login(otherPlace).password, QStringLiteral("other word"));
    QCOMPARE(m_repository->user(), QStringLiteral("r"));
    QCOMPARE(m_repository->password(), QStringLiteral("own word"));

    // Asked again: the fields show what each of them has.
    Q_EMIT m_repository->authenticationRequired(&repository, &auth);
    QCOMPARE(edits.at(0)->text(), QStringLiteral("r"));
    frame->cancelRetrieval();
    Q_EMIT m_repository->authenticationRequired(&other, &auth);
    QCOMPARE(edits.at(0)->text(), QStringLiteral("o"));
    QCOMPARE(edits.at(1)->text(), QStringLiteral("other word"));
    // A login that another section shares is for the repository.
    frame->setCredentials(QStringLiteral("s"), QStringLiteral("shared word"));
    frame->emitAuthentication();
    QCOMPARE(m_repository->password(), QStringLiteral("shared word"));
    QVERIFY(!frame->isAskingFor(otherPlace));
    frame->cancelRetrieval();
}

void tst_RVControlFrame::showsUpdatesInSpiteOfOneMissingDescriptor()
{
    m_world->add(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("1"));
    m_world->add(QStringLiteral("b"), QStringLiteral("b"), QStringLiteral("1"));
    const QString descriptor = m_world->repository() + QStringLiteral("/b.xml");
    QFile::remove(descriptor);
    QVERIFY(QFile::link(m_world->file(QStringLiteral("nowhere")), descriptor));
    const auto frame = this->frame();
    retrieve(frame.get());
    QCOMPARE(names(*frame), QStringList{QStringLiteral("a")});
}

void tst_RVControlFrame::staysWhereTheUserCancelled()
{
    m_world->add(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("1"));
    const auto frame = this->frame();
    FailedReply cancelled(QNetworkReply::OperationCanceledError);
    QSignalSpy cancels(m_repository.get(), &RVRepository::cancelRefresh);
    frame->enterRetrievalState();
    frame->cancelRetrieval();
    QCOMPARE(cancels.size(), 1);
    Q_EMIT m_repository->networkError(&cancelled);
    QCOMPARE(frame->currentPage(), Frame::SelectionPage);
    frame->enterRetrievalState();
    frame->findChild<QStackedLayout *>()
        ->widget(Frame::RetrievalPage)
        ->findChild<QDialogButtonBox *>()
        ->button(QDialogButtonBox::Cancel)
        ->click();
    QCOMPARE(cancels.size(), 2);
    // A descriptor fetch that was cancelled reports its end.
    Q_EMIT m_repository->refreshDone(QNetworkReply::NoError);
    QCOMPARE(frame->currentPage(), Frame::ErrorPage);
}

void tst_RVControlFrame::sendsCredentialsBeforeTheRetrieval()
{
    m_world->add(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("1"));
    const auto frame = this->frame();
    QStringList order;
    connect(frame.get(), &Frame::authenticationCredentials, this,
            [this, &order](const QString &user, const QString &password) {
                order.append(user + QLatin1Char('/') + password);
                m_log->clear();
            });
    QAuthenticator auth;
    frame->enterAuthenticationState(nullptr, &auth);
    const auto edits = frame->findChildren<QLineEdit *>();
    edits.at(0)->setText(QStringLiteral("user"));
    edits.at(1)->setText(QStringLiteral("secret"));
    frame->findChild<QStackedLayout *>()
        ->widget(Frame::AuthenticationPage)
        ->findChild<QDialogButtonBox *>()
        ->button(QDialogButtonBox::Ok)
        ->click();
    QCOMPARE(order, QStringList{QStringLiteral("user/secret")});
    QCOMPARE(m_repository->user(), QStringLiteral("user"));
    QCOMPARE(m_repository->password(), QStringLiteral("secret"));
    QCOMPARE(m_log->lines().filter(QStringLiteral("Refreshing repository(")).size(), 1);
}

void tst_RVControlFrame::clicksOkOnReturn()
{
    m_world->add(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("1"));
    const auto frame = this->frame();
    frame->show();
    QVERIFY(QTest::qWaitForWindowActive(frame.get()));
    QAuthenticator auth;
    frame->enterAuthenticationState(nullptr, &auth);
    const auto edits = frame->findChildren<QLineEdit *>();
    QCOMPARE(frame->focusWidget(), edits.at(0));
    QTest::keyClicks(edits.at(0), QStringLiteral("user"));
    QTest::keyClick(edits.at(0), Qt::Key_Return);
    QCOMPARE(frame->currentPage(), Frame::AuthenticationPage);
    QCOMPARE(frame->focusWidget(), edits.at(1));
    QTest::keyClicks(edits.at(1), QStringLiteral("secret"));
    QTest::keyClick(edits.at(1), Qt::Key_Return);
    QCOMPARE(frame->currentPage(), Frame::RetrievalPage);
    QCOMPARE(m_repository->user(), QStringLiteral("user"));
    QCOMPARE(m_repository->password(), QStringLiteral("secret"));
}

void tst_RVControlFrame::cancelsTheQuestion()
{
    const auto frame = this->frame();
    QAuthenticator auth;
    frame->enterAuthenticationState(nullptr, &auth);
    frame->findChild<QStackedLayout *>()
        ->widget(Frame::AuthenticationPage)
        ->findChild<QDialogButtonBox *>()
        ->button(QDialogButtonBox::Cancel)
        ->click();
    QCOMPARE(frame->currentPage(), Frame::SelectionPage);
    QCOMPARE(m_repository->user(), QString());
}

void tst_RVControlFrame::retriesFromTheErrorPage()
{
    m_world->add(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("1"));
    const auto frame = this->frame();
    frame->enterErrorState();
    button(*frame, "&Retry")->click();
    QTRY_COMPARE(frame->currentPage(), Frame::SelectionPage);
    QCOMPARE(names(*frame), QStringList{QStringLiteral("a")});
}

void tst_RVControlFrame::refreshesByButton()
{
    const auto frame = this->frame();
    retrieve(frame.get());
    QVERIFY(names(*frame).isEmpty());
    m_world->add(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("1"));
    QSignalSpy done(m_repository.get(), &RVRepository::refreshDone);
    button(*frame, "&Refresh")->click();
    QTRY_VERIFY(!done.isEmpty());
    QCOMPARE(names(*frame), QStringList{QStringLiteral("a")});
}

void tst_RVControlFrame::connectsItsButtonsToTheNewTable()
{
    m_world->add(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("1"));
    const auto frame = this->frame();
    retrieve(frame.get());
    retrieve(frame.get());
    const SelectionTable *current = table(*frame);
    const auto state = [current] {
        return current->item(0, SelectionTable::ChoiceColumn)->checkState();
    };
    QCOMPARE(state(), Qt::Checked);
    button(*frame, "&None")->click();
    QCOMPARE(state(), Qt::Unchecked);
    button(*frame, "&All")->click();
    QCOMPARE(state(), Qt::Checked);
    button(*frame, "&Details")->click();
    QCOMPARE(topLevels("ItemDetailsDialog").size(), 1);
}

void tst_RVControlFrame::handsCredentialsAndProxyToNewTables()
{
    m_world->add(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("1"));
    const auto frame = this->frame();
    frame->setCredentials(QStringLiteral("user"), QStringLiteral("secret"));
    QCOMPARE(m_repository->user(), QString());
    frame->emitAuthentication();
    QCOMPARE(m_repository->user(), QStringLiteral("user"));
    m_repository->setProxy(QStringLiteral("proxy.example"), 3128);
    retrieve(frame.get());
    QAuthenticator auth;
    table(*frame)->relayAuthenticationRequired(nullptr, &auth);
    QCOMPARE(auth.user(), QStringLiteral("user"));
    QCOMPARE(auth.password(), QStringLiteral("secret"));
    QSignalSpy finished(frame.get(), &Frame::installFinished);
    table(*frame)->install();
    QCOMPARE(table(*frame)->findChild<RVInstallProc *>()->proxyHost,
             QStringLiteral("proxy.example"));
    QCOMPARE(table(*frame)->findChild<RVInstallProc *>()->proxyPort, 3128);
    QTRY_COMPARE(finished.size(), 1);

    frame->setProxy(QString(), -1);
    table(*frame)->install();
    QCOMPARE(table(*frame)->findChild<RVInstallProc *>()->proxyHost, QString());
    QTRY_COMPARE(finished.size(), 2);
    frame->setCredentials(QStringLiteral("other"), QStringLiteral("word"));
    frame->emitAuthentication();
    QAuthenticator second;
    table(*frame)->relayAuthenticationRequired(nullptr, &second);
    QCOMPARE(second.user(), QStringLiteral("other"));
}

void tst_RVControlFrame::relaysTheTablesSignals()
{
    const auto frame = this->frame();
    QSignalSpy network(frame.get(), &Frame::networkError);
    QSignalSpy proxy(frame.get(), &Frame::proxyAuthenticationRequired);
    QSignalSpy ssl(frame.get(), &Frame::sslErrors);
    QSignalSpy finished(frame.get(), &Frame::installFinished);
    QAuthenticator auth;
    SelectionTable *current = table(*frame);
    current->relayNetworkError(nullptr);
    current->relayProxyAuthenticationRequired({}, &auth);
    current->relaySslErrors(nullptr, {});
    current->incInstallFinished(0, QProcess::NormalExit);
    QCOMPARE(network.size(), 1);
    QCOMPARE(proxy.size(), 1);
    QCOMPARE(ssl.size(), 1);
    QCOMPARE(finished.size(), 1);
    current->relayAuthenticationRequired(nullptr, &auth);
    QCOMPARE(frame->currentPage(), Frame::AuthenticationPage);
}

void tst_RVControlFrame::installsAndReports()
{
    m_world->add(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("1"));
    m_world->setInstaller("ls >" + QFile::encodeName(m_world->file(QStringLiteral("seen"))));
    const auto frame = this->frame();
    retrieve(frame.get());
    QSignalSpy finished(frame.get(), &Frame::installFinished);
    button(*frame, "&Install")->click();
    QTRY_COMPARE(finished.size(), 1);
    QFile seen(m_world->file(QStringLiteral("seen")));
    QVERIFY(seen.open(QIODevice::ReadOnly));
    QVERIFY(seen.readAll().contains("a.deb"));
}

void tst_RVControlFrame::keepsABusyTableAlive()
{
    m_world->add(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("1"));
    m_world->setInstaller("touch " + QFile::encodeName(m_world->file(QStringLiteral("started")))
                          + '\n' + m_world->untilGo() + "touch "
                          + QFile::encodeName(m_world->file(QStringLiteral("done"))));
    const auto frame = this->frame();
    retrieve(frame.get());
    const QPointer<SelectionTable> busy = table(*frame);
    QSignalSpy finished(frame.get(), &Frame::installFinished);
    QSignalSpy network(frame.get(), &Frame::networkError);
    button(*frame, "&Install")->click();
    QTRY_VERIFY(QFile::exists(m_world->file(QStringLiteral("started"))));

    QSignalSpy done(m_repository.get(), &RVRepository::refreshDone);
    m_repository->refresh();
    QTRY_COMPARE(done.size(), 1);
    m_repository->refresh();
    QTRY_COMPARE(done.size(), 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(busy);
    QVERIFY(busy->isInstalling());
    QVERIFY(!busy->isVisibleTo(frame.get()));
    QCOMPARE(frame->findChildren<SelectionTable *>().size(), 2);
    QCOMPARE(topLevels("BusyDialog").size(), 1);
    // Its buttons belong to the new table, its question would show the wrong page.
    button(*frame, "&None")->click();
    QCOMPARE(busy->item(0, SelectionTable::ChoiceColumn)->checkState(), Qt::Checked);
    QAuthenticator auth;
    busy->relayAuthenticationRequired(nullptr, &auth);
    QCOMPARE(frame->currentPage(), Frame::SelectionPage);
    busy->relayNetworkError(nullptr);
    QCOMPARE(network.size(), 1);

    m_world->go();
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(QFile::exists(m_world->file(QStringLiteral("done"))));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!busy);
    QCOMPARE(topLevels("BusyDialog").size(), 1);
    QVERIFY(topLevels("BusyDialog").first()->isVisible());
    QVERIFY(table(*frame));
}

void tst_RVControlFrame::rebuildsForAChangedSystem()
{
    for (const char *name : {"a", "b", "c"}) {
        m_world->add(QLatin1String(name), QLatin1String(name), QStringLiteral("2"));
    }
    const auto frame = this->frame();
    retrieve(frame.get());
    const auto state = [&frame](int row) {
        return table(*frame)->item(row, SelectionTable::ChoiceColumn)->checkState();
    };
    table(*frame)->item(2, SelectionTable::ChoiceColumn)->setCheckState(Qt::Unchecked);
    m_system->installed.insert(QStringLiteral("a"), QStringLiteral("2"));
    frame->refreshTableData();
    QCOMPARE(state(0), Qt::Unchecked);
    QCOMPARE(state(1), Qt::Checked);
    QCOMPARE(state(2), Qt::Unchecked);
    QCOMPARE(table(*frame)->item(0, SelectionTable::InstalledColumn)->text(), QStringLiteral("2"));
}

void tst_RVControlFrame::leavesThePageForAChangedSystem()
{
    const auto frame = this->frame();
    frame->refreshTableData();
    // Still nothing is known of the repository.
    QVERIFY(!label(*frame, QStringLiteral("No updates"))->isVisibleTo(frame.get()));
    frame->enterErrorState();
    frame->refreshTableData();
    QCOMPARE(frame->currentPage(), Frame::ErrorPage);
}

void tst_RVControlFrame::resetsItsTable()
{
    m_world->add(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("1"));
    const auto frame = this->frame();
    retrieve(frame.get());
    frame->resetTable();
    QVERIFY(names(*frame).isEmpty());
    QVERIFY(!button(*frame, "&Install")->isEnabled());
    QVERIFY(!label(*frame, QStringLiteral("No updates"))->isVisibleTo(frame.get()));
}

void tst_RVControlFrame::movesFocusWithThePages()
{
    m_world->add(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("1"));
    const auto frame = this->frame();
    frame->show();
    QVERIFY(QTest::qWaitForWindowActive(frame.get()));
    button(*frame, "&Refresh")->setFocus();
    retrieve(frame.get());
    QCOMPARE(frame->focusWidget(), table(*frame));
    frame->refreshTableData();
    QCOMPARE(frame->focusWidget(), table(*frame));
    frame->enterErrorState();
    QCOMPARE(frame->focusWidget(), button(*frame, "&Retry"));
    QAuthenticator auth;
    frame->enterAuthenticationState(nullptr, &auth);
    QCOMPARE(frame->focusWidget(), frame->findChildren<QLineEdit *>().at(0));
    frame->setCredentials(QStringLiteral("user"), QStringLiteral("wrong"));
    frame->enterAuthenticationState(nullptr, &auth);
    QCOMPARE(frame->focusWidget(), frame->findChildren<QLineEdit *>().at(1));
    m_repository->setUrl(m_world->url());
    frame->enterRetrievalState();
    QCOMPARE(frame->focusWidget(),
             frame->findChild<QStackedLayout *>()
                 ->widget(Frame::RetrievalPage)
                 ->findChild<QDialogButtonBox *>()
                 ->button(QDialogButtonBox::Cancel));
    frame->cancelRetrieval();
    frame->resetTable();
    QCOMPARE(frame->focusWidget(), button(*frame, "&Refresh"));
}

void tst_RVControlFrame::leavesForeignFocusAlone()
{
    m_world->add(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("1"));
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *elsewhere = new QLineEdit;
    const auto frame = this->frame();
    layout->addWidget(elsewhere);
    layout->addWidget(frame.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    elsewhere->setFocus();
    retrieve(frame.get());
    frame->enterErrorState();
    frame->refreshTableData();
    QAuthenticator auth;
    frame->enterAuthenticationState(nullptr, &auth);
    QCOMPARE(window.focusWidget(), elsewhere);
    layout->removeWidget(frame.get());
    frame->setParent(nullptr);
}

void tst_RVControlFrame::focusesTheTableAfterItsDialogs()
{
    m_world->add(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("1"));
    const auto frame = this->frame();
    frame->show();
    QVERIFY(QTest::qWaitForWindowActive(frame.get()));
    retrieve(frame.get());
    button(*frame, "&Details")->setFocus();
    button(*frame, "&Details")->click();
    auto *details = qobject_cast<QDialog *>(topLevels("ItemDetailsDialog").value(0));
    QVERIFY(details);
    QVERIFY(QTest::qWaitForWindowActive(details));
    // The reader need not be done when the table is replaced.
    frame->refreshTableData();
    details->accept();
    frame->activateWindow();
    QTRY_VERIFY(table(*frame)->hasFocus());

    button(*frame, "&Install")->setFocus();
    QSignalSpy finished(frame.get(), &Frame::installFinished);
    connect(frame.get(), &Frame::installFinished, frame.get(),
            QOverload<>::of(&Frame::refreshTableData));
    button(*frame, "&Install")->click();
    auto *busy = qobject_cast<QDialog *>(topLevels("BusyDialog").value(0));
    QVERIFY(busy);
    QVERIFY(QTest::qWaitForWindowActive(busy));
    QTRY_COMPARE(finished.size(), 1);
    busy->close();
    frame->activateWindow();
    QTRY_VERIFY(table(*frame)->hasFocus());
}

void tst_RVControlFrame::walksFromControlToControl()
{
    m_world->add(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("1"));
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *before = new QLineEdit;
    auto *after = new QLineEdit;
    const auto frame = this->frame();
    layout->addWidget(before);
    layout->addWidget(frame.get());
    layout->addWidget(after);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    retrieve(frame.get());
    retrieve(frame.get());
    before->setFocus();
    QStringList order;
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(&window, Qt::Key_Tab);
        const auto *button = qobject_cast<QPushButton *>(window.focusWidget());
        order.append(button ? button->text()
                            : QLatin1String(window.focusWidget()->metaObject()->className()));
    }
    QCOMPARE(order.join(QLatin1Char(' ')),
             QStringLiteral("SelectionTable &Install &Details &Refresh &All &None QLineEdit"));
    QCOMPARE(window.focusWidget(), after);
    layout->removeWidget(frame.get());
    frame->setParent(nullptr);
}

void tst_RVControlFrame::isLabelled()
{
    const auto frame = this->frame();
    const auto edits = frame->findChildren<QLineEdit *>();
    QCOMPARE(label(*frame, QStringLiteral("User Name: "))->buddy(), edits.at(0));
    QCOMPARE(label(*frame, QStringLiteral("Password: "))->buddy(), edits.at(1));
    QVERIFY(!frame->findChild<QProgressBar *>()->accessibleName().isEmpty());
}

void tst_RVControlFrame::speaksOnEveryPage()
{
    m_world->add(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("1"));
    for (const auto type : {SelectionTable::CheckBoxes, SelectionTable::RadioButtons}) {
        const auto frame = this->frame(type);
        frame->show();
        retrieve(frame.get());
        QCOMPARE(unspoken(*frame), QString());
        frame->enterErrorState();
        QCOMPARE(unspoken(*frame), QString());
        QAuthenticator auth;
        frame->enterAuthenticationState(nullptr, &auth);
        QCOMPARE(unspoken(*frame), QString());
        frame->enterRetrievalState();
        QCOMPARE(unspoken(*frame), QString());
        frame->cancelRetrieval();
    }
}

void tst_RVControlFrame::changesLanguage()
{
    const auto frame = this->frame();
    button(*frame, "&Install")->setText(QStringLiteral("Installieren"));
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(frame.get(), &event);
    QVERIFY(button(*frame, "&Install"));
}

void tst_RVControlFrame::listsManyDescriptors()
{
    for (int i = 0; i < 2000; ++i) {
        const QString name = QStringLiteral("package-%1").arg(i);
        m_world->add(name, name, QStringLiteral("1"));
    }
    const auto frame = this->frame();
    frame->enterRetrievalState();
    QTRY_COMPARE_WITH_TIMEOUT(frame->currentPage(), Frame::SelectionPage, 30000);
    QCOMPARE(table(*frame)->rowCount(), 2000);
}

void tst_RVControlFrame::survivesItsRepositorysEnd()
{
    auto frame = this->frame();
    m_world->add(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("1"));
    frame->enterRetrievalState();
    frame.reset();
    QSignalSpy done(m_repository.get(), &RVRepository::refreshDone);
    QTRY_COMPARE(done.size(), 1);
}

void tst_RVControlFrame::looksGood_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void tst_RVControlFrame::looksGood()
{
    QFETCH(bool, dark);
    m_world->add(QStringLiteral("a"), QStringLiteral("print-service"), QStringLiteral("2.2-1"),
                 QStringLiteral("Printing for thin clients"));
    m_world->add(QStringLiteral("b"), QStringLiteral("audio-bridge"), QStringLiteral("0.9"),
                 QStringLiteral("Sound over the network"));
    m_system->installed.insert(QStringLiteral("print-service"), QStringLiteral("2.1-3"));
    const auto frame = this->frame();
    QPalette palette = QApplication::palette();
    if (dark) {
        palette = QPalette(QColor(0x31, 0x36, 0x3b));
        palette.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
        palette.setColor(QPalette::AlternateBase, QColor(0x2a, 0x2e, 0x32));
    }
    frame->setPalette(palette);
    frame->resize(640, 260);
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    const QDir shots(QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots"));
    QVERIFY(shots.mkpath(QStringLiteral(".")));
    const auto grab = [&](const char *page) {
        QVERIFY(frame->grab().save(
            shots.filePath(QStringLiteral("frame-%1-%2.png")
                               .arg(QLatin1String(page), QLatin1String(QTest::currentDataTag())))));
    };
    grab("initial");
    retrieve(frame.get());
    grab("selection");
    m_repository->setUrl(QUrl(QStringLiteral("http://updates.example/thin-clients/6.1/")));
    frame->enterErrorState();
    grab("error");
    QAuthenticator auth;
    frame->enterAuthenticationState(nullptr, &auth);
    grab("authentication");
    m_repository->setUrl(m_world->url());
    frame->enterRetrievalState();
    grab("retrieval");
    frame->cancelRetrieval();
    m_repository->setUrl(QUrl());
    frame->enterRetrievalState();
    grab("none");
}

QTEST_MAIN(tst_RVControlFrame)
#include "tst_RVControlFrame.moc"
