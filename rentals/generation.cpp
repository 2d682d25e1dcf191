#include "rentals/generation.h"

#include "db/dberror.h"
#include "db/dialect.h"
#include "db/query.h"
#include "db/transaction.h"
#include "rentals/dailyrows.h"

#include <QElapsedTimer>

#include <chrono>
#include <thread>

namespace rentals {
namespace {

QDate storedDate(const QVariant &value)
{
    return value.isNull() ? QDate() : QDate::fromString(value.toString().left(10), Qt::ISODate);
}

// Rentals are committed together for this long at most: a commit costs a flush of the disk
// (about 17 ms on the office machines), more than rebuilding a rental, while another program
// writing to the file waits no longer than this.
constexpr qint64 batchMilliseconds = 500;

// Between two batches the run lets go of the file this long: a save waiting for it looks again
// every 2 ms (db::dialect::setBusyTime), so it gets in before the next batch begins, also on a
// busy machine where a sleeping program wakes some milliseconds late.
constexpr int handOverMilliseconds = 25;

// How many busy times in a row the run waits for a file another program holds before it stops.
constexpr int busyAttempts = 6;

} // namespace

struct DailyGeneration::Rental {
    long id = 0;
    QString number;
    QDate handOver;
    QDate endOfRental;
    QString account;
    long job = 0;
    QString vehicle;
    double hours = 0;
    double amount = 0;
    bool noSaturday = false;
    bool noSunday = false;
};

QDate firstGeneratedHandOver()
{
    return QDate(2008, 6, 1);
}

DailyGeneration::DailyGeneration(const QSqlDatabase &base, GenerationOptions options)
    : m_base(base), m_options(options),
      m_rental(db::prepare(base, QStringLiteral("SELECT numdoc, ALFADOC, datapresa, DATARICONSEGNA, CODCONTO, IDCOMMESSA, "
                                                "automezzo, OreAutomezzo, CostoAutomezzo, SABATO, DOMENICA "
                                                "FROM NOLEGGIFREDDO WHERE ID = ?"))),
      m_stops(db::prepare(base, QStringLiteral("SELECT DATA, NOTE FROM FREDDO_FERMATE WHERE IDFREDDO = ? ORDER BY ID"))),
      m_rates(db::prepare(base, QStringLiteral("SELECT DADATA, ADATA, TARIFFA, ORE FROM FREDDO_TARIFFE "
                                               "WHERE IDFREDDO = ? ORDER BY DADATA, ID"))),
      m_notes(db::prepare(base, QStringLiteral("SELECT DATA, NOTE FROM FREDDO_NOTE WHERE IDFREDDO = ? ORDER BY ID"))),
      m_freddo(std::make_unique<DailyRows>(base, QStringLiteral("FREDDO_MOVIMENTI"))),
      m_zeb(std::make_unique<DailyRows>(base, QStringLiteral("ZEB_MOVIMENTI")))
{
}

DailyGeneration::~DailyGeneration() = default;

std::optional<DailyGeneration::Rental> DailyGeneration::read(long rentalId, RentalOutcome &outcome)
{
    outcome.id = rentalId;
    if (rentalId <= 0) {
        outcome.status = RentalOutcome::Status::Skipped;
        outcome.reason = QStringLiteral("identificativo non valido");
        return std::nullopt;
    }
    db::run(m_rental, {qlonglong(rentalId)});
    if (!m_rental.next()) {
        m_rental.finish();
        outcome.status = RentalOutcome::Status::Skipped;
        outcome.reason = QStringLiteral("DDT inesistente");
        return std::nullopt;
    }
    Rental rental;
    rental.id = rentalId;
    const QString series = db::valueText(m_rental.value(1)).trimmed();
    rental.number = db::valueText(m_rental.value(0)) + (series.isEmpty() ? QString() : QLatin1Char('/') + series);
    rental.handOver = storedDate(m_rental.value(2));
    rental.endOfRental = storedDate(m_rental.value(3));
    rental.account = db::valueText(m_rental.value(4));
    rental.job = long(m_rental.value(5).toLongLong());
    rental.vehicle = db::valueText(m_rental.value(6));
    rental.hours = m_rental.value(7).toDouble();
    rental.amount = m_rental.value(8).toDouble();
    rental.noSaturday = m_rental.value(9).toBool();
    rental.noSunday = m_rental.value(10).toBool();
    m_rental.finish();
    outcome.number = rental.number;

    if (!rental.handOver.isValid() || rental.handOver < firstGeneratedHandOver()) {
        outcome.status = RentalOutcome::Status::Skipped;
        outcome.reason = rental.handOver.isValid()
            ? QStringLiteral("presa in consegna anteriore al 01/06/2008")
            : QStringLiteral("data di presa in consegna mancante");
        return std::nullopt;
    }
    // The rows could not be charged to anyone: the rental is named and left as it was.
    if (rental.account.size() != 8 || rental.job == 0) {
        outcome.status = RentalOutcome::Status::Failed;
        outcome.reason = QStringLiteral("Anomalia in cliente o commessa (cliente \"%1\", commessa %2): "
                                        "movimenti lasciati invariati")
                             .arg(rental.account)
                             .arg(rental.job);
        return std::nullopt;
    }
    return rental;
}

bool DailyGeneration::writes(long rentalId)
{
    RentalOutcome ignored;
    return read(rentalId, ignored).has_value();
}

RentalOutcome DailyGeneration::run(long rentalId)
{
    RentalOutcome outcome;
    try {
        const std::optional<Rental> rental = read(rentalId, outcome);
        if (!rental)
            return outcome;
        db::Savepoint unit(m_base);
        outcome.rows = rebuild(*rental);
        unit.release();
    } catch (const db::DbError &error) {
        // Another rental would meet the same refusal, or the transaction is gone with the
        // rentals rebuilt before this one: the run decides what becomes of them.
        if (error.concernsFile() || !db::dialect::inTransaction(m_base))
            throw;
        outcome.status = RentalOutcome::Status::Failed;
        outcome.rows = 0;
        outcome.reason = QStringLiteral("errore del database, movimenti lasciati invariati: ") + error.message();
    }
    return outcome;
}

int DailyGeneration::rebuild(const Rental &rental)
{
    // The hand-over day and the return day belong to the note's transport rows.
    const QDate last = rental.endOfRental.isValid() ? rental.endOfRental.addDays(-1) : m_options.workingDate;
    QList<GeneratedDay> days;
    if (last > rental.handOver) {
        m_days.load(m_stops, m_rates, m_notes, rental.id);
        days.reserve(int(rental.handOver.daysTo(last)));
    }
    // The daily amount carries from day to day: a day with a rate replaces it for the days after.
    double amount = rental.amount;
    for (QDate day = rental.handOver.addDays(1); day <= last; day = day.addDays(1)) {
        QString note;
        bool charged = true;
        if (const std::optional<QString> stop = m_days.stop(day)) {
            charged = false;
            note = stop->trimmed().isEmpty() ? QStringLiteral("FERMA") : *stop;
            // A generated row deleted by hand is not written again.
            if (note.startsWith(QLatin1String("CANC")))
                continue;
        }
        if ((day.dayOfWeek() == Qt::Sunday && rental.noSunday) || (day.dayOfWeek() == Qt::Saturday && rental.noSaturday))
            charged = false;
        if (charged) {
            double hours = rental.hours;
            const double rate = m_days.rate(day);
            if (rate != 0) {
                amount = rate;
                const double rangeHours = m_days.hours(day);
                if (rangeHours > 0)
                    hours = rangeHours;
            }
            days.append({day, hours, amount, m_days.note(day)});
        } else {
            days.append({day, 0.0, 0.0, note});
        }
    }

    MovementRow row;
    row.account = rental.account;
    row.job = rental.job;
    row.vehicle = rental.vehicle;
    row.driver = QString(QLatin1String(""));
    row.travelHours = 0.0;
    row.group = QString(QLatin1String(""));
    row.rentalId = rental.id;
    m_freddo->bringInStep(row, days, DailyRows::Always);
    // A rental whose daily rows are in ZEB_MOVIMENTI (an earlier run wrote them there) has them
    // brought in step there too, whatever this run was asked: the two tables never tell two
    // stories.
    m_zeb->bringInStep(row, days, m_options.alsoZeb ? DailyRows::Always : DailyRows::WhereRowsAre);
    return int(days.size());
}

int GenerationSummary::rows() const
{
    int total = 0;
    for (const RentalOutcome &outcome : outcomes)
        total += outcome.rows;
    return total;
}

int GenerationSummary::failed() const
{
    int count = 0;
    for (const RentalOutcome &outcome : outcomes)
        count += outcome.status == RentalOutcome::Status::Failed ? 1 : 0;
    return count;
}

GenerationSummary generateRentals(const QSqlDatabase &base, const QList<long> &rentalIds,
                                  const GenerationOptions &options, const GenerationProgress &progress)
{
    GenerationSummary summary;
    DailyGeneration generation(base, options);
    const int total = int(rentalIds.size());
    std::optional<db::Transaction> batch;
    QElapsedTimer elapsed;
    // Outcomes are told once in the file: the first `told` are, the rest wait for their batch.
    // Each rental gone through has one outcome, so `told` is also the first rental not landed.
    int told = 0;
    int waits = 0;
    int next = 0;
    bool stop = false;
    const auto tell = [&] {
        for (; told < summary.outcomes.size(); ++told) {
            if (progress.told)
                progress.told(summary.outcomes.at(told), told + 1, total);
        }
        waits = 0;
    };
    while (true) {
        const bool more = next < total && !(stop = progress.stopAsked && progress.stopAsked());
        try {
            if (batch && (!more || elapsed.elapsed() >= batchMilliseconds)) {
                batch->commit();
                batch.reset();
                tell();
                if (more)
                    std::this_thread::sleep_for(std::chrono::milliseconds(handOverMilliseconds));
            }
            if (!more)
                break;
            const long id = rentalIds.at(next);
            if (!batch && generation.writes(id)) {
                batch.emplace(base);
                elapsed.start();
            }
            summary.outcomes.append(generation.run(id));
            ++next;
            if (!batch)
                tell();
        } catch (const db::DbError &error) {
            // Nothing of the batch landed: its rentals keep their earlier rows.
            batch.reset();
            summary.outcomes.resize(told);
            next = told;
            const QString why = error.concernsFile() ? db::DbError::fileProblem(error.number()) : error.message();
            if (error.isBusy() && !stop && ++waits < busyAttempts) {
                if (progress.waiting)
                    progress.waiting(why);
                continue;
            }
            summary.problem = why;
            break;
        }
    }
    summary.stopped = next < total;
    return summary;
}

QList<long> rentalsForGeneration(const QSqlDatabase &base, bool includeClosed)
{
    QString sql = QStringLiteral("SELECT ID FROM NOLEGGIFREDDO WHERE ID > 0");
    if (!includeClosed)
        sql += QStringLiteral(" AND (DATARICONSEGNA IS NULL OR CAST(DATARICONSEGNA AS TEXT) = '')");
    sql += QStringLiteral(" ORDER BY anndoc, numdoc, ID");
    QSqlQuery query = db::select(base, sql);
    QList<long> ids;
    while (query.next())
        ids.append(long(query.value(0).toLongLong()));
    return ids;
}

} // namespace rentals
