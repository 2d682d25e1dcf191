#include "db/views.h"

#include "db/dialect.h"
#include "db/query.h"
#include "db/schemaops.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace db {
namespace {

// One row per movement with the names of its job, vehicle, first driver and customer. A
// movement generated from a rental carries the rental's id; hand-entered ones give null. Each
// name is looked up on its own, so a code held twice by a master table (an account entered
// twice in the chart of accounts) never repeats the movement: the day sheet, the searches and
// the lists count and total each movement once.
const char *const movimentiView = R"(CREATE VIEW Qry_Movimenti AS
SELECT m.NUMREG AS Numreg, m.datareg AS datareg, m.fOGLIOANNO AS FoglioAnno,
       m.codconto AS Codconto,
       (SELECT MIN(p.RagSoc) FROM PIACON p WHERE p.RifConto = m.codconto) AS RagSoc,
       m.IDCommessa AS IDCommessa,
       (SELECT MIN(c.DESCRIZIONE) FROM COMMESSE c WHERE c.IDCOMMESSA = m.IDCommessa) AS CommDescr,
       m.Cliente AS Cliente, m.Cantiere AS Cantiere,
       m.automezzo AS Automezzo, m.automezzo AS Autom_Cod,
       (SELECT MIN(a.SIGLABREVE) FROM ZEB_AUTOMEZZI a WHERE a.CODICE = m.automezzo) AS AutomSigla,
       (SELECT MIN(a.DESCRIZIONE) FROM ZEB_AUTOMEZZI a WHERE a.CODICE = m.automezzo) AS AutomDescr,
       m.autista AS Autista,
       (SELECT MIN(d.nominativo) FROM ZEB_AUTISTI d WHERE d.Codice = m.autista) AS AutistaDescr,
       m.Autista2 AS Autista2, m.Autista3 AS Autista3, m.Autista4 AS Autista4,
       m.OreLavorate AS OreLavorate, m.OreTrasferta AS OreTrasferta,
       m.importoollire AS ImportoOLLire, m.ImportoOLEuro AS ImportoOLEuro,
       m.importooteuro AS ImportoOtEuro, m.Note AS Note, m.Gruppo AS Gruppo,
       m.FlagNoleggioaFreddo AS FlagNoleggioaFreddo,
       NULLIF(m.IdNoleggioafreddo, 0) AS IdFreddo, m.DESCRIZIONELAVORO AS DescrizioneLavoro
FROM ZEB_MOVIMENTI m)";

const QString interventi = QStringLiteral("INTERVENTI");
const QString zebInterventi = QStringLiteral("ZEB_INTERVENTI");

// SQLite writes through a view only by triggers; they name every column, so they are made
// again when the table has gained columns since.
QStringList interventiTriggers(const QSqlDatabase &base)
{
    // A view has no defaults: a column left out of an insert arrives as null, so the table's
    // default (the yes/no columns' 0) is put back.
    const QSqlRecord record = base.record(zebInterventi);
    QStringList columns, values, assignments;
    for (int i = 0; i < record.count(); ++i) {
        const QString column = record.fieldName(i);
        const QString fallback = record.field(i).defaultValue().toString();
        columns << column;
        values << (fallback.isEmpty() ? QStringLiteral("NEW.") + column
                                     : QStringLiteral("COALESCE(NEW.%1, %2)").arg(column, fallback));
        assignments << column + QStringLiteral(" = NEW.") + column;
    }
    return {
        QStringLiteral("CREATE TRIGGER INTERVENTI_insert INSTEAD OF INSERT ON INTERVENTI BEGIN "
                       "INSERT INTO ZEB_INTERVENTI (%1) VALUES (%2); END")
            .arg(columns.join(QLatin1Char(',')), values.join(QLatin1Char(','))),
        QStringLiteral("CREATE TRIGGER INTERVENTI_update INSTEAD OF UPDATE ON INTERVENTI BEGIN "
                       "UPDATE ZEB_INTERVENTI SET %1 WHERE rowid = OLD.zeb_rowid; END")
            .arg(assignments.join(QLatin1Char(','))),
        QStringLiteral("CREATE TRIGGER INTERVENTI_delete INSTEAD OF DELETE ON INTERVENTI BEGIN "
                       "DELETE FROM ZEB_INTERVENTI WHERE rowid = OLD.zeb_rowid; END"),
    };
}

QString storedSql(const QSqlDatabase &base, const QString &type, const QString &name)
{
    QSqlQuery query = select(base, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = ? AND name = ? COLLATE NOCASE"),
                             {type, name});
    return query.next() ? query.value(0).toString() : QString();
}

QString storedTrigger(const QSqlDatabase &base, const QString &name)
{
    return storedSql(base, QStringLiteral("trigger"), name);
}

QString interventiView(const QSqlDatabase &base)
{
    return dialect::isSqlite(base)
               ? QStringLiteral("CREATE VIEW INTERVENTI AS SELECT rowid AS zeb_rowid, * FROM ZEB_INTERVENTI")
               : QStringLiteral("CREATE VIEW INTERVENTI AS SELECT * FROM ZEB_INTERVENTI");
}

bool isTable(const QSqlDatabase &base, const QString &name)
{
    const QStringList tables = dialect::tableNames(base);
    return std::any_of(tables.cbegin(), tables.cend(),
                       [&](const QString &table) { return table.compare(name, Qt::CaseInsensitive) == 0; });
}

// A free name for the table an older file kept its interventions in.
QString keptName(const QSqlDatabase &base)
{
    QString name = QStringLiteral("INTERVENTI_ORIGINALE");
    for (int n = 2; hasTable(base, name); ++n)
        name = QStringLiteral("INTERVENTI_ORIGINALE_%1").arg(n);
    return name;
}

// An older file whose INTERVENTI is a table of its own: its rows join ZEB_INTERVENTI (those
// already there, compared column by column, are not copied twice), and the table is kept, whole,
// under another name, so that the name INTERVENTI can reach ZEB_INTERVENTI. Returns the rows
// copied.
int adoptInterventiTable(const QSqlDatabase &base)
{
    const QSqlRecord target = base.record(zebInterventi);
    QStringList shared, values;
    for (const QString &column : dialect::columnNames(base, interventi)) {
        const int index = target.indexOf(column);
        if (index < 0)
            continue;
        const QString name = dialect::quotedName(column);
        shared << name;
        // An older table may leave a yes/no of the checklist empty, where ZEB_INTERVENTI holds
        // its default (not ticked) instead.
        const QSqlField field = target.field(index);
        const QString fallback = field.defaultValue().toString();
        values << (field.requiredStatus() == QSqlField::Required && !fallback.isEmpty()
                       ? QStringLiteral("COALESCE(o.%1, %2)").arg(name, fallback)
                       : QStringLiteral("o.") + name);
    }
    const QString kept = keptName(base);
    execute(base, QStringLiteral("ALTER TABLE INTERVENTI RENAME TO ") + kept);
    if (shared.isEmpty())
        return 0;
    QStringList same;
    for (int i = 0; i < shared.size(); ++i)
        same << QStringLiteral("z.%1 IS %2").arg(shared.at(i), values.at(i));
    const QString columns = shared.join(QLatin1Char(','));
    // Compared with the rows ZEB_INTERVENTI held before, so that two equal rows of the older
    // table both arrive.
    execute(base, QStringLiteral("CREATE TEMP TABLE zeb_interventi_prima AS SELECT %1 FROM ZEB_INTERVENTI").arg(columns));
    const int copied = execute(base, QStringLiteral("INSERT INTO ZEB_INTERVENTI (%1) SELECT %2 FROM %3 o "
                                                    "WHERE NOT EXISTS (SELECT 1 FROM temp.zeb_interventi_prima z WHERE %4)")
                                         .arg(columns, values.join(QLatin1Char(',')), kept, same.join(QStringLiteral(" AND "))));
    execute(base, QStringLiteral("DROP TABLE temp.zeb_interventi_prima"));
    return copied;
}

const QStringList &interventiTriggerNames()
{
    static const QStringList names = {QStringLiteral("INTERVENTI_insert"), QStringLiteral("INTERVENTI_update"),
                                      QStringLiteral("INTERVENTI_delete")};
    return names;
}

int ensureInterventiTriggers(const QSqlDatabase &base)
{
    const QStringList &names = interventiTriggerNames();
    const QStringList wanted = interventiTriggers(base);
    int created = 0;
    for (int i = 0; i < names.size(); ++i) {
        const QString stored = storedTrigger(base, names.at(i));
        if (stored == wanted.at(i))
            continue;
        if (!stored.isEmpty())
            execute(base, QStringLiteral("DROP TRIGGER ") + names.at(i));
        execute(base, wanted.at(i));
        ++created;
    }
    return created;
}

} // namespace

int ensureViews(const QSqlDatabase &base)
{
    int created = 0;
    const QString movimenti = QStringLiteral("Qry_Movimenti");
    // An earlier definition (one that joined the master tables and so repeated a movement when a
    // code was held twice) is made again; a view holds no rows.
    if (dialect::isSqlite(base)) {
        const QString stored = storedSql(base, QStringLiteral("view"), movimenti);
        if (!stored.isEmpty() && stored != QLatin1String(movimentiView))
            execute(base, QStringLiteral("DROP VIEW Qry_Movimenti"));
    }
    if (!hasTable(base, movimenti)) {
        execute(base, QString::fromLatin1(movimentiView));
        ++created;
    }
    if (isTable(base, interventi)) {
        adoptInterventiTable(base);
        ++created;
    }
    // A view of another making (a converted file's plain "SELECT * FROM ZEB_INTERVENTI") cannot
    // carry the writes of the triggers below; a view holds no rows, so it is made again.
    if (dialect::isSqlite(base) && hasTable(base, interventi)
        && storedSql(base, QStringLiteral("view"), interventi) != interventiView(base)) {
        execute(base, QStringLiteral("DROP VIEW INTERVENTI"));
    }
    if (!hasTable(base, interventi)) {
        execute(base, interventiView(base));
        ++created;
    }
    // PostgreSQL writes through a plain one-table view by itself.
    if (dialect::isSqlite(base))
        created += ensureInterventiTriggers(base);
    return created;
}

bool viewsCurrent(const QSqlDatabase &base)
{
    if (!hasTable(base, QStringLiteral("Qry_Movimenti")) || !hasTable(base, interventi) || isTable(base, interventi))
        return false;
    if (!dialect::isSqlite(base))
        return true;
    if (storedSql(base, QStringLiteral("view"), QStringLiteral("Qry_Movimenti")) != QLatin1String(movimentiView)
        || storedSql(base, QStringLiteral("view"), interventi) != interventiView(base))
        return false;
    const QStringList wanted = interventiTriggers(base);
    for (int i = 0; i < wanted.size(); ++i) {
        if (storedTrigger(base, interventiTriggerNames().at(i)) != wanted.at(i))
            return false;
    }
    return true;
}

} // namespace db
