// Window tests that run the event loop for seconds: the window's home page
// loads two seconds after the window opens (about:blank, from url.txt). Once a
// page has loaded, closing it makes Qt WebEngine's Chromium delete one of its
// own objects with the wrong size (libQt6WebEngineCore), which
// AddressSanitizer stops as a new-delete-type-mismatch. Such a test function
// skips itself in a build with AddressSanitizer and runs everywhere else.
#pragma once

#include <QTest>

#if defined(__SANITIZE_ADDRESS__)
#define SKIP_WHEN_THE_HOME_PAGE_CANNOT_CLOSE()                                                                   \
    QSKIP("The home page loads while this test waits; Qt WebEngine cannot close a loaded page under "          \
          "AddressSanitizer (new-delete-type-mismatch inside libQt6WebEngineCore)")
#else
#define SKIP_WHEN_THE_HOME_PAGE_CANNOT_CLOSE() \
    do {                                        \
    } while (false)
#endif
