#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <stdexcept>

// Writes a listing row by row, as it is read: nothing is held but the row.
// A file is written under a temporary name beside it and takes its name only
// when complete (an existing file of that name is then replaced); a failed
// export leaves nothing. Failures throw ListingWriter::Error.
class ListingWriter {
public:
    class Error : public std::runtime_error {
    public:
        explicit Error(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
        QString Text() const { return text_; }

    private:
        QString text_;
    };

    enum class Format { Csv, Xlsx };

    // `path` empty or "-": CSV on standard output. `money`: the columns
    // written with two decimals.
    static std::unique_ptr<ListingWriter> Make(Format format, const QString& path,
                                               const QString& sheetName, const QList<int>& money);
    virtual ~ListingWriter() = default;

    virtual void Header(const QStringList& titles) = 0;
    // Numbers (integers and reals) stay numbers; null is an empty cell.
    virtual void Row(const QVariantList& cells) = 0;
    // Completes the file and gives it its name.
    virtual void Finish() = 0;

    int Rows() const { return rows_; }

protected:
    int rows_ = 0;
};
