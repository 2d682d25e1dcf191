/*
 * Runs checkNote over a table of field edits and checks which single problem it reports, with what
 * message and where it puts the focus. Each row starts from completeNote(), overwrites some
 * numbered fields, and fills a NoteCheckContext with the last note in the bollettario and a
 * duplicate-key lookup. An expected field of 0 with an empty message means the note passes. The
 * rows also fix which check wins when several fail.
 */
#include "rentals/notechecks.h"

#include <QtTest>

using namespace rentals;

namespace {

// A complete note: number 10 of 05/03/2019, taken on 05/03, customer, job, vehicle, hours.
NoteTexts completeNote()
{
    // Fields are keyed by number. 19 is the note number, 1 the note date and 29 the hand-over
    // date. 3 and 5 are the customer and job, 4 the vehicle, and 16 and 24 the hours. The rows
    // below refer to fields by these numbers.
    NoteTexts t;
    t[19] = QStringLiteral("10");
    t[1] = QStringLiteral("05/03/2019");
    t[29] = QStringLiteral("05/03/2019");
    t[2] = QStringLiteral("08:00");
    t[3] = QStringLiteral("01040001");
    t[5] = QStringLiteral("000007");
    t[4] = QStringLiteral("000003");
    t[16] = QStringLiteral("8,00");
    t[24] = QStringLiteral("8,00");
    return t;
}

// Field changes as "number=text" pairs.
using Changes = QList<QPair<int, QString>>;

} // namespace

class TestNoteChecks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Columns: the edits, the last bollettario number and date, the key the lookup treats as
    // taken, and the expected field, message and focus.
    void checks_data()
    {
        QTest::addColumn<Changes>("changes");
        QTest::addColumn<QString>("lastNumber");
        QTest::addColumn<QString>("lastDate");
        QTest::addColumn<QString>("takenKey");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");

        // Mandatory-field failures all share this text, with the field number filled into the
        // brackets.
        const QString missing = QStringLiteral("Dato obbligatorio non inserito o non valido [ %1]");
        const int onField = int(NoteCheck::Focus::Field);

        // complete notes
        QTest::newRow("complete") << Changes{} << "" << "" << "" << 0 << "" << onField;
        // Optional fields that are empty or at zero must not fail the check.
        QTest::newRow("optional fields empty, zero amounts") << Changes{{17, "0,00"}, {25, ""}} << "" << "" << ""
                                                             << 0 << "" << onField;

        // mandatory fields, the highest missing one reported
        QTest::newRow("hours charged on the first day at 0") << Changes{{24, "0,00"}} << "" << "" << "" << 24
                                                              << missing.arg(24) << onField;
        // An empty field counts as missing for hours just as a zero does for field 24.
        QTest::newRow("daily hours empty") << Changes{{16, ""}} << "" << "" << "" << 16 << missing.arg(16) << onField;
        // When several mandatory fields are missing, the one with the highest number is reported.
        // Here 29 is reported over 2.
        QTest::newRow("hand-over date and time missing: the higher one") << Changes{{2, ""}, {29, ""}} << "" << ""
                                                                          << "" << 29 << missing.arg(29) << onField;
        QTest::newRow("vehicle and hours missing: the hours") << Changes{{4, ""}, {24, ""}} << "" << "" << "" << 24
                                                               << missing.arg(24) << onField;
        // A time of only spaces still counts as missing.
        QTest::newRow("time missing") << Changes{{2, "  "}} << "" << "" << "" << 2 << missing.arg(2) << onField;
        // With the number gone, the missing-field message wins over the duplicate check.
        QTest::newRow("number missing is no duplicate") << Changes{{19, ""}} << "" << "" << "" << 19
                                                        << missing.arg(19) << onField;
        // With the date gone, the missing-field message wins over the bollettario check.
        QTest::newRow("date missing is no bollettario fault") << Changes{{1, ""}} << "" << "" << "" << 1
                                                              << missing.arg(1) << onField;

        // return transport date
        QTest::newRow("return vehicle without return transport date") << Changes{{35, "000005"}} << "" << "" << ""
                                                                      << 48 << missing.arg(48) << onField;
        // Setting a return vehicle (35) or return driver 2 (40) makes the return transport date
        // (48) mandatory.
        QTest::newRow("return driver 2 without it") << Changes{{40, "000002"}} << "" << "" << "" << 48
                                                    << missing.arg(48) << onField;
        QTest::newRow("return vehicle with its date") << Changes{{35, "000005"}, {48, "20/03/2019"}} << "" << ""
                                                      << "" << 0 << "" << onField;

        // planned return
        QTest::newRow("planned return before the note") << Changes{{45, "04/03/2019"}} << "" << "" << "" << 45
                                                        << missing.arg(45) << onField;
        // A planned return (45) on the note's own date 05/03 passes; one a day earlier fails.
        QTest::newRow("planned return the same day") << Changes{{45, "05/03/2019"}} << "" << "" << "" << 0 << ""
                                                     << onField;

        // the bollettario: last note 12 of 10/03
        const QString bollettario =
            QStringLiteral("La data del ddt è inferiore a quella dell' ultimo inserito nel bollettario");
        // With last note 12 of 10/03, note 10 of 05/03 passes because its number is lower. Note 13
        // of 05/03 is flagged on field 1 because the number rises while the date falls.
        QTest::newRow("lower number, earlier date") << Changes{} << "12" << "10/03/2019" << "" << 0 << "" << onField;
        QTest::newRow("higher number, earlier date") << Changes{{19, "13"}} << "12" << "10/03/2019" << "" << 1
                                                     << bollettario << onField;
        // An equal date is not earlier, and an empty last date skips the comparison.
        QTest::newRow("higher number, same date") << Changes{{19, "13"}, {1, "10/03/2019"}} << "12" << "10/03/2019"
                                                  << "" << 0 << "" << onField;
        QTest::newRow("no last date shown") << Changes{{19, "13"}} << "12" << "" << "" << 0 << "" << onField;
        // An end of rental before the note would report 20, but the bollettario fault on field 1
        // takes precedence.
        QTest::newRow("bollettario keeps its flag over the end of rental")
            << Changes{{19, "13"}, {20, "01/03/2019"}} << "12" << "10/03/2019" << "" << 1 << bollettario << onField;

        // end of rental
        QTest::newRow("note after the end of rental") << Changes{{20, "04/03/2019"}} << "" << "" << "" << 20
                                                      << missing.arg(20) << onField;
        // Both 45 and 20 are before the note, yet 20 is reported rather than the higher 45.
        QTest::newRow("end of rental replaces the planned return")
            << Changes{{45, "01/03/2019"}, {20, "04/03/2019"}} << "" << "" << "" << 20 << missing.arg(20) << onField;

        // duplicate key
        QTest::newRow("key of another note") << Changes{} << "" << "" << "201900000010" << 19
                                             << "Numero documento già inserito" << onField;
        // In year 2019 with no series, note 10 gives key 201900000010. Series A gives
        // 2019A0000010, which is not taken. A lower-case a is upper-cased into that same taken
        // key.
        QTest::newRow("same number in series A") << Changes{{49, "A"}} << "" << "" << "201900000010" << 0 << ""
                                                 << onField;
        QTest::newRow("series typed in lower case") << Changes{{49, "a"}} << "" << "" << "2019A0000010" << 19
                                                    << "Numero documento già inserito" << onField;

        // customer and job last of all
        QTest::newRow("no customer") << Changes{{3, ""}} << "" << "" << "" << 3 << "Cliente non inserito"
                                     << int(NoteCheck::Focus::CustomerSearch);
        // A missing customer or job is reported even over a duplicate key, with the job winning
        // over the customer. Focus moves to the matching search box instead of a field.
        QTest::newRow("no job, after a duplicate") << Changes{{5, ""}} << "" << "" << "201900000010" << 5
                                                   << "Commessa non inserita" << int(NoteCheck::Focus::JobSearch);
        QTest::newRow("neither: the job") << Changes{{3, ""}, {5, ""}} << "" << "" << "" << 5
                                          << "Commessa non inserita" << int(NoteCheck::Focus::JobSearch);
    }
    void checks()
    {
        QFETCH(Changes, changes);
        QFETCH(QString, lastNumber);
        QFETCH(QString, lastDate);
        QFETCH(QString, takenKey);
        QFETCH(int, field);
        QFETCH(QString, message);
        QFETCH(int, focus);

        NoteTexts texts = completeNote();
        // Each change replaces the text of one numbered field. An empty text clears it.
        for (const auto &[number, text] : changes)
            texts[number] = text;
        NoteCheckContext context;
        context.year = 2019;
        context.noteId = 4;
        context.lastNumber = lastNumber;
        context.lastDate = lastDate;
        // Records every key the check asks about, so the row can assert how often the lookup ran.
        QStringList asked;
        // The lookup reports a key as taken only when the excluded id is this note's id 4 and the
        // key equals the row's takenKey. Rows with an empty takenKey therefore expect no
        // duplicate.
        context.keyTaken = [&](const QString &key, long exceptId) {
            asked << key;
            return exceptId == 4 && key == takenKey;
        };

        const NoteCheck check = checkNote(texts, context);
        QCOMPARE(check.field, field);
        QCOMPARE(check.message, message);
        QCOMPARE(int(check.focus), focus);
        // Every row, including those that fail earlier checks, expects exactly one duplicate
        // lookup.
        QCOMPARE(asked.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestNoteChecks)
#include "tst_notechecks.moc"
