#include "reports/rentalreports.h"

#include "db/connections.h"
#include "db/copyrows.h"
#include "db/query.h"
#include "db/transaction.h"
#include "forms/program_state.h"
#include "reports/exports.h"
#include "reports/movimentitable.h"
#include "reports/reportdatabase.h"

namespace reports {
namespace {

using Row = MovimentiTable::Row;
using Role = RentalReportRequest::Role;

// A text literal of the formula language: a quote inside is doubled, so a code can never end
// the literal early.
QString literal(const QString &value)
{
    return QLatin1Char('\'') + QString(value).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// Appends a condition that begins with its connector (" and ...", "and ...", " And ...").
// With nothing before it, the connector is left out: a formula never starts with "and".
void append(QString &formula, const QString &condition)
{
    if (!formula.trimmed().isEmpty()) {
        formula += condition;
        return;
    }
    QString rest = condition.trimmed();
    if (rest.startsWith(QLatin1String("and "), Qt::CaseInsensitive))
        rest = rest.mid(4).trimmed();
    formula = QLatin1Char(' ') + rest;
}

QString periodCondition(const MovementFilter &filter)
{
    return QStringLiteral("({movimenti.datareg} >= ") + formulaDate(filter.from())
        + QStringLiteral(" and {movimenti.datareg} <= ") + formulaDate(filter.to()) + QLatin1Char(')');
}

bool periodRequired(int choice)
{
    return choice == 4 || choice == 8 || choice == 9;
}

// The selection a copy makes in the company database: fixed clauses, values bound.
struct Where {
    QStringList clauses;
    QVariantList values;

    void add(const QString &clause, const QVariantList &bound)
    {
        clauses << clause;
        values << bound;
    }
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
    const qlonglong number = job.toLongLong();
    return number > 0 ? QVariant(QString::number(number)) : stored;
}

bool filled(const QVariant &value)
{
    return !db::valueText(value).trimmed().isEmpty();
}

} // namespace

const QStringList &rentalReportChoices()
{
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
    static const QStringList types = {QStringLiteral("--Qualsiasi--"), QStringLiteral("Edile"),
                                      QStringLiteral("Meccanico int."), QStringLiteral("Meccanico est."),
                                      QStringLiteral("Trasporto"),      QStringLiteral("Altro"),
                                      QStringLiteral("Soccorso")};
    return types;
}

const QStringList &driverRoles()
{
    static const QStringList roles = {QStringLiteral("Sia autista che imbracatore"), QStringLiteral("Solo autista"),
                                      QStringLiteral("Solo imbracatore")};
    return roles;
}

bool rentalChoiceActive(int choice)
{
    return choice == 4 || choice == 7 || choice == 8 || choice == 9;
}

int rentalReportCode(const RentalReportRequest &request)
{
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
            append(formula, QStringLiteral("and {movimenti.CLIENTE}=") + literal(filter.customer));
        if (filter.jobNumber() > 0)
            append(formula, QStringLiteral("and {movimenti.CANTIERE}=") + literal(filter.jobText()));
        if (!filter.driver.isEmpty())
            append(formula, QStringLiteral("and {movimenti.AUTISTA}=") + literal(filter.driver));
    } else if (request.choice == 7) {
        if (!filter.vehicle.isEmpty())
            formula = QStringLiteral(" {movimenti.automezzo}=") + literal(filter.vehicle);
        if (!filter.driver.isEmpty())
            formula += (formula.isEmpty() ? QStringLiteral("  {movimenti.AUTISTA}=") : QStringLiteral("and {movimenti.AUTISTA}="))
                + literal(filter.driver);
    } else if (request.choice == 8 || request.choice == 9) {
        formula = periodCondition(filter);
        if (!filter.customer.isEmpty())
            append(formula, QStringLiteral(" and {movimenti.CLIENTE}=") + literal(filter.customer));
        if (filter.jobNumber() > 0)
            append(formula, QStringLiteral(" and {movimenti.CANTIERE}=") + literal(filter.jobText()));
        if (!filter.driver.isEmpty()) {
            const QString x = literal(filter.driver);
            switch (request.role) {
            case Role::Both:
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
    if (request.unpaidOnly)
        append(formula, QStringLiteral(" And {movimenti.numerofattura}='0'"));
    if (request.workType > 0)
        append(formula, QStringLiteral(" and {movimenti.tipolavoro}=") + QString::number(request.workType));
    return formula;
}

QString rentalFilterText(const MovementFilter &filter)
{
    return QStringLiteral("Cliente : ") + (filter.customer.isEmpty() ? QString() : customerName(filter.customer))
        + QStringLiteral(" Cantiere : ") + (filter.jobNumber() > 0 ? jobDescription(filter.jobNumber()) : QString())
        + QStringLiteral(" Automezzo : ") + filter.vehicle;
}

int copyRentalMovements(const QSqlDatabase &report, const MovementFilter &filter, bool clearFirst)
{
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
        const auto at = [&](const char *stem) { return column(QLatin1String(stem) + QString::number(i)); };
        slots.append({at("AUTOM"), at("AUTISTA"), at("IMBRAC"), at("ORELAV"), at("ORETRA"), at("IMPLAV"), at("IMPTRA"),
                      at("GRUPPO"), at("OREIMB"), at("TRAIMB"), at("IMPIMB")});
    }

    MovimentiTable table(report, clearFirst);
    while (query.next()) {
        Row header;
        header[MovimentiTable::FoglioAnno] = year(query);
        header[MovimentiTable::FoglioNumero] = number(query);
        header[MovimentiTable::NumReg] = number(query);
        header[MovimentiTable::DataReg] = date(query);
        header[MovimentiTable::CodConto] = account(query);
        header[MovimentiTable::Cliente] = account(query);
        header[MovimentiTable::IdCommessa] = job(query);
        header[MovimentiTable::Cantiere] = jobText(job(query), QVariant());
        const QString invoiceNumber = db::valueText(invoice(query)).trimmed();
        header[MovimentiTable::NumeroFattura] = invoiceNumber.isEmpty() ? QStringLiteral("0") : invoiceNumber;
        header[MovimentiTable::Flag] = flag(query).toBool();
        header[MovimentiTable::TipoLavoro] = workType(query);
        header[MovimentiTable::Note] = note(query);
        for (const Slot &slot : std::as_const(slots)) {
            if (!filled(slot.vehicle(query)) && !filled(slot.driver(query)) && !filled(slot.slinger(query)))
                continue;
            Row row = header;
            row[MovimentiTable::Automezzo] = slot.vehicle(query);
            row[MovimentiTable::Autista] = slot.driver(query);
            row[MovimentiTable::Imbracatore] = slot.slinger(query);
            row[MovimentiTable::OreLavorate] = slot.worked(query);
            row[MovimentiTable::OreTrasferta] = slot.travel(query);
            row[MovimentiTable::ImportoOLLire] = slot.workAmount(query);
            row[MovimentiTable::ImportoOTLire] = slot.travelAmount(query);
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
    db::Transaction transaction(report);
    db::execute(report, QStringLiteral("DELETE FROM NoleggiFreddo"));
    const int copied = db::copyRows(db::company(), QStringLiteral("SELECT * FROM NOLEGGIFREDDO") + where.text(),
                                    where.values, report, QStringLiteral("NoleggiFreddo"));
    transaction.commit();
    return copied;
}

PrintPreparation prepareRentalReport(ProgramState &state, const RentalReportRequest &request)
{
    PrintPreparation result;
    const MovementFilter &filter = request.filter;
    if (!rentalChoiceActive(request.choice)) {
        result.message = QStringLiteral("Questa stampa non è attiva");
        result.field = QStringLiteral("Combo1");
        return result;
    }
    if (periodRequired(request.choice) && !filter.hasPeriod()) {
        result.mandatory = true;
        result.field = filter.from().isValid() ? QStringLiteral("txtFields_1") : QStringLiteral("txtFields_0");
        return result;
    }
    if (refuseUnknownCode(filter, &result))
        return result;

    state.fromDateText = filter.fromDate;
    state.toDateText = filter.toDate;
    state.filterTexts[0] = rentalFilterText(filter);

    const QSqlDatabase report = openReportDatabase(state.reportDatabase);
    {
        db::Transaction transaction(report);
        // The driver and slinger lists choose a driver by role in the selection, so their rows
        // are not narrowed by the driver here.
        MovementFilter copied = filter;
        if (request.choice == 8 || request.choice == 9)
            copied.driver.clear();
        result.rows = copyRentalMovements(report, copied, true);
        const bool summary = request.choice == 7 && request.ddtSummary;
        if (!request.rentalsOnly && !summary)
            result.rows += copyWorkReports(report, copied, false);
        // The summary by delivery note reads the notes beside the movements.
        if (request.ddtSummary)
            copyRentalNotes(report, filter);
        transaction.commit();
    }
    // The lists print the names of customers, jobs, vehicles and drivers.
    exportMasterData(state.reportDatabase, state.customerLedger);

    state.selectionFormula = rentalSelectionFormula(request);
    state.reportCode = rentalReportCode(request);
    result.ready = true;
    return result;
}

} // namespace reports
