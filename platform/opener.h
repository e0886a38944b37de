// The one place that hands URLs and files to the desktop (browser, PDF viewer).
#pragma once

#include <QUrl>
#include <functional>

namespace Opener {

// Opens url with the desktop's default handler; false when that failed.
bool Open(const QUrl &url);
// Convenience for a local file.
bool OpenFile(const QString &path);

// For tests: route every call to handler instead of the desktop; an empty
// handler restores the desktop.
using Handler = std::function<bool(const QUrl &)>;
void SetHandler(Handler handler);

}  // namespace Opener
