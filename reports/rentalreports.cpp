/*
 * Turns a rental-list print request into report data. rentalRequestOf checks the request's
 * parameters into a RentalReportRequest. prepareRentalReport then copies the matching rental
 * movements, the crew slots of work reports and, for the delivery-note summary, the rental notes
 * from the company database into the report database. It finally leaves in the program state the
 * dates, filter text, selection formula and report code that the print job reads. The copies bind
 * filter values as query parameters, while the selection formula embeds them through formulaText,
 * and rentalPrintRequest writes a request back as parameters rentalRequestOf accepts.
 */
#include "reports/rentalreports.h"

#include "db/connections.h"
#include "db/copyrows.h"
#include "db/query.h"
#include "db/transaction.h"
#include "forms/printrequest.h"
#include "forms/program_state.h"
#include "reports/exports.h"
#include "reports/movimentitable.h"
#include "reports/reportdatabase.h"

namespace reports {
namespace {

using Row = MovimentiTable::Row;
using Role = RentalReportRequest::Role;

// Appends a condition that begins with its connector (" and ...", "and ...", " And ...").
// With nothing before it, the connector is left out: a formula never starts with "and".
void append(QString &formula, const QString &condition)
{
    // A non-blank formula takes the condition verbatim, connector and any leading space included.
    if (!formula.trimmed().isEmpty()) {
        formula += condition;
        return;
    }
    // E.g. an empty formula and " And {movimenti.numerofattura}='0'": trimming gives "And {...}",
    // the "and " prefix is cut case-insensitively, and the formula becomes "
    // {movimenti.numerofattura}='0'".
    QString rest = condition.trimmed();
    if (rest.startsWith(QLatin1String("and "), Qt::CaseInsensitive))
        rest = rest.mid(4).trimmed();
    formula = QLatin1Char(' ') + rest;
}

QString periodCondition(const MovementFilter &filter)
{
    // Both ends are inclusive: a movement registered on the last day of the period is selected.
    return QStringLiteral("({movimenti.datareg} >= ") + formulaDate(filter.from())
        + QStringLiteral(" and {movimenti.datareg} <= ") + formulaDate(filter.to()) + QLatin1Char(')');
}

bool periodRequired(int choice)
{
    // These choices open their formula with the period, so rentalRequestOf refuses them without
    // one.
    return choice == 4 || choice == 8 || choice == 9;
}

// The selection a copy makes in the company database: fixed clauses, values bound.
struct Where {
    QStringList clauses;
    QVariantList values;

    // Bound values are appended in call order, which must match the order of the "?" placeholders
    // in the joined clauses.
    void add(const QString &clause, const QVariantList &bound)
    {
        clauses << clause;
        values << bound;
    }
    // Each Where in this file starts with a fixed clause, so the text never ends in an empty
    // WHERE.
    QString text() const { return QStringLiteral(" WHERE ") + clauses.join(QStringLiteral(" AND ")); }
};

// The same code in any of the six slot columns of a work report.
QString anySlot(const QString &stem)
{
    QStringList alternatives;
    for (int slot = 1; slot <= 6; ++slot)
        alternatives << QStringLiteral("%1%2 = ?").arg(stem).arg(slot);
    return QLatin1Char('(') + alternatives.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QVariant jobText(const QVariant &job, const QVariant &stored)
{
    // A positive job number becomes its decimal text (42 gives "42"); zero, negative or
    // non-numeric values (toLongLong gives 0) keep the stored value.
    const qlonglong number = job.toLongLong();
    return number > 0 ? QVariant(QString::number(number)) : stored;
}

bool filled(const QVariant &value)
{
    // Null and blank-only values both count as empty, being judged by their text.
    return !db::valueText(value).trimmed().isEmpty();
}

} // namespace

const QStringList &rentalReportChoices()
{
    // Each label's position equals the number it starts with, which is the request's choice.
    static const QStringList choices = {
        QStringLiteral("0-Lista  scadenze automezzi"),
        QStringLiteral("1-Lista fogli noleggio completa per data"),
        QStringLiteral("2-Lista fogli noleggio raggr. per cliente"),
        QStringLiteral("3-Lista fogli noleggio raggr. per cantiere"),
        QStringLiteral("4-Lista movimenti noleggi raggr. per automezzo"),
        QStringLiteral("5-Lista movimenti noleggi raggr. per autista"),
        QStringLiteral("6-Lista riepilogativa raggruppata per Cliente e cantiere"),
        QStringLiteral("7-Lista riepilogativa raggr. per cliente,Cantiere ed automezzo"),
        QStringLiteral("8-Lista movimenti autista / imbracatore"),
        QStringLiteral("9-Lista movimenti per tipo di lavoro"),
    };
    return choices;
}

const QStringList &workTypes()
{
    // Position 0 means any type: rentalSelectionFormula adds a condition only for a type above 0,
    // and rentalRequestOf accepts 0 to 6.
    static const QStringList types = {QStringLiteral("--Qualsiasi--"), QStringLiteral("Edile"),
                                      QStringLiteral("Meccanico int."), QStringLiteral("Meccanico est."),
                                      QStringLiteral("Trasporto"),      QStringLiteral("Altro"),
                                      QStringLiteral("Soccorso")};
    return types;
}

const QStringList &driverRoles()
{
    // The positions follow roleNames below, whose index is cast to Role.
    static const QStringList roles = {QStringLiteral("Sia autista che imbracatore"), QStringLiteral("Solo autista"),
                                      QStringLiteral("Solo imbracatore")};
    return roles;
}

bool rentalChoiceActive(int choice)
{
    // The other choices are refused by rentalRequestOf.
    return choice == 4 || choice == 7 || choice == 8 || choice == 9;
}

int rentalReportCode(const RentalReportRequest &request)
{
    // Later flags win: ddtSummary over continuous over rentalsOnly. Choice 4 alone gives 134;
    // choice 4 with rentalsOnly and ddtSummary gives 600.
    int code = 130 + request.choice;
    if (request.rentalsOnly)
        code = 371;
    if (request.continuous)
        code = 372;
    if (request.ddtSummary)
        code = 600;
    return code;
}

QString rentalSelectionFormula(const RentalReportRequest &request)
{
    const MovementFilter &filter = request.filter;
    QString formula;
    if (request.choice == 4) {
        formula = periodCondition(filter);
        if (!filter.customer.isEmpty())
            append(formula, QStringLiteral("and {movimenti.CLIENTE}=") + formulaText(filter.customer));
        if (filter.jobNumber() > 0)
            append(formula, QStringLiteral("and {movimenti.CANTIERE}=") + formulaText(filter.jobText()));
        if (!filter.driver.isEmpty())
            append(formula, QStringLiteral("and {movimenti.AUTISTA}=") + formulaText(filter.driver));
    } else if (request.choice == 7) {
        // Choice 7 has no period, and its connector is added by hand: with a driver only, the
        // formula starts with two spaces and no "and".
        if (!filter.vehicle.isEmpty())
            formula = QStringLiteral(" {movimenti.automezzo}=") + formulaText(filter.vehicle);
        if (!filter.driver.isEmpty())
            formula += (formula.isEmpty() ? QStringLiteral("  {movimenti.AUTISTA}=") : QStringLiteral("and {movimenti.AUTISTA}="))
                + formulaText(filter.driver);
    } else if (request.choice == 8 || request.choice == 9) {
        formula = periodCondition(filter);
        if (!filter.customer.isEmpty())
            append(formula, QStringLiteral(" and {movimenti.CLIENTE}=") + formulaText(filter.customer));
        if (filter.jobNumber() > 0)
            append(formula, QStringLiteral(" and {movimenti.CANTIERE}=") + formulaText(filter.jobText()));
        if (!filter.driver.isEmpty()) {
            // The driver is quoted once and used in every alternative of the role.
            const QString x = formulaText(filter.driver);
            switch (request.role) {
            case Role::Both:
                // For both roles a row matches when the report's {@autom} field or the slinger
                // column equals the driver.
                append(formula, QStringLiteral(" and ({@autom}=") + x + QStringLiteral(" or {movimenti.IMBRACATORE}=") + x
                                    + QLatin1Char(')'));
                break;
            case Role::DriverOnly:
                append(formula, QStringLiteral(" and ({@autom}=") + x + QLatin1Char(')'));
                break;
            case Role::SlingerOnly:
                append(formula, QStringLiteral(" and ({movimenti.imbracatore}=") + x + QLatin1Char(')'));
                break;
            }
        }
    }
    // These conditions apply to every choice; when they come first, as on choice 7 without vehicle
    // or driver, append drops their connector.
    if (request.unpaidOnly)
        append(formula, QStringLiteral(" And {movimenti.numerofattura}='0'"));
    if (request.workType > 0)
        append(formula, QStringLiteral(" and {movimenti.tipolavoro}=") + QString::number(request.workType));
    return formula;
}

QString rentalFilterText(const MovementFilter &filter)
{
    // Empty parts keep their labels: with no filter the text is "Cliente :  Cantiere :  Automezzo
    // : ".
    return QStringLiteral("Cliente : ") + (filter.customer.isEmpty() ? QString() : customerName(filter.customer))
        + QStringLiteral(" Cantiere : ") + (filter.jobNumber() > 0 ? jobDescription(filter.jobNumber()) : QString())
        + QStringLiteral(" Automezzo : ") + filter.vehicle;
}

int copyRentalMovements(const QSqlDatabase &report, const MovementFilter &filter, bool clearFirst)
{
    // Clauses and bound values are added together, so the values follow the placeholder order of
    // the WHERE text.
    Where where;
    where.add(QStringLiteral("m.NUMREG > 0"), {});
    if (!filter.customer.isEmpty())
        where.add(QStringLiteral("m.CodConto = ?"), {filter.customer});
    if (filter.hasPeriod())
        where.add(QStringLiteral("m.datareg BETWEEN ? AND ?"), {filter.from(), filter.to()});
    if (filter.jobNumber() > 0)
        where.add(QStringLiteral("m.IDCommessa = ?"), {qlonglong(filter.jobNumber())});
    if (!filter.vehicle.isEmpty())
        where.add(QStringLiteral("m.automezzo = ?"), {filter.vehicle});
    if (!filter.driver.isEmpty())
        where.add(QStringLiteral("m.autista = ?"), {filter.driver});

    // The invoice number of a rental's day is its delivery note's key.
    QSqlQuery query = db::select(db::company(),
                                 QStringLiteral("SELECT m.*, n.rifdoc AS zeb_rifdoc FROM FREDDO_MOVIMENTI m "
                                                "LEFT JOIN NOLEGGIFREDDO n ON n.ID = m.IdNoleggioafreddo")
                                     + where.text() + QStringLiteral(" ORDER BY m.datareg, m.NUMREG"),
                                 where.values);
    const QSqlRecord record = query.record();
    // Each SourceColumn is built once from the result's record, before the loop, and then called
    // with the query on every row.
    const auto column = [&record](const char *name) { return SourceColumn(record, QLatin1String(name)); };
    const SourceColumn year = column("fOGLIOANNO"), sheet = column("FOGLIONUMERO"), number = column("NUMREG"),
                       date = column("datareg"), account = column("CodConto"), site = column("Cantiere"),
                       job = column("IDCommessa"), vehicle = column("automezzo"), driver = column("autista"),
                       slinger = column("IMBRACATORE"), worked = column("OreLavorate"),
                       travel = column("OreTrasferta"), workAmount = column("importoollire"),
                       travelAmount = column("Importootlire"), note = column("Note"), group = column("GRUPPO"),
                       total = column("TOTIMP"), flag = column("FLAG"), slingerWorked = column("IMBOREL"),
                       slingerTravel = column("IMBOREt"), slingerAmount = column("IMBIMPORTO"),
                       workType = column("TIPOLAVORO"), invoice = column("zeb_rifdoc");

    // prepareRentalReport clears the table here and appends the work reports after, so both
    // sources land in one table.
    MovimentiTable table(report, clearFirst);
    while (query.next()) {
        Row row;
        row[MovimentiTable::FoglioAnno] = year(query);
        row[MovimentiTable::FoglioNumero] = sheet(query);
        row[MovimentiTable::NumReg] = number(query);
        row[MovimentiTable::DataReg] = date(query);
        row[MovimentiTable::CodConto] = account(query);
        // The customer is its account, as the selection by customer compares it.
        row[MovimentiTable::Cliente] = account(query);
        row[MovimentiTable::IdCommessa] = job(query);
        // A movement with a job shows the job number as text, otherwise its stored site.
        row[MovimentiTable::Cantiere] = jobText(job(query), site(query));
        row[MovimentiTable::Automezzo] = vehicle(query);
        row[MovimentiTable::Autista] = driver(query);
        row[MovimentiTable::Imbracatore] = slinger(query);
        row[MovimentiTable::OreLavorate] = worked(query);
        row[MovimentiTable::OreTrasferta] = travel(query);
        row[MovimentiTable::ImportoOLLire] = workAmount(query);
        row[MovimentiTable::ImportoOTLire] = travelAmount(query);
        row[MovimentiTable::Note] = note(query);
        row[MovimentiTable::Gruppo] = group(query);
        row[MovimentiTable::TotImp] = total(query);
        row[MovimentiTable::Flag] = flag(query).toBool();
        row[MovimentiTable::ImbOreL] = slingerWorked(query);
        row[MovimentiTable::ImbOreT] = slingerTravel(query);
        row[MovimentiTable::ImbImporto] = slingerAmount(query);
        row[MovimentiTable::TipoLavoro] = workType(query);
        // zeb_rifdoc comes from the LEFT JOIN, so a movement without a rental note gets a null
        // here.
        row[MovimentiTable::NumeroFattura] = invoice(query);
        table.write(row);
    }
    return table.written();
}

int copyWorkReports(const QSqlDatabase &report, const MovementFilter &filter, bool clearFirst)
{
    Where where;
    where.add(QStringLiteral("IDFOGLIO > 0"), {});
    if (filter.hasPeriod())
        where.add(QStringLiteral("DATREG BETWEEN ? AND ?"), {filter.from(), filter.to()});
    if (!filter.customer.isEmpty())
        where.add(QStringLiteral("CODCONTO = ?"), {filter.customer});
    if (filter.jobNumber() > 0)
        where.add(QStringLiteral("IDCOMMESSA = ?"), {qlonglong(filter.jobNumber())});
    if (!filter.vehicle.isEmpty())
        where.add(anySlot(QStringLiteral("AUTOM")), QVariantList(6, filter.vehicle));
    if (!filter.driver.isEmpty())
        where.add(anySlot(QStringLiteral("AUTISTA")), QVariantList(6, filter.driver));

    QSqlQuery query = db::select(db::company(),
                                 QStringLiteral("SELECT * FROM ZEB_FOGLILAV") + where.text()
                                     + QStringLiteral(" ORDER BY DATREG, IDFOGLIO"),
                                 where.values);
    const QSqlRecord record = query.record();
    const auto column = [&record](const QString &name) { return SourceColumn(record, name); };
    const SourceColumn year = column("ANNREG"), number = column("NUMREG"), date = column("DATREG"),
                       account = column("CODCONTO"), job = column("IDCOMMESSA"), invoice = column("NUMFAT"),
                       flag = column("FLAG"), workType = column("TIPOLAVORO"), note = column("NOTE");
    struct Slot {
        SourceColumn vehicle, driver, slinger, worked, travel, workAmount, travelAmount, group, slingerWorked,
            slingerTravel, slingerAmount;
    };
    QList<Slot> slots;
    for (int i = 1; i <= 6; ++i) {
        // For slot 3, at("AUTOM") reads the column "AUTOM3".
        const auto at = [&](const char *stem) { return column(QLatin1String(stem) + QString::number(i)); };
        slots.append({at("AUTOM"), at("AUTISTA"), at("IMBRAC"), at("ORELAV"), at("ORETRA"), at("IMPLAV"), at("IMPTRA"),
                      at("GRUPPO"), at("OREIMB"), at("TRAIMB"), at("IMPIMB")});
    }

    MovimentiTable table(report, clearFirst);
    while (query.next()) {
        Row header;
        header[MovimentiTable::FoglioAnno] = year(query);
        // The report's number fills both the sheet number and the registration number.
        header[MovimentiTable::FoglioNumero] = number(query);
        header[MovimentiTable::NumReg] = number(query);
        header[MovimentiTable::DataReg] = date(query);
        header[MovimentiTable::CodConto] = account(query);
        header[MovimentiTable::Cliente] = account(query);
        header[MovimentiTable::IdCommessa] = job(query);
        header[MovimentiTable::Cantiere] = jobText(job(query), QVariant());
        const QString invoiceNumber = db::valueText(invoice(query)).trimmed();
        // A blank invoice becomes "0", the value the unpaid-only condition compares with.
        header[MovimentiTable::NumeroFattura] = invoiceNumber.isEmpty() ? QStringLiteral("0") : invoiceNumber;
        header[MovimentiTable::Flag] = flag(query).toBool();
        header[MovimentiTable::TipoLavoro] = workType(query);
        header[MovimentiTable::Note] = note(query);
        for (const Slot &slot : std::as_const(slots)) {
            // Empty crew slots are skipped, so a report with two filled slots writes two rows.
            if (!filled(slot.vehicle(query)) && !filled(slot.driver(query)) && !filled(slot.slinger(query)))
                continue;
            // A list for one vehicle lists that vehicle's crew slots, not the other slots of the
            // same report (the driver is chosen by the selection, by role where the list asks).
            if (!filter.vehicle.isEmpty() && db::valueText(slot.vehicle(query)).trimmed() != filter.vehicle)
                continue;
            // Every slot row starts from the header, so the report's own fields repeat on each of
            // them.
            Row row = header;
            row[MovimentiTable::Automezzo] = slot.vehicle(query);
            row[MovimentiTable::Autista] = slot.driver(query);
            row[MovimentiTable::Imbracatore] = slot.slinger(query);
            row[MovimentiTable::OreLavorate] = slot.worked(query);
            row[MovimentiTable::OreTrasferta] = slot.travel(query);
            row[MovimentiTable::ImportoOLLire] = slot.workAmount(query);
            row[MovimentiTable::ImportoOTLire] = slot.travelAmount(query);
            // The total is computed, not read: a work amount of 120 and a travel amount of 30 give
            // 150.
            row[MovimentiTable::TotImp] = slot.workAmount(query).toDouble() + slot.travelAmount(query).toDouble();
            row[MovimentiTable::Gruppo] = slot.group(query);
            row[MovimentiTable::ImbOreL] = slot.slingerWorked(query);
            row[MovimentiTable::ImbOreT] = slot.slingerTravel(query);
            row[MovimentiTable::ImbImporto] = slot.slingerAmount(query);
            table.write(row);
        }
    }
    return table.written();
}

int copyRentalNotes(const QSqlDatabase &report, const MovementFilter &filter)
{
    Where where;
    where.add(QStringLiteral("ID > 0"), {});
    if (!filter.customer.isEmpty())
        where.add(QStringLiteral("CODCONTO = ?"), {filter.customer});
    if (filter.hasPeriod())
        where.add(QStringLiteral("datapresa BETWEEN ? AND ?"), {filter.from(), filter.to()});
    if (filter.jobNumber() > 0)
        where.add(QStringLiteral("IDCOMMESSA = ?"), {qlonglong(filter.jobNumber())});
    // The notes of the movements listed too: a rental handed over before the period still shows
    // its number, date and period beside its days in the period.
    Where charged;
    charged.add(QStringLiteral("m.IdNoleggioafreddo > 0"), {});
    if (!filter.customer.isEmpty())
        charged.add(QStringLiteral("m.CodConto = ?"), {filter.customer});
    if (filter.hasPeriod())
        charged.add(QStringLiteral("m.datareg BETWEEN ? AND ?"), {filter.from(), filter.to()});
    if (filter.jobNumber() > 0)
        charged.add(QStringLiteral("m.IDCommessa = ?"), {qlonglong(filter.jobNumber())});
    if (!filter.vehicle.isEmpty())
        charged.add(QStringLiteral("m.automezzo = ?"), {filter.vehicle});
    if (!filter.driver.isEmpty())
        charged.add(QStringLiteral("m.autista = ?"), {filter.driver});
    // The notes matching the filter plus those any selected movement points to; the values of the
    // parenthesised clauses come first, then the subquery's, as in the text.
    const QString select = QStringLiteral("SELECT * FROM NOLEGGIFREDDO WHERE (") + where.clauses.join(QStringLiteral(" AND "))
                           + QStringLiteral(") OR ID IN (SELECT m.IdNoleggioafreddo FROM FREDDO_MOVIMENTI m")
                           + charged.text() + QLatin1Char(')');
    db::Transaction transaction(report);
    // The delete and the copy share one transaction, and the delete clears every earlier note,
    // whatever the filter.
    db::execute(report, QStringLiteral("DELETE FROM NoleggiFreddo"));
    const int copied =
        db::copyRows(db::company(), select, where.values + charged.values, report, QStringLiteral("NoleggiFreddo"));
    transaction.commit();
    return copied;
}

namespace {

const QString yes = QStringLiteral("si");
const QString no = QStringLiteral("no");
const QStringList roleNames = {QStringLiteral("entrambi"), QStringLiteral("autista"), QStringLiteral("imbracatore")};

bool flag(const PrintParameters &parameters, const QString &name)
{
    const QString value = parameters.text(name).toLower();
    // Case is ignored; anything other than empty, "no", "0", "si", "sì" or "1" is refused with the
    // parameter's name, so "yes" is an error, not false.
    if (value.isEmpty() || value == no || value == QLatin1String("0"))
        return false;
    if (value == yes || value == QStringLiteral("sì") || value == QLatin1String("1"))
        return true;
    throw PrintRequestError(QStringLiteral("Valore non previsto per --%1: %2 (si o no)").arg(name, parameters.text(name)), name);
}

// The list a code prints when no choice is given.
int defaultChoice(int code)
{
    // E.g. code 600 without scelta gets 7; 134 and 371 get 4, 138 gets 8 and 139 gets 9.
    switch (code) {
    case 134:
    case 371:
        return 4;
    case 138:
        return 8;
    case 139:
        return 9;
    default:
        return 7;
    }
}

RentalReportRequest rentalRequestOf(const PrintRequest &request, const QString &workingYear)
{
    QStringList accepted = movementFilterParameters();
    accepted << QStringLiteral("scelta") << QStringLiteral("tipolavoro") << QStringLiteral("ruolo")
             << QStringLiteral("nonfatturati") << QStringLiteral("solofreddi") << QStringLiteral("riepddt")
             << QStringLiteral("continua");
    const PrintParameters parameters(request, accepted);

    RentalReportRequest rental;
    const QString choice = parameters.text(QStringLiteral("scelta"));
    bool numeric = true;
    // numeric stays true for a defaulted choice; text that is not a number sets it false and is
    // refused just below.
    rental.choice = choice.isEmpty() ? defaultChoice(request.code) : choice.toInt(&numeric);
    if (!numeric || rental.choice < 0 || rental.choice > 9)
        throw PrintRequestError(QStringLiteral("Scelta non valida: ") + choice, QStringLiteral("scelta"));
    if (!rentalChoiceActive(rental.choice))
        throw PrintRequestError(QStringLiteral("Questa stampa non è attiva"), QStringLiteral("scelta"));

    const QString workType = parameters.text(QStringLiteral("tipolavoro"));
    // numeric can only be true here, since a failed choice has already thrown, so it reflects the
    // work type alone.
    rental.workType = workType.isEmpty() ? 0 : workType.toInt(&numeric);
    if (!numeric || rental.workType < 0 || rental.workType >= workTypes().size())
        throw PrintRequestError(QStringLiteral("Tipo di lavoro non valido: ") + workType, QStringLiteral("tipolavoro"));
    const QString role = parameters.text(QStringLiteral("ruolo")).toLower();
    // An empty role means position 0; an unknown name gets -1 from indexOf and is refused.
    const qsizetype roleIndex = role.isEmpty() ? 0 : roleNames.indexOf(role);
    if (roleIndex < 0)
        throw PrintRequestError(QStringLiteral("Ruolo non valido: %1 (%2)").arg(role, roleNames.join(QStringLiteral(", "))),
                                QStringLiteral("ruolo"));
    rental.role = RentalReportRequest::Role(roleIndex);
    rental.unpaidOnly = flag(parameters, QStringLiteral("nonfatturati"));
    // The requested code sets its own flag: asking for 371 turns rentalsOnly on even without
    // solofreddi.
    rental.rentalsOnly = flag(parameters, QStringLiteral("solofreddi")) || request.code == 371;
    rental.ddtSummary = flag(parameters, QStringLiteral("riepddt")) || request.code == 600;
    rental.continuous = flag(parameters, QStringLiteral("continua")) || request.code == 372;
    // The code the parameters produce must equal the one asked for: code 134 with riepddt=si
    // computes 600 and is refused.
    if (rentalReportCode(rental) != request.code)
        throw PrintRequestError(QStringLiteral("Con questi parametri si stampa il codice %1, non il %2.")
                                    .arg(rentalReportCode(rental))
                                    .arg(request.code));

    rental.filter = movementFilterOf(parameters, workingYear);
    // The error points at adata when the start date is valid, so the end is the missing part, and
    // at dadata otherwise.
    if (periodRequired(rental.choice) && !rental.filter.hasPeriod())
        throw PrintRequestError(QStringLiteral("Dato obbligatorio"), rental.filter.from().isValid() ? QStringLiteral("adata")
                                                                                                   : QStringLiteral("dadata"));
    return rental;
}

} // namespace

PrintRequest rentalPrintRequest(const RentalReportRequest &rental)
{
    PrintRequest request;
    request.code = rentalReportCode(rental);
    // Every parameter rentalRequestOf reads is written, with flags as "si" or "no" and the role by
    // name, so the request reads back the same.
    addFilterParameters(request.parameters, rental.filter);
    request.parameters.insert(QStringLiteral("scelta"), QString::number(rental.choice));
    request.parameters.insert(QStringLiteral("tipolavoro"), QString::number(rental.workType));
    request.parameters.insert(QStringLiteral("ruolo"), roleNames.value(int(rental.role)));
    request.parameters.insert(QStringLiteral("nonfatturati"), rental.unpaidOnly ? yes : no);
    request.parameters.insert(QStringLiteral("solofreddi"), rental.rentalsOnly ? yes : no);
    request.parameters.insert(QStringLiteral("riepddt"), rental.ddtSummary ? yes : no);
    request.parameters.insert(QStringLiteral("continua"), rental.continuous ? yes : no);
    return request;
}

void prepareRentalReport(ProgramState &state, const PrintRequest &request)
{
    const RentalReportRequest rental = rentalRequestOf(request, state.workingYear);
    const MovementFilter &filter = rental.filter;

    const QSqlDatabase report = openReportDatabase(state.reportDatabase);
    {
        db::Transaction transaction(report);
        // The driver and slinger lists choose a driver by role in the selection, so their rows
        // are not narrowed by the driver here.
        MovementFilter copied = filter;
        if (rental.choice == 8 || rental.choice == 9)
            copied.driver.clear();
        copyRentalMovements(report, copied, true);
        // The summary of choice 7 by delivery note lists rental movements only.
        const bool summary = rental.choice == 7 && rental.ddtSummary;
        if (!rental.rentalsOnly && !summary)
            copyWorkReports(report, copied, false);
        // The summary by delivery note reads the notes beside the movements.
        if (rental.ddtSummary)
            copyRentalNotes(report, filter);
        transaction.commit();
    }
    // The lists print the names of customers, jobs, vehicles and drivers.
    exportMasterData(state.reportDatabase, state.customerLedger);

    // Earlier parameters are cleared first; the dates then reach the report as DADATA and ADATA,
    // and the filter text as FILTRO1.
    clearPrintParameters(state);
    state.fromDateText = filter.fromDate;
    state.toDateText = filter.toDate;
    state.filterTexts[0] = rentalFilterText(filter);
    state.selectionFormula = rentalSelectionFormula(rental);
    // The report code goes last; makePrintJob reads it with the formula set just above.
    state.reportCode = rentalReportCode(rental);
}

} // namespace reports
