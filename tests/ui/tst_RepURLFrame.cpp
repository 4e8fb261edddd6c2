// SPDX-FileCopyrightText: 2026 Ravel developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/LogFile.h"
#include "tests/support/WarningGuard.h"
#include "tests/ui/Spoken.h"
#include "ui/RepURLFrame.h"

#include <QDialogButtonBox>
#include <QErrorMessage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace
{

LocaleString label(const QString &english, const QString &german = {})
{
    LocaleString result;
    result.setValue(english, QStringLiteral("en"));
    if (!german.isEmpty()) {
        result.setValue(german, QStringLiteral("de"));
    }
    return result;
}

} // namespace

class tst_RepURLFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void tellsItsHeading();
    void showsWhereRepositoriesAre();
    void appliesLocations_data();
    void appliesLocations();
    void refusesTexts_data();
    void refusesTexts();
    void reportsInOrderOfTheRows();
    void reportsNothingWithoutChanges();
    void reportsAChangeOnce();
    void keepsAppliedRowsBesideRefusedOnes();
    void restoresDefaults();
    void neverLogsPasswords_data();
    void neverLogsPasswords();
    void returnIsOk();
    void returnOnAButtonIsForTheButton();
    void hasIcons();
    void changesLanguage();
    void readsFromLeftToRight();
    void isSpoken();
    void holdsHostileTexts();

private:
    QList<QLineEdit *> fields() const
    {
        return m_frame->findChildren<QLineEdit *>(QStringLiteral("location"));
    }
    QLineEdit *field(int row) const { return fields().at(row); }
    QLabel *captionOf(const QLineEdit *field) const
    {
        for (QLabel *label : m_frame->findChildren<QLabel *>()) {
            if (label->buddy() == field) {
                return label;
            }
        }
        return nullptr;
    }
    QPushButton *button(QDialogButtonBox::StandardButton which) const
    {
        return m_frame->findChild<QDialogButtonBox *>()->button(which);
    }
    void append(const QString &url, const QString &defaultUrl = {}) const
    {
        m_frame->append(label(QStringLiteral("Location")), QUrl(url), QUrl(defaultUrl));
    }
    // The messages that are shown, one after the other, as a person reads them.
    QStringList takeMessages() const
    {
        QStringList result;
        auto *dialog = m_frame->findChild<QErrorMessage *>();
        while (dialog->isVisible()) {
            result.append(dialog->findChild<QTextEdit *>()->toPlainText());
            dialog->accept();
        }
        return result;
    }

    std::unique_ptr<WarningGuard> m_guard;
    std::unique_ptr<LogFile> m_log;
    std::unique_ptr<RepURLFrame> m_frame;
};

void tst_RepURLFrame::init()
{
    m_guard = std::make_unique<WarningGuard>();
    m_log = std::make_unique<LogFile>();
    m_frame = std::make_unique<RepURLFrame>(QStringLiteral("Title"), QStringLiteral("Description"),
                                            QIcon());
}

void tst_RepURLFrame::cleanup()
{
    m_frame.reset();
    m_log.reset();
    m_guard.reset();
}

void tst_RepURLFrame::tellsItsHeading()
{
    QCOMPARE(m_frame->title(), QStringLiteral("Title"));
    QCOMPARE(m_frame->helpText(), QStringLiteral("Description"));
    QSignalSpy changed(m_frame.get(), &ControlFrame::headingChanged);
    m_frame->setHeading(QStringLiteral("Titel"), QStringLiteral("Beschreibung"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(m_frame->title(), QStringLiteral("Titel"));
    QCOMPARE(m_frame->helpText(), QStringLiteral("Beschreibung"));
}

void tst_RepURLFrame::showsWhereRepositoriesAre()
{
    append(QStringLiteral("http://a.example/x%20y/"));
    append(QString());
    // Its own location, which a user could not edit without it.
    append(QStringLiteral("ftp://user:secret@b.example/"));
    QCOMPARE(fields().size(), 3);
    QCOMPARE(field(0)->text(), QStringLiteral("http://a.example/x y/"));
    QCOMPARE(field(1)->text(), QString());
    QCOMPARE(field(2)->text(), QStringLiteral("ftp://user:secret@b.example/"));
    m_frame->clear();
    QVERIFY(fields().isEmpty());
    append(QStringLiteral("http://c.example/"));
    QCOMPARE(fields().size(), 1);
}

void tst_RepURLFrame::appliesLocations_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QUrl>("url");
    QTest::newRow("http") << QStringLiteral("http://b.example/x")
                          << QUrl(QStringLiteral("http://b.example/x"));
    QTest::newRow("https") << QStringLiteral("https://b.example/")
                           << QUrl(QStringLiteral("https://b.example/"));
    QTest::newRow("ftp") << QStringLiteral("ftp://b.example/")
                         << QUrl(QStringLiteral("ftp://b.example/"));
    QTest::newRow("file") << QStringLiteral("file:///srv/updates")
                          << QUrl(QStringLiteral("file:///srv/updates"));
    QTest::newRow("a scheme in capitals")
        << QStringLiteral("FTP://b.example/") << QUrl(QStringLiteral("ftp://b.example/"));
    QTest::newRow("a path alone") << QStringLiteral("/srv/updates")
                                  << QUrl(QStringLiteral("/srv/updates"));
    QTest::newRow("no text") << QString() << QUrl();
    QTest::newRow("blanks alone") << QStringLiteral("  ") << QUrl();
    QTest::newRow("blanks from pasting")
        << QStringLiteral(" http://b.example/ ") << QUrl(QStringLiteral("http://b.example/"));
    QTest::newRow("what looks like an argument")
        << QStringLiteral("http://b.example/%2541%251")
        << QUrl(QStringLiteral("http://b.example/%2541%251"));
}

void tst_RepURLFrame::appliesLocations()
{
    QFETCH(QString, text);
    append(QStringLiteral("http://a.example/"));
    append(QStringLiteral("http://a.example/"));
    QSignalSpy changed(m_frame.get(), &RepURLFrame::repositoryURLChanged);
    QSignalSpy modified(m_frame.get(), &RepURLFrame::modified);
    field(1)->setText(text);
    m_frame->okButtonPressed();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).toInt(), 1);
    QTEST(changed.first().at(1).toUrl(), "url");
    QCOMPARE(modified.size(), 1);
    QVERIFY(takeMessages().isEmpty());
    QVERIFY(m_log->contains(QStringLiteral("New repository URI (1) '%1'").arg(text.trimmed())));
}

void tst_RepURLFrame::refusesTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString invalid = QStringLiteral("'%1' is not a valid URI.");
    const QString unsupported = QStringLiteral("'%1' is not a supported URI scheme.");
    QTest::newRow("gopher") << QStringLiteral("gopher://h/x")
                            << unsupported.arg(QStringLiteral("gopher"));
    QTest::newRow("a drive") << QStringLiteral("C:\\updates")
                             << unsupported.arg(QStringLiteral("c"));
    QTest::newRow("a password before a missing scheme")
        << QStringLiteral("user:secret@h/") << unsupported.arg(QStringLiteral("user"));
    for (const char *text :
         {"http://h:99999/", "http://ho st/x", "http://h:port/", "http://[::1/", "1:2",
          "http://<b>h</b>/", "http://a b/<img src='file:///dev/zero'>&amp;%1"}) {
        const QString entered = QLatin1String(text);
        QTest::newRow(text) << entered << QString(invalid).replace(QLatin1String("%1"), entered);
    }
}

void tst_RepURLFrame::refusesTexts()
{
    QFETCH(QString, text);
    append(QStringLiteral("http://a.example/"));
    QSignalSpy changed(m_frame.get(), &RepURLFrame::repositoryURLChanged);
    QSignalSpy modified(m_frame.get(), &RepURLFrame::modified);
    field(0)->setText(text);
    m_frame->okButtonPressed();
    QCOMPARE(changed.size(), 0);
    QCOMPARE(modified.size(), 1);
    const QStringList messages = takeMessages();
    QCOMPARE(messages.size(), 1);
    QTEST(messages.first(), "message");
    QVERIFY(m_log->lines().filter(QStringLiteral("New repository URI")).isEmpty());
    // What was typed can be corrected, and what was applied is still there to go back to.
    QCOMPARE(field(0)->text(), text);
    field(0)->setText(QStringLiteral("http://a.example/"));
    m_frame->okButtonPressed();
    QCOMPARE(changed.size(), 0);
    QVERIFY(takeMessages().isEmpty());
}

void tst_RepURLFrame::reportsInOrderOfTheRows()
{
    for (int i = 0; i < 3; ++i) {
        append(QStringLiteral("http://a.example/"));
    }
    QStringList events;
    connect(m_frame.get(), &RepURLFrame::repositoryURLChanged, this,
            [&events](int index, const QUrl &url) {
                events.append(QString::number(index) + QLatin1Char(' ') + url.toString());
            });
    connect(m_frame.get(), &RepURLFrame::modified, this, [&events] {
        events.append(QStringLiteral("modified"));
    });
    field(2)->setText(QStringLiteral("ftp://c.example/"));
    field(0)->clear();
    button(QDialogButtonBox::Ok)->click();
    QCOMPARE(events,
             (QStringList{QStringLiteral("0 "), QStringLiteral("2 ftp://c.example/"),
                          QStringLiteral("modified")}));
}

void tst_RepURLFrame::reportsNothingWithoutChanges()
{
    append(QStringLiteral("http://a.example/%7Euser/?q=%20#x"));
    append(QString());
    append(QStringLiteral("file:///tmp/a b%25"));
    QSignalSpy changed(m_frame.get(), &RepURLFrame::repositoryURLChanged);
    QSignalSpy modified(m_frame.get(), &RepURLFrame::modified);
    m_frame->okButtonPressed();
    QCOMPARE(changed.size(), 0);
    QCOMPARE(modified.size(), 1);
}

void tst_RepURLFrame::reportsAChangeOnce()
{
    append(QStringLiteral("http://a.example/"));
    QSignalSpy changed(m_frame.get(), &RepURLFrame::repositoryURLChanged);
    field(0)->setText(QStringLiteral("http://b.example/"));
    m_frame->okButtonPressed();
    m_frame->okButtonPressed();
    QCOMPARE(changed.size(), 1);
    field(0)->setText(QStringLiteral("http://a.example/"));
    m_frame->okButtonPressed();
    QCOMPARE(changed.size(), 2);
}

void tst_RepURLFrame::keepsAppliedRowsBesideRefusedOnes()
{
    append(QStringLiteral("http://a.example/"));
    append(QStringLiteral("http://b.example/"));
    append(QStringLiteral("http://c.example/"));
    QSignalSpy changed(m_frame.get(), &RepURLFrame::repositoryURLChanged);
    field(0)->setText(QStringLiteral("gopher://a/"));
    field(1)->setText(QStringLiteral("http://b:x/"));
    field(2)->setText(QStringLiteral("http://new.example/"));
    m_frame->okButtonPressed();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).toInt(), 2);
    QCOMPARE(takeMessages().size(), 2);
}

void tst_RepURLFrame::restoresDefaults()
{
    append(QStringLiteral("http://a.example/"), QStringLiteral("http://default.example/a b/"));
    append(QStringLiteral("http://b.example/"), QString());
    append(QStringLiteral("http://c.example/"), QStringLiteral("http://c.example/"));
    QSignalSpy changed(m_frame.get(), &RepURLFrame::repositoryURLChanged);
    button(QDialogButtonBox::RestoreDefaults)->click();
    // Only shown so far.
    QCOMPARE(changed.size(), 0);
    QCOMPARE(field(0)->text(), QUrl(QStringLiteral("http://default.example/a b/")).toString());
    QCOMPARE(field(1)->text(), QString());
    m_frame->okButtonPressed();
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(0).at(1).toUrl(), QUrl(QStringLiteral("http://default.example/a b/")));
    QCOMPARE(changed.at(1).at(1).toUrl(), QUrl());
}

void tst_RepURLFrame::neverLogsPasswords_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("with a scheme") << QStringLiteral("http://user:secret@b.example/");
    QTest::newRow("without a scheme") << QStringLiteral("//user:secret@b.example/");
    QTest::newRow("encoded") << QStringLiteral("http://user:s%65cret@b.example/");
    QTest::newRow("not valid") << QStringLiteral("http://user:secret@b example/");
    QTest::newRow("not supported") << QStringLiteral("gopher://user:secret@b.example/");
}

void tst_RepURLFrame::neverLogsPasswords()
{
    QFETCH(QString, text);
    append(QStringLiteral("http://a.example/"));
    field(0)->setText(text);
    m_frame->okButtonPressed();
    const QByteArray log = m_log->raw();
    QVERIFY(!log.contains("secret") && !log.contains("s%65cret"));
    if (QUrl(text).host() == QLatin1String("b.example")
        && !text.startsWith(QLatin1String("gopher"))) {
        QVERIFY2(log.contains("//user@b.example/'"), log.constData());
    }
}

void tst_RepURLFrame::returnIsOk()
{
    append(QStringLiteral("http://a.example/"));
    QSignalSpy modified(m_frame.get(), &RepURLFrame::modified);
    QTest::keyClick(field(0), Qt::Key_Return);
    QCOMPARE(modified.size(), 1);
    QTest::keyClick(field(0), Qt::Key_Enter);
    QCOMPARE(modified.size(), 2);
}

void tst_RepURLFrame::returnOnAButtonIsForTheButton()
{
    append(QStringLiteral("http://a.example/"), QStringLiteral("http://default.example/"));
    QSignalSpy modified(m_frame.get(), &RepURLFrame::modified);
    QTest::keyClick(button(QDialogButtonBox::RestoreDefaults), Qt::Key_Return);
    QCOMPARE(modified.size(), 0);
    QCOMPARE(field(0)->text(), QStringLiteral("http://default.example/"));
    QTest::keyClick(button(QDialogButtonBox::Ok), Qt::Key_Return);
    QCOMPARE(modified.size(), 1);
}

void tst_RepURLFrame::hasIcons()
{
    for (const auto which : {QDialogButtonBox::Ok, QDialogButtonBox::RestoreDefaults}) {
        QVERIFY(!button(which)->icon().pixmap(16).isNull());
    }
}

void tst_RepURLFrame::changesLanguage()
{
    m_frame->append(
        label(QStringLiteral("Tools &amp; more"), QStringLiteral("Werkzeuge &amp; mehr")), QUrl(),
        QUrl());
    const QLabel *caption = captionOf(field(0));
    QVERIFY(caption);
    QCOMPARE(caption->text(), QStringLiteral("Tools && more"));
    QCOMPARE(field(0)->accessibleName(), QStringLiteral("Tools & more"));
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German));
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_frame.get(), &event);
    QLocale::setDefault(before);
    QCOMPARE(caption->text(), QStringLiteral("Werkzeuge && mehr"));
    QCOMPARE(field(0)->accessibleName(), QStringLiteral("Werkzeuge & mehr"));
}

void tst_RepURLFrame::readsFromLeftToRight()
{
    append(QStringLiteral("http://a.example/"));
    m_frame->setLayoutDirection(Qt::RightToLeft);
    QCOMPARE(field(0)->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(m_frame->findChild<QDialogButtonBox *>()->layoutDirection(), Qt::RightToLeft);
}

void tst_RepURLFrame::isSpoken()
{
    append(QStringLiteral("http://a.example/"));
    append(QString());
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
    QCOMPARE(unspoken(*m_frame), QString());
}

void tst_RepURLFrame::holdsHostileTexts()
{
    const QString huge(100000, QLatin1Char('x'));
    m_frame->append(label(QStringLiteral("<![CDATA[<h1>]]>") + huge), QUrl(huge), QUrl());
    append(QStringLiteral("http://a.example/"));
    m_frame->resize(600, 300);
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
    QVERIFY(m_frame->minimumSizeHint().width() < 2000);
    const QLabel *caption = captionOf(field(0));
    QVERIFY(caption);
    QVERIFY(caption->text().startsWith(QLatin1String("<h1>xxx")));
    QCOMPARE(caption->textFormat(), Qt::PlainText);
    QSignalSpy changed(m_frame.get(), &RepURLFrame::repositoryURLChanged);
    // The field cannot hold all of it; nobody changed it all the same.
    m_frame->okButtonPressed();
    QCOMPARE(changed.size(), 0);
    field(1)->setText(QStringLiteral("gopher") + huge.left(20000) + QStringLiteral("://h/"));
    field(0)->setText(QStringLiteral("http://h:") + huge);
    m_frame->okButtonPressed();
    const QStringList messages = takeMessages();
    QCOMPARE(messages.size(), 2);
    for (const QString &message : messages) {
        QVERIFY(message.size() < 400);
    }
}

QTEST_MAIN(tst_RepURLFrame)
#include "tst_RepURLFrame.moc"
