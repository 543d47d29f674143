#include "support/TestHome.h"

#include <QtGlobal>

// Remembers whether VENDALO_HOME was set, not just its value, so an unset variable is unset again,
// not left empty.
TestHome::TestHome()
    : previous_(qgetenv("VENDALO_HOME")), hadPrevious_(qEnvironmentVariableIsSet("VENDALO_HOME")) {
    qputenv("VENDALO_HOME", dir_.path().toUtf8());
}

TestHome::~TestHome() {
    if (hadPrevious_)
        qputenv("VENDALO_HOME", previous_);
    else
        qunsetenv("VENDALO_HOME");
}

QString TestHome::Path() const {
    return dir_.path() + QLatin1Char('/');
}
