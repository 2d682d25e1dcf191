/*
 * Tests the report selection formula. Each case parses a formula text against a set of named
 * formula fields, binds every {table.field} reference to a column of one sample row, and then
 * checks whether the row passes or which error is raised. The sample row and the fields are
 * rebuilt for each case, so no case depends on another. The evaluate cases cover the filters the
 * printing screens write, operators and precedence, and size limits. The error cases check that
 * the message names the fault and, where given, its 1-based position in the formula text.
 */
#include "reports/formula.h"
#include "reports/reporterror.h"

#include <QtTest>

using reports::FieldRef;
using reports::Formula;
using reports::FormulaFields;
using reports::ReportError;

namespace {

// One row holding the fields of every table the printing screens filter on.
struct Row {
    // Lower-cased "table.field" keys. A key's index is also the index of its value in cells, so
    // the two lists must grow together, as add makes them.
    QStringList names;
    QVariantList cells;

    void add(const QString &name, const QVariant &value)
    {
        // Stored lower-cased so find matches references written in any case: {automezzI.CODICE}
        // finds "automezzi.codice".
        names << name.toLower();
        cells << value;
    }
    // Gives the column of a reference, or -1 when the row has no such field. The key joins table
    // and field with a dot and is lower-cased like the stored names.
    int find(const FieldRef &ref) const { return int(names.indexOf((ref.table + u'.' + ref.field).toLower())); }
};

Row sampleRow(bool disabled)
{
    Row row;
    // work-sheet rows of the report database, as the rental reports write them
    row.add("movimenti.datareg", QStringLiteral("2019-01-15"));
    row.add("movimenti.cliente", QStringLiteral("01040001"));
    // A number here, while the formulas compare it with the text '12', so equality between number
    // and text is exercised.
    row.add("movimenti.cantiere", 12);
    row.add("movimenti.autista", QStringLiteral("000003"));
    row.add("movimenti.imbracatore", QStringLiteral("000002"));
    row.add("movimenti.numerofattura", QStringLiteral("0"));
    // A whole number, compared with plain and negative numbers by the operator cases.
    row.add("movimenti.tipolavoro", qlonglong(3));
    row.add("movimenti.automezzo", QStringLiteral("000001"));
    row.add("movimenti.note", QStringLiteral("L'Aquila"));
    // vehicles: a policy due in March, no ENPI date
    row.add("automezzi.codice", QStringLiteral("000001"));
    row.add("automezzi.scadpol", QStringLiteral("2019-03-31"));
    row.add("automezzi.scadbollo", QStringLiteral("2019-07-31"));
    row.add("automezzi.scadrevisione", QStringLiteral("2018-11-30"));
    // A null value. The ENPI schedule case expects comparisons with it to be false at both ends of
    // a range.
    row.add("automezzi.scadenpi", QVariant());
    row.add("automezzi.disabilitato", qlonglong(disabled ? 1 : 0));
    row.add("interventi.automezzo", QStringLiteral("000001"));
    row.add("noleggifreddo.id", qlonglong(12));
    return row;
}

// Fields shared by all cases. autom reads a column, DADATA has a print value set over its
// definition, loop calls itself, broken has a syntax error, and g0 to g25 grow by doubling.
FormulaFields sampleFields()
{
    FormulaFields fields;
    fields.define("autom", "{movimenti.autista}");
    fields.define("DADATA", "'nessuna'");
    fields.define("loop", "{@LOOP}='x'");
    fields.define("broken", "{movimenti.autista}=");
    // setValue comes after define: the "print formula" case expects {@DADATA} to give this value,
    // not the 'nessuna' of its definition.
    fields.setValue("DADATA", "01/01/2019");
    // Each field calls the one before twice: read in full where called, g25 would be 2^25 copies.
    fields.define("g0", "{movimenti.tipolavoro}=3");
    // gN calls g(N-1) twice, so gN stands for 2^N copies of g0. g8 is 256 copies and passes; g24
    // and g25 pass the 20000-element limit that the error cases expect.
    for (int i = 1; i <= 25; ++i)
        fields.define(QStringLiteral("g%1").arg(i), QStringLiteral("{@g%1} and {@g%1}").arg(i - 1));
    return fields;
}

} // namespace

class TestFormula : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the formula text, whether the vehicle is disabled, and whether the sample row
    // must pass.
    void evaluate_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<bool>("expected");

        // empty formula: every row
        QTest::newRow("empty") << "" << false << true;
        // A formula of blanks only counts as empty too.
        QTest::newRow("blank") << "   " << false << true;

        // vehicle screen prints
        QTest::newRow("interventions card") << "{interventi.automezzo}='000001'" << false << true;
        // Table and field names match in any case, because Row::find lower-cases both sides.
        QTest::newRow("vehicle card, mixed case") << "{automezzI.CODICE}='000001'" << false << true;
        QTest::newRow("vehicle card, other vehicle") << "{automezzI.CODICE}='000002'" << false << false;

        // delivery note
        QTest::newRow("ddt id") << "{Noleggifreddo.id}=12" << false << true;
        QTest::newRow("ddt other id") << "{Noleggifreddo.id}=13" << false << false;

        // rental lists by vehicle: date range, then filters glued without blanks
        const QString range = "({movimenti.datareg} >= DATE(2019,1,9) and {movimenti.datareg} <= DATE(2019,1,31))";
        // Here "and" follows a closing quote or parenthesis with no blank, as in '01040001'and, so
        // these rows pass only if a quote or parenthesis ends the token before the keyword.
        QTest::newRow("by vehicle, full")
            << range + "and {movimenti.CLIENTE}='01040001'and {movimenti.CANTIERE}='12'and {movimenti.AUTISTA}='000003'"
                       " And {movimenti.numerofattura}='0' and {movimenti.tipolavoro}=3"
            << false << true;
        QTest::newRow("by vehicle, unpaid only") << range + " And {movimenti.numerofattura}='0'" << false << true;
        QTest::newRow("by vehicle, driver only") << range + "and {movimenti.AUTISTA}='000003'" << false << true;
        QTest::newRow("by vehicle, other driver") << range + "and {movimenti.AUTISTA}='000004'" << false << false;
        QTest::newRow("by vehicle, other work type") << range + " and {movimenti.tipolavoro}=4" << false << false;
        QTest::newRow("by vehicle, other job") << range + "and {movimenti.CANTIERE}='13'" << false << false;
        QTest::newRow("by vehicle, before range")
            << "({movimenti.datareg} >= DATE(2019,1,16) and {movimenti.datareg} <= DATE(2019,1,31))" << false << false;
        // Both ends of a range are included: 2019-01-15 passes both >= and <= the same day.
        QTest::newRow("range bounds included")
            << "({movimenti.datareg} >= DATE(2019,1,15) and {movimenti.datareg} <= DATE(2019,1,15))" << false << true;

        // summary by customer, site and vehicle
        QTest::newRow("summary vehicle and driver")
            << " {movimenti.automezzo}='000001'and {movimenti.AUTISTA}='000003' And {movimenti.numerofattura}='0'"
            << false << true;
        QTest::newRow("summary driver only") << "  {movimenti.AUTISTA}='000003'" << false << true;
        QTest::newRow("summary vehicle, unpaid, work type")
            << " {movimenti.automezzo}='000001' And {movimenti.numerofattura}='0' and {movimenti.tipolavoro}=3" << false
            << true;
        QTest::newRow("summary other vehicle") << " {movimenti.automezzo}='000002'" << false << false;

        // driver or slinger, by role
        QTest::newRow("both roles, as slinger")
            << range + " and {movimenti.CLIENTE}='01040001' and ({@autom}='000002' or {movimenti.IMBRACATORE}='000002')"
            << false << true;
        // {@autom} stands for {movimenti.autista}, whose value 000003 is not '000002'. In the case
        // above, only the slinger column makes the "or" true.
        QTest::newRow("driver only, wrong code") << range + " and ({@autom}='000002')" << false << false;
        QTest::newRow("driver only") << range + " and ({@autom}='000003')" << false << true;
        QTest::newRow("slinger only") << range + " and ({movimenti.imbracatore}='000002')" << false << true;
        QTest::newRow("slinger, customer, job, unpaid, work type")
            << range + " and {movimenti.CLIENTE}='01040001' and {movimenti.CANTIERE}='12' and ({movimenti.imbracatore}="
                       "'000002') And {movimenti.numerofattura}='0' and {movimenti.tipolavoro}=3"
            << false << true;
        QTest::newRow("both roles, neither") << range + " and ({@autom}='000009' or {movimenti.IMBRACATORE}='000009')"
                                             << false << false;

        // vehicle schedules: two-digit month and day, disabled vehicles left out
        const QString polizze = " ({automezzi.scadpol} >= DATE(1900,01,01) and {automezzi.scadpol} <= DATE(2999,12,31))";
        // {automezzi.disabilitato}=False holds only for the row built with 0. The next case builds
        // the row with 1, and the same formula fails.
        QTest::newRow("schedule, enabled") << polizze + " AND {automezzi.disabilitato}=False" << false << true;
        QTest::newRow("schedule, disabled") << polizze + " AND {automezzi.disabilitato}=False" << true << false;
        // The policy falls on 2019-03-31, before an April start, so the row is left out.
        QTest::newRow("schedule, after period")
            << " ({automezzi.scadpol} >= DATE(2019,04,01) and {automezzi.scadpol} <= DATE(2019,12,31))" << false
            << false;
        QTest::newRow("road tax schedule")
            << " ({automezzi.scadbollo} >= DATE(2019,07,01) and {automezzi.scadbollo} <= DATE(2019,07,31)) AND "
               "{automezzi.disabilitato}=False"
            << false << true;
        // The inspection was due on 2018-11-30, before the 2019 period, so even an enabled vehicle
        // fails.
        QTest::newRow("inspection schedule, before period")
            << " ({automezzi.scadrevisione} >= DATE(2019,01,01) and {automezzi.scadrevisione} <= DATE(2019,12,31)) AND "
               "{automezzi.disabilitato}=False"
            << false << false;
        QTest::newRow("schedule, no date never matches")
            << "  ({automezzi.scadenpi} >= DATE(1900,01,01) and {automezzi.scadenpi} <= DATE(2999,12,31))"
               " AND {automezzi.disabilitato}=False"
            << false << false;

        // operators, precedence and spelling
        QTest::newRow("not equal") << "{movimenti.autista}<>'000003'" << false << false;
        QTest::newRow("less number") << "{movimenti.tipolavoro}<4" << false << true;
        QTest::newRow("greater or equal number") << "{movimenti.tipolavoro}>=3" << false << true;
        QTest::newRow("greater number") << "{movimenti.tipolavoro} > 3" << false << false;
        QTest::newRow("text order") << "{movimenti.autista} < '000004'" << false << true;
        // The text "0" equals the number 0: a number compares equal with text holding the same
        // number.
        QTest::newRow("number held as text") << "{movimenti.numerofattura}=0" << false << true;
        // Worked: (false and false) or True gives true. The next case groups the "or" first and
        // gets false and (...) = false.
        QTest::newRow("and binds before or") << "{movimenti.tipolavoro}=9 and {movimenti.tipolavoro}=9 or True"
                                             << false << true;
        QTest::newRow("parentheses") << "{movimenti.tipolavoro}=9 and ({movimenti.tipolavoro}=9 or True)" << false
                                     << false;
        QTest::newRow("not") << "not {movimenti.tipolavoro}=9" << false << true;
        // disabilitato holds 0 for this row, so NOT of it is true.
        QTest::newRow("NOT upper case") << "NOT ({automezzi.disabilitato})" << false << true;
        QTest::newRow("keywords in any case") << "{movimenti.datareg}>=date(2019,1,1) AND TRUE oR false" << false << true;
        QTest::newRow("double quotes") << "{movimenti.autista}=\"000003\"" << false << true;
        // Two apostrophes inside quotes stand for one, and the text matches regardless of case:
        // 'l''aquila' matches L'Aquila.
        QTest::newRow("doubled apostrophe") << "{movimenti.note}='l''aquila'" << false << true;
        QTest::newRow("negative number") << "{movimenti.tipolavoro} > -1" << false << true;
        QTest::newRow("blanks inside braces") << "{ movimenti . autista }='000003'" << false << true;

        // formula fields: the print formulas win over the definition's own
        QTest::newRow("print formula") << "{@DADATA}='01/01/2019'" << false << true;
        // g8 expands to 256 copies of g0, under the element limit, so it is read in full and
        // passes.
        QTest::newRow("fields calling fields, within reach") << "{@g8} and not {@g0}=False" << false << true;

        // size: as deep as the limit allows, and chains as long as one likes
        QTest::newRow("200 parentheses") << QString(200, '(') + "{movimenti.tipolavoro}=3" + QString(200, ')') << false
                                         << true;
        // 200 levels is the deepest nesting accepted. The error cases show the 201st level
        // refused.
        QTest::newRow("200 nots") << QString("not ").repeated(200) + "{movimenti.tipolavoro}=3" << false << true;
        QStringList vehicles;
        // 100,000 comparisons joined by one operator test chain length, not depth. Vehicle 000001
        // comes from i = 1, so the "or" passes and the "and" fails.
        for (int i = 0; i < 100000; ++i)
            vehicles << QStringLiteral("{movimenti.automezzo}='%1'").arg(i, 6, 10, QLatin1Char('0'));
        QTest::newRow("100,000 conditions joined by or") << vehicles.join(" or ") << false << true;
        QTest::newRow("100,000 conditions joined by and") << vehicles.join(" and ") << false << false;
    }
    // Parses with fresh fields, binds each reference to its index in the row, then tests the row's
    // cells by those indexes.
    void evaluate()
    {
        QFETCH(QString, formula);
        QFETCH(bool, disabled);
        QFETCH(bool, expected);

        const Row row = sampleRow(disabled);
        Formula parsed = Formula::parse(formula, sampleFields());
        // The lambda returns Row::find's index, which is -1 for a field the row lacks. The unknown
        // field and table error cases expect that to end in a ReportError.
        parsed.bind([&row](const FieldRef &ref) { return row.find(ref); });
        QCOMPARE(parsed.test(row.cells.constData()), expected);
    }

    void errors_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("message"); // a part of the message

        // February 30 is refused rather than rolled into March.
        QTest::newRow("impossible date") << "{movimenti.datareg} >= DATE(2019,2,30)" << "data non valida DATE(2019,2,30)";
        QTest::newRow("date without numbers") << "{movimenti.datareg} >= DATE('2019',2,3)" << "DATE vuole anno";
        QTest::newRow("unclosed field") << "{movimenti.autista='1'" << "manca la parentesi }";
        QTest::newRow("unclosed text") << "{movimenti.autista}='1" << "testo non chiuso";
        // Positions count from 1: the A of "And" is the second character, after one blank.
        QTest::newRow("leading and") << " And {movimenti.numerofattura}='0'" << "\"and\" non previsto (posizione 2)";
        QTest::newRow("missing operand") << "{movimenti.autista} = " << "finisce prima del previsto";
        QTest::newRow("doubled operator") << "{movimenti.autista} == '1'" << "\"=\" non previsto";
        QTest::newRow("unknown character") << "{movimenti.autista} ! '1'" << "carattere non previsto \"!\"";
        QTest::newRow("missing parenthesis") << "({movimenti.autista}='1'" << "atteso \")\"";
        QTest::newRow("unknown field") << "{movimenti.nonesiste}='1'" << "{movimenti.nonesiste} non esiste";
        QTest::newRow("unknown table") << "{clienti.autista}='1'" << "{clienti.autista} non esiste";
        QTest::newRow("undefined formula") << "{@nessuna}='1'" << "{@nessuna} non è definita";
        QTest::newRow("formula calling itself") << "{@loop}" << "richiama se stessa";
        QTest::newRow("bad formula field") << "{@broken}" << "nella formula {@broken}";
        QTest::newRow("empty field") << "{ }='1'" << "campo senza nome";
        // fields calling fields are refused once, where the formula calls them, before they
        // exhaust the memory
        QTest::newRow("fields doubling 25 times") << "{movimenti.autista}='1' and {@g25}"
                                                 << "i campi formula richiamati da {@g25} superano insieme 20000 elementi "
                                                    "(posizione 29)";
        // Worked position for the case above: {movimenti.autista} is 19 characters, ='1' is 4 and
        // " and " is 5, so {@g25} starts at the 29th. In this case {@g24} comes first and is
        // refused on its own.
        QTest::newRow("fields doubling, called inside another") << "{@g24} or {@g25}"
                                                               << "richiamati da {@g24} superano";
        // numbers no date can hold, nor a whole number
        QTest::newRow("year past any number") << "{movimenti.datareg} >= DATE(99999999999999999999,1,1)"
                                              << "numero fuori misura in DATE: 99999999999999999999 (posizione 29)";
        // DATE( is 5 characters and the minus sign is the 6th, so the digits start at position 7.
        // The message shows them without the sign.
        QTest::newRow("negative year past any number") << "DATE(-99999999999,1,1)=DATE(2019,1,1)"
                                                       << "numero fuori misura in DATE: 99999999999 (posizione 7)";
        // The month starts after "DATE(2019,", which is 10 characters, so at position 11.
        QTest::newRow("month past any number") << "DATE(2019,3000000000,1)=DATE(2019,1,1)"
                                               << "numero fuori misura in DATE: 3000000000 (posizione 11)";
        // nesting beyond the limit is refused where it passes the limit, not by a crash
        QTest::newRow("201 parentheses") << QString(201, '(') + "True" + QString(201, ')')
                                         << "formula annidata oltre 200 livelli (posizione 201)";
        // The position stays at the 201st parenthesis however many follow, so parsing stops where
        // the limit is passed.
        QTest::newRow("10,000 parentheses") << QString(10000, '(') + "True" + QString(10000, ')')
                                            << "formula annidata oltre 200 livelli (posizione 201)";
        // Each "not " is 4 characters, so the 201st starts at 4*200+1 = 801.
        QTest::newRow("10,000 nots") << QString("not ").repeated(10000) + "True"
                                     << "formula annidata oltre 200 livelli (posizione 801)";
        // Parentheses that are never closed still hit the depth limit before any missing ")" is
        // reported.
        QTest::newRow("unclosed deep parentheses") << QString(100000, '(') << "formula annidata oltre 200 livelli";
    }
    // Passes only if parse or bind throws a ReportError whose message contains the expected piece.
    // Other exception types are not caught here.
    void errors()
    {
        QFETCH(QString, formula);
        QFETCH(QString, message);

        const Row row = sampleRow(false);
        try {
            Formula parsed = Formula::parse(formula, sampleFields());
            parsed.bind([&row](const FieldRef &ref) { return row.find(ref); });
            // Reached only when neither parse nor bind threw.
            QFAIL("no error");
        } catch (const ReportError &error) {
            QVERIFY2(error.message().contains(message), qPrintable(error.message()));
        }
    }
};

QTEST_GUILESS_MAIN(TestFormula)
#include "tst_formula.moc"
