/*
 * Checks jobs::findTableRows, which turns a TableSearch into SearchLine entries, each with a key,
 * a display text and a name. The TableSearch holds a table kind, an optional vehicle, a typed
 * text, a day and whether disabled rows count. Each case builds a CompanyFixture and fills it with
 * searchfixture::addTables or its own inserts. It then sets only the search fields it needs and
 * compares the keys or texts that come back. Keys are compared in the order returned, so these
 * tests fix the sort order as well as which rows are chosen.
 */
#include "forms/program_state.h"
#include "jobs/tablesearch.h"
#include "searchfixture.h"

#include <QtTest>

using jobs::TableKind;

class TestTableSearch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void find_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("vehicle");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("withDisabled");
        QTest::addColumn<QStringList>("keys");

        // The kind column is an int, so each TableKind is cast once here; an int column also lets
        // the last row pass 99 without any TableKind value for it.
        const int vehicles = int(TableKind::Vehicles);
        const int drivers = int(TableKind::Drivers);
        const int customers = int(TableKind::LocalCustomers);
        const int sites = int(TableKind::Sites);

        // names in description order; rows without a description and disabled rows left out
        QTest::newRow("vehicles") << vehicles << "" << "" << false << QStringList{"000002", "000005", "000001"};
        // With withDisabled set, 000004 joins the list in its own place by description, so
        // disabled rows are merged into the same order rather than added at the end.
        QTest::newRow("vehicles, disabled too") << vehicles << "" << "" << true
                                                << QStringList{"000002", "000005", "000004", "000001"};
        QTest::newRow("deadline types") << int(TableKind::DeadlineTypes) << "" << "" << false
                                        << QStringList{"01", "02", "03"};
        QTest::newRow("drivers") << drivers << "" << "" << false << QStringList{"000001"};
        QTest::newRow("drivers, disabled too") << drivers << "" << "" << true << QStringList{"000002", "000001"};
        // a vehicle's deadlines by due date and interventions by date, of that vehicle only
        QTest::newRow("deadlines") << int(TableKind::VehicleDeadlines) << "000001" << "" << false
                                   << QStringList{"01", "02"};
        // A vehicle with no deadlines in the fixture gives an empty list, not the deadlines of
        // some other vehicle.
        QTest::newRow("deadlines, other vehicle") << int(TableKind::VehicleDeadlines) << "000009" << "" << false
                                                  << QStringList{};
        // Intervention keys are plain ids without padding, unlike the six-digit table codes.
        QTest::newRow("interventions") << int(TableKind::VehicleInterventions) << "000001" << "" << false
                                       << QStringList{"3", "7"};
        // local customers and sites by the beginning of the name, typed as it stands
        QTest::newRow("customers") << customers << "" << "alf" << false << QStringList{"000001"};
        // Lower-case alf and upper-case ALF both reach 000001, so the prefix match does not depend
        // on letter case; 000002 comes in only once disabled rows are included.
        QTest::newRow("customers, disabled too") << customers << "" << "ALF" << true
                                                 << QStringList{"000001", "000002"};
        // A trailing apostrophe has to reach the query as a character of the name, finding 000003,
        // rather than ending an SQL string.
        QTest::newRow("customers, apostrophe") << customers << "" << "BETA'" << false << QStringList{"000003"};
        // An empty text lists every enabled customer: the prefix filter drops out rather than
        // matching nothing.
        QTest::newRow("customers, no text") << customers << "" << "" << false << QStringList{"000001", "000003"};
        QTest::newRow("sites") << sites << "" << "VIA" << false << QStringList{"000001", "000002"};
        QTest::newRow("sites, apostrophe") << sites << "" << "PIAZZA L'" << false << QStringList{"000003"};
        // A percent sign is matched as a character, not as a LIKE wildcard, so it finds no site
        // instead of every site.
        QTest::newRow("sites, percent") << sites << "" << "%" << false << QStringList{};
        // a kind no table answers to
        QTest::newRow("unknown kind") << 99 << "" << "" << false << QStringList{};
    }
    void find()
    {
        QFETCH(int, kind);
        QFETCH(QString, vehicle);
        QFETCH(QString, text);
        QFETCH(bool, withDisabled);
        QFETCH(QStringList, keys);
        // Each data row builds its own fixture and tables before searching.
        CompanyFixture fixture;
        searchfixture::addTables(fixture);

        jobs::TableSearch search;
        search.kind = kind;
        search.vehicle = vehicle;
        search.text = text;
        search.withDisabled = withDisabled;
        QStringList found;
        // Only the keys are kept, in the order findTableRows returns them, and QCOMPARE checks
        // that order too.
        for (const jobs::SearchLine &line : jobs::findTableRows(search))
            found << line.key;
        QCOMPARE(found, keys);
    }

    // A vehicle or driver whose name begins with a blank or a sign is listed as any other; one
    // without a name (or only blanks) is not.
    void namesBeginningWithASign_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("insert");

        // Each row carries the insert for its own table, since vehicles and drivers keep the name
        // under different column names.
        QTest::newRow("vehicles") << int(TableKind::Vehicles) << "INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE) VALUES (?, ?)";
        QTest::newRow("drivers") << int(TableKind::Drivers) << "INSERT INTO ZEB_AUTISTI (Codice, nominativo) VALUES (?, ?)";
    }
    void namesBeginningWithASign()
    {
        QFETCH(int, kind);
        QFETCH(QString, insert);
        CompanyFixture fixture;
        for (const auto &[code, name] : {std::pair{"000001", "-GRU PROVA"}, {"000002", " PALA"}, {"000003", "(NUOVO)"},
                                         {"000004", "   "}, {"000005", ""}})
            fixture.exec(insert, {QString::fromLatin1(code), QString::fromLatin1(name)});
        jobs::TableSearch search;
        search.kind = kind;
        QStringList found;
        for (const jobs::SearchLine &line : jobs::findTableRows(search))
            found << line.key;
        // Sorted before comparing, so only which rows are listed is checked, not the order that
        // their odd first characters give.
        found.sort();
        QCOMPARE(found, (QStringList{"000001", "000002", "000003"}));
    }

    // The vehicle search tells which vehicles are out on a delivery note on the day: handed over
    // on or before it and not back yet.
    void vehiclesOutOnTheDay()
    {
        CompanyFixture fixture;
        searchfixture::addTables(fixture);
        // Traced against 12/03/2019: rental 1 (000002, taken 01/03, not back) is out; rental 2
        // (000005) came back on 12/03 itself and is not; rental 3 (000001) starts on 13/03, after
        // the day; rental 4 (000001, 01/02 to 20/03) is out, so 000001 shows DDT 18.
        fixture.exec("INSERT INTO NOLEGGIFREDDO (ID, numdoc, ALFADOC, datapresa, DATARICONSEGNA, automezzo) VALUES "
                     "(1, 15, 'A', '2019-03-01', NULL, '000002'), (2, 16, NULL, '2019-03-01', '2019-03-12', '000005'), "
                     "(3, 17, NULL, '2019-03-13', NULL, '000001'), (4, 18, NULL, '2019-02-01', '2019-03-20', '000001')");
        jobs::TableSearch search;
        search.kind = int(TableKind::Vehicles);
        search.day = QDate(2019, 3, 12);
        QStringList lines;
        for (const jobs::SearchLine &line : jobs::findTableRows(search))
            lines << line.text.simplified();
        // The series follows a slash only when ALFADOC is set: 15/A for rental 1, plain 18 for
        // rental 4 whose ALFADOC is NULL.
        QCOMPARE(lines, (QStringList{"AUTOCARRO IVECO = 000002 (a noleggio: DDT 15/A)", "BETONIERA = VECCHIA = 000005",
                                     "GRU 50 T = 000001 (a noleggio: DDT 18)"}));
        // An invalid day turns the check off, so the same vehicle line comes back without the
        // rental part.
        search.day = QDate();
        QCOMPARE(jobs::findTableRows(search).first().text.simplified(), QStringLiteral("AUTOCARRO IVECO = 000002"));
    }

    void lineLayout_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("name");

        // description in 30 characters, " = ", the code; the name is the description
        QTest::newRow("vehicle") << int(TableKind::Vehicles) << "000002"
                                 << QStringLiteral("AUTOCARRO IVECO").leftJustified(30) + " = 000002"
                                 << "AUTOCARRO IVECO";
        // a description holding "= " still gives back its own code and whole name
        QTest::newRow("vehicle with =") << int(TableKind::Vehicles) << "000005"
                                        << QStringLiteral("BETONIERA = VECCHIA").leftJustified(30) + " = 000005"
                                        << "BETONIERA = VECCHIA";
        QTest::newRow("deadline type") << int(TableKind::DeadlineTypes) << "01"
                                       << QStringLiteral("ASSICURAZIONE").leftJustified(30) + " = 01"
                                       << "ASSICURAZIONE";
        QTest::newRow("site") << int(TableKind::Sites) << "000003"
                              << QStringLiteral("PIAZZA L'OLMO").leftJustified(30) + " = 000003" << "PIAZZA L'OLMO";
        // key, tab, then the rest, which is the name
        QTest::newRow("deadline") << int(TableKind::VehicleDeadlines) << "02"
                                  << "02\t30/06/2019 " + QStringLiteral("BOLLO").leftJustified(30) + " 350,50 RATA"
                                  << "30/06/2019 " + QStringLiteral("BOLLO").leftJustified(30) + " 350,50 RATA";
        // Without an amount the line ends right after the description, with no padding to 30
        // characters.
        QTest::newRow("deadline without amount") << int(TableKind::VehicleDeadlines) << "01"
                                                 << "01\t31/03/2019 ASSICURAZIONE" << "31/03/2019 ASSICURAZIONE";
        QTest::newRow("intervention") << int(TableKind::VehicleInterventions) << "3" << "3\t05/01/2019 FILTRI"
                                      << "05/01/2019 FILTRI";
    }
    void lineLayout()
    {
        QFETCH(int, kind);
        QFETCH(QString, key);
        QFETCH(QString, line);
        QFETCH(QString, name);
        CompanyFixture fixture;
        searchfixture::addTables(fixture);

        jobs::TableSearch search;
        search.kind = kind;
        // Every kind runs with vehicle 000001 and with disabled rows included, so the deadline and
        // intervention rows of that vehicle are present and no key is hidden for being disabled.
        search.vehicle = QStringLiteral("000001");
        search.withDisabled = true;
        const QList<jobs::SearchLine> lines = jobs::findTableRows(search);
        // The line is looked up by key rather than by position, so the case does not depend on
        // sort order; QVERIFY stops the test on a missing key before found is dereferenced.
        const auto found = std::find_if(lines.cbegin(), lines.cend(),
                                        [&](const jobs::SearchLine &each) { return each.key == key; });
        QVERIFY(found != lines.cend());
        QCOMPARE(found->text, line);
        QCOMPARE(found->name, name);
    }
};

// Creates only a QCoreApplication, as these tests open no widgets.
QTEST_GUILESS_MAIN(TestTableSearch)
#include "tst_tablesearch.moc"
