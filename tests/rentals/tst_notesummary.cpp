/*
 * Checks the rental note summary against notes built in a company fixture: one open rental with a
 * stop, transports, generated days and an invoice, and one closed rental with no movements. The
 * open case runs generateRentals up to 12/03 and adds the invoice row afterwards. It then reads
 * the summary as of a later day, 14/03. Each case compares both the NoteSummary fields and the
 * lines summaryText writes from them.
 */
#include "rentals/generation.h"
#include "rentals/notesummary.h"
#include "rentalrows.h"

#include <QtTest>

using namespace rentals;

class TestNoteSummary : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Taken on Thursday 07/03 without Saturdays, a stop on 11/03, transport on the hand-over day;
    // generated up to 12/03 and invoiced once.
    void openRental()
    {
        CompanyFixture f;
        rentalrows::note(f, {.handOver = QDate(2019, 3, 7), .noSaturday = true});
        rentalrows::stop(f, 1, QDate(2019, 3, 11), QVariant());
        f.exec(QStringLiteral("INSERT INTO FREDDO_MOVIMENTI (datareg, OreLavorate, importoollire, Importootlire, "
                              "FlagNoleggioaFreddo, IdNoleggioafreddo) VALUES ('2019-03-07', 8, 100, 0, TRUE, 1), "
                              "('2019-03-07', 0, 0, 130, TRUE, 1)"));
        generateRentals(f.base(), {1}, {QDate(2019, 3, 12), false});
        f.exec(QStringLiteral("INSERT INTO FREDDO_FATTURE (IDFREDDO, DATA, NUMERO, IMPORTO) VALUES (1, '2019-03-10', 3, 300)"));

        // The summary day, 14/03, is past the generation date, so daysOut (8, counting 07/03
        // through 14/03 inclusive) also covers days that have no generated movement.
        const NoteSummary summary = noteSummary(1, QDate(2019, 3, 14));
        QCOMPARE(summary.daysOut, 8);
        QCOMPARE(summary.generatedUpTo, QDate(2019, 3, 12));
        QCOMPARE(summary.chargedDays, 3);    // 08, 10, 12
        QCOMPARE(summary.unchargedDays, 2);  // Saturday 09, stop 11
        QCOMPARE(summary.dailyAmount, 300.0);
        // 230 matches the 100 and the 130 on the two flagged rows inserted above.
        QCOMPARE(summary.transportAmount, 230.0);
        QCOMPARE(summary.invoices, 1);
        // Charged so far is 300 + 230 = 530. Less the single invoice of 300, that leaves 230.
        QCOMPARE(summary.toInvoice(), 230.0);
        // The lines come in a fixed order, and the amounts are written with a decimal comma.
        QCOMPARE(summaryText(summary).split(u'\n'),
                 (QStringList{"Presa in consegna: 07/03/2019", "Noleggio aperto", "Giorni fuori: 8",
                              "Movimenti giornalieri generati fino al 12/03/2019", "Giorni addebitati: 3",
                              "Giorni non addebitati (fermi, sabati, domeniche): 2",
                              "Importo giornaliero addebitato: 300,00", "Importo trasporti e consegna/rientro: 230,00",
                              "Totale addebitato finora: 530,00", "Fatture emesse: 1 per 300,00",
                              "Da fatturare: 230,00"}));
    }

    void closedRentalWithoutMovements()
    {
        CompanyFixture f;
        rentalrows::note(f, {.end = QDate(2019, 3, 15)});
        const NoteSummary summary = noteSummary(1, QDate(2019, 6, 1));
        // 6 matches 10/03 through 15/03 counted inclusive. The end date bounds the count, not the
        // later summary day of 01/06.
        QCOMPARE(summary.daysOut, 6);
        QVERIFY(!summary.generatedUpTo.isValid());
        QCOMPARE(summary.charged(), 0.0);
        const QStringList lines = summaryText(summary).split(u'\n');
        // When the note has an end date, the second line names it in place of "Noleggio aperto".
        // With no generation date, the fourth line says nothing was generated.
        QCOMPARE(lines.at(1), QStringLiteral("Fine noleggio: 15/03/2019"));
        QCOMPARE(lines.at(3), QStringLiteral("Nessun movimento giornaliero generato"));
    }
};

QTEST_GUILESS_MAIN(TestNoteSummary)
#include "tst_notesummary.moc"
