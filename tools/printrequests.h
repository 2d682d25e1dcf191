#pragma once

#include "forms/printrequest.h"

#include <QList>

// The report codes `zebadmin stampa` prints, each with the preparation its printing screen runs
// (see reports/README.md, "Print requests"). A code that is not here has no printing screen yet
// and is refused rather than printed with whatever an earlier print left behind.
struct RegisteredPrint {
    int code;
    const char *parameters; // the code's options as the help shows them
    void (*prepare)(ProgramState &state, const PrintRequest &request);
};

const QList<RegisteredPrint> &registeredPrints();

// The entry of a code; nullptr when the code has no preparation.
const RegisteredPrint *findRegisteredPrint(int code);
