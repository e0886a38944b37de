// Windows code page 1258 (Vietnamese), the encoding of the Vietnamese report
// fonts. The code page holds the base letters (with circumflex, breve and horn
// built in) and the five tone marks as combining characters, but only some
// letters with a tone mark precomposed: any other letter goes out as its base
// letter followed by its marks, as Vietnamese text in this code page is written.
#pragma once

#include <QByteArray>
#include <QString>

namespace Cp1258 {

// The text in code page 1258, one or more bytes a character; a character the
// code page cannot show, even decomposed, becomes "?".
QByteArray Encode(const QString &text);

}  // namespace Cp1258
