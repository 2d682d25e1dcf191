#pragma once

#include "rentals/rentaldays.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The daily generation: one movement per rental day, from the day after the hand-over up to the
// day before the return (or up to the working date for an open rental), priced from the
// rental's rates, with its stops and uncharged weekend days at zero. Each rental is rebuilt
// whole or not at all (its daily rows brought in step with its days: left alone where they are
// right, rewritten, added or deleted where not), so a run can be repeated, stopped between
// rentals or fail on one rental without touching the others.
namespace rentals {

class DailyRows;

struct GenerationOptions {
    QDate workingDate;
    bool alsoZeb = false;    // the rows go into ZEB_MOVIMENTI too (they always do for a rental
                             // whose daily rows are there already)
};

struct RentalOutcome {
    enum class Status {
        Written,  // its daily rows were rebuilt (possibly none)
        Skipped,  // no hand-over date, or one before 01/06/2008: nothing touched
        Failed    // customer or job unusable, or a database error: its rows left as they were
    };

    long id = 0;
    QString number;          // the note's number and series: "12/A"
    Status status = Status::Written;
    int rows = 0;            // its daily rows in FREDDO_MOVIMENTI after the run
    QString reason;          // why it was skipped or failed
};

// Rentals handed over before this day are never generated.
QDate firstGeneratedHandOver();

class DailyGeneration final {
public:
    // Every statement is prepared once here, for the whole run.
    DailyGeneration(const QSqlDatabase &base, GenerationOptions options);
    ~DailyGeneration();
    DailyGeneration(const DailyGeneration &) = delete;
    DailyGeneration &operator=(const DailyGeneration &) = delete;

    // Whether run() may write for the rental, found by reading alone: a run whose rentals are
    // all skipped takes no write lock.
    bool writes(long rentalId);

    // Rebuilds one rental as a unit of the write transaction open on the connection: its rows
    // are all brought in step, or left as they were with a Failed outcome. A failure of the file as a
    // whole (full, read-only, in use), or one after which the engine no longer holds the
    // transaction, is thrown (DbError): the transaction's earlier work is lost with it.
    RentalOutcome run(long rentalId);

private:
    struct Rental;
    std::optional<Rental> read(long rentalId, RentalOutcome &outcome);
    int rebuild(const Rental &rental);

    QSqlDatabase m_base;
    GenerationOptions m_options;
    QSqlQuery m_rental;
    QSqlQuery m_stops;
    QSqlQuery m_rates;
    QSqlQuery m_notes;
    std::unique_ptr<DailyRows> m_freddo;
    std::unique_ptr<DailyRows> m_zeb;
    RentalDays m_days;
};

struct GenerationSummary {
    QList<RentalOutcome> outcomes; // the rentals gone through, as the file holds them
    bool stopped = false;    // not every rental was gone through: asked to stop, or a problem
    QString problem;         // why the file refused the run (the disk full, read-only, in use)
    int rows() const;
    int failed() const;
};

// What a run tells and asks while it goes: each rental's outcome once it is committed, with how
// many are done and how many in all; before each rental, whether to stop there; that it waits
// for the file, held by another program, and why.
struct GenerationProgress {
    std::function<void(const RentalOutcome &outcome, int done, int total)> told;
    std::function<bool()> stopAsked;
    std::function<void(const QString &why)> waiting;
};

// The rentals in order. Each rental is a unit of its own inside a batch, one write transaction
// that the run commits every half second, at its end and when it is stopped; between two
// batches it lets go of the file a moment, so that another workstation's save waits no longer
// than a batch. A rental that fails is rolled back alone. A batch that does not land (its commit
// refused, the disk full) is rolled back whole: its rentals keep their earlier rows and are told
// as not gone through. While another program holds the file the run waits, says so, and tries
// the batch again a few times before it stops.
GenerationSummary generateRentals(const QSqlDatabase &base, const QList<long> &rentalIds,
                                  const GenerationOptions &options, const GenerationProgress &progress = {});

// The rentals a run goes through, by year and number: every one, or only the open ones (no end
// of rental).
QList<long> rentalsForGeneration(const QSqlDatabase &base, bool includeClosed);

} // namespace rentals
