/*
 * Writes report rows into the report database's movimenti table through one INSERT, prepared in
 * the constructor, whose column list and ? marks follow columnNames. write() binds a Row's values
 * by position, stores FLAG as a boolean, and counts each row that is written.
 */
#include "reports/movimentitable.h"

#include "db/query.h"

#include <QStringList>

namespace reports {
namespace {

// Indexed by Column: each name must stay at its enumerator's position, because write() binds the
// values by position only.
const char *const columnNames[MovimentiTable::ColumnCount] = {
    "fOGLIOANNO", "FOGLIONUMERO", "NUMREG",        "datareg",      "CodConto",      "Cliente",     "Cantiere",
    "IDCommessa", "automezzo",    "autista",       "OreLavorate",  "OreTrasferta",  "importoollire", "Importootlire",
    "ImportoOLEuro", "Note",      "GRUPPO",        "TOTIMP",       "NUMEROFATTURA", "FLAG",        "IMBRACATORE",
    "IMBOREL",    "IMBOREt",      "IMBIMPORTO",    "TIPOLAVORO"};

} // namespace

MovimentiTable::MovimentiTable(const QSqlDatabase &report, bool clearFirst)
{
    if (clearFirst)
        db::execute(report, QStringLiteral("DELETE FROM movimenti"));
    QStringList names;
    for (const char *name : columnNames)
        names << QLatin1String(name);
    // One ? per column, for example 25 marks for the 25 names.
    const QStringList marks(names.size(), QStringLiteral("?"));
    m_insert = db::prepare(report, QStringLiteral("INSERT INTO movimenti (%1) VALUES (%2)")
                                       .arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
}

void MovimentiTable::write(const Row &row)
{
    QVariantList values(row.cbegin(), row.cend());
    // A yes/no column holds no null.
    values[Flag] = values.at(Flag).toBool();
    db::run(m_insert, values);
    ++m_written;
}

} // namespace reports
