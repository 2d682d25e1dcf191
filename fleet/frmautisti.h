#pragma once

#include "forms/recordscreen.h"

// "Autisti": the drivers and slingers of ZEB_AUTISTI, one at a time; a driver without a name is
// not listed.
class FrmAutisti final : public RecordScreen {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmAutisti)

public:
    FrmAutisti(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent = nullptr);
};
