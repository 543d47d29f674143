#pragma once

#include <QString>

#include <stdexcept>

// A file that cannot be imported as a whole (unreadable, not a spreadsheet, a
// required column missing). Text() is the reason in Chinese for the user.
class ImportError : public std::runtime_error {
public:
    explicit ImportError(const QString& text)
        : std::runtime_error(text.toStdString()), text_(text) {}
    QString Text() const { return text_; }

private:
    QString text_;
};
