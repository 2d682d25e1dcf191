/*
 * Prints each built-in report into a PDF and checks the layout: column widths fitted to a page,
 * text broken into lines that fit a box, every value found whole on the paper with no word
 * covering another, and the printer's page choice applied to the delivery note's copies.
 * fillCompany and fillReportDatabase fill both databases of one CompanyFixture with long values. A
 * test then builds the state with reportState, the job with makePrintJob and the report with
 * prepareReport. It writes the PDF and reads back words and boxes with pdfLayout or the text with
 * pdfText.
 */
#include "db/query.h"
#include "reports/canvas.h"
#include "reports/columnfit.h"
#include "reports/companyidentity.h"
#include "reports/preparedreport.h"
#include "reports/printjob.h"
#include "reports/reportcodes.h"
#include "reports/reportdatabase.h"
#include "reports/reportdefinition.h"
#include "reports/reporterror.h"
#include "reports/reportoutput.h"
#include "reports/reportrenderer.h"
#include "reporttesting.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QtTest>

#include <cmath>

using namespace reports;

namespace {

// The date passed to writePdf and renderReport as the print date, fixed so that every run draws
// the same text.
const QDate printed(2026, 12, 13);

// Words numbered from a stem: every one of them must reach the paper.
QString numberedWords(const QString &stem, int count)
{
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words << QStringLiteral("%1%2").arg(stem).arg(i, 3, 10, QLatin1Char('0'));
    return words.join(QLatin1Char(' '));
}

// Values as long as their columns hold, amounts in the millions, codes at full length.
const QString companyName = QStringLiteral("TORVA GRU E NOLEGGI SOCIETÀ A RESPONSABILITÀ LIMITATA CON SOCIO UNICO DIVISIONE SOLLEVAMENTI");
const QString vehicleA = QStringLiteral("PIATTAFORMA AEREA SEMOVENTE CINGOLATA 26 MT SERIE A");
const QString vehicleB = QStringLiteral("PIATTAFORMA AEREA SEMOVENTE CINGOLATA 26 MT SERIE B");
const QString customer = QStringLiteral("COSTRUZIONI EDILI STRADALI F.LLI BERTOLOTTI S.R.L.");
const QString site = QStringLiteral("RISTRUTTURAZIONE COMPLESSO SCOLASTICO VIA DEI MILLE LOTTO SECONDO CON AMPLIAMENTO PALESTRA");
const QString driver = QStringLiteral("DELL'ACQUA MASSIMILIANO GIANFRANCO");
const QString slinger = QStringLiteral("SANTAMBROGIO BARTOLOMEO ALESSANDRO");
const QString movementNote = QStringLiteral("CONSEGNA IN CANTIERE CON AUTOGRU AUSILIARIA E SCORTA TECNICA, RIENTRO IN SEDE ENTRO LE "
                                            "ORE DICIOTTO SALVO DIVERSA INDICAZIONE DEL DIRETTORE DEI LAVORI");
const QString insurer = QStringLiteral("ASSICURAZIONI GENERALI AGENZIA BRESCIA CENTRO");
const QString maker = QStringLiteral("OFFICINE MECCANICHE LOMBARDE");

// Fills the company database with the identity and a generated logo, one customer account, one
// job, two vehicles, one deadline type with a deadline for each vehicle, and one intervention on
// the first vehicle. longNote goes only into the first vehicle's NOTE2; the second vehicle gets an
// empty note.
void fillCompany(const CompanyFixture &fixture, const QString &longNote)
{
    // A plain image encoded as PNG into memory gives the identity a logo without any file on disk.
    QImage logo(300, 100, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    CompanyIdentity identity;
    identity.ragsoc = companyName;
    identity.indirizzo = QStringLiteral("VIA DELL'ARTIGIANATO INDUSTRIALE ZONA PRODUTTIVA SETTORE NORD 1234/B");
    identity.cap = QStringLiteral("25030");
    identity.citta = QStringLiteral("CASTEL MELLA");
    identity.provincia = QStringLiteral("BS");
    identity.partitaIva = QStringLiteral("03456780179");
    identity.codiceFiscale = QStringLiteral("TRVGRN80A01B157Z");
    identity.telefono = QStringLiteral("030 2581470 - 335 1234567");
    identity.email = QStringLiteral("amministrazione.noleggi@torvagruenoleggi-brescia.it");
    identity.logo = png;
    saveCompanyIdentity(fixture.base(), identity);

    // The long values go in as bound parameters; the fixed ones are inline, with '' standing for
    // an apostrophe.
    fixture.exec("INSERT INTO PIACON (Mastro, Codice, RifConto, RagSoc, Denominazione, Indirizzo, Cap, Citta, Provincia, "
                 "PartitaIva, CodFisc) VALUES ('0104', '0001', '01040001', ?, 'CANTIERI SPECIALI', ?, '25121', 'BRESCIA', "
                 "'BS', '01234567890', 'BRTFLL70A01B157X')",
                 {customer, QStringLiteral("VIA DELLA CIRCONVALLAZIONE OCCIDENTALE 1234/A")});
    fixture.exec("INSERT INTO COMMESSE (IDCOMMESSA, DESCRIZIONE, CODCONTO, UBICAZIONE, CITTA) VALUES (123456, ?, "
                 "'01040001', ?, 'PALAZZOLO SULL''OGLIO')",
                 {site, QStringLiteral("VIA DEI MILLE ANGOLO VIA GARIBALDI INGRESSO CARRAIO LATO PALESTRA")});
    // Prepared once and run twice, with only code, description and note differing. The schedule
    // totals therefore double each amount: 1234567.89 twice is 2.469.135,78 and 987654.32 twice is
    // 1.975.308,64.
    QSqlQuery vehicle = db::prepare(fixture.base(),
                                    "INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE, TARGA, TELAIO, DATIMM, CODASS, POLIZZA, "
                                    "importopolizza, SCADPOL, mesipolizza, importobollo, SCADBOLLO, mesibollo, "
                                    "SCADREVISIONE, SCADENPI, sinistri, MATRICOLA, COSTRUTTORE, ENPIMATR, NOTE2, "
                                    "DISABILITATO, SiglaBreve, NUMERO, KMORE, TARA, PORTATA, COMPLESSIVA, RIMORCHIABILE) "
                                    "VALUES (?, ?, 'AB123CD', 'ZCFC35A1234567890', '2019-03-01', ?, 'POL-2026-000123456', "
                                    "1234567.89, ?, 12, 987654.32, ?, 12, ?, ?, 3, 'MAT1234567', ?, 'BS/1234567890', ?, 0, "
                                    "'GRU 50 SEMOVENTE CINGOLATA', '12345', 1234567, 12345.5, 23456.5, 34567.5, 45678.5)");
    db::run(vehicle, {"000001", vehicleA, insurer, QDate(2026, 6, 30), QDate(2026, 7, 31), QDate(2026, 8, 31),
                      QDate(2026, 9, 30), maker, longNote});
    db::run(vehicle, {"000002", vehicleB, insurer, QDate(2026, 6, 30), QDate(2026, 7, 31), QDate(2026, 8, 31),
                      QDate(2026, 9, 30), maker, QString()});
    fixture.exec("INSERT INTO Scadenze (codice, descrizione) VALUES ('000009', 'VERIFICA PERIODICA FUNI E CATENE DI "
                 "SOLLEVAMENTO')");
    // The two deadline amounts add up to 2.222.222,21 (1234567.89 + 987654.32), the figure
    // expected for code 105.
    fixture.exec("INSERT INTO AUTOMEZZISCAD (AUTOMEZZO, TIPOSCADENZA, datascadenza, importo, note) VALUES "
                 "('000001', '000009', '2026-10-31', 1234567.89, ?), ('000002', '000009', '2026-11-30', 987654.32, ?)",
                 {movementNote, movementNote});
    // One intervention on vehicle 000001 with every CHK flag set to 1 and three staff entries.
    fixture.exec("INSERT INTO INTERVENTI (numreg, datareg, AUTOMEZZO, notabreve, km, importo, note, OREGRU, CHKOLIO, "
                 "CHKFILOLIO, CHKFILARIA, CHKFILNAFTA, CHKFILACQUA, CHKOLIODIFF, CHKOLIOCAMB, CHKFILCAMB, CHKFILOLIOIDR, "
                 "CHKINGRAS, PERSONALETORVA, PERSONALETORVAORE, PERSONALEGRUPPO, PERSONALEGRUPPOORE, PERSONALEESTERNO, "
                 "PERSONALEESTERNOORE) VALUES (1234567, '2026-05-04', '000001', ?, 1234567, 1234567.89, ?, 12345, 1, 1, "
                 "1, 1, 1, 1, 1, 1, 1, 1, 'LORENZI ALESSANDRO', 12.5, 'BONETTI GIANFRANCO', 13.5, 'OFFICINA FENOTTI', 14.5)",
                 {QStringLiteral("SOSTITUZIONE FUNE SOLLEVAMENTO E REVISIONE ARGANO"), movementNote});
}

// Fills the report database with lookup rows, two movements, one cold-rental row and two planning
// rows. It opens the path that reportState gives for code 237, so the tests that later build their
// state with their own code need the same report database for every code.
void fillReportDatabase(const CompanyFixture &fixture, const QString &longNote)
{
    const QSqlDatabase report = openReportDatabase(reportState(fixture, 237).reportDatabase);
    db::execute(report, "INSERT INTO Automezzi (Codice, Descrizione, siglabreve) VALUES ('000001', ?, 'GRU 50 SEMOVENTE'), "
                        "('000002', ?, 'GRU 50 SEMOVENTE B')",
                {vehicleA, vehicleB});
    db::execute(report, "INSERT INTO tmp_Piacon (codice, ragsoc) VALUES ('01040001', ?)", {customer});
    db::execute(report, "INSERT INTO Tmp_Commesse (id, DESCRIZIONE) VALUES (123456, ?)", {site});
    db::execute(report, "INSERT INTO Autisti (Codice, Nominativo) VALUES ('000007', ?), ('000008', ?)", {driver, slinger});
    // One prepared insert run for both vehicles. Each row has 1234.5 hours and an amount of
    // 1234567.89, which gives the expected totals of 2.469,00 hours and 2.469.135,78.
    QSqlQuery movement = db::prepare(report, "INSERT INTO movimenti (fOGLIOANNO, FOGLIONUMERO, NUMREG, datareg, CodConto, "
                                             "Cliente, Cantiere, IDCommessa, automezzo, autista, OreLavorate, OreTrasferta, "
                                             "importoollire, Importootlire, ImportoOLEuro, Note, NUMEROFATTURA, IMBRACATORE, "
                                             "TIPOLAVORO) VALUES (2026, ?, ?, ?, '01040001', '0001', '123456', 123456, ?, "
                                             "'000007', 1234.5, 987.5, 1234567.89, 987654.32, 1234567.89, ?, "
                                             "'2026A0000123', '000008', 3)");
    db::run(movement, {123456, 1234567, QDate(2026, 12, 1), "000001", movementNote});
    db::run(movement, {123457, 1234568, QDate(2026, 12, 2), "000002", movementNote});
    // The only cold-rental row has ID 7, the one picked by the delivery note's selection formula.
    // Its Note is longNote, so all 900 words of that note must reach the paper.
    db::execute(report, "INSERT INTO NoleggiFreddo (ID, anndoc, numdoc, rifdoc, ALFADOC, datdoc, datapresa, orapresa, "
                        "dataprevistariconsegna, DATARICONSEGNA, orarientro, automezzo, IDCOMMESSA, OreAutomezzo, "
                        "vsriferimento, nsriferimento, nota1, nota2, FRANCHIGIA, Versata, Versataamezzo, Trasporto, "
                        "Carbuscita1, Carbrientro1, kmuscita, kmrientro, oreuscita, orerientro, dotazione1, dotazione2, "
                        "dotazione3, Note, condizioniuscita1, condizionirientro18, Dotazioniuscita7) VALUES (7, 2026, "
                        "1234567, '2026A0000123', 'A', '2026-12-01', '2026-12-02', '07:30', '2026-12-31', '2026-12-30', "
                        "'18:45', '000001', 123456, 12345.67, ?, ?, ?, ?, ?, 1, ?, 1, 4, 2, 1234567, 1234999, 123456, "
                        "123999, ?, ?, ?, ?, 1, 2, 1)",
                {QStringLiteral("ORDINE QUADRO N. 2026/1234567 DEL 28/11/2026 UFFICIO"),
                 QStringLiteral("OFFERTA COMMERCIALE N. 2026/OFF/7654321 REV. 3 SIG. ROSSI"),
                 QStringLiteral("N.B. OBBLIGATORIO USO CINTURE DI SICUREZZA A CARICO DEL CLIENTE! ATTENZIONE AI CARICHI SOSPESI"),
                 QStringLiteral("CAUZIONE DA VERSARE EURO 2.000,00 ENTRO LA DATA DI CONSEGNA TRAMITE BONIFICO BANCARIO"),
                 QStringLiteral("FRANCHIGIA/CAUZIONE EURO 2.000,00 PER OGNI SINISTRO, FURTO O DANNEGGIAMENTO DELLA MACCHINA"),
                 QStringLiteral("ASSEGNO BANCARIO NON TRASFERIBILE N. 1234567890 BANCA DI BRESCIA FILIALE 123 CENTRO"),
                 QStringLiteral("CESTELLO PORTA PERSONE DUE POSTI CON IMBRACATURE ANTICADUTA E CORDINI DI POSIZIONAMENTO"),
                 QStringLiteral("TELECOMANDO A DISTANZA CON BATTERIA DI RICAMBIO E CARICABATTERIE 220V"),
                 QStringLiteral("KIT STABILIZZATORI CON PIASTRE DI RIPARTIZIONE IN POLIETILENE 60X60 CM"), longNote});
    // Two planning rows on the same day, one per vehicle, with equal hours and price, giving the
    // 2.469.135,78 total that the day sheet expects.
    db::execute(report, "INSERT INTO TMP_PlanningAUT (Data, Automezzo, Automezzo_ORD, Automezzo_DESCR, Autista, "
                        "Autista_descr, Codconto, RagSoc, IDCommessa, Commessa_descr, OreLavorate, Prezzo, Note) VALUES "
                        "('2026-12-01', '000001', 'GRU 50 SEMOVENTE CINGOLATA', ?, '000007', ?, '01040001', ?, 123456, "
                        "?, 1234.5, 1234567.89, ?), ('2026-12-01', '000002', 'GRU 50 SEMOVENTE CINGOLATA B', ?, '000007', "
                        "?, '01040001', ?, 123456, ?, 1234.5, 1234567.89, ?)",
                {vehicleA, driver, customer, site, movementNote, vehicleB, driver, customer, site, movementNote});
}

// Two words overprint when their boxes cover each other more than a hair.
bool overprinted(const PdfWord &a, const PdfWord &b)
{
    // Words on different pages never clash, whatever their boxes.
    if (a.page != b.page)
        return false;
    const QRectF both = a.box.intersected(b.box);
    // The overlap must be wider than 0.5 and taller than a quarter of the shorter box, so boxes
    // that only touch, or lines whose boxes share a sliver, do not count.
    return both.width() > 0.5 && both.height() > 0.25 * std::min(a.box.height(), b.box.height());
}

} // namespace

class TestPrintLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Column widths on a page 100 wide. A column: share/minimum/preferred, "r" for rigid.
    void fitColumns_data()
    {
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QString>("widths");

        // Room for every text: the definition's shares, each column capped at its longest text
        QTest::newRow("shares") << "1/5/inf 3/5/inf" << "25 75";
        // The capped column gets its 20, and the other 80 is split 1:2 by share, giving 26.67 and
        // 53.33.
        QTest::newRow("longest text caps a column") << "1/5/inf 1/5/20 2/5/inf" << "26.67 20 53.33";
        // The caps 10 and 30 take 40 together, and the spare 60 is split 1:1 on top of them,
        // giving 40 and 60.
        QTest::newRow("every column capped: the rest by shares") << "1/5/10 1/5/30" << "40 60";
        // A narrow share raised to its widest word, taken from the others by their shares
        QTest::newRow("date raised") << "1/30/30/r 2/5/inf 2/5/inf" << "30 35 35";
        // The first column is raised from its share of 33.33 to 40. The second column's cap of 50
        // is never reached, so the other two get 30 each.
        QTest::newRow("raise before cap") << "1/40/40/r 1/5/50 1/5/inf" << "40 30 30";
        // Not even the widest words fit: amounts keep theirs, texts share the rest
        QTest::newRow("texts give way") << "1/40/40/r 1/50/80 1/50/90" << "40 30 30";
        // Both columns are rigid and their minimums of 80 and 120 exceed the page. Both are scaled
        // by the same factor to 40 and 60 instead of being split by their equal shares.
        QTest::newRow("amounts alone too wide") << "1/80/80/r 1/120/120/r" << "40 60";
    }
    void fitColumns()
    {
        QFETCH(QString, columns);
        QFETCH(QString, widths);
        std::vector<ColumnNeed> needs;
        for (const QString &column : columns.split(QLatin1Char(' '))) {
            const QStringList parts = column.split(QLatin1Char('/'));
            // A column is a share, a minimum and the rigid flag. preferred is set only when a
            // number is given, so inf leaves it at the default of ColumnNeed.
            ColumnNeed need{parts.at(0).toDouble(), parts.at(1).toDouble(), parts.value(3) == QLatin1String("r")};
            if (parts.at(2) != QLatin1String("inf"))
                need.preferred = parts.at(2).toDouble();
            needs.push_back(need);
        }
        const std::vector<qreal> fitted = reports::fitColumns(needs, 100);
        QStringList shown;
        qreal sum = 0;
        for (const qreal width : fitted) {
            // Widths are compared rounded to two decimals, while the unrounded sum must fill the
            // page to within 1e-6.
            shown << QString::number(std::round(width * 100) / 100);
            sum += width;
        }
        QCOMPARE(shown.join(QLatin1Char(' ')), widths);
        QVERIFY(std::abs(sum - 100) < 1e-6);
    }

    // Lines never wider than the box, every character kept, in order.
    void lineBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("box"); // the box is as wide as this text
        QTest::addColumn<int>("lines");
        QTest::newRow("fits") << "GRU 30 T" << "GRU 30 T" << 1;
        QTest::newRow("at blanks") << "POSA TRAVI E MONTAGGIO" << "POSA TRAVI E" << 2;
        // A 17-character word in a box as wide as its first eight characters is cut inside the
        // word, here into three lines.
        QTest::newRow("a word longer than the box") << "ZCFC35A1234567890" << "ZCFC35A1" << 3;
        // The newline forces a break even though the box would hold both words on one line.
        QTest::newRow("line breaks kept") << "PRIMA\nSECONDA" << "PRIMA SECONDA TERZA" << 2;
        // Empty text gives no lines, not a single empty line.
        QTest::newRow("nothing") << "" << "MM" << 0;
    }
    void lineBreaks()
    {
        QFETCH(QString, text);
        QFETCH(QString, box);
        QFETCH(int, lines);
        QImage page(800, 800, QImage::Format_RGB32);
        page.setDotsPerMeterX(11811); // 300 dpi
        page.setDotsPerMeterY(11811);
        QPainter painter;
        // Here the canvas only measures: advance gives the width of a text and lines breaks a text
        // to a width.
        Canvas canvas(painter, page);
        const Canvas::Font font = canvas.font(8);
        // The box is as wide as the advance of the box text in the same font, so it holds exactly
        // that text.
        const qreal width = canvas.advance(font, box);
        const QStringList broken = canvas.lines(font, text, width);
        QCOMPARE(broken.size(), lines);
        QString kept;
        for (const QString &line : broken) {
            QVERIFY2(canvas.advance(font, line) <= width, qPrintable(line));
            kept += line;
        }
        QString characters = text;
        // Blanks and newlines are removed from both sides because a break may consume them; every
        // other character must survive, in order.
        characters.remove(QLatin1Char(' ')).remove(QLatin1Char('\n'));
        QCOMPARE(kept.remove(QLatin1Char(' ')), characters);
    }

    // Every built-in definition, with values as long as their columns hold: every value
    // reaches the paper whole (an amount, a date, a code as one word), no word covers another,
    // no file name of the program in the footer.
    void everyDefinitionPrintsEveryValueWhole_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("pages"); // at least

        // Built the same way as in the test body, so the words expected here are the ones stored
        // as the long note.
        const QString note = numberedWords(QStringLiteral("nota"), 900);
        const QStringList movement = {customer, site, driver, movementNote, "1.234.567,89", "01/12/2026", "02/12/2026",
                                      "2026A0000123"};
        // Values shared by the schedule reports: both vehicles, their codes, the plate, one policy
        // amount and the total for both vehicles.
        const QStringList schedule = {vehicleA, vehicleB, "000001", "000002", "AB123CD", "1.234.567,89", "2.469.135,78"};
        QTest::newRow("10 interventions") << 10 << "" << QStringList{vehicleA, "1234567", "1.234.567", "1.234.567,89",
                                                                      "SOSTITUZIONE FUNE SOLLEVAMENTO E REVISIONE ARGANO",
                                                                      movementNote, "LORENZI ALESSANDRO", "04/05/2026",
                                                                      "Fil.olio idr."}
                                          << 1;
        // The vehicle card selects only vehicle 000001, the one with the long note, and needs at
        // least two pages to hold it.
        QTest::newRow("21 vehicle card, long note") << 21 << "{automezzi.codice}='000001'"
                                                    << QStringList{vehicleA, insurer, maker, "ZCFC35A1234567890",
                                                                   "POL-2026-000123456", "BS/1234567890", "1.234.567,89",
                                                                   "30/06/2026", note}
                                                    << 2;
        // At least three pages, one for each copy label named at the end of the list.
        QTest::newRow("100 delivery note") << 100 << "{Noleggifreddo.id}=7"
                                           << QStringList{companyName, "P.IVA 03456780179 - C.F. TRVGRN80A01B157Z",
                                                          "amministrazione.noleggi@torvagruenoleggi-brescia.it",
                                                          customer, "CANTIERI SPECIALI", vehicleA, "ZCFC35A1234567890",
                                                          "VIA DEI MILLE ANGOLO VIA GARIBALDI INGRESSO CARRAIO LATO PALESTRA",
                                                          "1234567", "01/12/2026", "1234567", "1234999",
                                                          "CESTELLO PORTA PERSONE DUE POSTI CON IMBRACATURE ANTICADUTA E "
                                                          "CORDINI DI POSIZIONAMENTO",
                                                          "Copia mittente", "Copia vettore", "Copia destinatario", note}
                                           << 3;
        QTest::newRow("101 policies") << 101 << "" << schedule + QStringList{insurer, "POL-2026-000123456", "30/06/2026"}
                                      << 1;
        QTest::newRow("102 road tax") << 102 << "" << QStringList{vehicleA, vehicleB, "987.654,32", "1.975.308,64", "31/07/2026"}
                                      << 1;
        QTest::newRow("103 inspections") << 103 << "" << QStringList{vehicleA, "ZCFC35A1234567890", maker, "31/08/2026"} << 1;
        QTest::newRow("104 ENPI") << 104 << "" << QStringList{vehicleB, "BS/1234567890", "MAT1234567", "30/09/2026"} << 1;
        QTest::newRow("105 other deadlines") << 105 << "" << QStringList{vehicleA, "VERIFICA PERIODICA FUNI E CATENE DI "
                                                                                  "SOLLEVAMENTO", movementNote, "2.222.222,21"}
                                             << 1;
        // The six movement codes share one expectation: the movement values plus the slinger, the
        // hours 1.234,50 with their two-row sum 2.469,00, and the amount total.
        for (const int code : {134, 137, 138, 139, 371, 372})
            QTest::addRow("%d movements", code) << code << "" << movement + QStringList{slinger, "1.234,50", "2.469,00", "2.469.135,78"}
                                                << 1;
        QTest::newRow("237 movements") << 237 << "" << movement + QStringList{vehicleA, vehicleB, "2.469.135,78"} << 1;
        QTest::newRow("370 day") << 370 << "" << QStringList{customer, site, vehicleA, vehicleB, movementNote, "000001"}
                                 << 1;
        // The summary heading is built from the cold-rental row's numdoc, ALFADOC and datdoc.
        QTest::newRow("600 summary by note") << 600 << "" << QStringList{"DDT 1234567 A del 01/12/2026", customer, vehicleA,
                                                                          "2.469.135,78", "1.975.308,64"}
                                             << 1;
        QTest::newRow("2000 day sheet") << 2000 << "" << QStringList{vehicleA, vehicleB, customer, site, driver, movementNote,
                                                                     "GRU 50 SEMOVENTE CINGOLATA", "2.469.135,78"}
                                        << 1;
    }
    void everyDefinitionPrintsEveryValueWhole()
    {
        QFETCH(int, code);
        QFETCH(QString, formula);
        QFETCH(QStringList, values);
        QFETCH(int, pages);

        CompanyFixture fixture;
        const QString note = numberedWords(QStringLiteral("nota"), 900);
        fillCompany(fixture, note);
        fillReportDatabase(fixture, note);
        ProgramState state = reportState(fixture, code, formula);
        // The year and the period cover every date in the filled rows, so the period drops no row.
        state.workingYear = QStringLiteral("2026");
        state.fromDateText = QStringLiteral("01/01/2026");
        state.toDateText = QStringLiteral("31/12/2026");
        // The filter texts get long values, so any filter that is printed also has to fit.
        state.filterTexts[0] = QStringLiteral("Cliente : ") + customer + QStringLiteral(" Cantiere : ") + site;
        state.filterTexts[1] = customer;
        state.filterTexts[2] = site;
        state.filterTexts[3] = driver;
        // The key matches the account, job and vehicle that fillCompany inserts.
        state.ddtKey = QStringLiteral("01040001|123456|000001");
        const QString path = fixture.folder() + QStringLiteral("/whole.pdf");
        writePdf(prepareReport(makePrintJob(state)), path, printed);

        const PdfLayout pdf = pdfLayout(path);
        QVERIFY2(pdf.pages >= pages, qPrintable(QString::number(pdf.pages)));
        QSet<QString> words;
        for (const PdfWord &word : pdf.words) {
            words.insert(word.text);
            // Every word box must lie inside the page, so a word pushed off the edge fails here
            // even when its text is found.
            QVERIFY2(QRectF(QPointF(0, 0), pdf.pageSize).contains(word.box), qPrintable(word.text));
            // No word may contain the .rpt file name of a report.
            QVERIFY2(!word.text.contains(QLatin1String(".rpt"), Qt::CaseInsensitive), qPrintable(word.text));
        }
        // Each value is split at blanks and each of its words must appear whole; a value cut in
        // the middle shows up as a missing word. The company name's words are checked for every
        // report.
        for (const QString &value : values + companyName.split(QLatin1Char(' '))) {
            for (const QString &word : value.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                QVERIFY2(words.contains(word), qPrintable(QStringLiteral("%1 (in \"%2\")").arg(word, value.left(80))));
        }
        // Each pair of words is compared once, with j running past i.
        for (int i = 0; i < pdf.words.size(); ++i) {
            for (int j = i + 1; j < pdf.words.size(); ++j) {
                const PdfWord &a = pdf.words.at(i);
                const PdfWord &b = pdf.words.at(j);
                QVERIFY2(!overprinted(a, b), qPrintable(QStringLiteral("page %1: \"%2\" over \"%3\"").arg(a.page).arg(a.text, b.text)));
            }
        }
    }

    // The pages chosen in the printer's dialog, over the three copies of a delivery note, one
    // page each: only those pages; a choice past the end prints nothing and says why.
    void pageRange_data()
    {
        QTest::addColumn<QString>("ranges");
        QTest::addColumn<QStringList>("copies");
        QTest::addColumn<QString>("error");
        const QString sender = QStringLiteral("Copia mittente"), carrier = QStringLiteral("Copia vettore"),
                      consignee = QStringLiteral("Copia destinatario");
        // An empty range string means every page.
        QTest::newRow("everything") << "" << QStringList{sender, carrier, consignee} << "";
        QTest::newRow("middle") << "2" << QStringList{carrier} << "";
        QTest::newRow("first and last") << "1,3" << QStringList{sender, consignee} << "";
        // A range that runs past the end is cut at the last page instead of failing.
        QTest::newRow("beyond the end") << "3-9" << QStringList{consignee} << "";
        // A range that starts after the last page throws a ReportError whose message is compared,
        // and nothing is drawn.
        QTest::newRow("past the last page") << "4-5" << QStringList() << "Le pagine scelte non ci sono: il report ha 3 pagine.";
    }
    void pageRange()
    {
        QFETCH(QString, ranges);
        QFETCH(QStringList, copies);
        QFETCH(QString, error);

        CompanyFixture fixture;
        const ProgramState state = reportState(fixture, 100, "{Noleggifreddo.id}=7");
        // A minimal cold-rental row with ID 7 gives the delivery note a record to print in three
        // copies.
        db::execute(openReportDatabase(state.reportDatabase), "INSERT INTO NoleggiFreddo (ID, numdoc) VALUES (7, 12)");
        const PreparedReport report = prepareReport(makePrintJob(state));
        const QString path = fixture.folder() + QStringLiteral("/range.pdf");
        int drawn = 0;
        try {
            // The writer is scoped to the try block, so it is gone before pdfText reads the file.
            QPdfWriter writer(path);
            preparePage(report, writer);
            drawn = renderReport(report, writer, printed, QPageRanges::fromString(ranges));
        } catch (const ReportError &e) {
            // An expected error ends the row here; an unexpected one fails on this comparison of
            // messages.
            QCOMPARE(e.message(), error);
            return;
        }
        // A row that expects an error fails here if rendering succeeded.
        QVERIFY(error.isEmpty());
        QCOMPARE(drawn, copies.size());
        const QString text = pdfText(path);
        // Each copy is numbered on its own as page 1 of 1, so the count of that text equals the
        // number of copies printed.
        QCOMPARE(int(text.count(QStringLiteral("Pagina 1 di 1"))), copies.size());
        // Each copy's label is present exactly when that copy was chosen.
        for (const char *copy : {"Copia mittente", "Copia vettore", "Copia destinatario"})
            QCOMPARE(text.contains(QLatin1String(copy)), copies.contains(QLatin1String(copy)));
    }
};

// Text measurement and PDF output need a GUI application object, which QTEST_MAIN creates and the
// GUI-less main of the print-job test does not.
QTEST_MAIN(TestPrintLayout)
#include "tst_printlayout.moc"
