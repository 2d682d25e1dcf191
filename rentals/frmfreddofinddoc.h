#pragma once

#include "rentals/notefinder.h"

#include <QDialog>

class CustomerJobFilter;
class Dialogs;
class Opener;
class QComboBox;
class QLineEdit;
class QTableWidget;
struct ProgramState;

// "Elenco D.d.t noleggi a freddo in archivio": the delivery notes of the working year found by
// series, number, customer, job and date; the chosen note's id goes back in the search result.
class FrmFreddoFindDoc final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmFreddoFindDoc)

public:
    FrmFreddoFindDoc(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent = nullptr);

private:
    void extract();
    void choose();

    ProgramState &m_state;
    Dialogs &m_dialogs;
    QList<rentals::NoteFound> m_notes;
    QComboBox *m_series = nullptr;
    QLineEdit *m_number = nullptr;
    QLineEdit *m_from = nullptr;
    QLineEdit *m_to = nullptr;
    CustomerJobFilter *m_filter = nullptr;
    QTableWidget *m_grid = nullptr;
};
