/*
 * Gives the two ListingWriter kinds that Make chooses between: CSV on a file or on standard
 * output, and a one-sheet .xlsx workbook. A caller calls Header, then Row once per record, then
 * Finish. Each file is written as path + ".part", and Finish renames it with PutInPlace. If Finish
 * was not reached or threw, the destructor deletes the part file. Both writers count rows in the
 * shared rows_ and report every failure as ListingWriter::Error.
 */
#include "cli/ListingWriter.h"

#include "core/messages/Messages.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include <cstdio>
#include <utility>

namespace {

// The class exists only to give the free functions here tr() under the ListingWriter translation
// context.
class Text {
    Q_DECLARE_TR_FUNCTIONS(ListingWriter)
};

// Only the integer and double types count as numbers; any other type, bool included, is written as
// text.
bool IsNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// Money with its two decimals, whether the database gave a real or a whole
// number (a sum of nothing is 0); other numbers as they are.
QString NumberText(const QVariant& value, bool money) {
    // Money always gets two fixed decimals: an integer 5 gives "5.00" and 3.456 gives "3.46".
    if (money)
        return QString::number(value.toDouble(), 'f', 2);
    // A double gets up to 15 significant digits, so 0.1 is written as "0.1" and not with binary
    // noise.
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

// The temporary name a file is written under until it is complete.
QString PartName(const QString& path) {
    return path + QStringLiteral(".part");
}

// If the rename fails, the part file is removed before the throw, so a failed export leaves
// neither file behind.
void PutInPlace(const QString& part, const QString& path) {
    // rename() replaces an existing file in one step; QFile::rename would not.
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) !=
        0) {
        QFile::remove(part);
        throw ListingWriter::Error(Text::tr("无法写入文件：%1").arg(path));
    }
}

// RFC 4180 text, UTF-8. A file gets a byte-order mark, so spreadsheet
// programs read it as UTF-8; standard output does not.
class CsvWriter : public ListingWriter {
public:
    CsvWriter(const QString& path, const QList<int>& money) : path_(path), money_(money) {
        // An empty path means standard output: no part file, no byte-order mark and no rename.
        if (path_.isEmpty()) {
            if (!file_.open(stdout, QIODevice::WriteOnly))
                throw Error(Text::tr("无法写入标准输出"));
            return;
        }
        file_.setFileName(PartName(path_));
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Error(Messages::CannotWriteFile(path_, file_.errorString()));
        // The UTF-8 byte-order mark is the file's first bytes.
        Write("\xEF\xBB\xBF");
    }
    ~CsvWriter() override {
        // The part file is deleted when Finish never completed, whether it was not called or it
        // threw.
        if (!path_.isEmpty() && !done_) {
            file_.close();
            QFile::remove(PartName(path_));
        }
    }

    void Header(const QStringList& titles) override {
        QStringList cells;
        for (const QString& title : titles)
            cells << Cell(title);
        Line(cells);
    }

    void Row(const QVariantList& values) override {
        QStringList cells;
        for (int i = 0; i < values.size(); ++i) {
            const QVariant& value = values.at(i);
            // A null becomes an empty cell, and numbers are written unquoted. Only text goes
            // through Cell, so a negative number never gets the apostrophe.
            cells << (value.isNull()    ? QString()
                      : IsNumber(value) ? NumberText(value, money_.contains(i))
                                        : Cell(value.toString()));
        }
        Line(cells);
        ++rows_;
    }

    void Finish() override {
        // Standard output is flushed as well and then left open; only a real file is closed and
        // renamed.
        if (!file_.flush())
            throw Error(Messages::CannotWriteFile(Shown(), file_.errorString()));
        if (path_.isEmpty())
            return;
        file_.close();
        PutInPlace(PartName(path_), path_);
        done_ = true;
    }

private:
    // Quoted when needed. A text that a spreadsheet would take for a formula
    // ("=", "+", "-", "@" first) gets a leading apostrophe: a name typed
    // into the shop must never run as one on the accountant's computer.
    static QString Cell(QString text) {
        // Tab and carriage return are also treated as starts of a formula. For example, "-5
        // apples" is written as "'-5 apples".
        static const QString formulaStarts = QStringLiteral("=+-@\t\r");
        if (!text.isEmpty() && formulaStarts.contains(text.at(0)))
            text.prepend(QLatin1Char('\''));
        // A cell is quoted only when it holds a quote, a comma or a line break, and any inner
        // quote is doubled: a"b becomes "a""b".
        if (text.contains(QLatin1Char('"')) || text.contains(QLatin1Char(',')) ||
            text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
            text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            text = QLatin1Char('"') + text + QLatin1Char('"');
        }
        return text;
    }

    // Each record ends with CRLF, as RFC 4180 gives.
    void Line(const QStringList& cells) { Write(cells.join(QLatin1Char(',')).toUtf8() + "\r\n"); }

    void Write(const QByteArray& bytes) {
        // A short write counts as a failure, just like an error.
        if (file_.write(bytes) != bytes.size())
            throw Error(Messages::CannotWriteFile(Shown(), file_.errorString()));
    }

    // In messages, standard output is named "-".
    QString Shown() const { return path_.isEmpty() ? QStringLiteral("-") : path_; }

    QString path_;
    QList<int> money_;
    QFile file_;
    bool done_ = false;
};

// An .xlsx workbook of one sheet; rows go to a temporary file as they come
// (libxlsxwriter's constant memory mode).
class XlsxWriter : public ListingWriter {
public:
    XlsxWriter(const QString& path, const QString& sheetName, const QList<int>& money)
        : path_(path), money_(money) {
        // The directory is checked at construction, so an unwritable one fails before any row is
        // handed to the writer.
        if (!QFileInfo(QFileInfo(path_).absolutePath()).isWritable())
            throw Error(Text::tr("无法写入文件：%1").arg(path_));
        lxw_workbook_options options{};
        // In constant-memory mode libxlsxwriter takes rows only in ascending order, which is why
        // the header goes in row 0 and each Row call goes to the next row.
        options.constant_memory = LXW_TRUE;
        book_ = workbook_new_opt(QFile::encodeName(PartName(path_)).constData(), &options);
        if (!book_)
            throw Error(Text::tr("无法写入文件：%1").arg(path_));
        sheet_ = workbook_add_worksheet(book_, sheetName.toUtf8().constData());
        header_ = workbook_add_format(book_);
        format_set_bold(header_);
        money_format_ = workbook_add_format(book_);
        // Money cells stay numbers and are only shown with two decimals.
        format_set_num_format(money_format_, "0.00");
    }
    ~XlsxWriter() override {
        // book_ is non-null here only when Finish did not take it, so a workbook is freed once at
        // most.
        if (book_)
            lxw_workbook_free(book_);
        if (!done_)
            QFile::remove(PartName(path_));
    }

    void Header(const QStringList& titles) override {
        for (int i = 0; i < titles.size(); ++i)
            WriteText(0, i, titles.at(i), header_);
    }

    void Row(const QVariantList& values) override {
        // The header is row 0; a sheet holds 1 048 576 rows.
        const lxw_row_t row = lxw_row_t(rows_) + 1;
        if (row >= LXW_ROW_MAX)
            throw Error(Text::tr("行数超过 Excel 工作表的上限，请缩小日期范围或导出为 CSV"));
        for (int i = 0; i < values.size(); ++i) {
            const QVariant& value = values.at(i);
            // A null leaves its cell unwritten.
            if (value.isNull())
                continue;
            if (IsNumber(value))
                Check(worksheet_write_number(sheet_, row, lxw_col_t(i), value.toDouble(),
                                             money_.contains(i) ? money_format_ : nullptr));
            else
                WriteText(row, i, value.toString(), nullptr);
        }
        ++rows_;
    }

    void Finish() override {
        // book_ is cleared before the close, so the destructor never frees a workbook that
        // workbook_close has already handled, even when the close fails.
        lxw_workbook* book = std::exchange(book_, nullptr);
        const lxw_error closed = workbook_close(book);
        if (closed != LXW_NO_ERROR)
            throw Error(Messages::CannotWriteFile(path_, QString::fromUtf8(lxw_strerror(closed))));
        PutInPlace(PartName(path_), path_);
        done_ = true;
    }

private:
    void Check(lxw_error error) {
        if (error != LXW_NO_ERROR)
            throw Error(Messages::CannotWriteFile(path_, QString::fromUtf8(lxw_strerror(error))));
    }

    // A cell holds at most 32 767 characters: a longer text is cut, never
    // inside a surrogate pair.
    void WriteText(lxw_row_t row, int col, QString text, lxw_format* format) {
        // The limit is counted in UTF-16 code units, which is what QString::size returns.
        constexpr qsizetype CellLimit = 32767;
        if (text.size() > CellLimit) {
            qsizetype keep = CellLimit;
            // A high surrogate left at the cut would lose its partner, so it is dropped: if unit
            // 32 767 is one, keep becomes 32 766.
            while (keep > 0 && text.at(keep - 1).isHighSurrogate())
                --keep;
            text.truncate(keep);
        }
        Check(
            worksheet_write_string(sheet_, row, lxw_col_t(col), text.toUtf8().constData(), format));
    }

    QString path_;
    QList<int> money_;
    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    lxw_format* header_ = nullptr;
    lxw_format* money_format_ = nullptr;
    bool done_ = false;
};

} // namespace

std::unique_ptr<ListingWriter> ListingWriter::Make(Format format, const QString& path,
                                                   const QString& sheetName,
                                                   const QList<int>& money) {
    // "-" is mapped to an empty path, which CsvWriter treats as standard output.
    const QString file = path == QStringLiteral("-") ? QString() : path;
    if (format == Format::Xlsx)
        return std::make_unique<XlsxWriter>(file, sheetName, money);
    return std::make_unique<CsvWriter>(file, money);
}
