#pragma once

#include "reports/companyidentity.h"
#include "reports/formula.h"
#include "reports/printjob.h"
#include "reports/reportdefinition.h"
#include "reports/texttemplate.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace reports {

// The selected rows of a report, sorted, holding only the fields the layout and the formula
// use (one flat block of cells).
class ReportRows {
public:
    int count() const { return m_count; }
    const QVariant *row(int index) const { return m_cells.data() + size_t(index) * size_t(m_width); }

private:
    friend class RowReader;
    std::vector<QVariant> m_cells;
    int m_width = 0;
    int m_count = 0;
};

struct PreparedColumn {
    ColumnLayout layout;
    ShownValue value;       // a field column
    TextTemplate text;      // a text column

    QString cell(const QVariant *row) const { return layout.field.isEmpty() ? text.text(row) : value.text(row); }
};

struct PreparedGroup {
    int field = -1;            // position in the stored row
    TextTemplate caption;
    bool totals = true;
    bool newPage = false;
};

struct PreparedSection {
    struct Field {
        QString label;
        TextTemplate value;
        int span = 1;
    };
    SectionLayout::Kind kind = SectionLayout::Kind::Fields;
    QString title;
    int columns = 2;
    QList<Field> fields;
    QStringList headers;
    QList<double> widths;
    QList<QList<TextTemplate>> rows;
    QList<TextTemplate> lines;     // Text
    QStringList captions;          // Signatures
    QList<PreparedSection> children;
};

// A report ready to be drawn any number of times: its layout tied to the selected rows.
struct PreparedReport {
    ReportDefinition::Kind kind = ReportDefinition::Kind::List;
    QString title;
    QString fileName;
    bool landscape = false;
    ReportRows rows;
    QList<TextTemplate> headerLines;
    QList<PreparedColumn> columns;
    QList<PreparedGroup> groups;
    bool details = true;
    bool grandTotal = false;
    QList<PreparedSection> sections;
    CompanyIdentity company;
    bool companyHeading = true;
    QStringList copies;              // labels of the copies printed in turn; empty: one copy
    std::optional<TextTemplate> documentName;
};

// Loads the job's definition, reads its rows from the data file, keeps those that pass the
// selection formula, in the order of the groups, the sort fields and the definition.
// Throws ReportError (no report for the code, no definition, bad formula or layout) or
// db::DbError (the data cannot be read).
PreparedReport prepareReport(const PrintJob &job);

} // namespace reports
