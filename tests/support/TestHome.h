#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Points $VENDALO_HOME at a fresh temporary folder for the lifetime of the object.
class TestHome {
public:
    TestHome();
    ~TestHome();
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;

    // The folder, with a trailing "/".
    QString Path() const;

private:
    QTemporaryDir dir_;
    QByteArray previous_;
    bool hadPrevious_;
};
