// The family of a logger data file from its first bytes.
#include "loggers/datafilefamily.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace {

struct modelNameRow {
    const char *name;
    bool prefix;  // names beginning with it, else the name itself
    int code;
};

const modelNameRow kModelNames[] = {
    {"q4", false, 15},
    {"q4Mu", true, 16},
    {"q4Lcd", false, 17},
    {"q4LcdMu", true, 18},
    {"jCase", true, 33},
};

}  // namespace

int DataFileFamilyCode(QIODevice *file)
{
    QByteArray head = file->read(4);
    head.resize(4, '\0');
    const quint8 marker = quint8(head.at(0));
    const quint8 code = quint8(head.at(1));
    if (marker == 0xAA)
        return code;

    // Files written before the marker existed carry the model name instead.
    if (code == 0 && !file->seek(164))
        return code;
    QByteArray name = file->read(16);
    const int zero = name.indexOf('\0');
    if (zero >= 0)
        name.truncate(zero);
    const QString model = QString::fromUtf8(name);
    for (const modelNameRow &row : kModelNames) {
        const QLatin1String known(row.name);
        if (row.prefix ? model.startsWith(known) : model == known)
            return row.code;
    }
    return code;
}
