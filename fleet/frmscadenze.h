#pragma once

#include "forms/recordscreen.h"

// "Tipi scadenza": the deadline types of Scadenze, code and description, that the vehicles'
// deadlines are kept by.
class FrmScadenze final : public RecordScreen {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmScadenze)

public:
    FrmScadenze(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent = nullptr);

protected:
    bool deleteAllowed() override;
};
