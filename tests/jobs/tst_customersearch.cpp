/*
 * Tests the customer search jobs against a CompanyFixture database. It covers what
 * openCustomerSearch keeps of the caller's key text and resets in ProgramState, and when
 * containing search is the default. It also covers which account keys findCustomers returns and in
 * what order, how accented Italian names match and sort, and how each result line is laid out.
 * Most data rows load the searchfixture accounts, search ledger 0104 and compare the returned keys
 * with a list, so each expectation can be traced back to those rows.
 */
#include "forms/program_state.h"
#include "jobs/customersearch.h"
#include "searchfixture.h"

#include <QtTest>

using jobs::CustomerSearchBy;

namespace {

// Keeps the keys in the order findCustomers returned them, so comparisons check order as well as
// membership.
QStringList keys(const QList<jobs::SearchLine> &lines)
{
    QStringList result;
    for (const jobs::SearchLine &line : lines)
        result << line.key;
    return result;
}

// This is the customer ledger handed to every search. The 0201 account in the fixture lies outside
// it.
const QString ledger = QStringLiteral("0104");

} // namespace

class TestCustomerSearch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opening_data()
    {
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<QString>("text"); // both the search text and the key text afterwards
        QTest::addColumn<QString>("customerLedger");

        // a name typed in the caller's field is searched
        QTest::newRow("name") << "ROSSI" << "ROSSI" << "0104";
        // Only trailing blanks go: "ROSSI   " becomes "ROSSI", while " ROSSI" keeps its leading
        // blank.
        QTest::newRow("trailing blanks") << "ROSSI   " << "ROSSI" << "0104";
        QTest::newRow("leading blank kept") << " ROSSI" << " ROSSI" << "0104";
        QTest::newRow("apostrophe kept") << "D'ANGELO" << "D'ANGELO" << "0104";
        // A text made only of digits is kept when it does not start with zero.
        QTest::newRow("digits not zero") << "1234" << "1234" << "0104";
        // an account code is not a name
        QTest::newRow("account code") << "01041655" << "" << "0104";
        QTest::newRow("other ledger") << "02010001" << "" << "0104";
        // Any text starting with zero is dropped, even "0A", which is no account code.
        QTest::newRow("leading zero") << "0A" << "" << "0104";
        QTest::newRow("empty") << "" << "" << "0104";
        // a ledger that does not begin with zero
        QTest::newRow("ledger code") << "92040001" << "" << "9204";
        // With no ledger set, a name is still kept as it was typed.
        QTest::newRow("ledger unset") << "ROSSI" << "ROSSI" << "";
    }
    void opening()
    {
        QFETCH(QString, keyText);
        QFETCH(QString, text);
        QFETCH(QString, customerLedger);
        ProgramState state;
        state.customerLedger = customerLedger;
        state.keyText = keyText;
        // A previous search's result is planted here, so the checks below see openCustomerSearch
        // clear it.
        state.searchResult = QStringLiteral("01049999");
        state.searchResultName = QStringLiteral("LAST CHOICE");
        // The returned text and the new key text must agree, and the search must be marked active.
        QCOMPARE(jobs::openCustomerSearch(state), text);
        QCOMPARE(state.keyText, text);
        QVERIFY(state.searchResult.isEmpty());
        QVERIFY(state.searchResultName.isEmpty());
        QVERIFY(state.searchActive);
    }

    void containingByDefault_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<bool>("containing");

        // Only a CONFIGURAZIONE row holding the command FINDCLIXDES turns containing on. No rows,
        // or another command alone, leave it off.
        QTest::newRow("no rows") << QStringList{} << false;
        QTest::newRow("other command") << QStringList{"ALTRO"} << false;
        QTest::newRow("FINDCLIXDES") << QStringList{"ALTRO", "FINDCLIXDES"} << true;
    }
    void containingByDefault()
    {
        QFETCH(QStringList, commands);
        QFETCH(bool, containing);
        CompanyFixture fixture;
        // Each command is inserted as a row of its own.
        for (const QString &command : commands)
            fixture.exec(QStringLiteral("INSERT INTO CONFIGURAZIONE (COMANDO) VALUES (?)"), {command});
        QCOMPARE(jobs::containingByDefault(), containing);
    }

    void find_data()
    {
        QTest::addColumn<int>("by");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("containing");
        QTest::addColumn<bool>("withDisabled");
        QTest::addColumn<bool>("withoutTaxCode");
        QTest::addColumn<QStringList>("keys");

        // The search kind travels through the data table as an int and is cast back to
        // CustomerSearchBy in find() and the other tests.
        const int name = int(CustomerSearchBy::Name);
        const int code = int(CustomerSearchBy::AccountCode);
        const int town = int(CustomerSearchBy::Town);
        const int tax = int(CustomerSearchBy::TaxCode);
        const int external = int(CustomerSearchBy::ExternalCode);
        // These are the enabled 0104 accounts in name order, with 0007 and 0008 first. 01040003 is
        // disabled, and 02010001 lies in ledger 0201.
        const QStringList enabledCustomers{"01040007", "01040008", "01040006", "01040002",
                                           "01040001", "01040004", "01040005"};

        // by name: the beginning of the name, customers only, in name order, any letter case
        QTest::newRow("name start") << name << "ROSSI" << false << false << false << QStringList{"01040001"};
        // "rossi m" finds 01040001, whose name starts "ROSSI MARIO", so case is ignored and the
        // blank is part of the prefix.
        QTest::newRow("lower case") << name << "rossi m" << false << false << false << QStringList{"01040001"};
        QTest::newRow("middle not by start") << name << "OSS" << false << false << false << QStringList{};
        QTest::newRow("empty text") << name << "" << false << false << false << enabledCustomers;
        // containing: three letters in the middle of a name or of the second name
        QTest::newRow("contains in name") << name << "ARI" << true << false << false << QStringList{"01040001"};
        // "ILR" occurs only inside the second name of 01040001.
        QTest::newRow("contains in second name") << name << "ILR" << true << false << false << QStringList{"01040001"};
        // "OSS" lies in the name of 01040001 and in the second name of the disabled 01040003. The
        // disabled account comes first because its own name sorts earlier.
        QTest::newRow("contains, disabled too") << name << "OSS" << true << true << false
                                                << QStringList{"01040003", "01040001"};
        // the typed text is matched as written: an apostrophe, "%" and "_" are no wildcards
        QTest::newRow("apostrophe") << name << "D'ANG" << false << false << false << QStringList{"01040002"};
        QTest::newRow("apostrophe containing") << name << "'ANGELO" << true << false << false
                                               << QStringList{"01040002"};
        // If "%" were a wildcard, "SCONTO 50%" would also match 01040005. Only 01040004 may come
        // back.
        QTest::newRow("percent literal") << name << "SCONTO 50%" << false << false << false << QStringList{"01040004"};
        QTest::newRow("percent prefix") << name << "SCONTO 50" << false << false << false
                                        << QStringList{"01040004", "01040005"};
        // As a wildcard, "_" would also find 01040008.
        QTest::newRow("underscore literal") << name << "A_B" << true << false << false << QStringList{"01040007"};
        // disabled accounts only when asked for
        QTest::newRow("disabled hidden") << name << "BIANCHI" << false << false << false << QStringList{};
        QTest::newRow("disabled shown") << name << "BIANCHI" << false << true << false << QStringList{"01040003"};
        // without fiscal code: codes of 11 characters or more are left out
        QTest::newRow("without tax code") << name << "" << false << true << true
                                          << QStringList{"01040007", "01040008", "01040003", "01040006",
                                                         "01040004", "01040005"};
        // by account code: any ledger, in code order; a text longer than a code lists the customers
        QTest::newRow("code prefix") << code << "010400" << false << false << false
                                     << QStringList{"01040001", "01040002", "01040004", "01040005",
                                                    "01040006", "01040007", "01040008"};
        // By account code the ledger does not restrict the search: "0201" finds 02010001.
        QTest::newRow("code of a supplier") << code << "0201" << false << false << false << QStringList{"02010001"};
        QTest::newRow("whole code") << code << "01040002" << false << false << false << QStringList{"01040002"};
        // "010400021" has nine characters, one more than a code, and yields every enabled 0104
        // account in code order.
        QTest::newRow("code too long") << code << "010400021" << false << false << false
                                       << QStringList{"01040001", "01040002", "01040004", "01040005",
                                                      "01040006", "01040007", "01040008"};
        // With disabled accounts shown, 01040003 appears between 0002 and 0004, since this list is
        // ordered by code and not by name.
        QTest::newRow("code, disabled too") << code << "0104000" << false << true << false
                                            << QStringList{"01040001", "01040002", "01040003", "01040004",
                                                           "01040005", "01040006", "01040007", "01040008"};
        // by town, VAT number or fiscal code, external code: customers only
        QTest::newRow("town") << town << "MIL" << false << false << false << QStringList{"01040001"};
        // MILANO is also the town of the disabled 01040003 and of 02010001. Only the disabled
        // account is added, because the other lies outside the ledger.
        QTest::newRow("town, disabled too") << town << "MIL" << false << true << false
                                            << QStringList{"01040003", "01040001"};
        QTest::newRow("town apostrophe") << town << "L'AQ" << false << false << false << QStringList{"01040002"};
        // A tax search covers the VAT number ("0123" starts 01234567890) and also the fiscal code,
        // which the next row finds in lower case.
        QTest::newRow("VAT number") << tax << "0123" << false << false << false << QStringList{"01040001"};
        QTest::newRow("fiscal code") << tax << "rssmra" << false << false << false << QStringList{"01040001"};
        // "0987" starts the VAT number of 02010001, which lies outside ledger 0104, so nothing is
        // found.
        QTest::newRow("VAT of a supplier") << tax << "0987" << false << false << false << QStringList{};
        // "EXT0" also starts EXT03 and EXT09, but one belongs to a disabled account and the other
        // lies outside the ledger.
        QTest::newRow("external code") << external << "EXT0" << false << false << false << QStringList{"01040001"};
        QTest::newRow("external apostrophe") << external << "D'7" << false << false << false
                                             << QStringList{"01040002"};
    }
    void find()
    {
        QFETCH(int, by);
        QFETCH(QString, text);
        QFETCH(bool, containing);
        QFETCH(bool, withDisabled);
        QFETCH(bool, withoutTaxCode);
        QFETCH(QStringList, keys);
        CompanyFixture fixture;
        searchfixture::addAccounts(fixture);

        jobs::CustomerSearch search;
        search.by = CustomerSearchBy(by);
        search.text = text;
        search.containing = containing;
        search.withDisabled = withDisabled;
        // With withoutTaxCode, 01040001 (16-character fiscal code) and 01040002 (11 characters)
        // drop out. 01040003, whose code is null, stays when disabled accounts are shown.
        search.withoutTaxCode = withoutTaxCode;
        // The ledger narrows every kind of search except the one by account code, as the supplier
        // rows show.
        const QList<jobs::SearchLine> lines = jobs::findCustomers(search, ledger);
        QCOMPARE(::keys(lines), keys);

        // What is handed back is what the line shows: by account code the code starts the line and
        // the name follows from position 14; otherwise the name starts it and the code ends it.
        for (const jobs::SearchLine &line : lines) {
            if (search.by == CustomerSearchBy::AccountCode) {
                QCOMPARE(line.key, line.text.left(8));
                // In a by-code line the code fills characters 0 to 7 and five blanks follow, so
                // the name starts at index 13. mid(13, 30) takes at most 30 characters, and their
                // trailing blanks are dropped.
                QCOMPARE(line.name, jobs::trimmedRight(line.text.mid(13, 30)));
            } else {
                // In the other layouts the 8-character code is the last field, so right(8) gives
                // the key, and the first 30 characters hold the name.
                QCOMPARE(line.key, line.text.right(8));
                QCOMPARE(line.name, jobs::trimmedRight(line.text.left(30)));
            }
        }
    }

    // Italian names as a clerk types them: any case of an accented letter finds it, and the
    // list comes in Italian order.
    void italianNames_data()
    {
        QTest::addColumn<int>("by");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("containing");
        QTest::addColumn<QStringList>("names");

        const int name = int(CustomerSearchBy::Name);
        // Lower-case "società" finds "SOCIETÀ EDILE", so À and à compare equal.
        QTest::newRow("società") << name << "società" << false << QStringList{"SOCIETÀ EDILE"};
        QTest::newRow("tà, inside") << name << "tà" << true << QStringList{"CITTÀ NUOVA SRL", "SOCIETÀ EDILE"};
        // "forlì" matches both "FORLÌ" and "Forlì", and the list is still ordered by name, not by
        // town.
        QTest::newRow("forlì, the town") << int(CustomerSearchBy::Town) << "forlì" << false
                                         << QStringList{"ÈLITE SCAVI", "SOCIETÀ EDILE"};
        // "ÈLITE SCAVI" sorts among the E names, just before "ELITE SRL" because SC precedes SR. A
        // plain character-code comparison would put È after every unaccented capital.
        QTest::newRow("every customer, in Italian order")
            << name << "" << false
            << QStringList{"CITTÀ NUOVA SRL", "D'ANGELO", "DE LUCA", "DEL BUONO", "ÈLITE SCAVI", "ELITE SRL", "FABBRI",
                           "SOCIETÀ EDILE", "ZETA SRL"};
    }
    void italianNames()
    {
        QFETCH(int, by);
        QFETCH(QString, text);
        QFETCH(bool, containing);
        QFETCH(QStringList, names);
        CompanyFixture fixture;
        int code = 0;
        // Each entry is a name and a town split at "|". They are inserted in an order unlike the
        // expected one, so any ordering must come from the search.
        for (const char *customer : {"ZETA SRL|MILANO", "ÈLITE SCAVI|FORLÌ", "SOCIETÀ EDILE|Forlì", "FABBRI|BARI",
                                     "DEL BUONO|ROMA", "D'ANGELO|ROMA", "ELITE SRL|ROMA", "DE LUCA|ROMA",
                                     "CITTÀ NUOVA SRL|BARI"}) {
            const QStringList parts = QString::fromUtf8(customer).split(u'|');
            // Codes are numbered from 1 and padded to four digits, so the first customer gets 0001
            // and RifConto 01040001.
            const QString account = QStringLiteral("%1").arg(++code, 4, 10, QLatin1Char('0'));
            fixture.exec(QStringLiteral("INSERT INTO PIACON (Mastro, Codice, RifConto, RagSoc, Citta) VALUES (?, ?, ?, ?, ?)"),
                         {ledger, account, ledger + account, parts.at(0), parts.at(1)});
        }
        jobs::CustomerSearch search;
        search.by = CustomerSearchBy(by);
        search.text = text;
        search.containing = containing;
        QStringList found;
        for (const jobs::SearchLine &line : jobs::findCustomers(search, ledger))
            found << line.name;
        QCOMPARE(found, names);
    }

    void lineLayout_data()
    {
        QTest::addColumn<int>("by");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("name");

        // blanks holds a single space, the separator between the columns of a by-name line.
        const QString blanks = QStringLiteral(" ");
        QTest::newRow("by code") << int(CustomerSearchBy::AccountCode) << "01040002"
                                 << "01040002     D'ANGELO COSTRUZIONI" << "D'ANGELO COSTRUZIONI";
        // By code, the whole name follows the code on the line, but the returned name is cut to 30
        // characters, "COSTRUZIONI GENERALI DEL NORD " without its trailing blank.
        QTest::newRow("by code, long name") << int(CustomerSearchBy::AccountCode) << "01040006"
                                            << "01040006     COSTRUZIONI GENERALI DEL NORD EST SRL"
                                            << "COSTRUZIONI GENERALI DEL NORD";
        // Name, town and fiscal code are padded to 30, 30 and 20 characters, each followed by one
        // blank, and the 8-character code ends the line: 30+1+30+1+20+1+8 = 91 characters.
        QTest::newRow("by name") << int(CustomerSearchBy::Name) << "ROSSI"
                                 << QStringLiteral("ROSSI MARIO SRL").leftJustified(30) + blanks
                                        + QStringLiteral("MILANO").leftJustified(30) + blanks
                                        + QStringLiteral("RSSMRA80A01F205X").leftJustified(20) + blanks
                                        + QStringLiteral("01040001")
                                 << "ROSSI MARIO SRL";
        // a long name is cut to its column; a missing town and fiscal code show as blanks
        QTest::newRow("by name, long and nulls") << int(CustomerSearchBy::Name) << "COSTRUZIONI"
                                                 << QStringLiteral("COSTRUZIONI GENERALI DEL NORD ") + blanks
                                                        + QString(30, QLatin1Char(' ')) + blanks
                                                        + QString(20, QLatin1Char(' ')) + blanks
                                                        + QStringLiteral("01040006")
                                                 << "COSTRUZIONI GENERALI DEL NORD";
    }
    void lineLayout()
    {
        QFETCH(int, by);
        QFETCH(QString, text);
        QFETCH(QString, line);
        QFETCH(QString, name);
        CompanyFixture fixture;
        searchfixture::addAccounts(fixture);

        jobs::CustomerSearch search;
        search.by = CustomerSearchBy(by);
        search.text = text;
        const QList<jobs::SearchLine> lines = jobs::findCustomers(search, ledger);
        // Each search text is chosen to match a single enabled account, so its one line can be
        // compared whole.
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().text, line);
        QCOMPARE(lines.first().name, name);
    }
};

QTEST_GUILESS_MAIN(TestCustomerSearch)
#include "tst_customersearch.moc"
