// The bit-13 rule of the record words.
#include "loggers/common/recordword.h"

int RecordWord::Hundredths(quint16 word)
{
    return (word & 0x2000) ? int(word) - 0x4000 : int(word);
}

double RecordWord::Celsius(quint16 word)
{
    return Hundredths(word) / 100.0;
}
