/*
 * Checks start-up from a single command-line argument. runStartup reads the argument into a
 * ProgramState, opens the company file, and reports a failure through a Dialogs object; here that
 * object is a ScriptedDialogs, which records what would be shown. The argument is read by
 * position: a 12-character prefix, a 2-character operator code, a 10-character dd/MM/yyyy date,
 * then the path of the company file. Each test builds a CompanyFixture first, because the valid
 * cases need a real company file, and passes a fixed day as today so that the short-argument cases
 * repeat. reportFolderOf is tested on its own as a function of a path.
 */
#include "forms/program_state.h"
#include "app/startup.h"
#include "db/connections.h"
#include "db/query.h"
#include "db/settings.h"
#include "support/companyfixture.h"
#include "support/scripteddialogs.h"

#include <QtTest>

namespace {

// Handed to runStartup as the current day; the shortest arguments fall back to it, so rows "none"
// and "2 chars" expect it formatted dd/MM/yyyy.
const QDate today(2026, 12, 13);
// Twelve characters before the operator code; with two for the operator and ten for the date, the
// path starts at position 24.
const QString prefix = QStringLiteral("NEW000000000");

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives one argument and what start-up must do with it: the single message shown
    // (none when it succeeds) with its icon and title, and the working date and operator code left
    // in the state.
    void arguments_data()
    {
        QTest::addColumn<QString>("argument");    // "<db>" stands for the fixture's file
        QTest::addColumn<QString>("message");     // empty = start-up succeeds
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("workingDate"); // expected when not "-"
        QTest::addColumn<QString>("operatorCode");

        const int none = int(Dialogs::Icon::None);
        const int info = int(Dialogs::Icon::Information);
        const QString today_ = today.toString("dd/MM/yyyy");
        // The message the default argument produces, since no company file sits at that path;
        // every row shorter than 5 characters expects it.
        const QString missingDefault = QStringLiteral("File database: D:\\orbisw\\torva19.az inesistente!");

        // fewer than 5 characters: the default argument; fewer than 3: today's date
        QTest::newRow("none") << "" << missingDefault << none << "" << today_ << "";
        QTest::newRow("2 chars") << "ab" << missingDefault << none << "" << today_ << "";
        QTest::newRow("3 chars") << "abc" << missingDefault << none << "" << "09/01/2019" << "";
        QTest::newRow("4 chars") << "abcd" << missingDefault << none << "" << "09/01/2019" << "";
        // too short to hold anything
        QTest::newRow("5 chars") << "NEW00" << "Parametri ricevuti non validi" << info << "Attenzione!" << "-" << "";
        // Ten characters is the longest argument still refused as invalid parameters; at eleven it
        // passes that check and fails only on the empty path.
        QTest::newRow("10 chars") << "NEW0000000" << "Parametri ricevuti non validi" << info << "Attenzione!" << "-" << "";
        // long enough, but no path
        QTest::newRow("11 chars") << "NEW00000000" << "File database:  inesistente!" << none << "" << "-" << "";
        // Exactly prefix, operator and date: the working date is already taken from the argument,
        // even though start-up then fails on the missing path.
        QTest::newRow("24 chars") << prefix + "0109/01/2019" << "File database:  inesistente!" << none << "" << "09/01/2019" << "";
        // strictly positional: a two-digit year shifts the path into the date field
        QTest::newRow("two-digit year") << prefix + "0109/01/19<db>" << "File database: %cut inesistente!" << none
                                        << "" << "" << "";
        // a path that holds something else than a company file is named for what it is
        QTest::newRow("a folder") << prefix + "0109/01/2019<dir>" << "File database: <dir> è una cartella!" << none << ""
                                  << "09/01/2019" << "";
        // An empty file is told apart from a missing one, and the working date is still set before
        // the refusal.
        QTest::newRow("an empty file") << prefix + "0109/01/2019<empty>" << "File database: <empty> è vuoto: non è un database"
                                       << none << "" << "09/01/2019" << "";
        // Day 32 fails the date check; the row's empty working date means the state's date must
        // stay empty, and the message carries the information icon.
        QTest::newRow("invalid date") << prefix + "0132/01/2019<db>" << "Data ricevuta non valida" << info << ""
                                      << "" << "";
        // A code absent from the operators table is refused, yet the state still receives it, as
        // the last column shows.
        QTest::newRow("unknown operator") << prefix + "9909/01/2019<db>" << "Operatore inesistente: 99" << none << ""
                                          << "09/01/2019" << "99";
        // The code is upper-cased before it is looked up and stored, so "ab" is reported and kept
        // as AB.
        QTest::newRow("lower-case operator") << prefix + "ab09/01/2019<db>" << "Operatore inesistente: AB" << none
                                             << "" << "09/01/2019" << "AB";
        // accepted
        QTest::newRow("valid") << prefix + "0109/01/2019<db>" << "" << none << "" << "09/01/2019" << "01";
        // The prefix is accepted in lower case too.
        QTest::newRow("lower case") << "new000000000" + QStringLiteral("0131/12/2018<db>") << "" << none << ""
                                    << "31/12/2018" << "01";
        // Ten positions of spaces and digits fill the date field but are not in dd/MM/yyyy form,
        // so they are refused like an invalid date.
        QTest::newRow("date as digits") << prefix + "01  09012019<db>" << "Data ricevuta non valida" << info << ""
                                        << "" << "";
    }
    void arguments()
    {
        QFETCH(QString, argument);
        QFETCH(QString, message);
        QFETCH(int, icon);
        QFETCH(QString, title);
        QFETCH(QString, workingDate);
        QFETCH(QString, operatorCode);

        CompanyFixture fixture;
        // An empty file beside the fixture for the "an empty file" row; it has to exist before
        // start-up runs.
        const QString empty = fixture.folder() + QStringLiteral("/vuoto.az");
        QFile emptyFile(empty);
        QVERIFY(emptyFile.open(QIODevice::WriteOnly));
        emptyFile.close();
        // The placeholders are replaced in both the argument and the expected message, so a row
        // can name the fixture's paths without knowing them.
        for (QString *text : {&argument, &message}) {
            text->replace(QStringLiteral("<db>"), fixture.path());
            text->replace(QStringLiteral("<dir>"), fixture.folder());
            text->replace(QStringLiteral("<empty>"), empty);
        }
        // In the two-digit-year row the date field takes the first two characters of the path, so
        // the message names the path from its third character on.
        message.replace(QStringLiteral("%cut"), fixture.path().mid(2));

        ProgramState state;
        ScriptedDialogs dialogs;
        // Returns whether start-up may go on; a fresh db::Settings is built for the call.
        const bool started = runStartup(state, argument, today, db::Settings(), dialogs);

        // Success and an empty expected message must agree, and a failure shows exactly one
        // dialog.
        QCOMPARE(started, message.isEmpty());
        if (message.isEmpty()) {
            QVERIFY(dialogs.shown.isEmpty());
        } else {
            QCOMPARE(dialogs.shown.size(), 1);
            QCOMPARE(dialogs.shown.first().text, message);
            QCOMPARE(int(dialogs.shown.first().icon), icon);
            QCOMPARE(dialogs.shown.first().title, title);
        }
        // A "-" row leaves the working date unchecked, and an empty operator code leaves the
        // operator unchecked.
        if (workingDate != QLatin1String("-"))
            QCOMPARE(state.workingDate, workingDate);
        if (!operatorCode.isEmpty())
            QCOMPARE(state.operatorCode, operatorCode);
    }

    // Operator codes compare without regard to letter case: the argument arrives upper-cased,
    // the accounting suite may keep the code in lower case.
    void operatorInAnyCase_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("given");

        QTest::newRow("stored lower, given lower") << "ab" << "ab";
        QTest::newRow("stored lower, given upper") << "ab" << "AB";
        QTest::newRow("stored mixed") << "Ab" << "aB";
    }
    void operatorInAnyCase()
    {
        QFETCH(QString, stored);
        QFETCH(QString, given);
        CompanyFixture fixture;
        // The fixture's operators table gets the code in the stored case, while the argument
        // carries it in another case.
        fixture.exec(QStringLiteral("INSERT INTO operatori (codice) VALUES (?)"), {stored});
        ProgramState state;
        ScriptedDialogs dialogs;
        // Prefix, two-letter code, date and path, in the positions start-up reads.
        QVERIFY(runStartup(state, prefix + given + "09/01/2019" + fixture.path(), today, db::Settings(), dialogs));
        QCOMPARE(dialogs.texts(), QStringList());
        // The state keeps the code upper-cased, whatever case it was stored in.
        QCOMPARE(state.operatorCode, given.toUpper());
    }

    void validStartFillsTheState()
    {
        CompanyFixture fixture;
        ProgramState state;
        ScriptedDialogs dialogs;
        QVERIFY(runStartup(state, prefix + "0109/01/2019" + fixture.path(), today, db::Settings(), dialogs));
        QCOMPARE(state.workingYear, QStringLiteral("2019"));
        QCOMPARE(state.companyDatabase, fixture.path());
        // With no setting, the report folder is the company file's folder with a trailing
        // separator.
        QCOMPARE(state.reportFolder, fixture.folder() + u'/');
        QCOMPARE(state.customerLedger, QStringLiteral("0104"));
        QCOMPARE(state.companyPassword, QStringLiteral("kxe42tav81"));
        QCOMPARE(state.monthNames.size(), 12);
        QCOMPARE(state.monthNames.at(8), QStringLiteral("Settembre"));
        // A first start creates the single parameters record, keyed PARAM0 = 1, with a placeholder
        // last-generation value.
        QCOMPARE(fixture.count("ZEB_PARAMETRI"), 1);
        QCOMPARE(db::CercaValore(QString(), "SELECT DATAULTGEN FROM ZEB_PARAMETRI WHERE PARAM0 = 1"),
                 QStringLiteral("1900-01-01"));
    }

    void existingParametersRecordIsKept()
    {
        CompanyFixture fixture;
        // A record already present with its own values; two starts in a row must leave it as it
        // was and add no second one.
        fixture.exec("INSERT INTO ZEB_PARAMETRI (PARAM0, DATAULTGEN, PARAM1) VALUES (1, ?, 4)", {QDate(2019, 1, 8)});
        ProgramState state;
        ScriptedDialogs dialogs;
        QVERIFY(runStartup(state, prefix + "0109/01/2019" + fixture.path(), today, db::Settings(), dialogs));
        QVERIFY(runStartup(state, prefix + "0109/01/2019" + fixture.path(), today, db::Settings(), dialogs));
        QCOMPARE(fixture.count("ZEB_PARAMETRI"), 1);
        QCOMPARE(db::CercaValori(QString(), "SELECT DATAULTGEN, PARAM1 FROM ZEB_PARAMETRI"), QStringLiteral("2019-01-08|4"));
    }

    // The settings file overrides the built-in values.
    void settingsOverrideTheDefaults()
    {
        CompanyFixture fixture;
        // The very file db::Settings reads; syncing it before runStartup makes the values visible
        // to the db::Settings built for the call.
        QSettings ini(db::Settings().filePath(), QSettings::IniFormat);
        ini.setValue("reports/folder", "/srv/report/");
        ini.setValue("reports/database", "/srv/report/tmp.sqlite");
        ini.sync();
        ProgramState state;
        ScriptedDialogs dialogs;
        QVERIFY(runStartup(state, prefix + "0109/01/2019" + fixture.path(), today, db::Settings(), dialogs));
        QCOMPARE(state.reportFolder, QStringLiteral("/srv/report/"));
        QCOMPARE(state.reportDatabase, QStringLiteral("/srv/report/tmp.sqlite"));
    }

    void reportFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        // The folder is the path up to and including its last backslash or slash; with no
        // separator, or a path as short as "a\", the folder is empty.
        QTest::newRow("windows") << "D:\\orbisw\\torva19.az" << "D:\\orbisw\\";
        QTest::newRow("root") << "C:\\a.az" << "C:\\";
        QTest::newRow("unix") << "/srv/zeb/torva19.az" << "/srv/zeb/";
        QTest::newRow("no separator") << "torva19.az" << "";
        QTest::newRow("too short") << "a\\" << "";
        QTest::newRow("empty") << "" << "";
    }
    void reportFolder()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QCOMPARE(reportFolderOf(path), folder);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
