/*
 * Turns a PrintJob into a PreparedReport ready to lay out. It loads the definition, gathers the
 * formula fields (the definition's, the company's, the period and the job's), parses the selection
 * formula, and learns the source's columns from a query that returns no rows. Every template,
 * formula and group is bound through one RowReader, whose resolver gives each referenced column a
 * slot in a reduced row. The ORDER BY is built from the groups, then the job's sort fields, then
 * the definition's order. The rows are read last, because read() copies only the slots assigned
 * during binding.
 */
#include "reports/preparedreport.h"

#include "db/connections.h"
#include "db/query.h"
#include "reports/reportdatabase.h"
#include "reports/reporterror.h"

#include <QSqlDriver>
#include <QSqlRecord>

namespace reports {

// Ties field references to the columns of the source and keeps, per row, only the columns
// something refers to.
class RowReader {
public:
    RowReader(const QSqlRecord &source, const QStringList &tableNames) : m_source(source), m_tableNames(tableNames) {}

    // Position of a source column named by a reference; -1 when there is none.
    int sourceIndex(const FieldRef &ref) const
    {
        // A qualified name such as "MOVIMENTI.DATAREG" is tried first. Otherwise the bare field is
        // used, but only when the table is one of the definition's tables; an unknown table gives
        // -1 even if a column of that name exists. An empty table goes straight to the bare name.
        if (!ref.table.isEmpty()) {
            const int qualified = columnNamed(ref.table + QLatin1Char('.') + ref.field);
            if (qualified >= 0)
                return qualified;
            if (!m_tableNames.contains(ref.table, Qt::CaseInsensitive))
                return -1;
        }
        return columnNamed(ref.field);
    }

    FieldResolver resolver()
    {
        // Each distinct source column gets one slot, in the order it is first referenced:
        // references to source columns 3, 7 and 3 again give slots 0, 1 and 0. The lambda holds
        // this reader, so it must not be called after the reader is gone.
        return [this](const FieldRef &ref) {
            const int source = sourceIndex(ref);
            if (source < 0)
                return -1;
            int stored = int(m_stored.indexOf(source));
            if (stored < 0) {
                stored = int(m_stored.size());
                m_stored.append(source);
            }
            return stored;
        };
    }

    QString columnName(int index) const { return m_source.fieldName(index); }

    ReportRows read(QSqlQuery &query, const Formula &selection) const
    {
        ReportRows rows;
        // The cells are one flat list: the kept row i starts at i * width.
        rows.m_width = int(m_stored.size());
        while (query.next()) {
            const size_t start = rows.m_cells.size();
            for (const int source : m_stored)
                rows.m_cells.push_back(query.value(source));
            // The selection is tested on the row just appended; a rejected row is cut off again,
            // so only kept rows remain.
            if (!selection.test(rows.m_cells.data() + start)) {
                rows.m_cells.resize(start);
                continue;
            }
            ++rows.m_count;
        }
        return rows;
    }

private:
    int columnNamed(const QString &name) const
    {
        for (int i = 0; i < m_source.count(); ++i) {
            // Names match regardless of letter case, and the first match wins.
            if (m_source.fieldName(i).compare(name, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }

    QSqlRecord m_source;
    QStringList m_tableNames;
    QList<int> m_stored;
};

namespace {

QString definitionError(const PrintJob &job, const QString &why)
{
    return QStringLiteral("Definizione del report non valida (%1):\n%2").arg(job.fileName, why);
}

PreparedSection prepareSection(const SectionLayout &layout, const FormulaFields &fields, const FieldResolver &resolve)
{
    // Each text is parsed against the formula fields and bound through the same resolver, so its
    // slots match the rows that read() produces.
    const auto compile = [&](const QString &text) {
        TextTemplate t = TextTemplate::parse(text, fields);
        t.bind(resolve);
        return t;
    };
    PreparedSection section;
    section.kind = layout.kind;
    section.title = layout.title;
    section.columns = layout.columns;
    section.headers = layout.headers;
    section.widths = layout.widths;
    for (const SectionLayout::Field &field : layout.fields)
        section.fields.append({field.label, compile(field.value), field.span});
    for (const QStringList &row : layout.rows) {
        QList<TextTemplate> cells;
        for (const QString &cell : row)
            cells.append(compile(cell));
        section.rows.append(cells);
    }
    // Signature captions stay plain text; the lines of every other kind become templates.
    if (layout.kind == SectionLayout::Kind::Signatures)
        section.captions = layout.lines;
    else
        for (const QString &line : layout.lines)
            section.lines.append(compile(line));
    for (const SectionLayout &child : layout.children)
        section.children.append(prepareSection(child, fields, resolve));
    return section;
}

// "+{MOVIMENTI.DATAREG}" or a definition's "datareg" / "-datareg" as an ORDER BY term.
QString orderTerm(const QString &field, const RowReader &reader, const QSqlDatabase &base)
{
    // For example, "-{MOVIMENTI.DATAREG}" becomes descending with table MOVIMENTI and field
    // DATAREG, while "datareg" with no sign is ascending with no table.
    QString text = field.trimmed();
    bool descending = false;
    if (text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'))) {
        descending = text.startsWith(QLatin1Char('-'));
        text = text.mid(1).trimmed();
    }
    if (text.startsWith(QLatin1Char('{')) && text.endsWith(QLatin1Char('}')))
        text = text.mid(1, text.size() - 2);
    const int dot = int(text.indexOf(QLatin1Char('.')));
    const FieldRef ref{dot < 0 ? QString() : text.left(dot).trimmed(), dot < 0 ? text.trimmed() : text.mid(dot + 1).trimmed()};
    const int index = reader.sourceIndex(ref);
    if (index < 0)
        throw ReportError(QStringLiteral("il campo di ordinamento %1 non esiste nei dati del report").arg(field));
    // The source's own spelling of the column is escaped by the driver, so the ORDER BY names the
    // real column.
    return base.driver()->escapeIdentifier(reader.columnName(index), QSqlDriver::FieldName)
        + (descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
}

} // namespace

PreparedReport prepareReport(const PrintJob &job)
{
    if (job.fileName.isEmpty())
        throw ReportError(QStringLiteral("Nessun report è associato al codice di stampa %1.").arg(job.reportCode));
    const ReportDefinition definition = loadDefinition(job.reportPath, job.fileName);

    // The company's identity reaches every report, as the page heading and as formula fields.
    const bool companyKnown = !job.companyDatabase.trimmed().isEmpty() || db::hasCompany();
    // The identity is read when the job names a company database or a company connection exists;
    // otherwise an empty identity is used.
    const CompanyIdentity company = companyKnown ? readCompanyIdentity(db::forPath(job.companyDatabase)) : CompanyIdentity();
    FormulaFields fields;
    for (auto it = definition.formulas.constBegin(); it != definition.formulas.constEnd(); ++it)
        fields.define(it.key(), it.value());
    for (const auto &[name, value] : identityFormulas(company))
        fields.setValue(name, value);
    const QString period = QStringLiteral("PERIODO");
    const QStringList own = definition.formulas.keys();
    // PERIODO is built from the job's DADATA and ADATA only when the definition does not define it
    // itself; those two names must match exactly.
    if (!own.contains(period, Qt::CaseInsensitive)) {
        QString from;
        QString to;
        for (const PrintFormula &formula : job.formulas) {
            if (formula.name == QLatin1String("DADATA"))
                from = formula.value;
            else if (formula.name == QLatin1String("ADATA"))
                to = formula.value;
        }
        fields.setValue(period, periodText(from, to));
    }
    // The job's formulas are set last, after the definition's formulas, the identity and PERIODO.
    for (const PrintFormula &formula : job.formulas)
        fields.setValue(formula.name, formula.value);

    Formula selection;
    try {
        // Parsing needs only the fields; binding to columns waits until the columns are known.
        // Errors from either step are rethrown with the formula's text.
        selection = Formula::parse(job.selectionFormula, fields);
    } catch (const ReportError &error) {
        throw ReportError(QStringLiteral("Formula di selezione non valida:\n%1\n%2").arg(job.selectionFormula.trimmed(), error.message()));
    }

    // The definition's choice of database wins over the job's when the definition sets one.
    const bool reportDatabase = definition.readsReportDatabase.value_or(job.readsReportDatabase);
    const QSqlDatabase base = reportDatabase ? openReportDatabase(job.reportDatabase) : db::forPath(job.companyDatabase);
    // A definition's select is wrapped as the subquery zeb_rows, so both forms are queried the
    // same way.
    const QString source = definition.table.isEmpty()
                               ? QStringLiteral("SELECT * FROM (%1) zeb_rows").arg(definition.select)
                               : QStringLiteral("SELECT * FROM ") + definition.table;
    // WHERE 1 = 0 returns no rows, only the record of the column names used for binding.
    QSqlQuery columns = db::select(base, source + QStringLiteral(" WHERE 1 = 0"));
    RowReader reader(columns.record(), definition.tableNames);
    const FieldResolver resolve = reader.resolver();

    PreparedReport report;
    report.kind = definition.kind;
    report.title = definition.title;
    report.fileName = job.fileName;
    report.landscape = definition.landscape;
    report.details = definition.details;
    report.grandTotal = definition.grandTotal;
    report.company = company;
    report.companyHeading = definition.companyHeading;
    report.copies = definition.copies;

    QStringList order;
    try {
        selection.bind(resolve);
    } catch (const ReportError &error) {
        throw ReportError(QStringLiteral("Formula di selezione non valida:\n%1\n%2").arg(job.selectionFormula.trimmed(), error.message()));
    }
    try {
        for (const QString &line : definition.headerLines) {
            report.headerLines.append(TextTemplate::parse(line, fields));
            report.headerLines.last().bind(resolve);
        }
        for (const ColumnLayout &layout : definition.columns) {
            PreparedColumn column{layout, {}, {}};
            if (layout.field.isEmpty()) {
                column.text = TextTemplate::parse(layout.text, fields);
                column.text.bind(resolve);
            } else {
                column.value = ShownValue::parse(layout.field, layout.format, fields);
                column.value.formula->bind(resolve);
            }
            report.columns.append(column);
        }
        for (const GroupLayout &layout : definition.groups) {
            PreparedGroup group;
            // Group fields are bare names, each bound to a slot. Each also adds an ORDER BY term
            // before any sort field, so a group's rows arrive together.
            group.field = resolve(FieldRef{QString(), layout.field});
            if (group.field < 0)
                throw ReportError(QStringLiteral("il campo di raggruppamento %1 non esiste nei dati del report").arg(layout.field));
            group.caption = TextTemplate::parse(layout.caption, fields);
            group.caption.bind(resolve);
            group.totals = layout.totals;
            group.newPage = layout.newPage;
            report.groups.append(group);
            order << orderTerm(layout.field, reader, base);
        }
        for (const SectionLayout &layout : definition.sections)
            report.sections.append(prepareSection(layout, fields, resolve));
        if (!definition.documentName.isEmpty()) {
            report.documentName = TextTemplate::parse(definition.documentName, fields);
            report.documentName->bind(resolve);
        }
        // The job's sort fields come before the definition's own order.
        for (const QString &field : job.sortFields + definition.order)
            order << orderTerm(field, reader, base);
    } catch (const ReportError &error) {
        // Any failure while binding is rethrown with the definition's file name.
        throw ReportError(definitionError(job, error.message()));
    }

    // The query runs only after all binding is done, so the set of stored slots is final before
    // read() copies them.
    QSqlQuery query = db::select(base, order.isEmpty() ? source : source + QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", ")));
    report.rows = reader.read(query, selection);
    return report;
}

} // namespace reports
