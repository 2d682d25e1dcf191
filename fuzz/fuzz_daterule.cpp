// The date rule of every date field: the working year (first line) and the typed text (the rest).
#include "forms/fieldrules.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype line = input.indexOf(u'\n');
    const QString year = line < 0 ? QStringLiteral("2019") : input.left(line);
    const QString typed = line < 0 ? input : input.mid(line + 1);
    NomeGiorno(NormalizzaData(typed, year));
    return 0;
}
