#pragma once

#include "forms/recordscreen.h"

// "Cantieri": the sites of the Cantieri table, one at a time.
class FrmCantieri final : public RecordScreen {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmCantieri)

public:
    FrmCantieri(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent = nullptr);
};
