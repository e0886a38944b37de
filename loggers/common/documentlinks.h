// Addresses of a logger's documents on the maker's server (calibration reports,
// statements of accuracy, quality reports), as the configuration tab links them.
#pragma once

#include <QString>
#include <QUrl>

class CAppHost;

namespace DocumentLinks {

// Serial numbers the server names documents by; any other text gets no link, so
// nothing of a hostile serial reaches an address or a label's rich text.
bool LinkableSerial(const QString &serial);

// The server's address with path (the program's server when app is null).
QUrl DocumentUrl(const CAppHost *app, const QString &path);

}  // namespace DocumentLinks
