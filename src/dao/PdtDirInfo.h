#pragma once

#include <QString>

// Settings of the product picture folders.
struct PdtDirInfo {
    QString PdtRootDir;
    int PdtCreateFlg = -1;
    int PdtRootDirType = -1;
};
