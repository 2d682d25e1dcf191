#pragma once

#include "rentals/rentaldays.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <functional>
#include <memory>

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
    bool alsoZeb = false;    // the rows go into ZEB_MOVIMENTI too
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
    int rows = 0;            // written into FREDDO_MOVIMENTI
    QString reason;          // why it was skipped or failed
};

// Rentals handed over before this day are never generated.
QDate firstGeneratedHandOver();

class DailyGeneration final {
public:
    // Every statement is prepared once here, for the whole run.
    DailyGeneration(const QSqlDatabase &base, GenerationOptions options);

    // Rebuilds one rental in its own transaction, or as a unit of the transaction open on the
    // connection.
    ~DailyGeneration();
    DailyGeneration(const DailyGeneration &) = delete;
    DailyGeneration &operator=(const DailyGeneration &) = delete;

    RentalOutcome run(long rentalId);

private:
    struct Rental;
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
    QList<RentalOutcome> outcomes;
    bool stopped = false;    // the progress callback asked to stop
    int rows() const;
    int failed() const;
};

// What a run tells and asks while it goes: each rental's outcome once it is committed, with how
// many are done and how many in all; before each rental, whether to stop there.
struct GenerationProgress {
    std::function<void(const RentalOutcome &outcome, int done, int total)> told;
    std::function<bool()> stopAsked;
};

// The rentals in order. Each rental is a unit of its own inside the run's transaction; the run
// commits the rentals done every half second, at its end and when it is stopped. A rental that
// fails is rolled back alone.
GenerationSummary generateRentals(const QSqlDatabase &base, const QList<long> &rentalIds,
                                  const GenerationOptions &options, const GenerationProgress &progress = {});

// The rentals a run goes through, by year and number: every one, or only the open ones (no end
// of rental).
QList<long> rentalsForGeneration(const QSqlDatabase &base, bool includeClosed);

} // namespace rentals
