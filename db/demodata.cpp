/*
 * Fills a company database with a sample. DemoCompany writes the identity and accounts, then jobs,
 * fleet, people, dry-hire notes with their movements, work reports and workshop interventions, and
 * fillDemoData wraps it all in one transaction. The steps share state, so they must run in fill's
 * order: accounts collects the active customer accounts that jobs draws on, and jobs collects the
 * job counters that rentals and workReports attach their rows to. Every drawn value comes from the
 * one Sequence member, so changing the order of the steps, or of the draws inside them, changes
 * every later value. All dates are counted from the working day passed in.
 */
#include "db/demodata.h"

#include "db/query.h"
#include "db/transaction.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSqlQuery>

// A sample company for trying the program: a crane and plant hire firm near Brescia. Every
// value comes from the tables below and from one fixed-seed sequence, so the same working day
// always gives the same rows.

namespace db {
namespace {

// ---- Master data ---------------------------------------------------------------------------

struct Town {
    // vatOffice is the three-digit office code that vatNumber appends to seven drawn digits.
    const char *name, *cap, *province, *vatOffice;
};

// Customers point into this table by index, and the other ledgers always use the first entry; jobs
// and sites pick entries by their own index modulo its size of 14.
const Town towns[] = {
    {"Brescia", "25121", "BS", "017"},   {"Bergamo", "24121", "BG", "016"},
    {"Milano", "20121", "MI", "015"},    {"Verona", "37121", "VR", "023"},
    {"Cremona", "26100", "CR", "019"},   {"Mantova", "46100", "MN", "020"},
    {"Lodi", "26900", "LO", "098"},      {"Desenzano del Garda", "25015", "BS", "017"},
    {"Chiari", "25032", "BS", "017"},    {"Rovato", "25038", "BS", "017"},
    {"Sant'Angelo Lodigiano", "26866", "LO", "098"},
    {"Treviglio", "24047", "BG", "016"}, {"Lonato del Garda", "25017", "BS", "017"},
    {"Palazzolo sull'Oglio", "25036", "BS", "017"},
};

const char *const streets[] = {"Via Roma",         "Via Garibaldi", "Via dell'Industria", "Via Mazzini",
                               "Viale Europa",     "Via dei Mille", "Via Marconi",        "Via Volta",
                               "Via San Rocco",    "Via dell'Artigianato", "Via Cavour",  "Via Brescia"};

struct Customer {
    const char *ragSoc;
    const char *denominazione; // second name the search also looks at; may be empty
    // Index into towns.
    int town;
    const char *codfisc;       // a person's fiscal code; null: the VAT number; "": none at all
};

// A customer's position gives its account: index i becomes code padded(i + 1, 4) under ledger
// 0104, so the first is 01040001. Every ninth customer (indexes 8, 17, 26 and 35) is written but
// disabled, which leaves 36 of the 40 active.
const Customer customers[] = {
    {"D'Angelo Costruzioni S.r.l.", "", 0, nullptr},
    {"Edilbresciana S.p.A.", "", 0, nullptr},
    {"Rossi Mario & Figli S.n.c.", "Autotrasporti Rossi", 8, nullptr},
    {"Impresa Edile Bonetti Geom. Luigi", "", 9, nullptr},
    {"L'Edilizia Moderna S.r.l.", "", 2, nullptr},
    {"Cementi Valtrompia S.p.A.", "", 0, nullptr},
    {"Fratelli Zanardelli S.r.l.", "", 13, nullptr},
    {"Bianchi Giovanni", "Ditta individuale", 12, "BNCGNN62C12B157X"},
    {"Costruzioni Dell'Orto S.n.c.", "", 1, nullptr},
    {"Prefabbricati Lombardi S.r.l.", "", 11, nullptr},
    {"Gruppo Immobiliare Garda S.r.l.", "", 7, nullptr},
    {"Comune di Rovato", "Ufficio Tecnico", 9, ""},
    {"Carpenteria Metallica Sant'Eufemia S.r.l.", "", 0, nullptr},
    {"Tecnoimpianti Bergamo S.r.l.", "", 1, nullptr},
    {"Scavi e Movimento Terra Ferrari S.r.l.", "", 4, nullptr},
    {"Coop. Edile La Fenice Soc. Coop.", "", 5, nullptr},
    {"Acciaierie del Chiese S.p.A.", "", 12, nullptr},
    {"Verdi Impianti Elettrici S.a.s.", "", 3, nullptr},
    {"Manutenzioni Stradali Pavoni S.r.l.", "", 6, nullptr},
    {"Nuova Edil Franciacorta S.r.l.", "", 8, nullptr},
    {"Sant'Anna Servizi Tecnici S.r.l.", "", 10, nullptr},
    {"Logistica Padana S.p.A.", "Magazzino di Lodi", 6, nullptr},
    {"Bertoli Legnami S.n.c.", "", 9, nullptr},
    {"Colombo Restauri S.r.l.", "", 2, nullptr},
    {"Fotovoltaico Lombardia S.r.l.", "", 4, nullptr},
    {"Parrocchia di San Rocco", "", 13, ""},
    {"Marini Serramenti S.r.l.", "", 3, nullptr},
    {"Galvanica Bresciana S.r.l.", "", 0, nullptr},
    {"Ponteggi Gardesani S.r.l.", "", 7, nullptr},
    {"Agricola Mantovana Soc. Agr.", "", 5, nullptr},
    {"Consorzio Stabile Edil Nord", "", 1, nullptr},
    {"Ferri Armando", "Ditta individuale", 11, "FRRRND58M04D284K"},
    {"Idraulica Gatti S.n.c.", "", 9, nullptr},
    {"Lamiere Sebina S.p.A.", "", 13, nullptr},
    {"Cantieri Riuniti Veronesi S.r.l.", "", 3, nullptr},
    {"Montaggi Industriali Pe' S.r.l.", "", 8, nullptr},
    {"Studio Tecnico Associato Rizzi", "", 0, ""},
    {"Supermercati Orobici S.p.A.", "", 1, nullptr},
    {"Elettromeccanica Cremonese S.r.l.", "", 4, nullptr},
    {"Immobiliare Lago d'Iseo S.r.l.", "", 13, nullptr},
};

struct Account {
    // The account reference written is mastro followed by codice.
    const char *mastro, *codice, *ragSoc;
};

// Other ledgers of the chart of accounts: suppliers, cash and bank, revenues.
const Account otherAccounts[] = {
    {"0401", "0001", "Ricambi Industriali Bresciani S.r.l."},
    {"0401", "0002", "Carburanti Mella S.p.A."},
    {"0401", "0003", "Officina Meccanica Fenotti S.n.c."},
    {"0601", "0001", "Cassa contanti"},
    {"0601", "0002", "Banca di Brescia c/c 4521"},
    {"0701", "0001", "Ricavi noli a caldo"},
    {"0701", "0002", "Ricavi noleggi a freddo"},
};

enum class Kind { Crane, Truck, Platform, Excavator, Telehandler, Other };

struct Vehicle {
    const char *description, *maker, *sigla; // sigla: short name in the planning; may be empty
    Kind kind;
    double hourlyRate;
};

// A vehicle's position gives its code: index v becomes code6(v), so the first is 000001. Rentals
// use the trucks at indexes 4 and 5 for deliveries, and the last two entries are disabled.
const Vehicle vehicles[] = {
    {"GRU SEMOVENTE LIEBHERR LTM 1050", "LIEBHERR", "GRU 50", Kind::Crane, 140},
    {"GRU SEMOVENTE LIEBHERR LTM 1090", "LIEBHERR", "GRU 90", Kind::Crane, 190},
    {"GRU SEMOVENTE GROVE GMK 3060", "GROVE", "GRU 60", Kind::Crane, 155},
    {"GRU CINGOLATA TADANO 35T", "TADANO", "GRU 35", Kind::Crane, 120},
    {"AUTOCARRO IVECO STRALIS CON GRU FASSI", "IVECO", "AUT GRU 1", Kind::Truck, 85},
    {"AUTOCARRO SCANIA R450 CON GRU PALFINGER", "SCANIA", "AUT GRU 2", Kind::Truck, 90},
    {"AUTOCARRO IVECO TRAKKER RIBALTABILE", "IVECO", "RIBALT 1", Kind::Truck, 70},
    {"AUTOCARRO MAN TGS RIBALTABILE", "MAN", "RIBALT 2", Kind::Truck, 70},
    {"TRATTORE STRADALE VOLVO FH CON SEMIRIMORCHIO", "VOLVO", "BILICO", Kind::Truck, 95},
    {"PIATTAFORMA AEREA SU AUTOCARRO 20 MT", "CELA", "PIAT 20", Kind::Platform, 65},
    {"PIATTAFORMA AEREA SU AUTOCARRO 32 MT", "MULTITEL", "PIAT 32", Kind::Platform, 85},
    {"PIATTAFORMA SEMOVENTE A FORBICE 12 MT", "HAULOTTE", "FORB 12", Kind::Platform, 40},
    {"PIATTAFORMA SEMOVENTE ARTICOLATA 16 MT", "GENIE", "ART 16", Kind::Platform, 45},
    {"PIATTAFORMA SEMOVENTE ARTICOLATA 26 MT", "JLG", "", Kind::Platform, 60},
    {"PIATTAFORMA CINGOLATA RAGNO 17 MT", "HINOWA", "RAGNO 17", Kind::Platform, 50},
    {"ESCAVATORE CINGOLATO CAT 320", "CATERPILLAR", "ESC 20", Kind::Excavator, 70},
    {"ESCAVATORE GOMMATO KOMATSU PW148", "KOMATSU", "ESC 14", Kind::Excavator, 65},
    {"MINIESCAVATORE KUBOTA KX057", "KUBOTA", "MINI 5", Kind::Excavator, 45},
    {"MINIESCAVATORE TAKEUCHI TB216", "TAKEUCHI", "", Kind::Excavator, 40},
    {"SOLLEVATORE TELESCOPICO MANITOU MT 1840", "MANITOU", "TELES 18", Kind::Telehandler, 60},
    {"SOLLEVATORE TELESCOPICO ROTANTE MERLO ROTO 40.26", "MERLO", "ROTO 26", Kind::Telehandler, 75},
    {"RULLO COMPATTATORE BOMAG BW 120", "BOMAG", "", Kind::Other, 35},
    {"FURGONE FIAT DUCATO OFFICINA MOBILE", "FIAT", "OFFICINA", Kind::Other, 40},
    {"CARRELLO ELEVATORE LINDE H35", "LINDE", "", Kind::Other, 35},
    {"AUTOGRU ELLEBI 30T (DISMESSA)", "ELLEBI", "GRU 30", Kind::Crane, 110},
};
constexpr int vehicleCount = int(std::size(vehicles));

// Indexes 23 and 24, the last two entries of vehicles.
bool disabledVehicle(int v) { return v == 23 || v == 24; }
// Lifting kinds get the periodic-inspection date and number; road kinds get a plate, road tax and
// roadworthiness dates.
bool liftingKind(Kind k) { return k == Kind::Crane || k == Kind::Platform || k == Kind::Telehandler; }
bool roadKind(Kind k) { return k == Kind::Crane || k == Kind::Truck || k == Kind::Other; }
// Machines handed out without operator; the others work with the company's own drivers.
bool dryHireKind(Kind k) { return k == Kind::Platform || k == Kind::Excavator || k == Kind::Telehandler; }

struct Driver {
    const char *name, *qualifica, *town;
};

// Position d gives code code6(d). Rentals use indexes 2 to 4 as delivery drivers, and work reports
// split the rest by qualifica.
const Driver drivers[] = {
    {"BERTOLI LUCA", "GRUISTA", "Brescia"},        {"FERRARI ANDREA", "GRUISTA", "Rovato"},
    {"ZANOLA MARCO", "AUTISTA", "Chiari"},         {"PEDERSOLI GIOVANNI", "AUTISTA", "Brescia"},
    {"GHIDINI PAOLO", "AUTISTA", "Lonato del Garda"},
    {"TOGNOLI STEFANO", "GRUISTA", "Desenzano del Garda"},
    {"BONOMI DAVIDE", "AUTISTA", "Palazzolo sull'Oglio"},
    {"D'ANGELO SALVATORE", "ESCAVATORISTA", "Brescia"},
    {"RAZA ARDIT", "IMBRACATORE", "Brescia"},      {"POPESCU ION", "IMBRACATORE", "Chiari"},
    {"MARCHETTI SIMONE", "IMBRACATORE", "Rovato"}, {"LORENZI FABIO", "MECCANICO", "Brescia"},
    {"GUERINI ALBERTO", "AUTISTA", "Treviglio"},   {"BELLERI MAURO", "GRUISTA", "Brescia"},
    {"ROSSETTI GIANNI", "AUTISTA", "Chiari"},
};
constexpr int driverCount = int(std::size(drivers));
// The last entry, index 14.
bool disabledDriver(int d) { return d == 14; }

// Position t gives the deadline type code code6(t); fleet writes per-vehicle deadlines only of
// types 3 to 6.
const char *const deadlineTypes[] = {"ASSICURAZIONE RCA", "BOLLO",         "REVISIONE MCTC",
                                     "VERIFICA PERIODICA INAIL",          "TARATURA TACHIGRAFO",
                                     "CONTROLLO ESTINTORI", "TAGLIANDO"};

// Job j takes entry j modulo 15, and work sites take the first two words of entries 0 to 7. A job
// built on the last entry counts as transfer work in the reports.
const char *const jobWorks[] = {"RISTRUTTURAZIONE CAPANNONE", "NUOVA PALAZZINA RESIDENZIALE",
                                "MONTAGGIO PREFABBRICATI",    "POSA TRAVI PONTE",
                                "SOSTITUZIONE COPERTURA",     "SCAVO FONDAZIONI",
                                "DEMOLIZIONE EDIFICIO",       "MONTAGGIO GRU A TORRE",
                                "POSA PANNELLI FOTOVOLTAICI", "MANUTENZIONE FACCIATE",
                                "URBANIZZAZIONE LOTTIZZAZIONE", "AMPLIAMENTO SCUOLA",
                                "POSA CONDOTTE FOGNARIE",     "RIFACIMENTO TETTO",
                                "TRASFERIMENTO MACCHINARI"};

const char *const activities[] = {"SOLLEVAMENTO E POSA TRAVI", "SCARICO MATERIALE IN CANTIERE",
                                  "POSA LASTRE DI COPERTURA",  "MONTAGGIO STRUTTURA METALLICA",
                                  "TRASPORTO MATERIALE INERTE", "SCAVO A SEZIONE OBBLIGATA",
                                  "LAVORI IN QUOTA SU FACCIATA", "SPOSTAMENTO MACCHINARI"};

const char *const insurers[] = {"GENERALI", "UNIPOL SAI", "ALLIANZ", "REALE MUTUA", "CATTOLICA"};
const char *const engineers[] = {"GEOM. LUCA BERTAZZOLI", "ING. PAOLA RIGHETTI", "GEOM. MARCO SALVI",
                                 "SIG. ANGELO FACCHETTI", "ARCH. ELENA PIOVANI"};

// ---- Helpers -------------------------------------------------------------------------------

// A fixed-seed linear congruential sequence: the sample must not change between runs. Each
// draw is its own statement (or an element of a braced list), since the order in which the
// arguments of one call are evaluated is not fixed.
class Sequence {
public:
    // Unsigned arithmetic wraps modulo 2^32. The low 8 bits of the state are dropped before the
    // remainder, giving a value from 0 to n - 1; n must be at least 1.
    int below(int n)
    {
        m_state = m_state * 1103515245u + 12345u;
        return int((m_state >> 8) % quint32(n));
    }
    // True for draws 0 to percent - 1, so chance(60) holds for 60 of the 100 values.
    bool chance(int percent) { return below(100) < percent; }
    // Each character is its own draw from 0 to 9, so leading zeros are kept and n characters
    // always come back.
    QString digits(int n)
    {
        QString text;
        for (int i = 0; i < n; ++i)
            text += QChar(u'0' + below(10));
        return text;
    }
    // A day of the year; the month is drawn before the day.
    QDate dateIn(int year)
    {
        const int month = 1 + below(12);
        // Days run only to 28, which every month has.
        return QDate(year, month, 1 + below(28));
    }

private:
    quint32 m_state = 20190109u;
};

// Zero-padded decimal: padded(7, 4) is "0007", and a wider number is not cut. code6 numbers from
// 1, so index 0 becomes "000001".
QString padded(int number, int width) { return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0')); }
QString code6(int index) { return padded(index + 1, 6); }
QString text(const char *value) { return QString::fromUtf8(value); }

// An Italian VAT number: seven digits, the office code, and the check digit.
QString vatNumber(Sequence &seq, const char *office)
{
    // The check digit: digits at odd positions are doubled, less 9 when over 9, and all ten are
    // summed. For a body 1234567017 the even positions give 1+3+5+7+1 = 17 and the odd ones
    // 4+8+3+0+5 = 20; the sum 37 gives (10 - 7) % 10 = 3, so the result is 12345670173. The outer
    // % 10 turns a sum ending in 0 into 0 rather than 10.
    const QString body = seq.digits(7) + QLatin1String(office);
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        int digit = body.at(i).digitValue();
        if (i % 2 == 1)
            digit = digit * 2 > 9 ? digit * 2 - 9 : digit * 2;
        sum += digit;
    }
    return body + QString::number((10 - sum % 10) % 10);
}

// Two letters, three digits, two letters.
QString plate(Sequence &seq)
{
    static const QString letters = QStringLiteral("ABCDEFGHJKLMNPRSTVWXYZ");
    QString result;
    // Positions 2 to 4 draw a digit, the others a letter from the list.
    for (int i = 0; i < 7; ++i)
        result += i >= 2 && i < 5 ? QChar(u'0' + seq.below(10)) : letters.at(seq.below(int(letters.size())));
    return result;
}

QString phone(Sequence &seq)
{
    // The prefix is drawn in its own statement, before the seven digits; a prefix of "47" gives
    // "347 " followed by seven digits.
    const QString prefix = seq.digits(2);
    return QStringLiteral("3%1 %2").arg(prefix, seq.digits(7));
}

// Rounds to the cent, so a product such as 1.5 × 155 × 0.6 is stored as 139.5 rather than with a
// floating-point tail.
double money(double value) { return qRound(value * 100.0) / 100.0; }

// One INSERT prepared once and run per row; with a counter, it gives back the counter of each
// new row.
class Inserter {
public:
    // With columns A and B and counter ID the statement reads INSERT INTO t (A, B) VALUES (?, ?)
    // RETURNING ID; without a counter there is no RETURNING clause.
    Inserter(const QSqlDatabase &base, const QString &table, const QStringList &columns, const QString &counter = QString())
        : m_query(prepare(base, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)%4")
                                    .arg(table, columns.join(QStringLiteral(", ")),
                                         QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")),
                                         counter.isEmpty() ? QString() : QStringLiteral(" RETURNING ") + counter))),
          m_counted(!counter.isEmpty())
    {
    }
    qlonglong add(const QVariantList &values)
    {
        run(m_query, values);
        // Without a counter there is nothing to read back, so 0 is returned.
        if (!m_counted)
            return 0;
        // The single returned row carries the new counter, or 0 when none comes back. finish
        // releases that result before the prepared statement runs again.
        const qlonglong counter = m_query.next() ? m_query.value(0).toLongLong() : 0;
        m_query.finish();
        return counter;
    }

private:
    QSqlQuery m_query;
    bool m_counted;
};

struct Job {
    // The counter returned by the COMMESSE insert, not the job's code.
    qlonglong id;
    QString account, description;
    bool open;
};

struct Rental {
    qlonglong id = 0;
    QDate taken, end; // end: the return day; null while the machine is out
    QString account, machine;
    qlonglong job = 0;
    double hours = 8, cost = 0;
    bool noSaturday = false, noSunday = false;
    // rentalMovement adds each row's amount plus travel amount; the invoice later takes this total
    // rounded to cents.
    double charged = 0; // what the movements have charged so far
};

// ---- The sample ----------------------------------------------------------------------------

class DemoCompany {
public:
    // The report month ends on the working day and begins one month earlier plus a day, so from
    // the 15th it starts on the 16th of the month before. From the 31st, after a 30-day month,
    // addMonths gives the 30th, so it starts on the 1st.
    DemoCompany(const QSqlDatabase &base, const QDate &day)
        : m_base(base), m_day(day), m_year(day.year()), m_monthStart(day.addMonths(-1).addDays(1))
    {
    }

    void fill()
    {
        identity();
        accounts();
        jobs();
        fleet();
        people();
        rentals();
        workReports();
        interventions();
    }

private:
    // An invalid date goes in as a null typed as a date, so the column gets NULL.
    QVariant date(const QDate &d) const { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)); }
    // Keeps derived dates from falling after the working day.
    QDate clampToDay(const QDate &d) const { return d > m_day ? m_day : d; }

    // The hire company itself: it heads every printout and sends the delivery notes.
    void identity()
    {
        QFile logo(QStringLiteral(":/db/demo-logo.png"));
        logo.open(QIODevice::ReadOnly);
        Inserter azienda(m_base, QStringLiteral("ZEB_AZIENDA"),
                         {"ID", "RAGSOC", "INDIRIZZO", "CAP", "CITTA", "PROVINCIA", "PARTITAIVA", "CODFISC", "TELEFONO",
                          "EMAIL", "LOGO"});
        // A single row with ID 1, in which the VAT number doubles as the fiscal code.
        azienda.add({1, QStringLiteral("Torva Gru e Noleggi S.r.l."), QStringLiteral("Via dell'Artigianato 14"),
                     QStringLiteral("25030"), QStringLiteral("Castel Mella"), QStringLiteral("BS"),
                     QStringLiteral("03456780174"), QStringLiteral("03456780174"), QStringLiteral("030 2581470"),
                     QStringLiteral("ufficio@torvagru.it"), logo.readAll()});
    }

    void accounts()
    {
        Inserter piacon(m_base, QStringLiteral("PIACON"),
                        {"Mastro", "Codice", "RifConto", "RagSoc", "Denominazione", "Indirizzo", "Cap", "Citta",
                         "Provincia", "codfisc", "partitaIva", "CodiceEsterno", "disattivato"});
        // The quoted name is a column with a space in it.
        Inserter clienti(m_base, QStringLiteral("clienti"), {"codice", "\"ragione soc\"", "disabilitato"});
        for (int i = 0; i < int(std::size(customers)); ++i) {
            const Customer &c = customers[i];
            const Town &town = towns[c.town];
            // Index 0 gives codice 0001 and account 01040001.
            const QString codice = padded(i + 1, 4);
            const QString account = QStringLiteral("0104") + codice;
            // codfisc has three cases. Null draws a VAT number, used both as fiscal code and as
            // VAT. An empty string leaves both empty. A person's code becomes the fiscal code, and
            // the VAT column stays empty.
            const QString vat = c.codfisc && !*c.codfisc ? QString() : vatNumber(m_seq, town.vatOffice);
            const QString fiscal = c.codfisc ? text(c.codfisc) : vat;
            // Disabled customers still get their PIACON row but stay out of m_customers, so no job
            // or note uses them.
            const bool disabled = i % 9 == 8;
            // Draws inside a braced list run left to right, so the street is drawn before the
            // house number. CodiceEsterno is empty when i % 5 == 3 and otherwise C followed by
            // 10000 + 37i, which gives C10074 for i = 2.
            piacon.add({"0104", codice, account, text(c.ragSoc), text(c.denominazione),
                        QStringLiteral("%1, %2").arg(text(streets[m_seq.below(int(std::size(streets)))]))
                            .arg(1 + m_seq.below(120)),
                        town.cap, text(town.name), town.province, fiscal, c.codfisc ? QString() : vat,
                        i % 5 == 3 ? QString() : QStringLiteral("C%1").arg(10000 + i * 37), disabled});
            if (disabled)
                continue;
            m_customers << account;
            // Indexes 0 to 5 are all active customers; the sixth is flagged disabled in clienti
            // alone.
            if (i < 6)
                clienti.add({code6(i), text(c.ragSoc).toUpper(), i == 5});
        }
        // The supplier, cash, bank and revenue ledgers, each placed in the first town.
        for (const Account &a : otherAccounts)
            piacon.add({a.mastro, a.codice, QLatin1String(a.mastro) + QLatin1String(a.codice), text(a.ragSoc), QString(),
                        QString(), QString(), text(towns[0].name), towns[0].province, QString(), QString(), QString(),
                        false});
    }

    void jobs()
    {
        Inserter commesse(m_base, QStringLiteral("COMMESSE"),
                          {"codice", "DESCRIZIONE", "CODCONTO", "Stato", "DATAINS", "Importo", "Dataordine",
                           "Datainizio", "Datafine", "UBICAZIONE", "CITTA", "RESPONSABILE", "TELEFONI", "NRORDINE",
                           "DESEXT", "NOTE"},
                          QStringLiteral("IDCOMMESSA"));
        // Thirty jobs. Every fourth one (j = 3, 7, … 27) is closed with state 99, which leaves 23
        // open with state 0.
        for (int j = 0; j < 30; ++j) {
            const bool open = j % 4 != 3;
            // With 36 active customers, job 6 takes customer (6 × 7) % 36 = 6.
            const QString account = m_customers.at((j * 7) % int(m_customers.size()));
            const QString street = text(streets[j % int(std::size(streets))]).toUpper();
            const QString description = text(jobWorks[j % int(std::size(jobWorks))]) + QLatin1Char(' ') + street;
            // Open jobs were entered before the rentals and reports that use them.
            const QDate entered = m_day.addDays(-(open ? 85 + m_seq.below(200) : 150 + m_seq.below(300)));
            // Open jobs are entered 85 to 284 days back, closed ones 150 to 449. Work starts 3 to
            // 12 days after entry, never after the working day, and a closed job finishes 20 to
            // 109 days after starting, clamped the same way.
            const QDate started = clampToDay(entered.addDays(3 + m_seq.below(10)));
            const QDate finished = open ? QDate() : clampToDay(started.addDays(20 + m_seq.below(90)));
            // Drawn in its own statement, so these draws come before those of the mobile number.
            const QString office = m_seq.digits(7);
            const QString phones = QStringLiteral("030 %1 - %2").arg(office, phone(m_seq));
            // Amount is (5 to 244) × 1000, and the order date falls up to 5 days before entry.
            // Jobs with j % 3 == 0 have no order number; job 1 gets ORD, the year, then /002.
            const qlonglong id = commesse.add(
                {code6(j), description, account, open ? 0 : 99, entered, double((5 + m_seq.below(240)) * 1000),
                 entered.addDays(-m_seq.below(6)), started, date(finished),
                 QStringLiteral("%1, %2").arg(street).arg(1 + m_seq.below(90)),
                 text(towns[j % int(std::size(towns))].name).toUpper(), text(engineers[j % 5]), phones,
                 j % 3 == 0 ? QString() : QStringLiteral("ORD %1/%2").arg(entered.year()).arg(padded(j + 1, 3)),
                 text(activities[j % int(std::size(activities))]),
                 j % 5 == 0 ? QStringLiteral("ACCESSO DA CANCELLO LATERALE") : QString()});
            m_jobs.append({id, account, description, open});
        }
    }

    void fleet()
    {
        Inserter automezzi(m_base, QStringLiteral("ZEB_AUTOMEZZI"),
                           {"CODICE", "DESCRIZIONE", "TARGA", "TELAIO", "DATIMM", "CODASS", "POLIZZA",
                            "importopolizza", "SCADPOL", "mesipolizza", "importobollo", "SCADBOLLO", "mesibollo",
                            "SCADREVISIONE", "SCADENPI", "sinistri", "TARA", "PORTATA", "COMPLESSIVA",
                            "RIMORCHIABILE", "ENPIMATR", "NOTE2", "MATRICOLA", "NUMERO", "KMORE", "COSTRUTTORE",
                            "DATAFOGLIOINT", "DISABILITATO", "SIGLABREVE"});
        // Deadlines fall from a few weeks back to the end of the coming year.
        auto around = [&] { return m_day.addDays(-40 + m_seq.below(365)); };
        // around gives deadlines from 40 days back to 324 days ahead.
        for (int v = 0; v < vehicleCount; ++v) {
            const Vehicle &x = vehicles[v];
            const bool road = roadKind(x.kind);
            const bool truck = x.kind == Kind::Truck;
            // Only trucks get weights: a tare of 8000 to 11900 and a payload of 10000 to 17900, in
            // hundreds, with their sum as the total.
            const double tare = truck ? 8000 + m_seq.below(40) * 100 : 0;
            const double load = truck ? 10000 + m_seq.below(80) * 100 : 0;
            // Draws inside the list run left to right, and a call's argument draw comes before the
            // draws inside it. So below(14) picks the registration year, 15 to 2 years back,
            // before dateIn draws month and day. Insurance runs 6 months on every fourth vehicle
            // and 12 on the others, and only descriptions starting TRATTORE get a towable weight.
            automezzi.add({code6(v), text(x.description), road ? plate(m_seq) : QString(),
                           QString::fromLatin1(x.maker).left(3) + m_seq.digits(11),
                           m_seq.dateIn(m_year - 2 - m_seq.below(14)), text(insurers[v % 5]), m_seq.digits(9),
                           double(800 + m_seq.below(50) * 100), around(), v % 4 == 0 ? 6 : 12,
                           road ? double(150 + m_seq.below(100) * 10) : 0.0, road ? date(around()) : date({}), 12,
                           road ? date(around()) : date({}), liftingKind(x.kind) ? date(around()) : date({}),
                           m_seq.below(3), tare, load, truck ? tare + load : 0.0,
                           QByteArray(x.description).startsWith("TRATTORE") ? 30000.0 : 0.0,
                           liftingKind(x.kind) ? QStringLiteral("BS/%1").arg(m_seq.digits(5)) : QString(),
                           v % 6 == 0 ? QStringLiteral("Manuale d'uso e libretto di circolazione in cabina.") : QString(),
                           m_seq.digits(8), padded(v + 1, 3),
                           double(road ? 20000 + m_seq.below(400) * 1000 : 500 + m_seq.below(8000)), text(x.maker),
                           v % 3 == 0 ? date(m_day.addDays(-m_seq.below(200))) : date({}), disabledVehicle(v),
                           text(x.sigla)});
        }

        Inserter scadenze(m_base, QStringLiteral("Scadenze"), {"codice", "descrizione"});
        for (int t = 0; t < int(std::size(deadlineTypes)); ++t)
            scadenze.add({code6(t), text(deadlineTypes[t])});

        // Deadlines kept row by row: inspections of lifting gear, tachographs, extinguishers, services.
        Inserter scad(m_base, QStringLiteral("AUTOMEZZISCAD"),
                      {"AUTOMEZZO", "TIPOSCADENZA", "datascadenza", "importo", "note"});
        // Disabled vehicles get no deadline rows; the type codes used are 3 to 6 of Scadenze.
        for (int v = 0; v < vehicleCount; ++v) {
            if (disabledVehicle(v))
                continue;
            const Kind kind = vehicles[v].kind;
            auto add = [&](int type, double amount, const QString &note) {
                // Due dates fall from 30 days back to 269 days ahead.
                scad.add({code6(v), code6(type), m_day.addDays(-30 + m_seq.below(300)), amount, note});
            };
            if (liftingKind(kind))
                add(3, 180, QStringLiteral("VERIFICA ANNUALE APPARECCHI DI SOLLEVAMENTO"));
            if (kind == Kind::Truck || kind == Kind::Crane)
                add(4, 90, QString());
            if (v % 3 == 0)
                add(5, 35, QString());
            if (v % 2 == 0)
                add(6, 250 + m_seq.below(30) * 10, QStringLiteral("PRESSO OFFICINA FENOTTI"));
        }
    }

    void people()
    {
        Inserter autisti(m_base, QStringLiteral("ZEB_AUTISTI"),
                         {"Codice", "nominativo", "indirizzo", "citta", "telefoni", "MATRICOLA", "DATAASSUNZIONE",
                          "QUALIFICA", "NUMPATENTE", "RILPATENTE", "DISABILITATO"});
        for (int d = 0; d < driverCount; ++d) {
            const Driver &x = drivers[d];
            // Slingers hold no driving licence, so their licence fields stay empty.
            const bool licence = QLatin1String(x.qualifica) != QLatin1String("IMBRACATORE");
            // Hired from 20 years to 1 year before the working year.
            autisti.add({code6(d), text(x.name),
                         QStringLiteral("%1, %2").arg(text(streets[(d * 5) % int(std::size(streets))]).toUpper())
                             .arg(1 + m_seq.below(80)),
                         text(x.town).toUpper(), phone(m_seq), padded(d + 1, 4),
                         m_seq.dateIn(m_year - 1 - m_seq.below(20)), text(x.qualifica),
                         licence ? QStringLiteral("BS%1X").arg(m_seq.digits(7)) : QString(),
                         licence ? QStringLiteral("MCTC-BS") : QString(), disabledDriver(d)});
        }

        Inserter cantieri(m_base, QStringLiteral("CANTIERI"), {"Codice", "descrizione", "indirizzo", "Citta"});
        // Eight sites. Site s lies in town (s × 3) % 14, so site 5 is in town 1, and it is named
        // after the first two words of job work s.
        for (int s = 0; s < 8; ++s) {
            const Town &town = towns[(s * 3) % int(std::size(towns))];
            cantieri.add({code6(s), QStringLiteral("CANTIERE %1").arg(text(jobWorks[s]).section(QLatin1Char(' '), 0, 1)),
                          QStringLiteral("%1, %2").arg(text(streets[s]).toUpper()).arg(2 + s * 7),
                          text(town.name).toUpper()});
        }
    }

    // The day's row of both movement tables, written as the delivery note (transport rows)
    // and the daily generation write them.
    void rentalMovement(Rental &r, const QDate &day, const QString &vehicle, const QString &driver, double hours,
                        double amount, double travelHours, double travelAmount, const QString &note, bool transport)
    {
        // Values follow movementColumns. Cliente gets the account's last four characters (0007
        // from 01040007) and Cantiere the job counter as text. The same row goes to both tables.
        const QVariantList row{day, m_year, r.account, r.account.right(4), QString::number(r.job), r.job, vehicle,
                               driver, hours, travelHours, amount, travelAmount, note, QString(), transport, r.id};
        m_freddoMov->add(row);
        m_zebRentalMov->add(row);
        r.charged += amount + travelAmount;
    }

    void rentals()
    {
        const QStringList movementColumns{"datareg", "fOGLIOANNO", "codconto", "Cliente", "Cantiere", "IDCommessa",
                                          "automezzo", "autista", "OreLavorate", "OreTrasferta", "importoollire",
                                          "Importootlire", "Note", "Gruppo", "FlagNoleggioaFreddo",
                                          "IdNoleggioafreddo"};
        Inserter freddoMov(m_base, QStringLiteral("FREDDO_MOVIMENTI"), movementColumns);
        Inserter zebMov(m_base, QStringLiteral("ZEB_MOVIMENTI"), movementColumns);
        // The pointers reach inserters local to this method. rentalMovement can be called only
        // while rentals runs, and the pointers are cleared at its end.
        m_freddoMov = &freddoMov;
        m_zebRentalMov = &zebMov;

        QStringList columns{"anndoc", "numdoc", "ALFADOC", "rifdoc", "datdoc", "datapresa", "orapresa",
                            "dataprevistariconsegna", "DATARICONSEGNA", "orarientro", "DATAGENCHIUSURA", "automezzo",
                            "CODCONTO", "IDCOMMESSA", "OreAutomezzo", "CostoAutomezzo", "Oregiono1", "Costogiorno1",
                            "Oregiono1_RIENTRO", "CostoAutomezzo_RIENTRO", "automezzoacc", "autistaacc", "Oreautista",
                            "CostoAutista", "automezzoacc_RIENTRO", "autistaacc_RIENTRO", "Oreautista_RIENTRO",
                            "CostoAutista_RIENTRO", "vsriferimento", "nsriferimento", "nota1", "nota2", "FRANCHIGIA",
                            "Versataamezzo", "Versata", "Trasporto", "Carbuscita1", "Carbrientro1", "kmuscita",
                            "kmrientro", "oreuscita", "orerientro", "dotazione1", "Note", "SABATO", "DOMENICA",
                            "FLAG_PNEUMATICI"};
        // Each loop appends exit and return columns in pairs; the value loops further down push
        // their values in the same pairs, so columns and values stay equal in number.
        for (int i = 1; i <= 18; ++i)
            columns << QStringLiteral("condizioniuscita%1").arg(i) << QStringLiteral("condizionirientro%1").arg(i);
        for (int i = 1; i <= 7; ++i)
            columns << QStringLiteral("Dotazioniuscita%1").arg(i) << QStringLiteral("Dotazionirientro%1").arg(i);
        // ID comes back as the note counter, which tariffs, stops, day notes, invoices and
        // movements refer to.
        Inserter notes(m_base, QStringLiteral("NOLEGGIFREDDO"), columns, QStringLiteral("ID"));
        Inserter tariffe(m_base, QStringLiteral("FREDDO_TARIFFE"), {"IDFREDDO", "DADATA", "ADATA", "TARIFFA", "ORE"});
        Inserter fermate(m_base, QStringLiteral("FREDDO_FERMATE"), {"IDFREDDO", "DATA", "ORE", "NOTE"});
        Inserter dayNotes(m_base, QStringLiteral("FREDDO_NOTE"), {"IDFREDDO", "DATA", "NOTE"});
        Inserter fatture(m_base, QStringLiteral("FREDDO_FATTURE"), {"IDFREDDO", "DATA", "NUMERO", "IMPORTO", "ALFA"});

        // Platforms, excavators and telehandlers that are not disabled: 12 machines at indexes 9
        // to 20, so each of the ten notes gets a different one.
        QList<int> machines;
        for (int v = 0; v < vehicleCount; ++v) {
            if (dryHireKind(vehicles[v].kind) && !disabledVehicle(v))
                machines << v;
        }
        // Positions in m_jobs of the 23 open jobs.
        QList<int> openJobs;
        for (int j = 0; j < m_jobs.size(); ++j) {
            if (m_jobs.at(j).open)
                openJobs << j;
        }

        // Ten notes of the working year, from about eleven weeks back up to the working day;
        // each series is numbered on its own.
        const QDate first = std::max(QDate(m_year, 1, 1), m_day.addDays(-80));
        // first is the later of the year's first day and 80 days back, so all ten notes fall
        // within the working year.
        const qint64 span = first.daysTo(m_day);
        QHash<QString, int> lastNumber;
        QList<QPair<QDate, Rental *>> invoices;
        // The list has a fixed size and is never resized, so the Rental pointers stored in
        // invoices stay valid.
        QList<Rental> list(10);
        for (int i = 0; i < 10; ++i) {
            Rental &r = list[i];
            // Notes 3 and 7 form series A, numbered 1 and 2; the others take 1 to 8 in the blank
            // series.
            const QString series = i == 3 || i == 7 ? QStringLiteral("A") : QString();
            const int number = ++lastNumber[series];
            // Integer division spreads the issue days evenly. With an 80-day span, note 4 is
            // issued 320 / 9 = 35 days after the first, and note 9 on the working day.
            const QDate issued = first.addDays(span * i / 9);
            // Notes 1, 4 and 7 are taken a day after issue, unless issued on the working day.
            r.taken = i % 3 == 1 && issued < m_day ? issued.addDays(1) : issued;
            // The first six notes are returned 4 to 25 days after taking, clamped to the working
            // day, so a note taken on the working day returns that same day.
            const bool closed = i < 6;
            if (closed)
                r.end = clampToDay(r.taken.addDays(4 + m_seq.below(22)));
            // Note i takes open job (i × 5) % 23.
            const Job &job = m_jobs.at(openJobs.at((i * 5) % int(openJobs.size())));
            r.account = job.account;
            r.job = job.id;
            r.machine = code6(machines.at(i % int(machines.size())));
            r.hours = i % 4 == 2 ? 4 : 8;
            r.cost = double(90 + m_seq.below(20) * 10);
            r.noSaturday = i % 2 == 0;
            r.noSunday = true;
            const bool carried = i % 3 != 2; // the company delivers the machine with its own truck
            // The truck is vehicle 4 or 5, chosen by i % 2; the driver is index 2, 3 or 4, chosen
            // by i % 3.
            const QString truck = code6(4 + i % 2), driver = code6(2 + i % 3);
            // A note gets a return transport only when it is both delivered and returned.
            const bool returnTransport = carried && r.end.isValid();
            // The key is the year, then 0 for the blank series or the series letter, then the
            // number in seven digits; note 3 gets the year, A and 0000001.
            const QString key = QString::number(m_year) + (series.isEmpty() ? QStringLiteral("0") : series)
                + padded(number, 7);

            // Values follow columns one by one, so a change to either list must be made to the
            // other. The return fields hold 4 hours and half the daily cost only when the machine
            // is back.
            QVariantList values{m_year, number, series, key, issued, r.taken, QStringLiteral("08:00"),
                                r.taken.addDays(7 + m_seq.below(30)), date(r.end),
                                r.end.isValid() ? QStringLiteral("17:30") : QString(),
                                returnTransport ? date(r.end) : date({}), r.machine, r.account, r.job, r.hours,
                                r.cost, r.hours, r.cost, r.end.isValid() ? 4.0 : 0.0,
                                r.end.isValid() ? money(r.cost / 2) : 0.0, carried ? truck : QString(),
                                carried ? driver : QString(), carried ? 2.0 : 0.0, carried ? 130.0 : 0.0,
                                returnTransport ? truck : QString(), returnTransport ? driver : QString(),
                                returnTransport ? 2.0 : 0.0, returnTransport ? 130.0 : 0.0,
                                QStringLiteral("VS. ORDINE N. %1").arg(100 + i * 13), QStringLiteral("SIG. BERTOLI"),
                                QStringLiteral("N.B. OBBLIGATORIO USO CINTURE DI SICUREZZA A CARICO DEL CLIENTE!"),
                                QStringLiteral("CAUZIONE DA VERSARE EURO 2.000,00"),
                                QStringLiteral("FRANCHIGIA/CAUZIONE EURO 2.000,00"),
                                i % 2 == 0 ? QStringLiteral("ASSEGNO BANCARIO") : QString(), i % 2 == 0 ? 1 : 2,
                                carried ? 0 : 1, 4, r.end.isValid() ? 2 : 0, 0, 0, 1000 + m_seq.below(3000),
                                r.end.isValid() ? QVariant(1000 + m_seq.below(3000) + 40) : QVariant(),
                                i % 3 == 0 ? QStringLiteral("CHIAVI DI RISERVA") : QString(),
                                i == 5 ? QStringLiteral("RICONSEGNATA CON BENNA SPORCA") : QString(), r.noSaturday,
                                r.noSunday, i == 4};
            // Conditions "OK" and equipment "SI" at hand-over, as a new note proposes them.
            for (int row = 1; row <= 18; ++row)
                values << 1 << (r.end.isValid() ? (row == 3 && i == 5 ? 2 : 1) : 0);
            // The condition loop above writes 1 for each exit and, on return, 1 when the machine
            // is back and 0 while it is out; row 3 of note 5 gets 2. Equipment items 1 to 6 go out
            // and, once returned, come back; item 7 does neither.
            for (int row = 1; row <= 7; ++row)
                values << (row < 7 ? 1 : 0) << (r.end.isValid() && row < 7 ? 1 : 0);
            // Needs the counter from RETURNING, since every row below refers to the note by it.
            r.id = notes.add(values);

            // Rates: a reduced rate for the first two weeks on every third rental, a monthly
            // rate with fewer hours on others.
            struct Range {
                QDate from, to;
                double rate;
                QVariant hours;
            };
            QList<Range> ranges;
            // Notes with i % 3 == 0 get days 1 to 14 at 90% of the cost. Those with i % 3 == 1 get
            // thirty days from taking at the cost less 10, for 6 hours. The rest get no range. A
            // cost of 150 gives 135 or 140.
            if (i % 3 == 0)
                ranges.append({r.taken.addDays(1), r.taken.addDays(14), money(r.cost * 0.9), QVariant()});
            else if (i % 3 == 1)
                ranges.append({r.taken, r.taken.addDays(30), r.cost - 10, 6.0});
            for (const Range &range : ranges)
                tariffe.add({r.id, range.from, range.to, range.rate, range.hours});

            // The last daily row is the day before the return, or the working day while the
            // machine is out.
            const QDate last = r.end.isValid() ? r.end.addDays(-1) : m_day;
            QMap<QDate, QString> stops, dayNote; // in date order, so the rows are too
            // Only with at least six days after taking: a stop on day 3 (rain on even notes, blank
            // on odd ones) and a day note on day 5, which dayNote keeps for that day's movement.
            if (r.taken.daysTo(last) >= 6) {
                stops.insert(r.taken.addDays(3), i % 2 == 0 ? QStringLiteral("PIOGGIA") : QString());
                dayNotes.add({r.id, r.taken.addDays(5), QStringLiteral("MACCHINA SPOSTATA NEL LOTTO B")});
                dayNote.insert(r.taken.addDays(5), QStringLiteral("MACCHINA SPOSTATA NEL LOTTO B"));
            }
            // This stop goes into the stops table, but its CANC note means the daily loop writes
            // no movement for it.
            if (i == 1 && r.taken.daysTo(last) >= 9)
                stops.insert(r.taken.addDays(9), QStringLiteral("CANC. RIGA ELIMINATA"));
            for (auto s = stops.cbegin(); s != stops.cend(); ++s)
                fermate.add({r.id, s.key(), 8, s.value()});

            // Transport rows of the note.
            if (r.taken != r.end)
                rentalMovement(r, r.taken, r.machine, QString(), r.hours, r.cost, 0, 0, QString(), true);
            // The hand-over row above charges the machine's hours and cost, except when the
            // machine is returned the day it was taken. A delivery charges the truck 2 travel
            // hours at 130.
            if (carried)
                rentalMovement(r, r.taken, truck, driver, 0, 0, 2, 130, QString(), true);
            if (returnTransport)
                rentalMovement(r, r.end, truck, driver, 0, 0, 2, 130, QString(), true);
            // The return row charges 4 hours and half the daily cost.
            if (r.end.isValid())
                rentalMovement(r, r.end, r.machine, QString(), 4, money(r.cost / 2), 0, 0, QString(), true);

            // Daily rows, from the day after the hand-over up to the day before the return
            // (or the working day): stops and uncharged weekend days at zero, the daily amount
            // replaced by the rate of the day wherever there is one.
            double amount = r.cost;
            // amount starts at the note's cost and is set by the first range that covers a day.
            for (QDate d = r.taken.addDays(1); d <= last; d = d.addDays(1)) {
                if (stops.contains(d)) {
                    // A blank stop note becomes FERMA.
                    const QString note = stops.value(d).trimmed().isEmpty() ? QStringLiteral("FERMA") : stops.value(d);
                    if (!note.startsWith(QLatin1String("CANC")))
                        rentalMovement(r, d, r.machine, QString(), 0, 0, 0, 0, note, false);
                    continue;
                }
                // Qt numbers Saturday 6 and Sunday 7; an uncharged weekend day still gets a row
                // with no hours and no amount.
                if ((d.dayOfWeek() == 6 && r.noSaturday) || (d.dayOfWeek() == 7 && r.noSunday)) {
                    rentalMovement(r, d, r.machine, QString(), 0, 0, 0, 0, QString(), false);
                    continue;
                }
                double hours = r.hours;
                for (const Range &range : ranges) {
                    if (range.from <= d && d <= range.to && range.rate != 0) {
                        amount = range.rate;
                        // A range without hours keeps the note's hours, since a null QVariant
                        // reads as 0.
                        if (range.hours.toDouble() > 0)
                            hours = range.hours.toDouble();
                        break;
                    }
                }
                rentalMovement(r, d, r.machine, QString(), hours, amount, 0, 0, dayNote.value(d), false);
            }
            // A returned machine is invoiced two days after the return, never after the working
            // day. One still out is invoiced 30 days after taking once more than 30 days have
            // passed. Any other note gets no invoice.
            if (r.end.isValid())
                invoices.append({clampToDay(r.end.addDays(2)), &r});
            else if (r.taken.daysTo(m_day) > 30)
                invoices.append({r.taken.addDays(30), &r});
        }

        // Invoices numbered in date order within the year.
        std::stable_sort(invoices.begin(), invoices.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        // The sort is stable, so invoices of the same day keep note order before being numbered 1,
        // 2 and on.
        int invoiceNumber = 0;
        for (const auto &[day, rental] : invoices)
            fatture.add({rental->id, day, ++invoiceNumber, money(rental->charged), QString()});
        m_freddoMov = m_zebRentalMov = nullptr;
    }

    // A month of work reports, with the movement each report row stands for: several on every
    // working day, some on the working day itself.
    void workReports()
    {
        // Thirteen report columns, then eleven stems each numbered 1 to 6, in the enum's order
        // below.
        QStringList columns{"ANNREG", "NUMREG", "DATREG", "CODCONTO", "IDCOMMESSA", "IDCOMMISSIONE", "TIPOLAVORO",
                            "TOTIMP", "NOTE", "NUMFAT", "DATFAT", "FLAG", "FLG_FITTIZIO"};
        for (const char *stem : {"AUTOM", "AUTISTA", "ORELAV", "ORETRA", "IMPLAV", "IMPTRA", "IMBRAC", "OREIMB",
                                 "TRAIMB", "IMPIMB", "GRUPPO"}) {
            for (int n = 1; n <= 6; ++n)
                columns << QLatin1String(stem) + QString::number(n);
        }
        Inserter fogli(m_base, QStringLiteral("ZEB_FOGLILAV"), columns);
        Inserter movements(m_base, QStringLiteral("ZEB_MOVIMENTI"),
                           {"datareg", "codconto", "IDCommessa", "automezzo", "autista", "ORELAV1", "OreLavorate",
                            "OreTrasferta", "ImportoOLEuro", "importooteuro", "Note", "DESCRIZIONELAVORO"});

        // The vehicles are the cranes and trucks at indexes 0 to 8; the crane at index 24 is
        // disabled. Operators are the ten enabled drivers who are neither slingers nor the
        // mechanic, and the three slingers form their own list.
        QList<int> workVehicles, operators, slingers;
        for (int v = 0; v < vehicleCount; ++v) {
            if (!disabledVehicle(v) && !dryHireKind(vehicles[v].kind) && vehicles[v].kind != Kind::Other)
                workVehicles << v;
        }
        for (int d = 0; d < driverCount; ++d) {
            if (disabledDriver(d))
                continue;
            const QLatin1String role(drivers[d].qualifica);
            if (role == QLatin1String("IMBRACATORE"))
                slingers << d;
            else if (role != QLatin1String("MECCANICO"))
                operators << d;
        }
        // Pointers into m_jobs, which does not change here.
        QList<const Job *> openJobs;
        for (const Job &job : m_jobs) {
            if (job.open)
                openJobs << &job;
        }

        // The six rows of a report, column group by column group, in the order of `columns`.
        enum { Autom, Autista, OreLav, OreTra, ImpLav, ImpTra, Imbrac, OreImb, TraImb, ImpImb, Gruppo, Groups };
        // Report numbers restart at 1 for each year the month reaches into.
        QHash<int, int> lastNumber; // per year
        int invoice = 0;
        // Every day of the month up to the working day; Sundays are skipped unless the working day
        // is one.
        for (QDate d = m_monthStart; d <= m_day; d = d.addDays(1)) {
            const bool workingDay = d == m_day;
            if (d.dayOfWeek() == 7 && !workingDay)
                continue;
            // Four reports on the working day, one on a Saturday, otherwise two to four.
            const int reports = workingDay ? 4 : d.dayOfWeek() == 6 ? 1 : 2 + m_seq.below(3);
            // Each day draws a starting vehicle and operator, then moves on by one per row, so the
            // rows of a day use vehicles in turn.
            int nextVehicle = m_seq.below(int(workVehicles.size()));
            int nextOperator = m_seq.below(int(operators.size()));
            for (int k = 0; k < reports; ++k) {
                const Job &job = *openJobs.at(m_seq.below(int(openJobs.size())));
                const int rows = 1 + m_seq.below(3);
                // The chance is drawn only for reports older than 14 days, because && stops at a
                // false first part; this changes which draws follow.
                const bool invoiced = d.daysTo(m_day) > 14 && m_seq.chance(50);
                const QString activity = text(activities[m_seq.below(int(std::size(activities)))]);
                QVariantList groups[Groups];
                double total = 0;
                // Each group has six slots; slots past the report's rows get an empty code or 0.0,
                // so every column still gets a value.
                for (int n = 0; n < 6; ++n) {
                    if (n >= rows) {
                        for (int g = 0; g < Groups; ++g) {
                            const bool code = g == Autom || g == Autista || g == Imbrac || g == Gruppo;
                            groups[g] << (code ? QVariant(QString()) : QVariant(0.0));
                        }
                        continue;
                    }
                    const int v = workVehicles.at(nextVehicle++ % workVehicles.size());
                    const int driver = operators.at(nextOperator++ % operators.size());
                    // Hours run from 4 to 9 in halves, travel from 0 to 1.5.
                    const double hours = 4 + m_seq.below(11) * 0.5;
                    const double travel = m_seq.below(4) * 0.5;
                    // Hours times the vehicle's hourly rate, so 6.5 hours at 155 give 1007.5;
                    // travel is paid at 60% of the rate.
                    const double work = money(hours * vehicles[v].hourlyRate);
                    const double trip = money(travel * vehicles[v].hourlyRate * 0.6);
                    // Only crane rows may have a slinger, on 60 draws in 100, for the same hours.
                    // The slinger is paid 32 an hour, and that pay is left out of the report
                    // total.
                    const bool slinger = vehicles[v].kind == Kind::Crane && m_seq.chance(60);
                    const double slingerHours = slinger ? hours : 0;
                    total += work + trip;
                    groups[Autom] << code6(v);
                    groups[Autista] << code6(driver);
                    groups[OreLav] << hours;
                    groups[OreTra] << travel;
                    groups[ImpLav] << work;
                    groups[ImpTra] << trip;
                    groups[Imbrac] << (slinger ? code6(slingers.at(m_seq.below(int(slingers.size())))) : QString());
                    groups[OreImb] << slingerHours;
                    groups[TraImb] << (slinger ? travel : 0.0);
                    groups[ImpImb] << money(slingerHours * 32);
                    groups[Gruppo] << QString();
                    // Some movements are still waiting for their price.
                    const bool priced = !workingDay && m_seq.chance(80);
                    // Rows of the working day are never priced, and no chance is drawn for them.
                    // Both hour columns take the same hours.
                    movements.add({d, job.account, job.id, code6(v), code6(driver), hours, hours, travel,
                                   priced ? work : 0.0, priced ? trip : 0.0,
                                   m_seq.chance(20) ? QStringLiteral("RIENTRO IN SEDE ORE 18") : QString(), activity});
                }
                // NUMREG counts per year. The work type is 4 for a transfer job and 1 otherwise.
                // An invoiced report gets 200 plus its turn, starting at 201, dated 10 days on and
                // clamped; the others keep "0" and no date.
                QVariantList values{d.year(), ++lastNumber[d.year()], d, job.account, job.id, 0,
                                    job.description.startsWith(QLatin1String("TRASFERIMENTO")) ? 4 : 1, money(total),
                                    activity, invoiced ? QString::number(++invoice + 200) : QStringLiteral("0"),
                                    invoiced ? date(clampToDay(d.addDays(10))) : date({}), false, false};
                // The group columns follow the header values in the enum's order, matching
                // columns.
                for (const QVariantList &group : groups)
                    values += group;
                fogli.add(values);
            }
        }
    }

    void interventions()
    {
        Inserter interventi(m_base, QStringLiteral("ZEB_INTERVENTI"),
                            {"numreg", "datareg", "AUTOMEZZO", "notabreve", "km", "importo", "note", "OREGRU",
                             "CHKOLIO", "CHKFILOLIO", "CHKFILARIA", "CHKFILNAFTA", "PERSONALETORVA",
                             "PERSONALETORVAORE", "PERSONALEESTERNO", "PERSONALEESTERNOORE"});
        const char *const works[] = {"TAGLIANDO 500 ORE", "SOSTITUZIONE PNEUMATICI", "RIPARAZIONE IMPIANTO IDRAULICO",
                                     "CAMBIO OLIO E FILTRI", "SOSTITUZIONE FUNE DI SOLLEVAMENTO", "REVISIONE FRENI"};
        // Six interventions, 10 + 23n days back, on vehicle (4n) % 20, that is indexes 0, 4, 8,
        // 12, 16 and 0 again. Services 0 and 3 tick the oil and filter checks, and only 3 ticks
        // the fuel filter. Odd ones add outside staff for 3 hours.
        for (int n = 0; n < 6; ++n) {
            const bool service = n == 0 || n == 3;
            interventi.add({n + 1, m_day.addDays(-10 - n * 23), code6((n * 4) % 20), text(works[n]),
                            20000 + m_seq.below(200) * 1000, double(200 + m_seq.below(30) * 50), QString(),
                            double(m_seq.below(3000)), service, service, service, n == 3,
                            QStringLiteral("LORENZI"), 2.0 + n, n % 2 ? QStringLiteral("OFFICINA FENOTTI") : QString(),
                            n % 2 ? 3.0 : 0.0});
        }
    }

    const QSqlDatabase m_base;
    const QDate m_day;
    const int m_year;
    const QDate m_monthStart;
    // Every drawn value of the sample comes from this one sequence.
    Sequence m_seq;
    QStringList m_customers; // accounts of the customers still active
    QList<Job> m_jobs;
    // Both pointers are set only while rentals runs.
    Inserter *m_freddoMov = nullptr;
    Inserter *m_zebRentalMov = nullptr;
};

} // namespace

void fillDemoData(const QSqlDatabase &base, const QDate &workingDay)
{
    // The rows are committed only if every step of fill returns; a throw leaves the transaction
    // uncommitted.
    Transaction transaction(base);
    DemoCompany(base, workingDay).fill();
    transaction.commit();
}

} // namespace db
