#pragma once

// The exit codes of vendalo-cli, as its help and the README list them.
enum ExitCode {
    ExitOk = 0,       // done; a check found nothing
    ExitProblems = 1, // a check found problems; an import refused rows
    ExitUsage = 2,    // unknown command, option, kind or listing; bad value
    ExitRefused = 3,  // no usable database, or the desktop program holds it
    ExitFailed = 4,   // the work itself failed (a file not written, a restore refused)
};
